#pragma once
// The rows the user adds: a new class with its two primary units, or one unit defined against
// an existing primary unit. Each addition is written in one transaction, so a failure (a
// read-only or locked file, a full disk, the program killed) leaves none of its rows. The
// name checks run again inside that transaction, so two saves of the same names (a double
// click, a second copy of the program) never add them twice. Shipped rows are only read.

#include "database/connection.h"
#include "engine/conversion.h"

#include <QString>

namespace qx::db {

// Whether a name is taken, compared as the database compares every name (ignoring case, also
// beyond ASCII).
bool pluralTaken(Connection& connection, const QString& plural);
// exceptPlural: the unit being edited, whose own singular does not count.
bool singularTaken(Connection& connection, const QString& singular,
                   const QString& exceptPlural = QString());
bool classTaken(Connection& connection, const QString& cls);
bool isPrimaryUnitOf(Connection& connection, const QString& primaryUnit, const QString& cls);

// The primary conversions of a new class are keyed by class + input + output run together
// (case ignored). A collision: one of the four keys of the new class is held by a row already
// (the first such key is given), or input + output and output + input are one key
// (bothDirections). An empty key: no collision.
struct KeyCollision {
    QString key;
    bool bothDirections = false;
};
KeyCollision conversionKeyCollision(Connection& connection, const QString& cls,
                                    const QString& input, const QString& output);

// Names are fields of the saved-defaults file, which splits its line at commas: a name holding
// one cannot be stored.
bool holdsComma(const QString& name);

// One unit row. The user mark "Yes" is added; USmetric is the primary unit.
struct UnitRow {
    QString plural;
    QString singular;
    double inputConversion = 1;
    double inputAddition = 0;
    double outputConversion = 1;
    double outputAddition = 0;
    bool primary = false;
    QString primaryUnit;
    QString cls;
    QString comments;
};

// A new class: two primary units and the conversions between them in both directions.
struct NewClass {
    QString cls;
    QString inputUnits, inputUnit, inputComments;      // plural, singular, definition
    QString outputUnits, outputUnit, outputComments;   // of the second unit
    double conversion = 1, addition = 0;               // input -> output, addition in output units
    double inverseConversion = 1, inverseAddition = 0; // output -> input, in input units
};

enum class AddOutcome {
    Added,
    NamesTaken,     // a plural, a singular, the class or a conversion key exists by now, or
                    // the two new units share a name: nothing written
    PrimaryMissing, // the primary unit is no longer one of the class: nothing written
};

// Two unit rows (input, then output) and four primary conversions (input->output,
// output->input, input->input, output->output), all or nothing. Fails with DbError.
AddOutcome addClass(Connection& connection, const NewClass& added);
// One unit row against an existing primary unit of its class, all or nothing.
AddOutcome addUnit(Connection& connection, const UnitRow& unit);

// Building blocks, for callers that write inside a transaction of their own. The Index of a
// unit row is the number of rows before it; past 32,767 the count is stored as it is.
void insertUnit(Connection& connection, const UnitRow& unit);
// The same with the Index given: for a caller that writes many rows and counts them once.
void insertUnitAt(Connection& connection, const UnitRow& unit, qlonglong index);
qlonglong countUnits(Connection& connection);
void insertPrimaryConversion(Connection& connection, const QString& cls, const QString& input,
                             const QString& output, double conversion, double addition,
                             const QString& description);
// The same for a conversion of any kind (engine/conversion.h): its row of Conversionkinds too.
void insertPrimaryConversion(Connection& connection, const QString& cls, const QString& input,
                             const QString& output, const qx::engine::PrimaryConversion& primary,
                             const QString& description);

} // namespace qx::db
