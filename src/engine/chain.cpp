#include "engine/chain.h"

namespace qx::engine {

double runChain(const ChainValues& v, double x) {
    const bool inSlope = v.inputUnits == kSlopeUnit;
    const bool outSlope = v.outputUnits == kSlopeUnit;
    if (!inSlope && outSlope)
        return v.primaryConversion;
    if (inSlope && !outSlope)
        return v.primaryConversion * v.outputConversion + v.outputAddition + v.primaryAddition;
    const double a = x + v.inputAddition;
    const double p = a * v.inputConversion;
    const double q = p * v.primaryConversion;
    // (q + A) * o + b, evaluated as q * o + b + A * o: the primary addition lands in the output
    // unit's primary unit, and wherever o is 1 or A is 0 the result is bit for bit the one of
    // adding A last, after the output factor.
    return q * v.outputConversion + v.outputAddition + v.primaryAddition * v.outputConversion;
}

} // namespace qx::engine
