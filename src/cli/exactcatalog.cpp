#include "cli/exactcatalog.h"

#include "engine/names.h"
#include "exact/stored.h"

namespace qx::cli {

using qx::engine::nameKey;

ExactCatalog::ExactCatalog(qx::db::Connection& connection)
    : values_(qx::db::ExactValues::read(connection)) {
    const auto units = connection.query(
        QStringLiteral("SELECT [input units] FROM allconversions WHERE [user] = 'yes'"));
    for (int i = 0; i < units.rowCount(); ++i)
        userUnits_.insert(nameKey(units.valueAt(i, 0).toString()));
    const auto primaries = connection.query(
        QStringLiteral("SELECT [conversion name] FROM primaryconversion WHERE [user] = 1"));
    for (int i = 0; i < primaries.rowCount(); ++i)
        userPrimaries_.insert(nameKey(primaries.valueAt(i, 0).toString()));
}

const ExactCatalog::Route& ExactCatalog::routeOf(const CatalogUnit& from, const CatalogUnit& to,
                                                 const Conversion& route) const {
    const auto pair = std::pair{&from, &to};
    const auto known = routes_.constFind(pair);
    if (known != routes_.cend())
        return *known;
    Route r;
    r.in = qx::exact::exactFactors(
        values_.rowsOf(from.plural),
        {from.inConversion, from.inAddition, from.outConversion, from.outAddition},
        userUnits_.contains(nameKey(from.plural)));
    r.out =
        qx::exact::exactFactors(values_.rowsOf(to.plural),
                                {to.inConversion, to.inAddition, to.outConversion, to.outAddition},
                                userUnits_.contains(nameKey(to.plural)));
    r.primary = qx::exact::exactPrimary(values_.rowsOf(route.key), route.primary,
                                        userPrimaries_.contains(nameKey(route.key)));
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
