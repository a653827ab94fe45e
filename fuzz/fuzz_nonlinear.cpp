// The kinds of conversion: any kind with any finite factor, scale, input and unit factors,
// through the one conversion function.
//
// Invariants: a factor computed without a failure is finite; the square root of a negative
// number is reported only for a negative diameter or area; a reciprocal fails only for a zero
// value in the input's primary unit; a conversion gives a finite number or a failure, never
// NaN or infinity.

#include "engine/conversion.h"
#include "fuzzinput.h"

#include <array>
#include <cmath>

using namespace qx::engine;
using qx::fuzz::check;

namespace {

const std::array<ConversionKind, 6> kKinds{
    ConversionKind::Linear,     ConversionKind::Tangent,        ConversionKind::Arctangent,
    ConversionKind::CircleArea, ConversionKind::CircleDiameter, ConversionKind::Reciprocal,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 128)
        return 0;
    qx::fuzz::Input in(data, size);
    PrimaryConversion p;
    p.kind = kKinds[size_t(in.choice(int(kKinds.size())))];
    const QString name = conversionKindName(p.kind);
    p.factor = in.finiteDouble();
    p.addition = in.choice(2) ? in.finiteDouble() : 0;
    p.scale = in.choice(2) ? in.finiteDouble() : 1;
    const double x = in.finiteDouble();
    UnitFactors from, to;
    from.inConversion = in.finiteDouble();
    from.inAddition = in.choice(2) ? in.finiteDouble() : 0;
    to.outConversion = in.finiteDouble();
    to.outAddition = in.choice(2) ? in.finiteDouble() : 0;

    const ConversionResult f = effectiveFactor(p, x, from.inConversion);
    if (f.ok())
        check(std::isfinite(f.value), "an effective factor is finite", name);
    if (f.failure == Failure::NegativeRoot)
        check(p.kind == ConversionKind::CircleDiameter && x * from.inConversion < 0,
              "a negative root only for the diameter of a negative area", name);

    const ConversionResult r = convert(x, from, to, p);
    if (r.ok())
        check(std::isfinite(r.value), "a converted value is finite", name);
    if (r.failure == Failure::DivisionByZero)
        check(p.kind == ConversionKind::Reciprocal &&
                  (x + from.inAddition) * from.inConversion == 0,
              "division by zero only for the reciprocal of 0", name);
    if (!f.ok())
        check(r.failure == f.failure, "the factor's failure is the conversion's", name);
    return 0;
}
