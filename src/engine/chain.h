#pragma once
// The conversion chain: input unit -> its primary unit -> primary conversion -> the output
// unit's primary unit -> output unit, in double precision:
//   r = ((x + a) * k * P + A) * o + b
// The primary conversion's addition A is a value in the output's primary unit, so the output
// factor o scales it; the output addition b is added last, in the output unit.

#include <QString>

namespace qx::engine {

inline const QString kSlopeUnit = QStringLiteral("% (slope)");

struct ChainValues {
    QString inputUnits; // plural names; "% (slope)" selects the slope variants
    QString outputUnits;
    double inputConversion = 0; // factor from the input unit to its primary unit
    double inputAddition = 0;   // added before that factor
    double primaryConversion = 0;
    double primaryAddition = 0;  // added in the output's primary unit, before o
    double outputConversion = 0; // factor from the output unit's primary unit
    double outputAddition = 0;   // added after that factor
};

// The converted value of x. With only the output in "% (slope)" the primary factor is
// the result itself; with only the input in "% (slope)" the input factors are skipped.
double runChain(const ChainValues& v, double x);

} // namespace qx::engine
