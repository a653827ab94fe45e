#include "database/programdatabase.h"

#include "database/settings.h"

#include <QDir>

namespace qx::db {

QString programDatabasePath(const QString& dataDir) {
    return QDir(dataDir).filePath(QStringLiteral("conversions.mdb"));
}

Connection openProgramDatabase(const QString& programDir, const QString& dataDir) {
    return Connection::open(programDatabasePath(dataDir), Settings::load(programDir).password);
}

} // namespace qx::db
