#pragma once
// The kinds of the primary conversions (Conversionkinds, engine/conversion.h). A conversion
// without a row is linear, and so is every conversion of a database that has no such table
// (one written before the table existed, whose units are all linear).

#include "database/connection.h"
#include "engine/conversion.h"

#include <QHash>
#include <QStringList>

namespace qx::db {

// The kind, scale and reverse scale of the conversion named `key` (the conversion name, as
// engine::primaryConversionKey makes it) copied into `primary`; its factor and addition stay.
// A kind this program does not know fails with a DbError (3343): never a guess.
void readConversionKind(Connection& connection, const QString& key,
                        qx::engine::PrimaryConversion& primary);

// Every kind row, by the folded conversion name (engine::nameKey).
QHash<QString, qx::engine::PrimaryConversion> readConversionKinds(Connection& connection);
// The kind rows of the conversions named `keys` (a conversion without a row is linear), by
// the folded conversion name, each found through its index.
QHash<QString, qx::engine::PrimaryConversion> readConversionKindsOf(Connection& connection,
                                                                    const QStringList& keys);

// Writes the row of a conversion that is not linear (nothing for a linear one).
void insertConversionKind(Connection& connection, const QString& key,
                          const qx::engine::PrimaryConversion& primary);

// Removes the kinds of conversions that are gone (inside the caller's transaction), so that a
// later conversion of the same name does not inherit one.
void deleteOrphanedKinds(Connection& connection);

} // namespace qx::db
