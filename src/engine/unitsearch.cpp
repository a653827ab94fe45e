#include "engine/unitsearch.h"

#include "engine/spellings.h"

#include <QRegularExpression>
#include <algorithm>

namespace qx::engine {

namespace {
constexpr int kNoMatch = 5;
} // namespace

QString UnitSearch::searchKey(const QString& text) {
    const QString decomposed = text.simplified().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    // Folded after the accents are gone, so that "Å" and "a" meet; µ folds to Greek mu.
    return out.toCaseFolded();
}

QStringList UnitSearch::words(const QString& key) {
    static const QRegularExpression separators(QStringLiteral("[\\s()\\-/,;:.]+"));
    return key.split(separators, Qt::SkipEmptyParts);
}

UnitSearch::UnitSearch(QList<SearchUnit> units) : units_(std::move(units)) {
    texts_.reserve(units_.size());
    for (const SearchUnit& u : units_) {
        QList<Text> texts;
        quint64 preferred = 0;
        const auto add = [&](const QString& shown, bool symbol, bool isDefault) {
            Text t{shown, symbol ? symbolKey(shown) : QString(), searchKey(shown), {}};
            t.words = words(t.key);
            if (isDefault && texts.size() < 64)
                preferred |= quint64(1) << texts.size();
            texts.append(t);
        };
        add(u.plural, false, false);
        if (searchKey(u.singular) != searchKey(u.plural))
            add(u.singular, false, false);
        for (const auto& a : u.aliases)
            add(a.text, a.symbol, a.defaultReading);
        texts_.append(texts);
        preferred_.append(preferred);
    }
    // Apart from the texts, which a keystroke reads in turn and which stay close together.
    for (int i = 0; i < int(texts_.size()); ++i)
        for (int j = 0; j < int(texts_[i].size()); ++j) {
            const Text& t = texts_[i][j];
            loose_.insert(t.symbol.isEmpty() ? u'N' + compactNameKey(t.shown)
                                             : u'S' + looseSymbolKey(t.shown),
                          {i, j});
        }
}

QList<SearchHit> UnitSearch::find(const QString& typed, int limit,
                                  const std::function<bool(int)>& allowed) const {
    const QString key = searchKey(typed);
    const QStringList wanted = words(key);
    if (key.isEmpty() || limit <= 0)
        return {};
    const QString symbol = symbolKey(typed);
    // The units with a text the typed one is a near-miss of, and that text.
    // Sorted by unit, walked beside the units: no look-up per unit.
    std::vector<std::pair<int, int>> looseText;
    for (const QString& k : {u'S' + looseSymbolKey(typed), u'N' + compactNameKey(typed)})
        for (auto it = loose_.constFind(k); it != loose_.cend() && it.key() == k; ++it)
            looseText.push_back(*it);
    std::sort(looseText.begin(), looseText.end());
    struct Scored {
        SearchHit hit;
        qsizetype length;
    };
    std::vector<Scored> scored;
    for (int i = 0; i < units_.size(); ++i) {
        if (allowed && !allowed(i))
            continue;
        int best = kNoMatch;
        const Text* bestText = nullptr;
        const QList<Text>& texts = texts_[i];
        const quint64 preferred = preferred_[i];
        bool bestPreferred = false;
        for (int j = 0; j < int(texts.size()); ++j) {
            const Text& t = texts[j];
            int rank = kNoMatch;
            if (!t.symbol.isEmpty() && t.symbol == symbol)
                rank = 0;
            else if (t.key == key)
                // A symbol keeps its case: one that matches only ignoring it is another symbol.
                rank = t.symbol.isEmpty() ? 1 : SearchHit::kOtherCaseRank;
            else if (!wanted.isEmpty() &&
                     std::all_of(wanted.begin(), wanted.end(),
                                 [&](const QString& w) { return t.key.contains(w); }))
                // Every word occurs in the text; better when each begins a word of it.
                rank = std::all_of(wanted.begin(), wanted.end(),
                                   [&](const QString& w) {
                                       return std::any_of(
                                           t.words.begin(), t.words.end(),
                                           [&](const QString& tw) { return tw.startsWith(w); });
                                   })
                           ? 3
                           : 4;
            if (rank == kNoMatch)
                continue;
            const bool isPreferred = preferred && (preferred >> j & 1);
            if (rank < best || (rank == best && (isPreferred > bestPreferred ||
                                                 (isPreferred == bestPreferred &&
                                                  t.shown.size() < bestText->shown.size())))) {
                best = rank;
                bestText = &t;
                bestPreferred = isPreferred;
            }
        }
        if (best < kNoMatch)
            scored.push_back({{i, best, bestText->shown, bestPreferred}, units_[i].plural.size()});
    }
    // A near-miss of a whole text ("N*m" for "N·m", "light year" for "lightyear") ranks with
    // the whole names: it betters a word match of its unit, or adds the unit. The scored
    // units are in unit order.
    for (const auto& [unit, text] : looseText) {
        if (allowed && !allowed(unit))
            continue;
        const SearchHit hit{unit, 1, texts_[unit][text].shown, bool(preferred_[unit] >> text & 1)};
        const auto at = std::lower_bound(scored.begin(), scored.end(), unit,
                                         [](const Scored& s, int u) { return s.hit.unit < u; });
        if (at == scored.end() || at->hit.unit != unit)
            scored.insert(at, {hit, units_[unit].plural.size()});
        else if (at->hit.rank > 1)
            at->hit = hit;
    }
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
        if (a.hit.rank != b.hit.rank)
            return a.hit.rank < b.hit.rank;
        if (a.hit.preferred != b.hit.preferred)
            return a.hit.preferred;
        return a.length < b.length;
    });
    QList<SearchHit> out;
    for (const Scored& s : scored) {
        if (out.size() == limit)
            break;
        out.append(s.hit);
    }
    return out;
}

} // namespace qx::engine
