#pragma once
// A value shown in several units ("5 ft 6.929 in", "1 h 30 min 15 s") or with a fraction of
// its last part ("5 ft 6 15/16 in", "25/64 in").
//
// Every part but the last is a whole number; the last is rounded to a step (a number of
// decimals, or 1/N for a fraction). Where the rounded last part reaches the next larger unit
// (11.9999999 in rounding to 12 in) it carries into the part before it, so the parts never
// show 12 in or 60 min. The split is done in exact rationals from the double given, and the
// ratios between the parts are those of partRatios (exact where the factors are exact).

#include "engine/quantity.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qx::engine {

struct QuantityRounding {
    int decimals = -1;   // the last part to this many decimals (0-30), or
    int denominator = 0; // the last part to the nearest 1/denominator (2-1000) when > 0
};

struct SplitQuantity {
    QString problem; // empty when done
    bool negative = false;
    QStringList wholes;   // every part but the last, as whole numbers without sign
    QString last;         // the last part without sign: decimals with trailing zeros
                          // dropped ("6.929", "7"), or "6 15/16", "25/64", "7"
    double lastValue = 0; // the last part without sign, as a double (rounded)
    long long fractionWhole = 0, numerator = 0, denominator = 1; // a fraction's last part
    double shown = 0;  // the signed value the parts show, in the last unit
    bool exact = true; // the parts show the value exactly (before the double was given)
    bool ok() const { return problem.isEmpty(); }
};

// Splits `value`, given in units.last(), into the parts of `units` (one unit: no split,
// only the rounding). A value that is not finite is refused.
SplitQuantity splitQuantity(double value, const QList<Unit>& units, const QuantityUnits& lookup,
                            QuantityRounding rounding);

// The parts with their units: "5 ft 6.929 in", "12° 30′ 15″", "-1 h 30 min", "1 stone 4 lb"
// (a unit without symbol by its name). `lastText` replaces split.last when not empty (the
// converter window writes the last part in its own picture).
QString quantityText(const SplitQuantity& split, const QList<Unit>& units,
                     const QString& lastText = {});

// The number of decimals the general form (15 significant digits) gives a value: 13 for
// 66.9291338582677, 0 from 1E+15 up.
int generalDecimals(double value);

// A small difference as the command line shows it: two significant digits with its sign,
// "+0.021", "−0.078" (a minus sign, U+2212).
QString residualText(double difference);

} // namespace qx::engine
