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
    const double r = q * v.outputConversion + v.outputAddition;
    return r + v.primaryAddition;
}

} // namespace qx::engine
