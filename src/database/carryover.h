#pragma once
// Carrying the user's own rows (units with User "yes", primary conversions with User true)
// from an older conversion database into a newly installed one. A user unit or class whose
// name the new database now ships itself is carried under a changed name, "name (mine)",
// and everything defined against it follows the new name. Everything is written in one
// transaction: all the rows or none.

#include "database/connection.h"

#include <QHash>
#include <QStringList>

namespace qx::db {

struct CarryOver {
    int units = 0;              // Allconversions rows carried
    int primaryConversions = 0; // Primaryconversion rows carried
    QStringList renamed;        // "old" -> "new", for the report
    QStringList notCarried;     // rows that could not be carried, with the reason
    // Old name -> new name (case as written), for units and for classes.
    QHash<QString, QString> unitNames, classNames;
};

CarryOver carryUserRows(Connection& from, Connection& into);

// The text of conv_def.txt with the classes and units the carry-over renamed written by their
// new names: the six fields read as the converter window reads them, written back as the
// program writes them, the saved styles after them kept. Returns the text unchanged when
// nothing was renamed.
QString renameInDefaults(const QString& content, const CarryOver& carried);

// Rewrites the saved-defaults file at `path` with the renamed names (written whole or not
// at all). A missing file, one that is not a regular file, or one without a renamed name, is
// left as it is; of a larger file the first MiB is read, as the converter window reads it.
enum class DefaultsUpdate { Unchanged, Updated, Failed };
DefaultsUpdate updateDefaultsFile(const QString& path, const CarryOver& carried);

} // namespace qx::db
