#include "engine/unitsearch.h"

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
        const auto add = [&](const QString& shown, bool symbol) {
            Text t{shown, symbol ? symbolKey(shown) : QString(), searchKey(shown), {}};
            t.words = words(t.key);
            texts.append(t);
        };
        add(u.plural, false);
        if (searchKey(u.singular) != searchKey(u.plural))
            add(u.singular, false);
        for (const auto& a : u.aliases)
            add(a.text, a.symbol);
        texts_.append(texts);
    }
}

QList<SearchHit> UnitSearch::find(const QString& typed, int limit,
                                  const std::function<bool(int)>& allowed) const {
    const QString key = searchKey(typed);
    const QStringList wanted = words(key);
    if (key.isEmpty() || limit <= 0)
        return {};
    const QString symbol = symbolKey(typed);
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
        for (const Text& t : texts_[i]) {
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
            if (rank < best ||
                (rank == best && bestText && t.shown.size() < bestText->shown.size())) {
                best = rank;
                bestText = &t;
            }
        }
        if (best < kNoMatch)
            scored.push_back({{i, best, bestText->shown}, units_[i].plural.size()});
    }
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
        if (a.hit.rank != b.hit.rank)
            return a.hit.rank < b.hit.rank;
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
