#pragma once
// Finding units as people write them: by symbol ("psi", "km/h"), by any words of a name or
// alias in any order ("inch pounds", "water 4 °C"), ignoring case and accents. Matches are
// ranked: a symbol as written, then a whole name or alias ignoring case, then a symbol that
// equals the text only ignoring case (offered, but as a different symbol: "Mm" is not "MM"
// and never the match for it), then texts in which every typed word begins a word, then
// texts that merely contain every typed word. Within a rank the shorter text comes first,
// then the units' own order.

#include "engine/aliases.h"
#include "engine/unit.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace qx::engine {

// A unit searched for: its plural, singular and class names and its aliases count.
using SearchUnit = Unit;

struct SearchHit {
    int unit = -1; // index into the units given to UnitSearch
    int rank = 0;  // 0 best
    QString text;  // the name, alias or symbol that matched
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
    struct Text {
        QString shown;  // as written
        QString symbol; // symbolKey when the text is a symbol, else empty
        QString key;    // searchKey
        QStringList words;
    };
    QList<SearchUnit> units_;
    QList<QList<Text>> texts_; // per unit: plural, singular, aliases
};

} // namespace qx::engine
