#pragma once
// The mixed units of the unit sources ("feet and inches"): each checked against the units of
// its class once every file is read, and added to the catalogue as a row of its own (with the
// factors of its first part) and the list of its parts.

#include "unitsource/unitsource.h"

#include <functional>

namespace qx::units {

// Reports a plural or singular name that another unit already has (what: "plural name",
// "singular name").
using NameCheck =
    std::function<void(const QString& name, const QString& file, int line, const QString& what)>;

// Appends the mixed units of `classes` to cat.units and cat.mixed; the units and primary
// conversions of every class must be in `cat` already.
void addMixedUnits(const QList<ClassSource>& classes, Catalogue& cat, const NameCheck& unique,
                   Diagnostics& diagnostics);

} // namespace qx::units
