#include "database/programdatabase.h"

#include "database/settings.h"

#include <QDir>

namespace qx::db {

QString programDatabasePath(const QString& programDir) {
    return QDir(programDir).filePath(QStringLiteral("conversions.mdb"));
}

Connection openProgramDatabase(const QString& programDir) {
    return Connection::open(programDatabasePath(programDir), Settings::load(programDir).password);
}

} // namespace qx::db
