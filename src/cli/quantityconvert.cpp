#include "cli/quantityconvert.h"

#include "cli/quoting.h"
#include "cli/unitpair.h"
#include "engine/names.h"
#include "engine/numbertext.h"
#include "engine/quantitysplit.h"

#include <algorithm>
#include <cmath>

namespace qx::cli {

using qx::engine::nameKey;
using qx::engine::Quantity;
using qx::engine::Unit;
using qx::engine::UnitList;

namespace {

QString keyOf(const QString& cls, const QString& plural) {
    return nameKey(cls) + QChar(1) + nameKey(plural);
}

// The catalogue's units are the engine's unit record, aliases (symbols first) and all.
const Unit& unitOf(const CatalogUnit& c) {
    return c;
}

QString failureProblem(const Conversion& c, double value, const CatalogUnit& from,
                       const CatalogUnit& to) {
    if (!c.problem.isEmpty())
        return c.problem;
    if (c.failure == qx::engine::Failure::Overflow)
        return QStringLiteral("the result is too large to calculate (beyond +-1.79E+308)");
    if (c.failure == qx::engine::Failure::NoReciprocal)
        return QStringLiteral("%1 %2 has no value in %3: the two are reciprocal, and 0 has no "
                              "reciprocal")
            .arg(qx::engine::generalForm(value), shown(from.plural), shown(to.plural));
    return QStringLiteral("can't calculate: %1").arg(qx::engine::failureText(c.failure));
}

// The answer for a quantity read and a list of units to show it in.
QuantityAnswer answer(const CatalogQuantityUnits& units, const UnitCatalog& catalog,
                      const Quantity& q, const UnitList& to, int fraction) {
    QuantityAnswer a;
    const CatalogUnit* in = units.catalogUnit(q.units.last());
    const CatalogUnit* out = units.catalogUnit(to.units.last());
    if (!in || !out) {
        a.problem = QStringLiteral("a unit was not found again in the database");
        return a;
    }
    const Conversion c = catalog.convert(q.value, *in, *out);
    if (!c.ok()) {
        a.problem = failureProblem(c, q.value, *in, *out);
        return a;
    }
    if (to.units.size() == 1 && fraction == 0) {
        a.text = qx::engine::generalForm(c.value);
        return a;
    }
    const auto split = qx::engine::splitQuantity(
        c.value, to.units, units,
        fraction > 0 ? qx::engine::QuantityRounding{-1, fraction}
                     : qx::engine::QuantityRounding{qx::engine::generalDecimals(c.value), 0});
    if (!split.ok()) {
        a.problem = split.problem;
        return a;
    }
    a.text = qx::engine::quantityText(split, to.units);
    if (fraction == 0 || split.exact)
        return a;
    // How far the fraction shown is from the value: shown minus exact, in the input's unit
    // when the input is one unit, else in the result's last unit. A difference within the
    // rounding of the conversion itself (1 ft is 12.000000000000002 in) is none.
    double difference = split.shown - c.value;
    double reference = c.value;
    Unit shownIn = to.units.last();
    if (q.units.size() == 1) {
        const Conversion back = catalog.convert(split.shown, *out, *in);
        if (!back.ok())
            return a;
        difference = back.value - q.value;
        reference = q.value;
        shownIn = q.units.last();
    }
    if (std::fabs(difference) <= 1e-12 * std::fabs(reference))
        return a;
    const auto label = qx::engine::partLabel(shownIn, false);
    a.text += QStringLiteral(" (") + qx::engine::residualText(difference) +
              (label.attached ? QString() : QStringLiteral(" ")) + label.text + u')';
    return a;
}

} // namespace

qx::engine::UnitFound CatalogQuantityUnits::find(const QString& text, const QString& cls) const {
    const Lookup l = catalog_.find(text);
    std::vector<const CatalogUnit*> options =
        l.unit ? std::vector<const CatalogUnit*>{l.unit} : l.candidates;
    if (options.size() > 1 && !cls.isEmpty()) {
        std::vector<const CatalogUnit*> kept;
        for (const auto* u : options)
            if (nameKey(u->cls) == nameKey(cls))
                kept.push_back(u);
        if (!kept.empty())
            options = kept;
    }
    if (options.empty())
        return {};
    // A text of one class with a default reading is read so, unless strict; a text of several
    // classes waits for the class (the quantity reader asks again with it).
    const bool oneClass = std::all_of(options.begin(), options.end(), [&](const CatalogUnit* u) {
        return nameKey(u->cls) == nameKey(options.front()->cls);
    });
    if (options.size() > 1 && !strict_ && oneClass && l.preferred &&
        std::find(options.begin(), options.end(), l.preferred) != options.end()) {
        std::vector<const CatalogUnit*> others;
        for (const auto* u : options)
            if (u != l.preferred)
                others.push_back(u);
        const QString key = keyOf(l.preferred->cls, l.preferred->plural);
        const QString note = defaultReadingNote(text, *l.preferred, others);
        if (!notes_.contains(key, note))
            notes_.insert(key, note);
        options = {l.preferred};
    }
    if (options.size() > 1) {
        QStringList names;
        for (const auto* u : options)
            names << QStringLiteral("%1 (%2)").arg(shown(u->plural), shown(u->cls));
        return {std::nullopt, QStringLiteral("%1 is ambiguous: it may be %2; give one of these "
                                             "names")
                                  .arg(quoted(text), names.join(QStringLiteral(", ")))};
    }
    found_.insert(keyOf(options.front()->cls, options.front()->plural), options.front());
    return {unitOf(*options.front()), {}};
}

QString CatalogQuantityUnits::unknownUnit(const QString& text) const {
    const QStringList near = catalog_.closestUnits(text);
    if (near.isEmpty())
        return QStringLiteral("unknown unit %1 (try --list)").arg(quoted(text));
    QStringList names;
    for (const QString& n : near)
        names << shown(n);
    return QStringLiteral("unknown unit %1; the closest names and symbols are: %2")
        .arg(quoted(text), names.join(QStringLiteral(", ")));
}

std::optional<qx::engine::PrimaryConversion>
CatalogQuantityUnits::primaryBetween(const Unit& from, const Unit& to) const {
    const CatalogUnit* a = catalogUnit(from);
    const CatalogUnit* b = catalogUnit(to);
    if (!a || !b)
        return std::nullopt;
    return catalog_.primaryBetween(*a, *b);
}

const CatalogUnit* CatalogQuantityUnits::catalogUnit(const Unit& unit) const {
    return found_.value(keyOf(unit.cls, unit.plural), nullptr);
}

QStringList CatalogQuantityUnits::notesFor(const QList<Unit>& units) const {
    QStringList out;
    for (const Unit& u : units)
        for (const QString& note : notes_.values(keyOf(u.cls, u.plural)))
            if (!out.contains(note))
                out << note;
    return out;
}

bool isUnitList(const QString& to) {
    return to.contains(u'+') || to.contains(u';');
}

int fractionDenominator(const QString& text) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= 2 && n <= 1000 ? n : 0;
}

QuantityAnswer convertQuantity(const UnitCatalog& catalog, const QString& quantity,
                               const QString& to, int fraction, bool strict) {
    CatalogQuantityUnits units(catalog, strict);
    // The units to convert to first, so that their class settles what the quantity's names
    // and marks mean; where they need the quantity's class, the other way round.
    UnitList list = qx::engine::readUnitList(to, units);
    Quantity q =
        qx::engine::readQuantity(quantity, units, list.ok() ? list.units[0].cls : QString());
    if (!q.ok())
        return {{}, q.problem, {}};
    if (!list.ok())
        list = qx::engine::readUnitList(to, units, q.units[0].cls);
    if (!list.ok())
        return {{}, list.problem, {}};
    QuantityAnswer a = answer(units, catalog, q, list, fraction);
    a.notes = units.notesFor(q.units + list.units);
    return a;
}

QuantityAnswer convertValue(const UnitCatalog& catalog, double value, const QString& from,
                            const QString& to, int fraction, bool strict) {
    CatalogQuantityUnits units(catalog, strict);
    UnitList list = qx::engine::readUnitList(to, units);
    qx::engine::UnitFound f = units.find(from, list.ok() ? list.units[0].cls : QString());
    if (!f.unit)
        return {{}, f.problem.isEmpty() ? units.unknownUnit(from) : f.problem, {}};
    if (!list.ok())
        list = qx::engine::readUnitList(to, units, f.unit->cls);
    if (!list.ok())
        return {{}, list.problem, {}};
    Quantity q;
    q.units << *f.unit;
    q.value = value;
    QuantityAnswer a = answer(units, catalog, q, list, fraction);
    a.notes = units.notesFor(q.units + list.units);
    return a;
}

} // namespace qx::cli
