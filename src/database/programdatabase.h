#pragma once
// The program's own database: conversions.mdb in the program folder, keyed with the password
// setting of quantix.ini in that folder. Every window and the command line open it here.

#include "database/connection.h"

#include <QString>

namespace qx::db {

QString programDatabasePath(const QString& programDir);

// Opens it for reading and writing (never creates it); fails as Connection::open does.
Connection openProgramDatabase(const QString& programDir);

} // namespace qx::db
