#pragma once
// Every unit of the conversion database, read once, for converting by name without the
// window: units are found by plural or singular name ignoring case (letters beyond ASCII
// too), then by symbol as written ("mm" is not "Mm"), then by other name (alias) ignoring
// case. A symbol is never found ignoring case: "Pm" is unknown, with "pm" among the
// suggestions. A value converts through the same chain and special pairs as in the window.
// One conversion of two texts reads only the units they name as written (named()); these
// rules, the near-misses and the suggestions stay the same whichever rows are read.

#include "database/connection.h"
#include "database/unitaliases.h"
#include "engine/conversion.h"
#include "engine/failure.h"
#include "engine/unit.h"

#include <QHash>
#include <QStringList>
#include <optional>
#include <vector>

namespace qx::cli {

// A unit as the catalogue holds it: its aliases are its symbols and other names.
using CatalogUnit = qx::engine::Unit;

struct Lookup {
    const CatalogUnit* unit = nullptr;          // set when the name is one unit's
    std::vector<const CatalogUnit*> candidates; // more than one: the name is ambiguous
    // Among the candidates: the one the data marks as the text's default reading ("gallon"
    // is the US gallon), taken when nothing else settles the text; null where none is.
    const CatalogUnit* preferred = nullptr;
    bool known() const { return unit || !candidates.empty(); }
};

struct Conversion {
    qx::engine::Failure failure = qx::engine::Failure::None;
    QString problem; // a problem of the units (different classes, no primary conversion)
    double value = 0;
    // The primary conversion taken and its name (for the exact chain, cli/exactcatalog.h).
    QString key;
    qx::engine::PrimaryConversion primary;
    bool ok() const { return failure == qx::engine::Failure::None && problem.isEmpty(); }
};

class UnitCatalog {
public:
    // Reads every unit and primary conversion once; converting reads nothing more.
    explicit UnitCatalog(qx::db::Connection& connection);
    // Reads only the units that the texts may name as written (database/namedunits.h), and
    // the primary conversions between them: what one conversion of two texts needs. Such a
    // catalogue finds a text as the whole one does where it finds it as written (it holds
    // every unit the text names so); it tries no near-miss and knows no other unit, so a
    // text it does not find is looked up again in the whole catalogue.
    static UnitCatalog named(qx::db::Connection& connection, const QStringList& texts);
    // Whether the text names a unit as written, without near-misses.
    bool findsAsWritten(const QString& name) const;
    // Whether the catalogue holds every unit (not made by named()).
    bool whole() const { return whole_; }
    // The parts of a mixed unit ("feet and inches": feet, inches), largest first; empty for
    // any other unit. The whole catalogue knows them (database/mixedunits.h).
    QStringList mixedParts(const CatalogUnit& unit) const;

    // The unit or candidates a text names: as written first (above), then, for a text that
    // names nothing as written, as the near-misses of a name are written (engine/spellings.h:
    // "light year", "N*m", "sq ft", "km per h", "BTUs", "atmosphere", "US gallon"). A
    // catalogue made by named() gives only what it finds as written.
    Lookup find(const QString& name) const;
    // The length of the longest name, symbol or other name of a unit, in characters.
    qsizetype longestName() const { return longestName_; }
    // Up to `count` names and symbols closest to a name that was not found, a few edits away
    // at most (none for a text longer than any name could be); a symbol is shown with its
    // unit's name: "kPa (kilopascals)". A symbol equal to the name ignoring case comes first.
    // Only units of `cls` where it is given: a unit of another quantity spelled alike is no
    // help ("GB" is no mistyped "jeongbo").
    QStringList closestUnits(const QString& name, int count = 5, const QString& cls = {}) const;
    QStringList closestClasses(const QString& name, int count = 5) const;

    // Classes in reading order; the units of one class (found ignoring case) in reading order.
    QStringList classes() const;
    std::optional<QStringList> unitsOf(const QString& cls) const;

    Conversion convert(double value, const CatalogUnit& from, const CatalogUnit& to) const;
    // The primary conversion convert() goes through for the pair; nothing where it reports a
    // problem (different classes, no conversion).
    std::optional<qx::engine::PrimaryConversion> primaryBetween(const CatalogUnit& from,
                                                                const CatalogUnit& to) const;

private:
    using Primary = qx::engine::PrimaryConversion;
    UnitCatalog() = default;
    // The indexes of the units, their aliases (matched to the units by class and plural name)
    // and the primary conversions by folded name.
    void fill(std::vector<CatalogUnit> units, const QList<qx::db::AliasRow>& aliases,
              QHash<QString, Primary> primaries);
    bool whole_ = true;
    QHash<QString, QStringList> mixedParts_; // unitKey -> parts
    // An entry of an index: the unit, and whether the text is the unit's default reading.
    struct Entry {
        int unit = 0;
        bool preferred = false;
        bool operator==(const Entry&) const = default;
    };
    using Index = QMultiHash<QString, Entry>;
    static void add(Index& index, const QString& key, Entry entry);
    // The units an index holds for a key, in the order of the database, as a Lookup.
    Lookup collect(const Index& index, const QString& key) const;
    Lookup findAsWritten(const QString& name) const;
    Lookup findLoose(const QString& name) const;
    Lookup findAnyForm(const QString& name) const; // as written, then loosely
    Lookup findNearMiss(const QString& name) const;
    Lookup findPower(const QString& name) const;
    Lookup findRegion(const QString& name) const;

    std::vector<CatalogUnit> units_;
    qsizetype longestName_ = 0;
    QMultiHash<QString, int> byName_; // folded plural and singular names -> unit
    Index bySymbol_;                  // symbols as written (symbolKey) -> unit
    Index byAlias_;                   // folded aliases (other names, not symbols) -> unit
    // The indexes of the near-misses, made at the first text that names nothing as written:
    // a run whose names are all found as written never pays for them.
    struct NearMisses {
        Index looseSymbol;                   // looseSymbolKey of the symbols
        Index productSymbol;                 // the same of the symbols written as products
        Index compactName;                   // compactNameKey of names and aliases
        Index base;                          // compactNameKey of names without their qualifiers
        Index qualified;                     // the same + '\1' + one of the qualifiers
        std::vector<QStringList> qualifiers; // per unit: the qualifiers in its plural name
    };
    const NearMisses& nearMisses() const;
    struct Written { // a symbol or alias as the database gives it
        int unit;
        QString text;
        bool symbol, preferred;
    };
    std::vector<Written> written_;
    mutable std::optional<NearMisses> nearMisses_;
    QHash<QString, QString> classes_;   // folded class name -> class as written
    QHash<QString, Primary> primaries_; // folded conversion name -> factor and addition
    // What convert() finds for a pair of units, found once per pair.
    struct Route {
        QString problem; // the units' problem, if any
        QString key;     // the primary conversion's name, folded
        Primary primary;
    };
    const Route& routeOf(const CatalogUnit& from, const CatalogUnit& to) const;
    mutable QHash<std::pair<const CatalogUnit*, const CatalogUnit*>, Route> routes_;
};

} // namespace qx::cli
