#pragma once
// The mixed units of the unit sources ("feet and inches"): each checked against the units of
// its class once every file is read, and added to the catalogue as a row of its own (with the
// factors of its first part) and the list of its parts.

#include "unitsource/blocks.h"
#include "unitsource/unitsource.h"

#include <functional>
#include <optional>

namespace qx::units {

// Whether a name field is a name (reported where not); what: "plural", "singular".
using NameFieldCheck = std::function<bool(const Field& field, const QString& what)>;

// A 'mixed:' block of a file (whose class is `fileClass`, empty in a file of mixed units
// only): its names, class, parts, source and definition, each refusal reported; nothing when
// its name is refused.
std::optional<MixedSource> readMixedBlock(const Block& b, const QString& fileClass,
                                          const std::function<void(int, const QString&)>& report,
                                          const NameFieldCheck& checkName);

// Reports a plural or singular name that another unit already has (what: "plural name",
// "singular name").
using NameCheck =
    std::function<void(const QString& name, const QString& file, int line, const QString& what)>;

// Appends the mixed units of `classes` to cat.units and cat.mixed; the units and primary
// conversions of every class must be in `cat` already.
void addMixedUnits(const QList<ClassSource>& classes, Catalogue& cat, const NameCheck& unique,
                   Diagnostics& diagnostics);

} // namespace qx::units
