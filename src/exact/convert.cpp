/*
 * Carries the unit conversion formulas out on exact Real values. convert first gets the factor P
 * from effectiveFactor, which for the tangent, arctangent and circle kinds depends on x, and then
 * combines it with the input and output factors in the way the kind needs. A case that has no
 * value comes back as a Failure, so ok() has to be tested before value is read. storedValue
 * supplies such exact numbers from stored ones.
 */
#include "exact/convert.h"

namespace qx::exact {

using qx::engine::ConversionKind;
using qx::engine::Failure;

namespace {

ExactResult failed(Failure f) {
    ExactResult r;
    r.failure = f;
    return r;
}

ExactResult result(Real v) {
    ExactResult r;
    r.value = std::move(v);
    return r;
}

// The factor P' of the kinds that depend on the number converted (engine::effectiveFactor).
ExactResult effectiveFactor(const ExactPrimary& primary, const Real& x, const Real& k) {
    switch (primary.kind) {
    case ConversionKind::Linear:
    case ConversionKind::Reciprocal:
        return result(primary.factor);
    case ConversionKind::Tangent: {
        // With k = 1, 45 degrees becomes pi/4, whose tangent folds to exactly 1 and gives 100. At
        // 90 degrees tan returns nothing.
        const auto t = Real::tan(Real::pi() / Real(180) * x * k);
        if (!t)
            return failed(Failure::Overflow);
        return result(*t * Real(100));
    }
    case ConversionKind::Arctangent:
        return result(Real::atan(x / Real(100)) * (Real(180) / Real::pi()));
    case ConversionKind::CircleArea:
    case ConversionKind::CircleDiameter:
        break;
    }
    const Real d = x * k;
    // Both circle formulas divide by d, so zero is answered first. For d = 2 and scale 1 the area
    // factor is pi/2, which convert multiplies by 2 to get pi.
    if (d.isZero())
        return result(Real());
    Real p;
    if (primary.kind == ConversionKind::CircleArea) {
        p = (d / Real(2)).power(2) * Real::pi() / d;
    } else {
        const auto sign = d.sign();
        // A sign that cannot be decided is refused like a negative one.
        if (!sign || *sign < 0)
            return failed(Failure::NegativeRoot);
        p = Real(2) * Real::sqrt(d / Real::pi()) / d;
    }
    return result(p * primary.scale);
}

} // namespace

ExactResult convert(const Real& x, const ExactFactors& in, const ExactFactors& out,
                    const ExactPrimary& primary) {
    const ExactResult factor = effectiveFactor(primary, x, in.inConversion);
    if (!factor.ok())
        return factor;
    const Real& P = factor.value;
    const Real& o = out.outConversion;
    const Real& b = out.outAddition;
    const Real& A = primary.addition;
    switch (primary.kind) {
    case ConversionKind::Tangent:
        return result(P);
    case ConversionKind::Arctangent:
        return result(P * o + b + A);
    case ConversionKind::Reciprocal: {
        const Real p = (x + in.inAddition) * in.inConversion;
        if (p.isZero())
            return failed(Failure::NoReciprocal);
        return result(P / p * o + b + A * o);
    }
    case ConversionKind::Linear:
    case ConversionKind::CircleArea:
    case ConversionKind::CircleDiameter:
        break;
    }
    const Real q = (x + in.inAddition) * in.inConversion * P;
    // A is added before the output factor applies: 20 with q = 20, A = 0, o = 9/5 and b = 32 gives
    // 68.
    return result((q + A) * o + b);
}

std::optional<Real> storedValue(const std::optional<QString>& exact, double stored) {
    if (!exact)
        return std::nullopt;
    if (exact->isEmpty())
        return Real::fromDouble(stored);
    // The parser's message is dropped here; a caller only learns that there is no value.
    return Real::parse(*exact);
}

} // namespace qx::exact
