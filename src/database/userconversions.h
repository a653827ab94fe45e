#pragma once
// The rows the user entered through the worksheets, as the review window counts, edits and
// deletes them. Every write names the user mark in its statement, so rows that came with
// the database are never changed or deleted here, whatever the caller passes. Writes that
// belong together run in one transaction: they all land or none does.

#include "database/connection.h"
#include "engine/unit.h"

#include <QString>

namespace qx::db {

struct UserRowCounts {
    int units = 0;              // user-entered rows of Allconversions
    int primaryConversions = 0; // user-entered rows of Primaryconversion
};
UserRowCounts countUserRows(Connection& c);

struct SaveOutcome {
    enum Status { Saved, NotFound, SingularTaken };
    Status status = NotFound;
};

// Stores the fields of `changed` that the review window can change (the singular name, the
// four factors, the primary unit and the comments) into the user-entered unit of its plural
// name, after checking in the same transaction that no other unit has the new singular name
// (stored in NFC). NotFound: no user-entered unit of that name; nothing stored.
SaveOutcome saveUserUnit(Connection& c, const qx::engine::Unit& changed);

// Deletes the user-entered unit `plural`. When it was the last unit of its class, the
// class's user-entered primary conversions go with it in the same transaction, so that a
// class founded again under that name starts afresh. False when there was no such unit.
bool deleteUserUnit(Connection& c, const QString& plural);

// Deletes every user-entered row of both tables in one transaction; returns how many went.
UserRowCounts deleteAllUserRows(Connection& c);

// Stores the factor (`addition` false) or the addition of the primary conversion at `rowid`
// when it is a user-entered row between two different units, and makes its user-entered
// reverse row (output to input) its exact inverse: factor 1 / factor, addition
// -(addition / factor), in the same transaction. Nothing is stored (stored false) for a
// shipped row, a unit with itself, or a factor that is 0 or not finite.
struct PrimaryStore {
    bool stored = false;
    double conversion = 0, addition = 0;               // of the row, as stored
    double reverseConversion = 0, reverseAddition = 0; // of its reverse row
};
PrimaryStore storeUserPrimaryFactor(Connection& c, qint64 rowid, bool addition, double value);

} // namespace qx::db
