#include "engine/unitsearch.h"

#include "engine/spellings.h"

#include <QRegularExpression>
#include <algorithm>

namespace qx::engine {

namespace {
constexpr int kNoMatch = 5;

// What separates the words of a text (words()), and so is in none of them.
bool isSeparator(QChar c) {
    return c.isSpace() || QStringView(u"()-/,;:.").contains(c);
}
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

// One bit for each character a text holds: a letter or digit its own bit, any other
// character but the separators of words one of the remaining bits. A word occurs in a text only
// where the text has every bit of the word, so most texts are passed over without a substring
// search.
quint64 UnitSearch::charMask(QStringView text) {
    quint64 mask = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (isSeparator(c))
            continue; // in no word
        const int bit = u >= u'a' && u <= u'z'   ? u - u'a'
                        : u >= u'0' && u <= u'9' ? 26 + (u - u'0')
                                                 : 36 + u % 28;
        mask |= quint64(1) << bit;
    }
    return mask;
}

// One of 128 bits for each two characters side by side in a word of a text.
UnitSearch::Pairs UnitSearch::pairMask(QStringView text) {
    Pairs mask;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (isSeparator(text[i - 1]) || isSeparator(text[i]))
            continue;
        const quint32 h =
            quint32(text[i - 1].unicode()) * 0x9E3779B1u ^ quint32(text[i].unicode()) * 0x85EBCA77u;
        mask.bits[h >> 31] |= quint64(1) << ((h >> 25) & 63);
    }
    return mask;
}

UnitSearch::UnitSearch(QList<SearchUnit> units) : units_(std::move(units)) {
    texts_.reserve(units_.size());
    for (const SearchUnit& u : units_) {
        QList<Text> texts;
        quint64 preferred = 0;
        const auto add = [&](const QString& shown, bool symbol, bool isDefault) {
            Text t;
            t.shown = shown;
            t.symbol = symbol ? symbolKey(shown) : QString();
            t.key = searchKey(shown);
            t.words = words(t.key);
            t.chars = charMask(t.key);
            t.pairs = pairMask(t.key);
            for (const QString& w : t.words)
                t.initials |= charMask(QStringView(w).first(1));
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
    quint64 wantedChars = 0, wantedInitials = 0;
    Pairs wantedPairs;
    for (const QString& w : wanted) {
        wantedChars |= charMask(w);
        const Pairs p = pairMask(w);
        wantedPairs.bits[0] |= p.bits[0];
        wantedPairs.bits[1] |= p.bits[1];
        wantedInitials |= charMask(QStringView(w).first(1));
    }
    // Where every word is one letter or digit, its own bit says whether a text holds it and
    // whether a word of the text begins with it: no substring search is needed.
    const bool bitsDecide = std::all_of(wanted.begin(), wanted.end(), [](const QString& w) {
        return w.size() == 1 && ((w[0] >= u'a' && w[0] <= u'z') || (w[0] >= u'0' && w[0] <= u'9'));
    });
    // The units with a text the typed one is a near-miss of, and that text.
    // Sorted by unit, walked beside the units: no look-up per unit.
    std::vector<std::pair<int, int>> looseText;
    for (const QString& k : {u'S' + looseSymbolKey(typed), u'N' + compactNameKey(typed)})
        for (auto it = loose_.constFind(k); it != loose_.cend() && it.key() == k; ++it)
            looseText.push_back(*it);
    std::sort(looseText.begin(), looseText.end());
    // A hit without its text, which is copied only for the hits given back.
    struct Scored {
        int unit, rank;
        const Text* text;
        bool preferred;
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
            else if (!wanted.isEmpty() && (wantedChars & ~t.chars) == 0 &&
                     t.pairs.holds(wantedPairs) &&
                     (bitsDecide ||
                      std::all_of(wanted.begin(), wanted.end(),
                                  [&](const QString& w) { return t.key.contains(w); })))
                // Every word occurs in the text; better when each begins a word of it.
                rank = (wantedInitials & ~t.initials) == 0 &&
                               (bitsDecide ||
                                std::all_of(wanted.begin(), wanted.end(),
                                            [&](const QString& w) {
                                                return std::any_of(t.words.begin(), t.words.end(),
                                                                   [&](const QString& tw) {
                                                                       return tw.startsWith(w);
                                                                   });
                                            }))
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
            scored.push_back({i, best, bestText, bestPreferred, units_[i].plural.size()});
    }
    // A near-miss of a whole text ("N*m" for "N·m", "light year" for "lightyear") ranks with
    // the whole names: it betters a word match of its unit, or adds the unit. The scored
    // units are in unit order.
    for (const auto& [unit, text] : looseText) {
        if (allowed && !allowed(unit))
            continue;
        const Scored hit{unit, 1, &texts_[unit][text], bool(preferred_[unit] >> text & 1),
                         units_[unit].plural.size()};
        const auto at = std::lower_bound(scored.begin(), scored.end(), unit,
                                         [](const Scored& s, int u) { return s.unit < u; });
        if (at == scored.end() || at->unit != unit)
            scored.insert(at, hit);
        else if (at->rank > 1)
            *at = hit;
    }
    std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        if (a.preferred != b.preferred)
            return a.preferred;
        return a.length < b.length;
    });
    QList<SearchHit> out;
    for (const Scored& sc : scored) {
        if (out.size() == limit)
            break;
        out.append({sc.unit, sc.rank, sc.text->shown, sc.preferred});
    }
    return out;
}

} // namespace qx::engine
