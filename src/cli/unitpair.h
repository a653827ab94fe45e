#pragma once
// Reading the two unit texts of a conversion (FROM and TO) as units. A text that means
// more than one unit is settled by the other side's class where that leaves one unit;
// otherwise by the unit the data marks as the text's default reading ("gallon": the US
// gallon), said in a note; otherwise, and always under --strict, it is answered with its
// candidates. A text that names no unit is answered with the names closest to it among
// the units of the other side's class, or with the quantity it names where that is one the
// database has no units for.

#include "cli/unitcatalog.h"

#include <QStringList>
#include <functional>

namespace qx::cli {

struct PairReading {
    const CatalogUnit* from = nullptr;
    const CatalogUnit* to = nullptr;
    QString problem;   // why the texts are no pair of units; empty when they are
    QStringList notes; // one line for each default reading taken
    bool ok() const { return problem.isEmpty(); }
};

// The note of a default reading taken: "\"gallon\" read as gallons (US), its usual reading; it
// may also be gallons (imperial) (Volume)". `others` are the candidates not taken.
QString defaultReadingNote(const QString& text, const CatalogUnit& taken,
                           const std::vector<const CatalogUnit*>& others);

// `find` looks a text up (the catalogue's find, or a remembered one).
PairReading readPair(const UnitCatalog& catalog, const std::function<Lookup(const QString&)>& find,
                     const QString& from, const QString& to, bool strict);

} // namespace qx::cli
