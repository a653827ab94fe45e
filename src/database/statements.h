#pragma once
// Every statement and find criterion the program runs against the conversion database.
// Values always travel as bound parameters ('?'); nothing from a name or a class is ever
// pasted into a statement. Statements that select "rowid AS __rowid" give each row its
// rowid, by which the review grid writes a changed cell. Lists are ordered with the READER
// collation (database/readerorder.h): alphabetical for readers, accents secondary, case ignored.

#include <QString>

namespace qx::db::sql {

// --- Statements without a value ------------------------------------------------------
// Distinct class names (column `class`): the converter window's class list.
inline const QString kDistinctClasses = QStringLiteral(
    "SELECT DISTINCT allconversions.class FROM allconversions ORDER BY class COLLATE READER");
// All plural names with their classes: kept open to check that saved default units still
// exist, in the class the default names.
inline const QString kAllUnitNames =
    QStringLiteral("SELECT [input units], class from allconversions");
// Starting query of the converter window's primary-conversion source.
inline const QString kAllPrimaryConversions = QStringLiteral("SELECT * FROM primaryconversion");
// All units ordered by plural name: the unit lists before a class is chosen.
inline const QString kAllUnitsSelect =
    QStringLiteral("SELECT allconversions.[Input units], allconversions.class from allconversions");
inline const QString kAllUnitsOrder =
    QStringLiteral(" ORDER BY allconversions.[Input units] COLLATE READER ;");
// Starting query of the two unit-record sources: the whole table.
inline const QString kAllconversionsTable = QStringLiteral("SELECT * FROM allconversions");
// All singular names, ordered by plural name: the general definition window's list.
inline const QString kAllSingularNames =
    QStringLiteral("SELECT allconversions.[Input unit] FROM allconversions ORDER BY "
                   "allconversions.[Input units] COLLATE READER ;");
// Class of each primary unit.
inline const QString kPrimaryClassAndInput =
    QStringLiteral("SELECT [class], [input] from [primaryconversion]");
// The primary units with their singular names and definitions (with rowids).
inline const QString kPrimaryUnitsWithDefinitions = QStringLiteral(
    "select rowid AS __rowid, [class],[primary unit],[input unit],[comments],[Primary] from "
    "allconversions WHERE [primary]= 1 ORDER BY [primary unit] COLLATE READER");
// Class list and primary-unit list of the secondary worksheet, in name order.
inline const QString kDistinctPrimaryClasses = QStringLiteral(
    "SELECT DISTINCT [class] FROM [primaryconversion] ORDER BY [class] COLLATE READER");
inline const QString kDistinctPrimaryInputs = QStringLiteral(
    "SELECT DISTINCT [input] FROM [primaryconversion] ORDER BY [input] COLLATE READER");
// The user-entered units, ordered by plural name (with rowids).
inline const QString kUserUnitsOrdered = QStringLiteral(
    "SELECT rowid AS __rowid, * FROM allconversions WHERE [user] = 'yes' ORDER BY [input units] "
    "COLLATE READER");
// All primary conversions, for the review grid (with rowids).
inline const QString kPrimaryConversionsForReview = QStringLiteral(
    "SELECT rowid AS __rowid, [Input],[Output],[Conversion],[Addition],[Class],[user] FROM "
    "[Primaryconversion] Order by [Input] COLLATE READER");

// --- Statements with a value (one '?') -----------------------------------------------
// The units of one class, ordered by plural name.
inline const QString kClassUnits =
    QStringLiteral("SELECT allconversions.[Input units], allconversions.class FROM allconversions"
                   " WHERE allconversions.class = ? ORDER BY allconversions.[Input units] COLLATE "
                   "READER ;");
// The unit record by plural name.
inline const QString kUnitByPlural =
    QStringLiteral("SELECT * FROM allconversions where [Input Units] = ? ;");
// The primary conversion by its key (class + input primary unit + output primary unit).
inline const QString kPrimaryByKey =
    QStringLiteral("SELECT * FROM primaryconversion where [conversion name] = ? ;");
// A unit record by singular name.
inline const QString kUnitBySingular =
    QStringLiteral("SELECT * FROM allconversions where [Input Unit] = ? ;");
// The primary units of one class, in name order (secondary worksheet, review window).
inline const QString kPrimaryUnitsOfClass = QStringLiteral(
    "SELECT DISTINCT [input],[class] FROM [primaryconversion] WHERE [class] = ? ORDER BY [input] "
    "COLLATE READER");
// The primary conversions of one class (review grid, updatable).
inline const QString kPrimaryConversionsOfClass = QStringLiteral(
    "SELECT rowid AS __rowid, [Input],[Output],[Conversion],[Addition], [Class],[user] FROM "
    "[Primaryconversion] WHERE [Class] = ? order by [Input] COLLATE READER, [Output] COLLATE "
    "READER");

// --- The user's own rows: writing and the name checks of the worksheets ---------------
// Index of a new unit row: the number of rows before it is added.
inline const QString kCountUnits = QStringLiteral("SELECT count(*) FROM Allconversions");
// One unit row; the last value is the user mark "Yes".
inline const QString kInsertUnit = QStringLiteral(
    "INSERT INTO Allconversions ([Index], [input units], [input unit], [input conversion], "
    "[input addition], [output conversion], [output addition], [Primary], [Primary unit], "
    "[Class], [USmetric], [Comments], [User]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
// One primary conversion row; the last value is the user mark (1).
inline const QString kInsertPrimaryConversion = QStringLiteral(
    "INSERT INTO Primaryconversion ([conversion name], [Input], [Output], [Conversion], "
    "[Addition], [Description], [Class], [User]) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
// One row of the units' symbols and other names, and one of the kind of a primary conversion.
inline const QString kInsertUnitalias =
    QStringLiteral("INSERT INTO Unitaliases ([input units], [Class], [Alias], [Symbol], "
                   "[Ambiguous]) VALUES (?, ?, ?, ?, ?)");
inline const QString kInsertConversionkind =
    QStringLiteral("INSERT INTO Conversionkinds ([conversion name], [Kind], [Scale], "
                   "[Reverse scale]) VALUES (?, ?, ?, ?)");
// Whether a plural name, a singular name (of a unit other than the one with the second
// value as plural) or a class is taken, ignoring case as every name comparison does.
inline const QString kPluralTaken =
    QStringLiteral("SELECT 1 FROM allconversions WHERE [input units] = ? LIMIT 1");
inline const QString kSingularTaken =
    QStringLiteral("SELECT 1 FROM allconversions WHERE [input unit] = ? "
                   "AND ([input units] IS NULL OR [input units] <> ?) LIMIT 1");
// A class is taken while either table names it: primary conversions left behind by an
// older version after their units went still answer to the class.
inline const QString kClassTaken =
    QStringLiteral("SELECT 1 FROM allconversions WHERE [class] = ?1 UNION ALL "
                   "SELECT 1 FROM primaryconversion WHERE [class] = ?1 LIMIT 1");
// Whether a primary conversion has this key (class + input + output), ignoring case.
inline const QString kConversionKeyTaken =
    QStringLiteral("SELECT 1 FROM primaryconversion WHERE [conversion name] = ? LIMIT 1");
// Whether a primary unit (first value) is a primary unit of a class (second value).
inline const QString kPrimaryUnitOfClass =
    QStringLiteral("SELECT 1 FROM primaryconversion WHERE [input] = ? AND [class] = ? LIMIT 1");

// --- The review window's writes: only rows the user entered are ever changed -------------
// How many user-entered units and primary conversions there are.
inline const QString kCountUserUnits =
    QStringLiteral("SELECT count(*) FROM [allconversions] WHERE [user]= 'yes'");
inline const QString kCountUserPrimaryConversions =
    QStringLiteral("SELECT count(*) FROM [primaryconversion] WHERE [user]= 1");
// The edit of a user-entered unit: singular name, the four factors, primary unit (twice:
// `Primary unit` and the engine's key `USmetric`) and definition, then the plural name.
inline const QString kUpdateUserUnit = QStringLiteral(
    "UPDATE allconversions SET [input unit] = ?, [input conversion] = ?, [input addition] = ?, "
    "[output conversion] = ?, [output addition] = ?, [Primary unit] = ?, [USmetric] = ?, "
    "[Comments] = ? WHERE [input units] = ? AND [user] = 'yes'");
// One user-entered unit by plural name: its class first, then the deletion.
inline const QString kUserUnitClass =
    QStringLiteral("SELECT [class] FROM allconversions WHERE [input units] = ? AND [user] = 'yes'");
inline const QString kDeleteUserUnit =
    QStringLiteral("DELETE FROM allconversions WHERE [input units] = ? AND [user] = 'yes'");
// The user-entered primary conversions of a class that no unit names any more.
inline const QString kDeleteOrphanedUserPrimaryConversions =
    QStringLiteral("DELETE FROM primaryconversion WHERE [class] = ?1 AND [user] = 1 AND NOT EXISTS "
                   "(SELECT 1 FROM allconversions WHERE [class] = ?1)");
// Every user-entered row of both tables.
inline const QString kDeleteUserUnits =
    QStringLiteral("DELETE FROM allconversions WHERE [user] = 'yes'");
inline const QString kDeleteUserPrimaryConversions =
    QStringLiteral("DELETE FROM primaryconversion WHERE [user] = 1");
// A user-entered primary conversion between two different units, by the row's rowid: its
// class, input and output, then its factor and addition (factor, addition, rowid). A unit
// with itself stays 1 and 0.
inline const QString kUserPrimaryConversionByRowid = QStringLiteral(
    "SELECT [class], [input], [output], [conversion], [addition] FROM primaryconversion "
    "WHERE rowid = ? AND [user] = 1 AND [input] <> [output]");
inline const QString kUpdateUserPrimaryFactors = QStringLiteral(
    "UPDATE primaryconversion SET [Conversion] = ?, [Addition] = ? WHERE rowid = ? AND "
    "[user] = 1 AND [input] <> [output]");
// The reverse of a user-entered primary conversion (factor, addition, class, input, output).
inline const QString kUpdateUserReverseFactors = QStringLiteral(
    "UPDATE primaryconversion SET [Conversion] = ?, [Addition] = ? WHERE [class] = ? AND "
    "[input] = ? AND [output] = ? AND [user] = 1");

// --- Start-up, carry-over, export and import, the command line and the unit search ----
// Both conversion tables are there: the start-up check's test that the file is ours.
inline const QString kConversionTableCount =
    QStringLiteral("SELECT count(*) AS n FROM sqlite_master WHERE type = 'table' AND name IN "
                   "('Allconversions', 'Primaryconversion') COLLATE NOCASE");
// The user's rows of both tables, in the order they were added.
inline const QString kUserUnitRows =
    QStringLiteral("SELECT * FROM allconversions WHERE [user] = 'yes' ORDER BY rowid");
inline const QString kUserPrimaryRows =
    QStringLiteral("SELECT * FROM primaryconversion WHERE [user] = 1 ORDER BY rowid");
// The names and class of every unit, and every primary unit with its class (plural, class).
inline const QString kUnitNamesAndClasses =
    QStringLiteral("SELECT [input units], [input unit], [Class] FROM allconversions");
inline const QString kPrimaryUnitsOfEveryClass =
    QStringLiteral("SELECT DISTINCT [input], [class] FROM primaryconversion");
// What the command line needs of every unit, and every primary conversion by its key.
inline const QString kAllUnitRecords =
    QStringLiteral("SELECT [input units], [input unit], [Class], [USmetric], [input conversion], "
                   "[input addition], [output conversion], [output addition] FROM allconversions");
inline const QString kPrimaryFactorsByKey =
    QStringLiteral("SELECT [conversion name], [Conversion], [Addition] FROM primaryconversion");
// What the command line needs of the units one text may name as written (cli/unitcatalog.h):
// those of that plural or singular name (?1, the text trimmed) and those with that symbol or
// other name (?2, the text with its blanks simplified), all found through the look-up indexes
// (lookupindexes.h). NOCASE here is the database's widened comparison, which folds case
// beyond ASCII as engine/names.h does; a symbol's case is checked by the caller.
inline const QString kUnitRecordsOfName =
    QStringLiteral("SELECT rowid AS __rowid, [input units], [input unit], [Class], [USmetric], "
                   "[input conversion], [input addition], [output conversion], "
                   "[output addition] FROM allconversions WHERE [input units] = ?1 OR "
                   "[input unit] = ?1");
inline const QString kUnitRecordsNamed =
    kUnitRecordsOfName + QStringLiteral(" OR [input units] IN (SELECT [input units] FROM "
                                        "Unitaliases WHERE [Alias] COLLATE NOCASE = ?2) "
                                        "ORDER BY rowid");
// The same for a database without the table of symbols and other names.
inline const QString kUnitRecordsOfNameInOrder =
    kUnitRecordsOfName + QStringLiteral(" ORDER BY rowid");
// The symbols and other names of the units of one plural name, in the order written.
inline const QString kAliasesOfUnit =
    QStringLiteral("SELECT [input units], [Class], [Alias], [Symbol], [Ambiguous] FROM Unitaliases "
                   "WHERE [input units] = ? ORDER BY rowid");
// The factors of one primary conversion by its name, in the order stored.
inline const QString kPrimaryFactorsOfKey =
    QStringLiteral("SELECT [conversion name], [Conversion], [Addition] FROM primaryconversion "
                   "WHERE [conversion name] = ? ORDER BY rowid");
// Whether a plural name is one of the user's units; whether a conversion is the user's.
inline const QString kIsUserUnit = QStringLiteral(
    "SELECT 1 FROM allconversions WHERE [input units] = ? AND [user] = 'yes' LIMIT 1");
inline const QString kIsUserPrimary = QStringLiteral(
    "SELECT 1 FROM primaryconversion WHERE [conversion name] = ? AND [user] = 1 LIMIT 1");
// The symbols and other names of units (older databases have no such table).
inline const QString kAliasTableExists =
    QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                   "name = 'Unitaliases' COLLATE NOCASE");
// The names of the file's tables or of its indexes (?: "table" or "index").
inline const QString kSchemaObjectsOfType =
    QStringLiteral("SELECT name FROM sqlite_master WHERE type = ?");
inline const QString kKindTableExists =
    QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                   "name = 'Conversionkinds' COLLATE NOCASE");
// The kind of one primary conversion by its name, and every kind row.
inline const QString kKindByKey = QStringLiteral(
    "SELECT [Kind], [Scale], [Reverse scale] FROM Conversionkinds WHERE [conversion name] = ?");
inline const QString kAllKinds = QStringLiteral(
    "SELECT [conversion name], [Kind], [Scale], [Reverse scale] FROM Conversionkinds");
// The kinds of conversions that no longer exist (after the user's conversions are deleted).
inline const QString kDeleteOrphanedKinds = QStringLiteral(
    "DELETE FROM Conversionkinds WHERE [conversion name] NOT IN (SELECT [conversion name] FROM "
    "primaryconversion)");
inline const QString kAllAliases =
    QStringLiteral("SELECT [input units], [Class], [Alias], [Symbol], [Ambiguous] FROM Unitaliases "
                   "ORDER BY rowid");
inline const QString kDeleteUnitAliases =
    QStringLiteral("DELETE FROM Unitaliases WHERE [input units] = ?");
inline const QString kDeleteUserUnitAliases =
    QStringLiteral("DELETE FROM Unitaliases WHERE [input units] IN (SELECT [input units] FROM "
                   "allconversions WHERE [user] = 'yes')");
// The units the search offers, in the lists' order.
inline const QString kSearchUnits =
    QStringLiteral("SELECT [input units], [input unit], [Class] FROM allconversions ORDER BY "
                   "[input units] COLLATE READER");

// What a shipped database holds (database/shippedcontents.h): the definition of every
// table and index, and every row of the three tables in the order stored.
inline const QString kSchemaDefinitions =
    QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE name NOT LIKE "
                   "'sqlite\\_%' ESCAPE '\\' ORDER BY type, name");
inline const QString kAllconversionsInOrder =
    QStringLiteral("SELECT * FROM allconversions ORDER BY rowid");
inline const QString kPrimaryconversionInOrder =
    QStringLiteral("SELECT * FROM primaryconversion ORDER BY rowid");
inline const QString kUnitaliasesInOrder =
    QStringLiteral("SELECT * FROM Unitaliases ORDER BY rowid");
inline const QString kConversionkindsInOrder =
    QStringLiteral("SELECT * FROM Conversionkinds ORDER BY rowid");

// --- The connection's own checks and transactions ------------------------------------------
// A transaction takes the write lock at once, so that it never fails half-way for a lock.
inline const QString kBeginImmediate = QStringLiteral("BEGIN IMMEDIATE");
// A transaction that only reads takes the shared lock at its first read.
inline const QString kBeginDeferred = QStringLiteral("BEGIN DEFERRED");
inline const QString kCommit = QStringLiteral("COMMIT");
// Also as the C text that the paths which must not throw (a destructor, a failed check) pass to
// SQLite directly.
inline constexpr char kRollbackText[] = "ROLLBACK";
inline const QString kRollback = QString::fromLatin1(kRollbackText);
// The first read of a file, where the key is tried.
inline constexpr char kFirstReadText[] = "SELECT count(*) FROM sqlite_master";
// The count of changes by any connection to the file, read to learn whether rows changed.
inline const QString kDataVersion = QStringLiteral("PRAGMA data_version");
// A write that is rolled back: the file and its folder can be written.
inline const QString kCreateWriteCheck = QStringLiteral("CREATE TABLE quantix_write_check (x)");
inline const QString kDropWriteCheck = QStringLiteral("DROP TABLE quantix_write_check");
// The first problem the integrity check finds, or "ok".
inline const QString kQuickCheck = QStringLiteral("PRAGMA quick_check(1)");

// --- Find criteria: the field a value is compared with, ignoring case ------------------
inline const QString kFindPlural = QStringLiteral("Input units");

} // namespace qx::db::sql
