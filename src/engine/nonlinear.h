#pragma once
// The constants of the non-linear conversions (engine/conversion.h: slope against angle,
// diameter against circular or basal area), and the key that names a primary conversion.

#include <QString>

namespace qx::engine {

// The rounded pi of these conversions and of the factor display (not the full double pi).
inline constexpr double kRoundedPi = 3.14159265358979;

// The key of a primary conversion: class, the input's and the output's primary unit joined
// without separators, in the case-folded form of engine/names.h ("lengthfeetmeters"); the
// database compares it by the same rule.
QString primaryConversionKey(const QString& currentClass, const QString& inputPrimary,
                             const QString& outputPrimary);

} // namespace qx::engine
