#include "cli/exactcatalog.h"

#include "database/statements.h"
#include "exact/stored.h"

namespace qx::cli {

ExactCatalog::ExactCatalog(qx::db::Connection& connection) : connection_(connection) {}

const ExactCatalog::Route& ExactCatalog::routeOf(const CatalogUnit& from, const CatalogUnit& to,
                                                 const Conversion& route) const {
    const auto pair = std::pair{&from, &to};
    const auto known = routes_.constFind(pair);
    if (known != routes_.cend())
        return *known;
    // Whether a name is of one of the user's rows (whose numbers are exact only where they
    // have an exact row), by the statement given.
    const auto user = [this](const QString& statement, const QString& name) {
        return !connection_.query(statement, {name}).isEmpty();
    };
    Route r;
    r.in = qx::exact::exactFactors(
        qx::db::readExactRows(connection_, from.plural),
        {from.inConversion, from.inAddition, from.outConversion, from.outAddition},
        user(qx::db::sql::kIsUserUnit, from.plural));
    r.out =
        qx::exact::exactFactors(qx::db::readExactRows(connection_, to.plural),
                                {to.inConversion, to.inAddition, to.outConversion, to.outAddition},
                                user(qx::db::sql::kIsUserUnit, to.plural));
    r.primary =
        qx::exact::exactPrimary(qx::db::readExactRows(connection_, route.key), route.primary,
                                user(qx::db::sql::kIsUserPrimary, route.key));
    if (routes_.size() >= 4096) // pairs without end: keep the memory bounded
        routes_.clear();
    return *routes_.insert(pair, r);
}

std::optional<qx::exact::ExactResult> ExactCatalog::convert(const qx::exact::Real& x,
                                                            const CatalogUnit& from,
                                                            const CatalogUnit& to,
                                                            const Conversion& route) const {
    const Route& r = routeOf(from, to, route);
    if (!r.in || !r.out || !r.primary)
        return std::nullopt;
    return qx::exact::convert(x, *r.in, *r.out, *r.primary);
}

} // namespace qx::cli
