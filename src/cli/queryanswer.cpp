#include "cli/queryanswer.h"

#include "cli/plainresult.h"
#include "cli/quantityconvert.h"
#include "cli/query.h"
#include "cli/quoting.h"
#include "cli/usualunits.h"
#include "cli/valuetext.h"
#include "engine/aliases.h"
#include "engine/names.h"
#include "engine/numbertext.h"

#include <algorithm>

namespace qx::cli {

using engine::nameKey;

namespace {

std::vector<const CatalogUnit*> options(const Lookup& l) {
    return l.unit ? std::vector<const CatalogUnit*>{l.unit} : l.candidates;
}

bool sameClass(const CatalogUnit* a, const CatalogUnit* b) {
    return nameKey(a->cls) == nameKey(b->cls);
}

QString unknownUnit(const UnitCatalog& catalog, const QString& name, bool explain) {
    if (!explain)
        return {};
    const QStringList near = catalog.closestUnits(name);
    if (near.isEmpty())
        return QStringLiteral("unknown unit %1 (try --list)").arg(quoted(name));
    QStringList shownNear;
    for (const QString& n : near)
        shownNear << shown(n);
    return QStringLiteral("unknown unit %1; the closest names and symbols are: %2")
        .arg(quoted(name), shownNear.join(QStringLiteral(", ")));
}

// The units a quantity without a target is shown in: the class's usual units; for a class
// without a list, its primary units and then its first units in the order of the data (which
// puts the common ones first), never the unit itself.
std::vector<const CatalogUnit*> usualTargets(const UnitCatalog& catalog, const CatalogUnit& from) {
    std::vector<const CatalogUnit*> targets;
    const auto add = [&](const CatalogUnit* u) {
        if (u && u != &from && sameClass(u, &from) &&
            std::find(targets.begin(), targets.end(), u) == targets.end())
            targets.push_back(u);
    };
    const QStringList usual = usualUnits(from.cls);
    for (const QString& n : usual)
        add(catalog.find(n).unit);
    if (!usual.isEmpty())
        return targets;
    std::vector<const CatalogUnit*> all;
    for (const QString& plural : catalog.unitsOf(from.cls).value_or(QStringList()))
        if (const Lookup l = catalog.find(plural); l.unit)
            all.push_back(l.unit);
    std::sort(all.begin(), all.end()); // the catalogue holds its units in the data's order
    for (const CatalogUnit* u : all)
        if (u->primary)
            add(u);
    for (const CatalogUnit* u : all)
        add(u);
    return targets;
}

// The answer of one reading: its results, or the first problem met.
struct Reading {
    std::vector<QueryResult> results;
    QString problem;
};

// A quantity of several units ("5'7\"", "5 ft 7 in", "1:30:15") in the class of the target
// (or of its own parts, without one): its value in its last part's unit.
struct SeveralParts {
    const CatalogUnit* unit = nullptr;
    double value = 0;
};
// The catalogue's look-up for the quantity reader, without the closest names of a text that
// names no unit: the reader asks for that message on every text it tries, and the search
// service answers such a text with nothing anyway.
class QuietQuantityUnits : public CatalogQuantityUnits {
public:
    using CatalogQuantityUnits::CatalogQuantityUnits;
    QString unknownUnit(const QString& text) const override {
        return QStringLiteral("unknown unit %1").arg(quoted(text));
    }
};

std::optional<SeveralParts> severalParts(const UnitCatalog& catalog, const QueryReading& r) {
    // Strict: a query has no line to say a default reading in, so it takes none.
    const QuietQuantityUnits units(catalog, true);
    QStringList classes{QString()};
    if (!r.target.isEmpty()) {
        classes.clear();
        for (const CatalogUnit* t : options(catalog.find(r.target)))
            if (!classes.contains(t->cls))
                classes << t->cls;
    }
    for (const QString& cls : classes) {
        const qx::engine::Quantity q = qx::engine::readQuantity(r.quantity, units, cls);
        if (!q.ok() || q.units.size() < 2)
            continue;
        if (const CatalogUnit* u = units.catalogUnit(q.units.last()))
            return SeveralParts{u, q.value};
    }
    return std::nullopt;
}

Reading answerReading(const UnitCatalog& catalog, const ExactSource& exact, const QueryReading& r,
                      bool explain) {
    Reading out;
    ValueReading v = readValue(r.value);
    Lookup from = catalog.find(r.unit);
    QString quantityText; // set for a quantity of several units
    if (!from.known()) {
        if (const auto parts = severalParts(catalog, r)) {
            from = Lookup{parts->unit, {}};
            v = ValueReading{parts->value, {}, {}};
            quantityText = r.quantity;
        }
    }
    if (!v.problem.isEmpty()) {
        out.problem = v.problem;
        return out;
    }
    if (!from.known()) {
        out.problem = unknownUnit(catalog, r.unit, explain);
        return out;
    }
    std::vector<std::pair<const CatalogUnit*, const CatalogUnit*>> pairs;
    if (r.target.isEmpty()) {
        // Each reading of an ambiguous unit in turn, so that every reading shows (30 mpg: US
        // and imperial gallons), not only the first.
        std::vector<std::vector<const CatalogUnit*>> targets;
        for (const CatalogUnit* f : options(from))
            targets.push_back(usualTargets(catalog, *f));
        const auto fromOptions = options(from);
        for (std::size_t i = 0; int(pairs.size()) < kMostUsual; ++i) {
            bool more = false;
            for (std::size_t k = 0; k < fromOptions.size() && int(pairs.size()) < kMostUsual; ++k)
                if (i < targets[k].size()) {
                    pairs.emplace_back(fromOptions[k], targets[k][i]);
                    more = true;
                }
            if (!more)
                break;
        }
    } else {
        const Lookup to = catalog.find(r.target);
        if (!to.known()) {
            out.problem = unknownUnit(catalog, r.target, explain);
            return out;
        }
        for (const CatalogUnit* f : options(from))
            for (const CatalogUnit* t : options(to))
                if (sameClass(f, t))
                    pairs.emplace_back(f, t);
        if (pairs.empty()) {
            // Of different classes: the catalogue says which classes.
            out.problem =
                catalog.convert(v.value, *options(from).front(), *options(to).front()).problem;
            return out;
        }
    }
    for (const auto& [f, t] : pairs) {
        const Conversion c = catalog.convert(v.value, *f, *t);
        if (!c.ok()) {
            if (out.problem.isEmpty())
                out.problem = !c.problem.isEmpty() ? c.problem
                                                   : QStringLiteral("can't calculate: %1")
                                                         .arg(qx::engine::failureText(c.failure));
            continue;
        }
        QueryResult result;
        result.from = f;
        result.to = t;
        result.valueText = r.value;
        result.quantityText = quantityText;
        result.targetText = r.target;
        result.value = v.value;
        result.number = plainResult(exact, v, *f, *t, c);
        if (const QStringList parts = catalog.mixedParts(*t); !parts.isEmpty()) {
            const QuantityAnswer a = convertValue(catalog, v.value, f->plural, parts.join(u'+'), 0);
            if (!a.problem.isEmpty()) {
                if (out.problem.isEmpty())
                    out.problem = a.problem;
                continue;
            }
            result.parts = a.text;
            result.number = a.text; // what the copy actions carry: the parts, not feet alone
        }
        out.results.push_back(result);
    }
    return out;
}

} // namespace

QString QueryResult::name() const {
    if (!parts.isEmpty())
        return parts;
    return number + QLatin1Char(' ') + (number == QLatin1String("1") ? to->singular : to->plural);
}

QString QueryResult::description() const {
    if (!quantityText.isEmpty())
        return quantityText + QStringLiteral(" in ") + to->plural;
    return valueText + QLatin1Char(' ') + (value == 1 ? from->singular : from->plural) +
           QStringLiteral(" in ") + to->plural;
}

QString QueryResult::numberAndUnit() const {
    if (!parts.isEmpty())
        return parts;
    const QStringList symbols = to->symbols();
    if (symbols.isEmpty())
        return number + QLatin1Char(' ') + to->plural;
    const QString typed = qx::engine::symbolKey(targetText);
    for (const QString& s : symbols)
        if (qx::engine::symbolKey(s) == typed)
            return number + QLatin1Char(' ') + s;
    return number + QLatin1Char(' ') + symbols.front();
}

QueryAnswer answerQuery(const UnitCatalog& catalog, QStringView text, bool explain,
                        const ExactSource& exact) {
    QueryAnswer answer;
    const std::vector<QueryReading> readings = readQuery(text);
    answer.query = !readings.empty();
    for (const QueryReading& r : readings) {
        // A reading without a target is the last; it counts only when no target reading
        // answered ("5 in in cm" is 5 inches in centimeters).
        if (r.target.isEmpty() && !answer.results.empty())
            break;
        Reading a = answerReading(catalog, exact, r, explain);
        if (answer.problem.isEmpty())
            answer.problem = a.problem;
        for (QueryResult& result : a.results) {
            const bool seen = std::any_of(
                answer.results.begin(), answer.results.end(), [&](const QueryResult& known) {
                    return known.from == result.from && known.to == result.to &&
                           known.value == result.value;
                });
            if (!seen && int(answer.results.size()) < kMostResults)
                answer.results.push_back(std::move(result));
        }
    }
    if (!answer.results.empty())
        answer.problem.clear();
    else if (answer.problem.isEmpty() && explain)
        answer.problem = answer.query
                             ? QStringLiteral("no answer to %1").arg(quoted(text.toString()))
                             : QStringLiteral("unknown query %1").arg(quoted(text.toString()));
    return answer;
}

} // namespace qx::cli
