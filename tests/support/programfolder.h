#pragma once
// A temporary program folder holding a copy of the database generated from data/units
// (never the build's own copy) and the settings file.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace qx::test {

inline bool copyShippedDatabase(const QTemporaryDir& dir) {
    const QDir program(QStringLiteral(QUANTIX_PROGRAM_DIR));
    bool ok = QFile::copy(program.filePath(QStringLiteral("conversions.mdb")),
                          dir.filePath(QStringLiteral("conversions.mdb")));
    QFile::copy(program.filePath(QStringLiteral("quantix.ini")),
                dir.filePath(QStringLiteral("quantix.ini")));
    QFile::setPermissions(dir.filePath(QStringLiteral("conversions.mdb")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return ok;
}

} // namespace qx::test
