#pragma once
// The exact values of the database's numbers (database/exactvalues.h), read once beside the
// unit catalogue, for the exact chain of a conversion the catalogue found.

#include "cli/unitcatalog.h"
#include "database/connection.h"
#include "database/exactvalues.h"
#include "exact/convert.h"

#include <QHash>
#include <QSet>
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
    qx::db::ExactValues values_;
    QSet<QString> userUnits_, userPrimaries_; // folded names of the user's rows
};

} // namespace qx::cli
