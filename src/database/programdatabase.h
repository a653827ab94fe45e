#pragma once
// The program's database: conversions.mdb in the data folder (the program folder, or the
// user's copy where that cannot be written: datafolder.h), keyed with the password setting
// of quantix.ini in the program folder. Every window and the command line open it here.

#include "database/connection.h"

#include <QString>

namespace qx::db {

QString programDatabasePath(const QString& dataDir);

// Opens it for reading and writing (never creates it); fails as Connection::open does.
Connection openProgramDatabase(const QString& programDir, const QString& dataDir);

} // namespace qx::db
