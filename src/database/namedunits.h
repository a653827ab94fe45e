#pragma once
// The rows one conversion needs, read through the look-up indexes (lookupindexes.h) instead
// of whole tables: the units a text may name as written, with their symbols and other names,
// and the factors of one primary conversion. Which of the units the text names, and how, is
// the caller's rule (cli/unitcatalog.h); these rows hold every unit it can name that way.

#include "database/connection.h"
#include "database/unitaliases.h"
#include "engine/conversion.h"
#include "engine/unit.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <vector>

namespace qx::db {

struct NamedUnits {
    // In the order stored, each row once; without their aliases.
    std::vector<engine::Unit> units;
    // The symbols and other names of those units (by plural name), in the order written.
    QList<AliasRow> aliases;
};

// The units whose plural or singular name is one of the texts (trimmed, ignoring case) or
// that have one of them (blanks simplified, ignoring case) as a symbol or other name. Every
// symbol and other name is stored with its blanks simplified (the unit sources' reader
// writes them so, for the shipped units and an import alike), so these are all the units
// whose names, symbols or other names the catalogue's keys can match to the texts.
NamedUnits readUnitsNamed(Connection& connection, const QStringList& texts);

// The primary conversions named `keys` (ignoring case) with their kinds (conversionkinds.h),
// by folded name: of each, its last row with a factor, as reading the whole table gives it;
// none for a name without one.
QHash<QString, engine::PrimaryConversion> readPrimaryFactors(Connection& connection,
                                                             const QStringList& keys);

} // namespace qx::db
