#pragma once
// Exact values for the unit sources. Factors are written as decimals, ratios and multiples of
// pi ("0.3048", "1200/3937", "(0.45359237*9.80665)/0.3048^2", "180/pi") and evaluated without
// any rounding; only the value finally stored is rounded, once, to the nearest double. So the
// reverse of 0.3048 is the double nearest to 1250/381, not 1/0.3048 computed in doubles. The
// arithmetic is the exact library's (exact/real.h); the exact values go into the database
// beside their doubles.

#include "exact/real.h"

namespace qx::units {

using Exact = qx::exact::Real;

} // namespace qx::units
