#pragma once
// The indexes through which one conversion reads only its own rows (schema.h's
// kLookupIndexes): the units by plural and singular name, the symbols and other names by
// text and by unit, the primary conversions, their kinds and the exact values by name.
//
// The generator writes them into the shipped database; a database without them (one of an
// earlier version, or made elsewhere) gets them when the program opens it for writing: at
// the window's start, an import and a carry-over. Until then every look-up still answers
// the same, by reading the tables whole.

#include "database/connection.h"

namespace qx::db {

// Creates the look-up indexes that are missing, on the tables that exist (inside the
// caller's transaction, when there is one).
void createLookupIndexes(Connection& connection);

// Whether every look-up index exists on the tables that exist.
bool hasLookupIndexes(Connection& connection);

} // namespace qx::db
