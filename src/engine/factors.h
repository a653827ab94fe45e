#pragma once
// The two conversion factors of the summary panel: one input unit in output units and one
// output unit in input units, as numbers and as shown, with the unit labels that follow them
// ("°" for degrees, "cwt" for hundredweight) and the note on an additive offset for
// temperature-like pairs. The special pairs (slope, circular area, basal area) get the factor
// of converting exactly one unit, whatever number is in the input box.

#include "engine/conversion.h"
#include "engine/failure.h"

#include <QLocale>
#include <QString>

namespace qx::engine {

// The unit record of both sides as the converter window has loaded it.
struct UnitPair {
    QString currentClass;                 // the class in force
    QString inputUnits, inputUnitsSingle; // plural and singular names
    QString outputUnits, outputUnitsSingle;
    QString inputPrimary, outputPrimary; // the primary unit each side's factors lead to
    QString inputMeasure, outputMeasure; // each unit's class, case-folded (names.h)
    double inputConversion = 0;          // k: input unit -> its primary unit
    double inputAddition = 0;            // added before k
    double outputConversion = 0;         // o: primary unit -> output unit
    double outputAddition = 0;           // added after o
};

struct Factors {
    Failure failure = Failure::None; // a factor or an offset that is not a finite number
    double forward = 0;              // one input unit in output units
    double reverse = 0;              // one output unit in input units
    QString forwardText, reverseText;
    QString inSingleLabel, outSingleLabel; // shown after "1": " foot", "° Celsius", " cwt (long)"
    QString inPluralLabel, outPluralLabel; // shown after a factor, with any offset note
};

// The factors of the pair, given its primary conversion (factor P as looked up for the current
// input, addition A, and kind).
//  - Forward: o * k * P; for the circle kinds the area or diameter of a circle of one input
//    unit times the conversion's scale; tan(pi / 180 * k) * 100 for a tangent conversion,
//    atan(0.01) * (180 / pi) * o for an arctangent one; P / k * o for a reciprocal one.
//  - Reverse: 1 / (o * k * P), or the matching circle form of one output unit times the
//    reverse scale, or the slope forms with u = 1 / o; P * o / k for a reciprocal.
//  - Shown with "#,##0.0## ### ### #" (trailing blanks removed) within +-1E7 and from +-1E-8,
//    else "#.0### e+"; always "#,##0.0##" in the class temperature.
//  - Labels: " " + name; a plural beginning "degree" gives the singular label "°" + singular
//    without its first six characters, "degrees" the plural label "°" + plural without its
//    first seven; "hundredweight" becomes " cwt" in both labels of its side.
//  - Offset note, when A or a unit addition is not 0 and not both units are kelvin / degrees
//    Rankine: the output value of 0 input units, S = forward * inputAddition + outputAddition
//    + A * o, appended to the output plural as " ( + 32.0° F)" ("#,##0.0#" and the first three
//    characters of the output singular label), and the input value of 0 output units, T =
//    -(outputAddition * reverse + inputAddition) - reverse * A * o, to the input plural label.
// Failure: DivisionByZero when o * k * P (or o) is 0, NegativeRoot for a negative circle area,
// Overflow for any other factor beyond a double.
Factors calcFactors(const UnitPair& units, const PrimaryConversion& primary,
                    const QLocale& locale = QLocale());

// The text of the factor panel: "1" + in singular + " = " + forward + out plural, a line break
// ("\n"), "1" + out singular + " = " + reverse + in plural. The pair sq chain (Ramden) to
// sq links (Gunter) is shortened to "sq chn (Ram.)" and "sq links (Gunt.)" to fit the panel.
QString factorLines(const Factors& factors);

} // namespace qx::engine
