#pragma once
// The conversion chain of engine/conversion.h on exact values: rational arithmetic wherever
// the definitions are rational, multiples of pi kept as such, and the roots and tangents of
// the non-linear kinds as expressions that decimal.h evaluates to any number of correct
// digits. pi is the true pi here, not the rounded one of the double chain, so that every
// digit of an answer is right.

#include "engine/conversion.h"
#include "engine/failure.h"
#include "exact/real.h"

#include <QString>
#include <optional>

namespace qx::exact {

// A unit's four numbers (engine::UnitFactors), exactly.
struct ExactFactors {
    Real inConversion = 1, inAddition = 0;
    Real outConversion = 1, outAddition = 0;
};

// A primary conversion (engine::PrimaryConversion), exactly.
struct ExactPrimary {
    qx::engine::ConversionKind kind = qx::engine::ConversionKind::Linear;
    Real factor = 1, addition = 0, scale = 1, reverseScale = 1;
};

struct ExactResult {
    qx::engine::Failure failure = qx::engine::Failure::None;
    Real value;
    bool ok() const { return failure == qx::engine::Failure::None; }
};

// x in the input unit, converted to the output unit by the forms of engine::convert. Fails
// with NoReciprocal for the reciprocal of 0, NegativeRoot for the diameter of a negative
// area, Overflow for the tangent of 90 degrees; never for the size of a value.
ExactResult convert(const Real& x, const ExactFactors& in, const ExactFactors& out,
                    const ExactPrimary& primary);

// What a stored number is exactly: its expression; the double itself for an empty text (a
// shipped number that its double holds exactly); nothing when only the double is known
// (no text) or the text is no expression.
std::optional<Real> storedValue(const std::optional<QString>& exact, double stored);

} // namespace qx::exact
