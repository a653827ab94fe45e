#pragma once
// The table of the units' symbols and other names (Unitaliases). A database written by an
// earlier version has no such table: reading it then gives no aliases, and the first write
// creates it.

#include "database/connection.h"
#include "engine/aliases.h"
#include "engine/unit.h"
#include "engine/unitsearch.h"

#include <QList>

namespace qx::db {

struct AliasRow {
    QString unit; // the unit's plural name
    QString cls;
    qx::engine::UnitAlias alias;
};

bool hasAliasTable(Connection& connection);

// Every row, in the order written. Rows of a unit that no longer exists are left to the
// reader, which matches them against the units it knows.
QList<AliasRow> readAliases(Connection& connection);
// The rows of the units of one plural name (ignoring case; of every class), in the order
// written, from a database that has the table (hasAliasTable).
QList<AliasRow> readAliasesOf(Connection& connection, const QString& plural);

// Adds a unit's aliases (inside the caller's transaction, when there is one).
void insertAliases(Connection& connection, const QString& unit, const QString& cls,
                   const QList<qx::engine::UnitAlias>& aliases);

// Removes the aliases of one unit (by plural name), or of every unit of the user's, before
// those units are deleted. Nothing to do in a database without the table.
void deleteUnitAliases(Connection& connection, const QString& plural);
void deleteUserUnitAliases(Connection& connection);

// Adds to each unit its symbols and aliases, matched by class and plural name.
void attachAliases(Connection& connection, QList<qx::engine::Unit>& units);

// Every unit with its symbols and aliases, in the readers' order of the lists, for searching.
QList<qx::engine::SearchUnit> readSearchUnits(Connection& connection);

} // namespace qx::db
