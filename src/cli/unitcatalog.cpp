#include "cli/unitcatalog.h"

#include "database/conversionkinds.h"
#include "database/statements.h"
#include "database/unitaliases.h"
#include "database/unitrecords.h"
#include "engine/aliases.h"
#include "engine/conversion.h"
#include "engine/editdistance.h"
#include "engine/names.h"
#include "engine/nonlinear.h"

#include <QCollator>
#include <algorithm>
#include <cmath>
#include <functional>

namespace qx::cli {

using engine::nameKey;

namespace {

// No unit's name, symbol or other name comes near this length: a longer text is no mistyped
// name, and looking for names close to it would only cost time.
constexpr qsizetype kLongestSuggested = 200;

// How many edits a suggested name may be away from the text typed: a few, fewer for a short
// text, where one edit already changes much of it.
int allowedEdits(qsizetype length) {
    return int(std::clamp<qsizetype>(length / 3, 1, 4));
}

// Names equal to the wanted text ignoring case come first (a symbol typed in another case),
// then names that contain it, then those a few edits from it, nearest first.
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
        const int score = k == key          ? 0
                          : k.contains(key) ? 1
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
    for (int i = 0; i < primaries.rowCount(); ++i) {
        // A NULL factor stays out: converting through it reports the missing conversion.
        if (primaries.valueAt(i, 1).isNull())
            continue;
        const QString key = nameKey(primaries.valueAt(i, 0).toString());
        qx::engine::PrimaryConversion p = kinds.value(key);
        p.factor = primaries.valueAt(i, 1).toDouble();
        p.addition = primaries.valueAt(i, 2).toDouble();
        primaries_.insert(key, p);
    }
    const auto rows = connection.query(qx::db::sql::kAllUnitRecords);
    const qx::db::UnitReader reader(rows);
    units_.reserve(rows.rowCount());
    for (int i = 0; i < rows.rowCount(); ++i)
        units_.push_back(reader.at(i));
    QHash<QString, int> unitAt; // unitKey -> unit
    for (int i = 0; i < int(units_.size()); ++i)
        unitAt.insert(qx::engine::unitKey(units_[i]), i);
    for (const auto& row : qx::db::readAliases(connection)) {
        const int i = unitAt.value(qx::engine::unitKey(row.cls, row.unit), -1);
        if (i < 0)
            continue; // the unit was deleted: its aliases mean nothing
        longestName_ = std::max(longestName_, row.alias.text.size());
        units_[i].aliases << row.alias;
        if (row.alias.symbol) {
            if (!bySymbol_.contains(qx::engine::symbolKey(row.alias.text), i))
                bySymbol_.insert(qx::engine::symbolKey(row.alias.text), i);
        } else if (!byAlias_.contains(qx::engine::aliasKey(row.alias.text), i)) {
            byAlias_.insert(qx::engine::aliasKey(row.alias.text), i);
        }
    }
    for (int i = 0; i < int(units_.size()); ++i) {
        longestName_ = std::max({longestName_, units_[i].plural.size(), units_[i].singular.size()});
        byName_.insert(nameKey(units_[i].plural), i);
        if (nameKey(units_[i].singular) != nameKey(units_[i].plural))
            byName_.insert(nameKey(units_[i].singular), i);
        classes_.insert(nameKey(units_[i].cls), units_[i].cls);
    }
}

Lookup UnitCatalog::find(const QString& name) const {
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
    // Then a symbol as written, then another name ignoring case. A symbol is never matched
    // ignoring case ("Pm" is not "pm", "w" not "W"): such a text is unknown, and the symbol it
    // resembles is among the suggestions. A text that means more than one unit gives them all
    // as candidates.
    if (found.candidates.empty()) {
        for (const auto* index : {&bySymbol_, &byAlias_}) {
            const QString k =
                index == &bySymbol_ ? qx::engine::symbolKey(name) : qx::engine::aliasKey(name);
            for (auto it = index->find(k); it != index->end() && it.key() == k; ++it)
                found.candidates.push_back(&units_[it.value()]);
            if (!found.candidates.empty())
                break;
        }
        // In the order of the database, whatever order the index gives.
        std::sort(found.candidates.begin(), found.candidates.end());
    }
    if (found.candidates.size() == 1)
        found.unit = found.candidates.front();
    if (found.unit)
        found.candidates.clear();
    return found;
}

QStringList UnitCatalog::closestUnits(const QString& name, int count) const {
    QStringList names;
    names.reserve(qsizetype(units_.size()));
    for (const auto& u : units_)
        names << u.plural;
    sortForReaders(names);
    QStringList symbols;
    for (const auto& u : units_)
        for (const QString& s : u.symbols())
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
