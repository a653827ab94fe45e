#pragma once
// The exact values of the database's numbers (database/exactvalues.h) for the exact chain of
// a conversion the catalogue found: read for a pair of units at its first exact conversion,
// by the names of the two units and their primary conversion, and kept for the next.

#include "cli/unitcatalog.h"
#include "database/connection.h"
#include "database/exactvalues.h"
#include "exact/convert.h"

#include <QHash>
#include <optional>

namespace qx::cli {

class ExactCatalog {
public:
    explicit ExactCatalog(qx::db::Connection& connection);

    // x converted exactly along the route the catalogue took (`route`: its key and primary
    // conversion); nothing when a number on the way is known only as its double.
    std::optional<qx::exact::ExactResult> convert(const qx::exact::Real& x, const CatalogUnit& from,
                                                  const CatalogUnit& to,
                                                  const Conversion& route) const;

private:
    // The exact factors of a pair of units and their primary conversion, read from the rows
    // once per pair: a batch meets the same few pairs on line after line.
    struct Route {
        std::optional<qx::exact::ExactFactors> in, out;
        std::optional<qx::exact::ExactPrimary> primary;
    };
    const Route& routeOf(const CatalogUnit& from, const CatalogUnit& to,
                         const Conversion& route) const;
    mutable QHash<std::pair<const CatalogUnit*, const CatalogUnit*>, Route> routes_;
    qx::db::Connection& connection_;
};

} // namespace qx::cli
