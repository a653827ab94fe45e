#pragma once
// One conversion, for every caller (the converter window, its summary panel, the command
// line): a value in an input unit, through the input unit's primary unit and the primary
// conversion between the two primary units, to the output unit.
//
//   p = (x + a) * k          the value in the input's primary unit
//   q = kind(p)              the primary conversion, by its kind (below)
//   r = q * o + b + A * o    the output unit; A, the primary addition, is a value in the
//                            output's primary unit, so o scales it
// Two kinds differ: the slope of a tangent conversion is the result itself (its unit is the
// only one of its primary unit), and an arctangent conversion takes the slope x as typed and
// gives q * o + b + A.
//
// The kinds of primary conversion are data (the table Conversionkinds, the `kind:` of a unit
// file's `convert:` block), never found from unit names:
//   linear           q = p * P
//   tangent          q = tan(pi / 180 * x * k) * 100        angle in degrees -> slope in %
//   arctangent       q = atan(x / 100) * (180 / pi)         slope in % -> angle in degrees
//   circle area      q = p * ((p / 2)^2 * pi / p) * scale   diameter -> area of the circle
//   circle diameter  q = p * (2 * (p / pi)^0.5 / p) * scale area -> diameter of the circle
//   reciprocal       q = P / p                              distance per volume <-> volume
//                                                           per distance, ohms <-> siemens
// pi is the rounded kRoundedPi of these conversions. The forms are evaluated in the order
// written, as the window has always computed them.

#include "engine/failure.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace qx::engine {

enum class ConversionKind { Linear, Tangent, Arctangent, CircleArea, CircleDiameter, Reciprocal };

// The kind's name as unit files and the database write it ("linear", "circle area", ...);
// reading ignores case and takes a hyphen for the blank.
QString conversionKindName(ConversionKind kind);
std::optional<ConversionKind> conversionKindNamed(QStringView name);
// The kind of the reverse direction of a conversion of this kind.
ConversionKind reverseKind(ConversionKind kind);

// A primary conversion: its factor P (for a reciprocal the constant of q = P / p), the
// addition A, the kind, and for the circle kinds the constant that turns the area or
// diameter into the output's system (scale) and the one of the reverse form that the
// summary panel shows (reverseScale).
struct PrimaryConversion {
    double factor = 1;
    double addition = 0;
    ConversionKind kind = ConversionKind::Linear;
    double scale = 1;
    double reverseScale = 1;
};

// The factors of a unit as its row gives them: k and a lead to the unit's primary unit
// (value in the primary = (value + a) * k), o and b back from it (value = primary * o + b).
struct UnitFactors {
    double inConversion = 1, inAddition = 0;
    double outConversion = 1, outAddition = 0;
};

struct ConversionResult {
    Failure failure = Failure::None;
    double value = 0;
    bool ok() const { return failure == Failure::None; }
};

// For the kinds that depend on the number converted, the factor P' that the linear form
// p * P' turns into the converted value, given x and the input unit's factor k (the pseudo-
// factor the window's Calc_Primary_Conversion keeps). Linear and reciprocal: P unchanged.
// Fails with NegativeRoot for the diameter of a negative area, Overflow beyond a double.
ConversionResult effectiveFactor(const PrimaryConversion& primary, double x, double k);

// x in the input unit, converted to the output unit. Any step that leaves the range of a
// double fails with Overflow (never a NaN result); a reciprocal of 0 (also a value
// whose product with the input factor underflows to 0) with NoReciprocal.
ConversionResult convert(double x, const UnitFactors& in, const UnitFactors& out,
                         const PrimaryConversion& primary);

} // namespace qx::engine
