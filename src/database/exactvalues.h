#pragma once
// The exact values of the stored numbers (table Exactvalues), kept apart from the tables of
// units and primary conversions so that those keep their fields. One row per number whose
// double is not its exact value: the row's [Name] (a unit's plural name, or a primary
// conversion's name), its [Field] as its own table names it ("input conversion", "output
// addition"; "Conversion", "Addition", "Scale", "Reverse scale"), the [Exact] value as an
// expression (exact/real.h: "1250/381", "180/pi") and the [Double] stored beside it.
//
//  - A number of a shipped row without an exact row is exactly its double (the generator
//    writes a row for every other one).
//  - A number of a user's row is exact only where it has a row (the worksheets and the import
//    write one wherever the number was typed exactly: a fraction or a terminating decimal).
//  - A database without the table (written before it existed, or a test's fixture) keeps no
//    exact value: every number is known only as its double.
//  - A row whose [Double] is not the number stored is stale (the number was edited since) and
//    is not read: the number is then known only as its double. So no edit elsewhere can leave
//    a wrong exact value behind.

#include "database/connection.h"

#include <QHash>
#include <QString>
#include <optional>

namespace qx::db {

inline const QString kCreateExactvalues = QStringLiteral("CREATE TABLE Exactvalues ("
                                                         "[Name] TEXT COLLATE NOCASE, "
                                                         "[Field] TEXT COLLATE NOCASE, "
                                                         "[Exact] TEXT, "
                                                         "[Double] DOUBLE)");
inline const QString kInsertExactvalue = QStringLiteral(
    "INSERT INTO Exactvalues ([Name], [Field], [Exact], [Double]) VALUES (?, ?, ?, ?)");
// Every row in the order stored, for the digest of a shipped database (shippedcontents.h).
inline const QString kExactvaluesInOrder =
    QStringLiteral("SELECT * FROM Exactvalues ORDER BY rowid");

// The fields, as their tables name them.
namespace field {
inline const QString kInputConversion = QStringLiteral("input conversion");
inline const QString kInputAddition = QStringLiteral("input addition");
inline const QString kOutputConversion = QStringLiteral("output conversion");
inline const QString kOutputAddition = QStringLiteral("output addition");
inline const QString kConversion = QStringLiteral("Conversion");
inline const QString kAddition = QStringLiteral("Addition");
inline const QString kScale = QStringLiteral("Scale");
inline const QString kReverseScale = QStringLiteral("Reverse scale");
} // namespace field

// What is known of one stored number: its exact expression, an empty text when the double
// is the exact value, or nothing when only the double is known.
using ExactText = std::optional<QString>;

// The exact rows of one unit or primary conversion, by folded field name.
class ExactRows {
public:
    ExactRows() = default;
    // What is known of `field`, whose stored double is `stored`, of a shipped row or, when
    // `user`, of one of the user's.
    ExactText of(const QString& field, double stored, bool user) const;

private:
    friend class ExactValues;
    friend ExactRows readExactRows(Connection& connection, const QString& name);
    struct Row {
        QString exact;
        double stored = 0;
    };
    QHash<QString, Row> rows_;
    bool tablePresent_ = false;
};

// Every exact row of a database, read at once (a database without the table has none).
class ExactValues {
public:
    static ExactValues read(Connection& connection);
    // The rows of the unit or conversion named `name` (ignoring case).
    ExactRows rowsOf(const QString& name) const;

private:
    QHash<QString, ExactRows> byName_;
    bool tablePresent_ = false;
};

// The rows of one name only.
ExactRows readExactRows(Connection& connection, const QString& name);

// Creates the table where a database of an earlier version lacks it.
void createExactValuesIfMissing(Connection& connection);
// Writes the exact value of a number (the table must exist). A later row of a name and field
// stands for an earlier one: the rows of a unit deleted and added again under its name.
void insertExactValue(Connection& connection, const QString& name, const QString& field,
                      const QString& exact, double stored);

} // namespace qx::db
