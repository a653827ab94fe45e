#include "cli/unitpair.h"

#include "cli/command.h"
#include "cli/quoting.h"
#include "engine/names.h"
#include "engine/otherquantities.h"

#include <algorithm>

namespace qx::cli {

using engine::sameName;

namespace {

using Units = std::vector<const CatalogUnit*>;

QString candidatesText(const Units& candidates) {
    QStringList names;
    for (const auto* u : candidates)
        names << QStringLiteral("%1 (%2)").arg(shown(u->plural), shown(u->cls));
    return names.join(QStringLiteral(", "));
}

Units options(const Lookup& l) {
    return l.unit ? Units{l.unit} : l.candidates;
}

// The one class of a side's units, or empty where they are of several.
QString onlyClass(const Units& units) {
    if (units.empty())
        return {};
    const QString cls = units.front()->cls;
    return std::all_of(units.begin(), units.end(),
                       [&](const CatalogUnit* u) { return sameName(u->cls, cls); })
               ? cls
               : QString();
}

// Each side keeps the units whose class the other side can have.
Units narrow(const Units& mine, const Units& other) {
    Units kept;
    for (const auto* u : mine)
        if (std::any_of(other.begin(), other.end(),
                        [&](const CatalogUnit* o) { return sameName(o->cls, u->cls); }))
            kept.push_back(u);
    return kept.empty() ? mine : kept;
}

QString unknownText(const UnitCatalog& catalog, const QString& name, const QString& cls) {
    if (const auto quantity = engine::otherQuantity(name))
        return QStringLiteral("%1 is a unit of %2, which Quantix has no units for")
            .arg(quoted(name), *quantity);
    const QStringList near = catalog.closestUnits(name, 5, cls);
    if (!near.isEmpty())
        return QStringLiteral("unknown unit %1; the closest names and symbols%2 are: %3")
            .arg(quoted(name), cls.isEmpty() ? QString() : QStringLiteral(" of %1").arg(shown(cls)),
                 shownList(near));
    if (!cls.isEmpty())
        return QStringLiteral("unknown unit %1: no unit of %2 is spelled like it (try --list "
                              "\"%2\")")
            .arg(quoted(name), shown(cls));
    return QStringLiteral("unknown unit %1 (try --list)").arg(quoted(name));
}

} // namespace

QString defaultReadingNote(const QString& text, const CatalogUnit& taken,
                           const std::vector<const CatalogUnit*>& others) {
    return QStringLiteral("%1 read as %2, its usual reading; it may also be %3")
        .arg(quoted(text), shown(taken.plural), candidatesText(others));
}

PairReading readPair(const UnitCatalog& catalog, const std::function<Lookup(const QString&)>& find,
                     const QString& from, const QString& to, bool strict) {
    PairReading r;
    const Lookup a = find(from);
    const Lookup b = find(to);
    if (!a.known() || !b.known()) {
        // Suggestions come from the class of the side that is known, where it has one.
        const bool fromKnown = a.known();
        r.problem =
            unknownText(catalog, fromKnown ? to : from, onlyClass(options(fromKnown ? a : b)));
        return r;
    }
    const Units fromOptions = narrow(options(a), options(b));
    const Units toOptions = narrow(options(b), options(a));
    const CatalogUnit* chosen[2] = {nullptr, nullptr};
    const std::tuple<const QString&, const Lookup&, const Units&> sides[] = {{from, a, fromOptions},
                                                                             {to, b, toOptions}};
    for (int i = 0; i < 2; ++i) {
        const auto& [name, lookup, list] = sides[i];
        if (list.size() == 1) {
            chosen[i] = list.front();
            continue;
        }
        const bool byDefault = !strict && lookup.preferred &&
                               std::find(list.begin(), list.end(), lookup.preferred) != list.end();
        if (!byDefault) {
            r.problem = QStringLiteral("%1 is ambiguous: it may be %2; give one of these names")
                            .arg(quoted(name), candidatesText(list));
            return r;
        }
        chosen[i] = lookup.preferred;
        const CatalogUnit* preferred = lookup.preferred; // a binding no lambda may capture
        Units others;
        std::copy_if(list.begin(), list.end(), std::back_inserter(others),
                     [preferred](const CatalogUnit* u) { return u != preferred; });
        r.notes << defaultReadingNote(name, *lookup.preferred, others);
    }
    r.from = chosen[0];
    r.to = chosen[1];
    return r;
}

} // namespace qx::cli
