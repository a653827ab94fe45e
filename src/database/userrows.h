#pragma once
// The rows the user adds: a new class with its two primary units, or one unit defined against
// an existing primary unit. Each addition is written in one transaction, so a failure (a
// read-only or locked file, a full disk, the program killed) leaves none of its rows. The
// name checks run again inside that transaction, so two saves of the same names (a double
// click, a second copy of the program) never add them twice. Shipped rows are only read.

#include "database/connection.h"
#include "engine/classrows.h"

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

// What stands in the way of a new class: each name already taken, the two units sharing a
// name, a conversion key already held (looked for only when the class is new and the plurals
// differ). Nothing set: the class can be added.
struct NewClassCheck {
    bool firstPluralTaken = false, secondPluralTaken = false;
    bool firstSingularTaken = false, secondSingularTaken = false;
    bool classTaken = false;
    bool samePlurals = false, sameSingulars = false;
    KeyCollision collision;
    bool ok() const;
};
NewClassCheck checkNewClass(Connection& connection, const qx::engine::NewClass& added);

// What stands in the way of a new unit: its names taken, its primary unit not (or no longer)
// one of its class.
struct NewUnitCheck {
    bool pluralTaken = false, singularTaken = false, primaryMissing = false;
    bool ok() const { return !pluralTaken && !singularTaken && !primaryMissing; }
};
NewUnitCheck checkNewUnit(Connection& connection, const qx::engine::Unit& unit);

enum class AddOutcome {
    Added,
    NamesTaken,     // a plural, a singular, the class or a conversion key exists by now, or
                    // the two new units share a name: nothing written
    PrimaryMissing, // the primary unit is no longer one of the class: nothing written
};

// The rows of a new class (engine::newClassRows: its two primary units, then the four primary
// conversions), all or nothing. Fails with DbError.
AddOutcome addClass(Connection& connection, const qx::engine::NewClass& added);
// One unit row against an existing primary unit of its class, all or nothing, as the user's.
AddOutcome addUnit(Connection& connection, const qx::engine::Unit& unit);

} // namespace qx::db
