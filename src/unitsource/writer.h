#pragma once
// Writes the catalogue read from the unit sources into a new conversions.mdb.

#include "unitsource/unitsource.h"

#include <QString>

namespace qx::units {

// Creates the encrypted database at `path` with both tables and every row, in one
// transaction. The file is first written beside `path` and then renamed over it, so a
// failure leaves any earlier database at `path` as it was.
void writeDatabase(const Catalogue& catalogue, const QString& path, const QString& password);

// readUnitSources + writeDatabase. Throws SourceError when the sources are refused.
Catalogue generateDatabase(const QString& unitsFolder, const QString& path,
                           const QString& password);

} // namespace qx::units
