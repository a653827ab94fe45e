#pragma once
// The two tables of the conversion database, and a third with the units' symbols and other
// names. Text columns compare with NOCASE, which
// the database layer widens to ignore case beyond ASCII; yes/no fields hold 0 or 1.

#include <QString>

namespace qx::db {

inline const QString kCreateAllconversions = QStringLiteral("CREATE TABLE Allconversions ("
                                                            "[Index] SMALLINT, "
                                                            "[input units] TEXT COLLATE NOCASE, "
                                                            "[input unit] TEXT COLLATE NOCASE, "
                                                            "[input conversion] DOUBLE, "
                                                            "[input addition] DOUBLE, "
                                                            "[output conversion] DOUBLE, "
                                                            "[output addition] DOUBLE, "
                                                            "[Primary] BOOLEAN DEFAULT 0, "
                                                            "[Primary unit] TEXT COLLATE NOCASE, "
                                                            "[Class] TEXT COLLATE NOCASE, "
                                                            "[USmetric] TEXT COLLATE NOCASE, "
                                                            "[Comments] TEXT COLLATE NOCASE, "
                                                            "[User] TEXT COLLATE NOCASE)");

inline const QString kCreatePrimaryconversion =
    QStringLiteral("CREATE TABLE Primaryconversion ("
                   "[conversion name] TEXT COLLATE NOCASE, "
                   "[Input] TEXT COLLATE NOCASE, "
                   "[Output] TEXT COLLATE NOCASE, "
                   "[Conversion] DOUBLE, "
                   "[Addition] DOUBLE, "
                   "[Description] TEXT COLLATE NOCASE, "
                   "[Class] TEXT COLLATE NOCASE, "
                   "[User] BOOLEAN DEFAULT 0)");

// A unit's symbols and other names ("ft", "psi", "metre"), one row each. [Alias] compares as
// written: symbols keep their case. [Symbol] holds 0 or 1; [Ambiguous] 0, 1 for a text that
// means more units than this one, or 2 where this unit is also that text's default reading.
inline const QString kCreateUnitaliases = QStringLiteral("CREATE TABLE Unitaliases ("
                                                         "[input units] TEXT COLLATE NOCASE, "
                                                         "[Class] TEXT COLLATE NOCASE, "
                                                         "[Alias] TEXT, "
                                                         "[Symbol] BOOLEAN DEFAULT 0, "
                                                         "[Ambiguous] BOOLEAN DEFAULT 0)");

// Creates the table where a database of an earlier version lacks it.
inline const QString kCreateUnitaliasesIfMissing =
    QString(kCreateUnitaliases)
        .replace(QStringLiteral("CREATE TABLE "), QStringLiteral("CREATE TABLE IF NOT EXISTS "));

// The kind of each primary conversion that is not linear (engine/conversion.h): one row per
// direction, under the conversion's name as in Primaryconversion. [Scale] and [Reverse scale]
// are the circle kinds' constants (1 for the other kinds). A conversion without a row is linear.
inline const QString kCreateConversionkinds =
    QStringLiteral("CREATE TABLE Conversionkinds ("
                   "[conversion name] TEXT COLLATE NOCASE, "
                   "[Kind] TEXT, "
                   "[Scale] DOUBLE DEFAULT 1, "
                   "[Reverse scale] DOUBLE DEFAULT 1)");
inline const QString kCreateConversionkindsIfMissing =
    QString(kCreateConversionkinds)
        .replace(QStringLiteral("CREATE TABLE "), QStringLiteral("CREATE TABLE IF NOT EXISTS "));

// The look-up indexes (lookupindexes.h), each with the table it is on: one conversion looks
// its two units, their symbols and other names, and its primary conversion up through them
// instead of reading whole tables. They sort with the connection's NOCASE, so they are made
// and used only through this program's connections.
struct IndexDefinition {
    const char* table;
    const char* name;
    const char* create;
};
inline constexpr IndexDefinition kLookupIndexes[] = {
    {"Allconversions", "Allconversions_plural",
     "CREATE INDEX IF NOT EXISTS Allconversions_plural ON Allconversions "
     "([input units])"},
    {"Allconversions", "Allconversions_singular",
     "CREATE INDEX IF NOT EXISTS Allconversions_singular ON Allconversions "
     "([input unit])"},
    {"Primaryconversion", "Primaryconversion_name",
     "CREATE INDEX IF NOT EXISTS Primaryconversion_name ON "
     "Primaryconversion ([conversion name])"},
    {"Unitaliases", "Unitaliases_unit",
     "CREATE INDEX IF NOT EXISTS Unitaliases_unit ON Unitaliases ([input units])"},
    {"Unitaliases", "Unitaliases_text",
     "CREATE INDEX IF NOT EXISTS Unitaliases_text ON Unitaliases "
     "([Alias] COLLATE NOCASE)"},
    {"Conversionkinds", "Conversionkinds_name",
     "CREATE INDEX IF NOT EXISTS Conversionkinds_name ON Conversionkinds "
     "([conversion name])"},
    {"Exactvalues", "Exactvalues_name",
     "CREATE INDEX IF NOT EXISTS Exactvalues_name ON Exactvalues ([Name])"},
};

} // namespace qx::db
