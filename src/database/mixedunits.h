#pragma once
// The parts of the mixed units (table Mixedunits): a mixed unit such as "feet and inches" is a
// row of Allconversions with the factors of its first part, so that every conversion, the
// summary panel, the definitions and printing treat it as any unit; this table says which
// units its value is written in, largest first: one row per part, [Part] counting from 1.
// A database without the table (written before it existed, or a test's fixture) has no mixed
// units. The rows are the shipped database's: the worksheets, the review window, export and
// import never write them.

#include "database/connection.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace qx::db {

inline const QString kCreateMixedunits = QStringLiteral("CREATE TABLE Mixedunits ("
                                                        "[input units] TEXT COLLATE NOCASE, "
                                                        "[Class] TEXT COLLATE NOCASE, "
                                                        "[Part] SMALLINT, "
                                                        "[Part units] TEXT COLLATE NOCASE)");
inline const QString kInsertMixedunit = QStringLiteral(
    "INSERT INTO Mixedunits ([input units], [Class], [Part], [Part units]) VALUES (?, ?, ?, ?)");
// Every row in the order stored, for the digest of a shipped database (shippedcontents.h).
inline const QString kMixedunitsInOrder = QStringLiteral("SELECT * FROM Mixedunits ORDER BY rowid");

struct MixedUnitParts {
    QString plural; // the mixed unit, as its row spells it
    QString cls;
    QStringList parts; // plural names of the parts, largest first
};

// Writes the rows of one mixed unit.
void insertMixedUnit(Connection& db, const MixedUnitParts& unit);

// Every mixed unit of the database by the unitKey (engine/unit.h) of its class and name; none
// when the database has no table Mixedunits. Throws DbError when the table cannot be read.
QHash<QString, MixedUnitParts> readMixedUnits(Connection& db);

} // namespace qx::db
