#include "cli/unitcatalog.h"

#include "database/conversionkinds.h"
#include "database/mixedunits.h"
#include "database/namedunits.h"
#include "database/statements.h"
#include "database/unitaliases.h"
#include "database/unitrecords.h"
#include "engine/aliases.h"
#include "engine/conversion.h"
#include "engine/editdistance.h"
#include "engine/names.h"
#include "engine/nonlinear.h"
#include "engine/spellings.h"

#include <QCollator>
#include <algorithm>
#include <cmath>
#include <functional>

namespace qx::cli {

using engine::nameKey;
using engine::sameName;

namespace {

// No unit's name, symbol or other name comes near this length: a longer text is no mistyped
// name, and looking for names close to it would only cost time.
constexpr qsizetype kLongestSuggested = 200;

// A text of fewer letters is suggested the names that contain it only where a word of the
// name starts with it.
constexpr qsizetype kContainedAnywhere = 4;

// How many edits a suggested name may be away from the text typed: a few, fewer for a short
// text, where one edit already changes much of it.
int allowedEdits(qsizetype length) {
    return int(std::clamp<qsizetype>(length / 3, 1, 4));
}

// Names equal to the wanted text ignoring case come first (a symbol typed in another case),
// then names that contain it (a text of a few letters only at the start of a word of them:
// "gb" inside "jeongbo" is spelling alone), then those a few edits from it, nearest first.
QStringList closest(const QString& wanted, const QStringList& names, int count,
                    const std::function<QString(const QString&)>& compared = {}) {
    if (wanted.size() > kLongestSuggested)
        return {};
    const QString key = nameKey(wanted.trimmed());
    const int bound = allowedEdits(key.size());
    std::vector<std::pair<int, QString>> scored;
    scored.reserve(names.size());
    for (const QString& n : names) {
        const QString k = nameKey(compared ? compared(n) : n);
        const qsizetype at = k.indexOf(key);
        const bool contained =
            at >= 0 && (key.size() >= kContainedAnywhere || at == 0 || !k[at - 1].isLetter());
        const int score = k == key    ? 0
                          : contained ? 1
                                      : 1 + qx::engine::boundedDistance(key, k, bound);
        if (score <= 1 + bound)
            scored.emplace_back(score, n);
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    QStringList out;
    for (const auto& [score, n] : scored) {
        if (out.size() == count)
            break;
        if (!out.contains(n))
            out << n;
    }
    return out;
}

void sortForReaders(QStringList& names) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), collator);
}

} // namespace

UnitCatalog::UnitCatalog(qx::db::Connection& connection) {
    const auto kinds = qx::db::readConversionKinds(connection);
    const auto primaries = connection.query(qx::db::sql::kPrimaryFactorsByKey);
    QHash<QString, Primary> byKey;
    for (int i = 0; i < primaries.rowCount(); ++i) {
        // A NULL factor stays out: converting through it reports the missing conversion.
        if (primaries.valueAt(i, 1).isNull())
            continue;
        const QString key = nameKey(primaries.valueAt(i, 0).toString());
        qx::engine::PrimaryConversion p = kinds.value(key);
        p.factor = primaries.valueAt(i, 1).toDouble();
        p.addition = primaries.valueAt(i, 2).toDouble();
        byKey.insert(key, p);
    }
    const auto rows = connection.query(qx::db::sql::kAllUnitRecords);
    const qx::db::UnitReader reader(rows);
    std::vector<CatalogUnit> units;
    units.reserve(rows.rowCount());
    for (int i = 0; i < rows.rowCount(); ++i)
        units.push_back(reader.at(i));
    fill(std::move(units), qx::db::readAliases(connection), std::move(byKey));
    for (const qx::db::MixedUnitParts& m : qx::db::readMixedUnits(connection))
        mixedParts_.insert(qx::engine::unitKey(m.cls, m.plural), m.parts);
}

QStringList UnitCatalog::mixedParts(const CatalogUnit& unit) const {
    return mixedParts_.value(qx::engine::unitKey(unit.cls, unit.plural));
}

UnitCatalog UnitCatalog::named(qx::db::Connection& connection, const QStringList& texts) {
    qx::db::NamedUnits rows = qx::db::readUnitsNamed(connection, texts);
    // The primary conversions between any two of these units of one class.
    QStringList keys;
    for (const auto& a : rows.units)
        for (const auto& b : rows.units) {
            const QString key =
                qx::engine::primaryConversionKey(a.cls, a.primaryUnit, b.primaryUnit);
            if (sameName(a.cls, b.cls) && !keys.contains(key, Qt::CaseInsensitive))
                keys << key;
        }
    UnitCatalog catalog;
    catalog.whole_ = false;
    catalog.fill(std::move(rows.units), rows.aliases, qx::db::readPrimaryFactors(connection, keys));
    return catalog;
}

void UnitCatalog::fill(std::vector<CatalogUnit> units, const QList<qx::db::AliasRow>& aliases,
                       QHash<QString, Primary> primaries) {
    units_ = std::move(units);
    primaries_ = std::move(primaries);
    QHash<QString, int> unitAt; // unitKey -> unit
    for (int i = 0; i < int(units_.size()); ++i)
        unitAt.insert(qx::engine::unitKey(units_[i]), i);
    for (const auto& row : aliases) {
        const int i = unitAt.value(qx::engine::unitKey(row.cls, row.unit), -1);
        if (i < 0)
            continue; // the unit was deleted: its aliases mean nothing
        longestName_ = std::max(longestName_, row.alias.text.size());
        units_[i].aliases << row.alias;
        const Entry entry{i, row.alias.defaultReading};
        if (row.alias.symbol) {
            add(bySymbol_, qx::engine::symbolKey(row.alias.text), entry);
        } else {
            add(byAlias_, qx::engine::aliasKey(row.alias.text), entry);
        }
        written_.push_back({i, row.alias.text, row.alias.symbol, row.alias.defaultReading});
    }
    for (int i = 0; i < int(units_.size()); ++i) {
        const CatalogUnit& u = units_[i];
        longestName_ = std::max({longestName_, u.plural.size(), u.singular.size()});
        byName_.insert(nameKey(u.plural), i);
        if (nameKey(u.singular) != nameKey(u.plural))
            byName_.insert(nameKey(u.singular), i);
        classes_.insert(nameKey(u.cls), u.cls);
    }
}

const UnitCatalog::NearMisses& UnitCatalog::nearMisses() const {
    if (nearMisses_)
        return *nearMisses_;
    NearMisses& n = nearMisses_.emplace();
    for (const Written& w : written_) {
        if (w.symbol) {
            add(n.looseSymbol, qx::engine::looseSymbolKey(w.text), {w.unit, w.preferred});
            if (qx::engine::productParts(w.text).size() > 1)
                add(n.productSymbol, qx::engine::looseSymbolKey(w.text), {w.unit, w.preferred});
        } else
            add(n.compactName, qx::engine::compactNameKey(w.text), {w.unit, w.preferred});
    }
    n.qualifiers.resize(units_.size());
    for (int i = 0; i < int(units_.size()); ++i) {
        const CatalogUnit& u = units_[i];
        for (const QString& name : {u.plural, u.singular}) {
            add(n.compactName, qx::engine::compactNameKey(name), {i, false});
            const auto q = qx::engine::splitQualifiers(name);
            if (q.qualifiers.isEmpty())
                continue;
            const QString base = qx::engine::compactNameKey(q.base);
            add(n.base, base, {i, false});
            for (const QString& qualifier : q.qualifiers)
                add(n.qualified, base + QChar(1) + nameKey(qualifier), {i, false});
            if (name == u.plural)
                n.qualifiers[i] = q.qualifiers;
        }
    }
    return n;
}

void UnitCatalog::add(Index& index, const QString& key, Entry entry) {
    for (auto it = index.find(key); it != index.end() && it.key() == key; ++it) {
        if (it->unit == entry.unit) {
            it->preferred = it->preferred || entry.preferred;
            return;
        }
    }
    index.insert(key, entry);
}

Lookup UnitCatalog::collect(const Index& index, const QString& key) const {
    std::vector<Entry> entries;
    for (auto it = index.find(key); it != index.end() && it.key() == key; ++it)
        entries.push_back(*it);
    // In the order of the database, whatever order the index gives.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.unit < b.unit; });
    Lookup found;
    for (const Entry& e : entries)
        found.candidates.push_back(&units_[e.unit]);
    const auto preferred =
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return e.preferred; });
    if (found.candidates.size() > 1 && preferred == 1)
        found.preferred = &units_[std::find_if(entries.begin(), entries.end(), [](const Entry& e) {
                                      return e.preferred;
                                  })->unit];
    if (found.candidates.size() == 1) {
        found.unit = found.candidates.front();
        found.candidates.clear();
    }
    return found;
}

Lookup UnitCatalog::find(const QString& name) const {
    const Lookup found = findAsWritten(name);
    return found.known() || !whole_ ? found : findNearMiss(name);
}

bool UnitCatalog::findsAsWritten(const QString& name) const {
    return findAsWritten(name).known();
}

Lookup UnitCatalog::findAsWritten(const QString& name) const {
    Lookup found;
    const QString key = nameKey(name.trimmed());
    // A plural name is a unit's identity: it wins over another unit's singular.
    for (auto it = byName_.find(key); it != byName_.end() && it.key() == key; ++it) {
        const CatalogUnit* u = &units_[it.value()];
        if (nameKey(u->plural) == key) {
            found.unit = u;
            return found;
        }
        found.candidates.push_back(u);
    }
    if (found.candidates.size() == 1) {
        found.unit = found.candidates.front();
        found.candidates.clear();
    }
    if (found.known())
        return found;
    // Then a symbol as written, then another name ignoring case. A symbol is never matched
    // ignoring case ("Pm" is not "pm", "w" not "W"): such a text is unknown, and the symbol it
    // resembles is among the suggestions. A text that means more than one unit gives them all
    // as candidates.
    found = collect(bySymbol_, qx::engine::symbolKey(name));
    return found.known() ? found : collect(byAlias_, qx::engine::aliasKey(name));
}

Lookup UnitCatalog::findLoose(const QString& name) const {
    const NearMisses& n = nearMisses();
    // Units side by side ("N m", "m s") are their product: such a text meets a symbol written
    // as a product ("N·m"), never one that only reads the same joined up ("ms").
    const QStringList parts = qx::engine::productParts(name);
    const bool product =
        parts.size() > 1 && std::all_of(parts.begin(), parts.end(), [&](const QString& p) {
            return bySymbol_.contains(qx::engine::symbolKey(p));
        });
    const Lookup found =
        collect(product ? n.productSymbol : n.looseSymbol, qx::engine::looseSymbolKey(name));
    return found.known() ? found : collect(n.compactName, qx::engine::compactNameKey(name));
}

Lookup UnitCatalog::findAnyForm(const QString& name) const {
    const Lookup found = findAsWritten(name);
    return found.known() ? found : findLoose(name);
}

// The spellings tried in turn, each only where the ones before it name nothing: the same
// text with powers, products, blanks and hyphens written otherwise; "per" for "/" and back;
// "square"/"cubic" words; a plural "s" on a symbol; a name without its qualifier; a region
// word before or after a name; and the whole look-up again with the text as people write
// what identifiers write ("_" as a blank, "force" after the name: identifierAsWords).
Lookup UnitCatalog::findNearMiss(const QString& name) const {
    if (name.size() > kLongestSuggested)
        return {};
    Lookup found = findLoose(name);
    for (const QString& rewritten : {qx::engine::slashAsPer(name), qx::engine::perAsSlash(name)})
        if (!found.known() && !rewritten.isEmpty())
            found = findAnyForm(rewritten);
    if (!found.known())
        found = findPower(name);
    if (const auto stem = qx::engine::symbolWithoutPlural(name); !found.known() && stem) {
        found = collect(bySymbol_, qx::engine::symbolKey(*stem));
        if (!found.known())
            found = collect(nearMisses().looseSymbol, qx::engine::looseSymbolKey(*stem));
    }
    if (!found.known())
        found = collect(nearMisses().base, qx::engine::compactNameKey(name));
    if (!found.known())
        found = findRegion(name);
    if (const QString words = qx::engine::identifierAsWords(name);
        !found.known() && !words.isEmpty())
        found = find(words);
    return found;
}

// "square ft", "sq ft", "cu in", "ft squared": the symbol raised to the power, whether the
// text after the word is the symbol itself or a name of the unit ("sq mile" is "mi²").
Lookup UnitCatalog::findPower(const QString& name) const {
    const auto power = qx::engine::spelledPower(name);
    if (!power)
        return {};
    Lookup found = findAnyForm(qx::engine::poweredSymbol(power->base, power->exponent));
    if (found.known())
        return found;
    const Lookup base = findAnyForm(power->base);
    if (!base.unit)
        return {};
    for (const QString& symbol : base.unit->symbols()) {
        found = findAnyForm(qx::engine::poweredSymbol(symbol, power->exponent));
        if (found.known())
            return found;
    }
    return {};
}

// "US gallon", "gallons UK", "imperial pint", "US fl oz": the unit whose name carries the
// qualifier the region word stands for.
Lookup UnitCatalog::findRegion(const QString& name) const {
    const auto region = qx::engine::spelledRegion(name);
    if (!region)
        return {};
    const QString base = qx::engine::compactNameKey(region->rest);
    // Only a qualifier that is the region word itself: "US" is not "US Navy" or "US survey",
    // units that "US cable" or "US foot" may or may not mean.
    for (const QString& q : region->qualifiers) {
        const Lookup found = collect(nearMisses().qualified, base + QChar(1) + nameKey(q));
        if (found.known())
            return found;
    }
    // The rest names units of several regions ("gal", "fl oz"): the ones of this region.
    const Lookup rest = find(region->rest);
    Lookup found;
    for (const auto* u : rest.unit ? std::vector<const CatalogUnit*>{rest.unit} : rest.candidates) {
        const QStringList& mine = nearMisses().qualifiers[std::size_t(u - units_.data())];
        const bool ofRegion = std::any_of(mine.begin(), mine.end(), [&](const QString& m) {
            return std::any_of(region->qualifiers.begin(), region->qualifiers.end(),
                               [&](const QString& q) { return sameName(m, q); });
        });
        if (ofRegion)
            found.candidates.push_back(u);
    }
    if (found.candidates.size() == 1) {
        found.unit = found.candidates.front();
        found.candidates.clear();
    }
    return found;
}

QStringList UnitCatalog::closestUnits(const QString& name, int count, const QString& cls) const {
    const QString clsKey = nameKey(cls);
    const auto wanted = [&](const CatalogUnit& u) {
        return cls.isEmpty() || nameKey(u.cls) == clsKey;
    };
    QStringList names;
    names.reserve(qsizetype(units_.size()));
    for (const auto& u : units_)
        if (wanted(u))
            names << u.plural;
    sortForReaders(names);
    // A symbol equal to the text but for its case is offered from any class: a slip of the
    // shift key, not a likeness of spelling.
    const QString key = name.size() > kLongestSuggested ? QString() : nameKey(name.trimmed());
    QStringList symbols;
    for (const auto& u : units_)
        for (const QString& s : u.symbols())
            if (wanted(u) || nameKey(s) == key)
                symbols << s + QStringLiteral(" (") + u.plural + QLatin1Char(')');
    sortForReaders(symbols);
    // A symbol is compared by itself, without the name shown beside it.
    return closest(name, names + symbols, count, [](const QString& entry) {
        const qsizetype open = entry.indexOf(QStringLiteral(" ("));
        return open > 0 && entry.endsWith(QLatin1Char(')')) ? entry.left(open) : entry;
    });
}

QStringList UnitCatalog::closestClasses(const QString& name, int count) const {
    return closest(name, classes(), count);
}

QStringList UnitCatalog::classes() const {
    QStringList out = classes_.values();
    sortForReaders(out);
    return out;
}

std::optional<QStringList> UnitCatalog::unitsOf(const QString& cls) const {
    const QString key = nameKey(cls.trimmed());
    if (!classes_.contains(key))
        return std::nullopt;
    QStringList out;
    for (const auto& u : units_)
        if (nameKey(u.cls) == key)
            out << u.plural;
    sortForReaders(out);
    return out;
}

const UnitCatalog::Route& UnitCatalog::routeOf(const CatalogUnit& from,
                                               const CatalogUnit& to) const {
    const auto pair = std::make_pair(&from, &to);
    const auto known = routes_.constFind(pair);
    if (known != routes_.cend())
        return *known;
    Route r;
    if (nameKey(from.cls) != nameKey(to.cls)) {
        r.problem = QStringLiteral("\"%1\" (%2) and \"%3\" (%4) are of different classes")
                        .arg(from.plural, from.cls, to.plural, to.cls);
    } else {
        r.key = qx::engine::primaryConversionKey(from.cls, from.primaryUnit, to.primaryUnit);
        const auto primary = primaries_.constFind(nameKey(r.key));
        if (primary == primaries_.cend())
            r.problem = QStringLiteral("the database holds no conversion from %1 to %2")
                            .arg(from.primaryUnit, to.primaryUnit);
        else
            r.primary = *primary;
    }
    if (routes_.size() >= 4096) // pairs of units without end: keep the memory bounded
        routes_.clear();
    return *routes_.insert(pair, r);
}

Conversion UnitCatalog::convert(double value, const CatalogUnit& from,
                                const CatalogUnit& to) const {
    Conversion c;
    const Route& route = routeOf(from, to);
    if (!route.problem.isEmpty()) {
        c.problem = route.problem;
        return c;
    }
    const auto result =
        qx::engine::convert(value, {from.inConversion, from.inAddition, 0, 0},
                            {0, 0, to.outConversion, to.outAddition}, route.primary);
    c.failure = result.failure;
    c.value = result.value;
    c.key = route.key;
    c.primary = route.primary;
    return c;
}

std::optional<qx::engine::PrimaryConversion>
UnitCatalog::primaryBetween(const CatalogUnit& from, const CatalogUnit& to) const {
    const Route& route = routeOf(from, to);
    if (!route.problem.isEmpty())
        return std::nullopt;
    return route.primary;
}

} // namespace qx::cli
