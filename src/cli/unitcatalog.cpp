#include "cli/unitcatalog.h"

#include "database/conversionkinds.h"
#include "database/statements.h"
#include "database/unitaliases.h"
#include "engine/aliases.h"
#include "engine/conversion.h"
#include "engine/names.h"
#include "engine/nonlinear.h"

#include <QCollator>
#include <algorithm>
#include <cmath>
#include <functional>

namespace qx::cli {

using engine::nameKey;

namespace {

// Edit distance between two texts, for suggesting names close to a mistyped one.
int distance(const QString& a, const QString& b) {
    std::vector<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Names that contain the wanted text come first, then the nearest by edit distance.
QStringList closest(const QString& wanted, const QStringList& names, int count,
                    const std::function<QString(const QString&)>& compared = {}) {
    const QString key = nameKey(wanted);
    std::vector<std::pair<int, QString>> scored;
    scored.reserve(names.size());
    for (const QString& n : names) {
        const QString k = nameKey(compared ? compared(n) : n);
        const int score = k.contains(key) ? 0 : 1 + distance(key, k);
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
    auto rows = connection.query(qx::db::sql::kAllUnitRecords);
    units_.reserve(rows.rowCount());
    for (int i = 0; i < rows.rowCount(); ++i) {
        CatalogUnit u;
        u.plural = rows.valueAt(i, 0).toString();
        u.singular = rows.valueAt(i, 1).toString();
        u.cls = rows.valueAt(i, 2).toString();
        u.primaryKey = rows.valueAt(i, 3).toString();
        u.inConversion = rows.valueAt(i, 4).toDouble();
        u.inAddition = rows.valueAt(i, 5).toDouble();
        u.outConversion = rows.valueAt(i, 6).toDouble();
        u.outAddition = rows.valueAt(i, 7).toDouble();
        units_.push_back(u);
    }
    QHash<QString, int> unitAt; // folded class and plural -> unit
    for (int i = 0; i < int(units_.size()); ++i)
        unitAt.insert(nameKey(units_[i].cls) + QChar(1) + nameKey(units_[i].plural), i);
    for (const auto& row : qx::db::readAliases(connection)) {
        const int i = unitAt.value(nameKey(row.cls) + QChar(1) + nameKey(row.unit), -1);
        if (i < 0)
            continue; // the unit was deleted: its aliases mean nothing
        if (row.alias.symbol) {
            units_[i].symbols << row.alias.text;
            if (!bySymbol_.contains(qx::engine::symbolKey(row.alias.text), i))
                bySymbol_.insert(qx::engine::symbolKey(row.alias.text), i);
        }
        if (!byAlias_.contains(qx::engine::aliasKey(row.alias.text), i))
            byAlias_.insert(qx::engine::aliasKey(row.alias.text), i);
    }
    for (int i = 0; i < int(units_.size()); ++i) {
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
    // Then a symbol as written, then a symbol or other name ignoring case. A text that means
    // more than one unit gives them all as candidates.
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
        for (const QString& s : u.symbols)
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
        r.key = qx::engine::primaryConversionKey(from.cls, from.primaryKey, to.primaryKey);
        const auto primary = primaries_.constFind(nameKey(r.key));
        if (primary == primaries_.cend())
            r.problem = QStringLiteral("the database holds no conversion from %1 to %2")
                            .arg(from.primaryKey, to.primaryKey);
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
    return c;
}

} // namespace qx::cli
