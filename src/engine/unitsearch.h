#pragma once
// Finding units as people write them: by symbol ("psi", "km/h"), by any words of a name or
// alias in any order ("inch pounds", "water 4 °C"), ignoring case and accents. Matches are
// ranked: a symbol as written, then a whole name or alias ignoring case, then a symbol that
// equals the text only ignoring case (offered, but as a different symbol: "Mm" is not "MM"
// and never the match for it), then texts in which every typed word begins a word, then
// texts that merely contain every typed word. A near-miss of a whole text ("N*m" for "N·m",
// "light year" for "lightyear") ranks with the whole names. Within a rank the unit an
// ambiguous text reads as by default comes first ("gallon": the US gallon), then the shorter
// text, then the units' own order.

#include "engine/aliases.h"
#include "engine/unit.h"

#include <QList>
#include <QMultiHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace qx::engine {

// A unit searched for: its plural, singular and class names and its aliases count.
using SearchUnit = Unit;

struct SearchHit {
    int unit = -1;          // index into the units given to UnitSearch
    int rank = 0;           // 0 best
    QString text;           // the name, alias or symbol that matched
    bool preferred = false; // the text is an ambiguous text's default reading, this unit
    // The text is a symbol that equals what was typed only ignoring case: another symbol.
    bool otherCase() const { return rank == kOtherCaseRank; }
    static constexpr int kOtherCaseRank = 2;
};

class UnitSearch {
public:
    UnitSearch() = default;
    // The units in the order ties are broken (readers' order of the lists).
    explicit UnitSearch(QList<SearchUnit> units);

    const QList<SearchUnit>& units() const { return units_; }

    // Up to `limit` units that match `typed`, best first; only the units `allowed` accepts
    // when it is given.
    QList<SearchHit> find(const QString& typed, int limit,
                          const std::function<bool(int)>& allowed = {}) const;

    // The form in which search texts are compared: case folded, accents dropped.
    static QString searchKey(const QString& text);
    // The words of a text: split at blanks and at ( ) - / , ; : .
    static QStringList words(const QString& key);

private:
    struct Pairs {
        quint64 bits[2] = {0, 0};
        // Whether every bit of `wanted` is here.
        bool holds(const Pairs& wanted) const {
            return (wanted.bits[0] & ~bits[0]) == 0 && (wanted.bits[1] & ~bits[1]) == 0;
        }
    };
    struct Text {
        QString shown;  // as written
        QString symbol; // symbolKey when the text is a symbol, else empty
        QString key;    // searchKey
        QStringList words;
        quint64 chars = 0;    // charMask(key): a text lacking a bit of a word cannot contain it
        quint64 initials = 0; // charMask of the first characters of its words
        Pairs pairs;          // pairMask(key): likewise for two characters side by side
    };
    static quint64 charMask(QStringView text);
    static Pairs pairMask(QStringView text);
    QList<SearchUnit> units_;
    QList<QList<Text>> texts_; // per unit: plural, singular, aliases
    // The near-misses of whole texts: 'S' + looseSymbolKey of a symbol, 'N' + compactNameKey
    // of a name or alias -> unit and text. Looked up once per search, so that a keystroke
    // costs no more for every text than before.
    QMultiHash<QString, std::pair<int, int>> loose_;
    // Per unit: bit j set where text j is an ambiguous text's default reading, this unit
    // (kept apart from the texts, which a keystroke reads in turn).
    QList<quint64> preferred_;
};

} // namespace qx::engine
