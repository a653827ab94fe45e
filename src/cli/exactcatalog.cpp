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

std::optional<qx::exact::ExactResult> ExactCatalog::convert(const qx::exact::Real& x,
                                                            const CatalogUnit& from,
                                                            const CatalogUnit& to,
                                                            const Conversion& route) const {
    const auto in = qx::exact::exactFactors(
        values_.rowsOf(from.plural),
        {from.inConversion, from.inAddition, from.outConversion, from.outAddition},
        userUnits_.contains(nameKey(from.plural)));
    const auto out =
        qx::exact::exactFactors(values_.rowsOf(to.plural),
                                {to.inConversion, to.inAddition, to.outConversion, to.outAddition},
                                userUnits_.contains(nameKey(to.plural)));
    const auto primary = qx::exact::exactPrimary(values_.rowsOf(route.key), route.primary,
                                                 userPrimaries_.contains(nameKey(route.key)));
    if (!in || !out || !primary)
        return std::nullopt;
    return qx::exact::convert(x, *in, *out, *primary);
}

} // namespace qx::cli
