// The parts of a quantity of several units: how many of each part make one of the part
// before it (exact where the factors are), and the label each part is shown with.

#include "engine/exactratio.h"
#include "engine/names.h"
#include "engine/quantity.h"

#include <cmath>

namespace qx::engine {

namespace {

using Q = mpq_class;

bool sameClass(const QString& a, const QString& b) {
    return nameKey(a) == nameKey(b);
}

// How many of `to` make one `from`, exact where the factors are.
std::optional<Q> ratioOf(const Unit& from, const Unit& to, const QuantityUnits& lookup) {
    Q r = exact::simplest(from.inConversion) * exact::simplest(to.outConversion);
    if (nameKey(from.primaryUnit) != nameKey(to.primaryUnit)) {
        const auto p = lookup.primaryBetween(from, to);
        if (!p || p->kind != ConversionKind::Linear || p->addition != 0 ||
            !std::isfinite(p->factor))
            return std::nullopt;
        r *= exact::simplest(p->factor);
    }
    r.canonicalize();
    return r;
}

} // namespace

namespace exact {

PartRatios partRatios(const QList<Unit>& units, const QuantityUnits& lookup) {
    PartRatios out;
    for (qsizetype i = 0; i < units.size(); ++i) {
        const Unit& u = units[i];
        if (i > 0 && !sameClass(u.cls, units[0].cls)) {
            out.problem = QStringLiteral("%1 (%2) and %3 (%4) are of different classes")
                              .arg(units[0].plural, units[0].cls, u.plural, u.cls);
            return out;
        }
    }
    for (const Unit& u : units) {
        if (units.size() > 1 &&
            (u.inAddition != 0 || u.outAddition != 0 || !std::isfinite(u.inConversion) ||
             !std::isfinite(u.outConversion) || u.inConversion == 0)) {
            out.problem = QStringLiteral("%1 can't be one of several parts (it converts with "
                                         "an addition)")
                              .arg(u.plural);
            return out;
        }
    }
    for (qsizetype i = 0; i + 1 < units.size(); ++i) {
        const auto r = ratioOf(units[i], units[i + 1], lookup);
        if (!r || *r <= 0) {
            out.problem = QStringLiteral("%1 and %2 can't be parts of one quantity (their "
                                         "conversion is no plain factor)")
                              .arg(units[i].plural, units[i + 1].plural);
            return out;
        }
        if (*r <= 1) {
            out.problem = QStringLiteral("the parts must go from the largest unit to the "
                                         "smallest, each unit once: %1 before %2")
                              .arg(units[i].plural, units[i + 1].plural);
            return out;
        }
        out.ratios << *r;
    }
    return out;
}

} // namespace exact

PartRatios partRatios(const QList<Unit>& units, const QuantityUnits& lookup) {
    const exact::PartRatios e = exact::partRatios(units, lookup);
    PartRatios out;
    out.problem = e.problem;
    for (const Q& r : e.ratios)
        out.ratios << exact::nearest(r).value_or(HUGE_VAL);
    return out;
}

PartLabel partLabel(const Unit& unit, bool one) {
    for (const UnitAlias& a : unit.aliases) {
        if (!a.symbol)
            continue;
        static const QString kMarks = QStringLiteral("°′″'\"");
        return {a.text, a.text.size() == 1 && kMarks.contains(a.text[0])};
    }
    return {one && !unit.singular.isEmpty() ? unit.singular : unit.plural, false};
}

} // namespace qx::engine
