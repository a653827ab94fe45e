#pragma once
// The special conversions: slope against angle (class "circular"), diameter against circular
// area (class "circular area") and diameter at breast height against basal area per tree
// (class "dbh (forestry)") are not linear. For the twelve pairs of primary units below, the
// primary factor of the chain is replaced by a pseudo-factor computed from the number being
// converted, so that runChain (or its "% (slope)" variants) gives the non-linear result.

#include "engine/failure.h"

#include <QString>

namespace qx::engine {

// The rounded pi of these conversions and of the factor display (not the full double pi).
inline constexpr double kRoundedPi = 3.14159265358979;
// Unit constants between the feet-based and the meter-based primary units, as written.
inline constexpr double kFeetToMeters = 0.3048;
inline constexpr double kSqFeetToSqMeters = 0.09290304;
inline constexpr double kMetersToFeet = 3.28083989501312;
inline constexpr double kSqMetersToSqFeet = 10.7639104167097;

// The key of a primary conversion: class, the input's and the output's primary unit joined
// without separators, in the case-folded form of engine/names.h ("lengthfeetmeters"); the
// database compares it by the same rule.
QString primaryConversionKey(const QString& currentClass, const QString& inputPrimary,
                             const QString& outputPrimary);

struct SpecialFactor {
    bool matched = false;            // key is one of the twelve special keys
    Failure failure = Failure::None; // NegativeRoot: the diameter of a negative area;
                                     // Overflow: a step beyond the range of a double
    double factor = 0;               // the pseudo-factor P (when matched and no failure)
};

// The pseudo-factor for key (as primaryConversionKey makes it; compared exactly) with x the
// value of the input box and k the input unit's factor to its primary unit. With d = x * k:
//  1 circularcirc. degrees% (slope)          tan(pi / 180 * x * k) * 100
//  2 circular% (slope)circ. degrees          atan(x / 100) * (180 / pi)
//  3 dbh (forestry)feet dbhsq ft (ba/tree)   (d / 2)^2 * pi / d
//  4 dbh (forestry)sq ft (ba/tree)feet dbh   2 * (d / pi)^0.5 / d
//  5, 7 circular area diameter -> area (feet, meters)            as 3
//  6, 8 circular area area -> diameter (feet, meters)            as 4
//  9 feet diameter -> sq m (circular) as 3 * 0.09290304; 10 meters diameter -> sq ft (circular)
//    as 3 * 10.7639104167097; 11 sq ft (circular) -> meters diameter as 4 * 0.3048;
//    12 sq m (circular) -> feet diameter as 4 * 3.28083989501312.
// For keys 3-12 an x of 0 gives P = 0 before anything else (no division by zero), and so does
// a d of 0 (a unit factor of 0, or x * k too small for a double); a negative d in keys 4, 6,
// 8, 11, 12 fails with NegativeRoot (the window shows it in its "Problem:" box). A d or a P
// beyond the range of a double fails with Overflow ("Can't Calculate!"). Each formula is
// evaluated left to right in double precision.
SpecialFactor specialFactor(const QString& key, double x, double k);

} // namespace qx::engine
