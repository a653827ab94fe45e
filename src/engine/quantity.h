#pragma once
// Quantities of several units of one class, largest first ("5 ft 7 1/2 in", "1 lb 3 oz",
// "1:30:15", "12° 30′ 15″"), and lists of units to show a result in ("ft+in", "h;min;s").
//
// Units are found through a QuantityUnits look-up that the caller provides (the command
// line's catalogue, the converter window's unit list), so this code knows no unit table.
// Parts are added exactly where their factors are exact: each factor is read back as the
// simplest fraction its double stands for (1/12, 0.3048), the parts are summed as exact
// rationals into the last part's unit and rounded once. 5 ft 7 1/2 in is 67.5 in.
//
// Notations read by readQuantity (blanks between the pieces are optional):
//   number unit [number unit ...]   5 ft 7 in, 5ft7in, 1 st 4 lb, 2 yd 1 ft 6 in, 2 d 3 h
//   marks                           5'7", 5′ 7″, 5' 7½", 4'-8 3/8", 5'7'' (two primes)
//                                   12° 30′ 15″, 12°30'15" (after degrees the marks are
//                                   minutes and seconds of arc, otherwise feet and inches)
//   clock                           1:30:15 (h:min:s), 1:30 (h:min); the minutes and seconds
//                                   are below 60, only the last part may have decimals
//   last unit left off              6 ft 2 (inches), 1 lb 3 (ounces), 1 h 30 (minutes),
//                                   12° 30 (minutes of arc): only after a unit whose usual
//                                   next part is known (kNextUnits in quantity.cpp)
// Each number is a decimal (7.5, .5, 1.5e3), a fraction (1/2), a whole number and a fraction
// (7 1/2, 7½, 7 ½). A sign may stand only first and applies to the whole quantity.

#include "engine/conversion.h"
#include "engine/unit.h"

#include <QList>
#include <QString>
#include <optional>

namespace qx::engine {

struct UnitFound {
    std::optional<Unit> unit;
    QString problem; // why the text names no one unit (ambiguous), when no unit; empty for a
                     // text that names none (unknownUnit says so)
};

class QuantityUnits {
public:
    virtual ~QuantityUnits() = default;
    // The unit a text names (a name, symbol or other name as typed). `cls`, when not empty,
    // is the class the quantity is of so far: a text that means units of several classes
    // ("pt") is settled by it.
    // Looking up must be cheap for a text that names no unit: reading tries longer texts
    // ("m2" before "m") and asks for the message only when it reports one.
    virtual UnitFound find(const QString& text, const QString& cls) const = 0;
    // The message for a text that names no unit (the catalogue adds the closest names).
    virtual QString unknownUnit(const QString& text) const;
    // The primary conversion from the primary unit of `from` to that of `to` (same class).
    virtual std::optional<PrimaryConversion> primaryBetween(const Unit& from,
                                                            const Unit& to) const = 0;
};

struct Quantity {
    QList<Unit> units; // the parts' units, largest first
    double value = 0;  // the whole quantity in units.last()
    QString problem;   // empty when the text is a quantity; else the message
    bool ok() const { return problem.isEmpty(); }
};

// Reads a quantity. `cls`, when not empty, is the class the quantity should be of (that of
// the unit it is converted to): it settles ambiguous names and what a lone mark means.
// A quantity of one part may be in any unit; one of several parts only in linear units
// without additions (no temperatures, no slopes), of one class, each unit larger than the
// next.
Quantity readQuantity(const QString& text, const QuantityUnits& units, const QString& cls = {});

struct UnitList {
    QList<Unit> units;
    QString problem;
    bool ok() const { return problem.isEmpty(); }
};

// Reads a list of units joined by "+" or ";" ("ft+in", "h;min;s", "°+′+″"), or one unit, by
// the same rules as the parts of a quantity.
UnitList readUnitList(const QString& text, const QuantityUnits& units, const QString& cls = {});

// The ratio of each unit to the next, exactly where the factors are exact: how many of
// units[i + 1] make one units[i]. Checks the rules of several parts (one class, linear,
// largest first); a problem names the units. Used by both reading and splitting.
struct PartRatios {
    QList<double> ratios; // ratios[i]: units[i] in units[i + 1], rounded once
    QString problem;
};
PartRatios partRatios(const QList<Unit>& units, const QuantityUnits& lookup);

// How a unit is written after a number: its first symbol, else its singular name after a
// value of 1 and its plural name otherwise. `attached`: the symbol is a mark written without
// a blank (°, ′, ″, ', ").
struct PartLabel {
    QString text;
    bool attached = false;
};
PartLabel partLabel(const Unit& unit, bool one);

} // namespace qx::engine
