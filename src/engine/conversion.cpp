#include "engine/conversion.h"

#include "engine/nonlinear.h"

#include <array>
#include <cmath>

namespace qx::engine {

namespace {

struct KindName {
    ConversionKind kind;
    const char* name;
};

const std::array<KindName, 6> kKindNames{{
    {ConversionKind::Linear, "linear"},
    {ConversionKind::Tangent, "tangent"},
    {ConversionKind::Arctangent, "arctangent"},
    {ConversionKind::CircleArea, "circle area"},
    {ConversionKind::CircleDiameter, "circle diameter"},
    {ConversionKind::Reciprocal, "reciprocal"},
}};

// A value that left the range of a double is an overflow, never the NaN an infinite step
// leaves behind.
ConversionResult finite(double v) {
    ConversionResult r;
    if (std::isfinite(v))
        r.value = v;
    else
        r.failure = Failure::Overflow;
    return r;
}

ConversionResult failed(Failure f) {
    ConversionResult r;
    r.failure = f;
    return r;
}

} // namespace

QString conversionKindName(ConversionKind kind) {
    for (const KindName& k : kKindNames) {
        if (k.kind == kind)
            return QLatin1String(k.name);
    }
    return {};
}

std::optional<ConversionKind> conversionKindNamed(QStringView name) {
    QString spaced = name.trimmed().toString();
    spaced.replace(QLatin1Char('-'), QLatin1Char(' '));
    for (const KindName& k : kKindNames) {
        if (spaced.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0)
            return k.kind;
    }
    return std::nullopt;
}

ConversionKind reverseKind(ConversionKind kind) {
    switch (kind) {
    case ConversionKind::Tangent:
        return ConversionKind::Arctangent;
    case ConversionKind::Arctangent:
        return ConversionKind::Tangent;
    case ConversionKind::CircleArea:
        return ConversionKind::CircleDiameter;
    case ConversionKind::CircleDiameter:
        return ConversionKind::CircleArea;
    case ConversionKind::Linear:
    case ConversionKind::Reciprocal:
        break;
    }
    return kind;
}

ConversionResult effectiveFactor(const PrimaryConversion& primary, double x, double k) {
    const double pi = kRoundedPi;
    switch (primary.kind) {
    case ConversionKind::Linear:
    case ConversionKind::Reciprocal: {
        ConversionResult r;
        r.value = primary.factor;
        return r;
    }
    case ConversionKind::Tangent: {
        const double degrees = x * k;
        if (!std::isfinite(degrees))
            return failed(Failure::Overflow);
        return finite(std::tan(pi / 180 * x * k) * 100);
    }
    case ConversionKind::Arctangent:
        return finite(std::atan(x / 100) * (180 / pi));
    case ConversionKind::CircleArea:
    case ConversionKind::CircleDiameter:
        break;
    }
    const double d = x * k;
    // No diameter or area at all: a zero x, a unit factor of 0 or a product too small for a
    // double. The factor is 0 (the formulas would divide 0 by 0).
    if (x == 0 || d == 0) {
        ConversionResult r;
        r.value = 0;
        return r;
    }
    if (!std::isfinite(d))
        return failed(Failure::Overflow);
    double p = 0;
    if (primary.kind == ConversionKind::CircleArea) {
        p = std::pow(d / 2, 2) * pi / d;
    } else {
        if (d / pi < 0)
            return failed(Failure::NegativeRoot);
        p = 2 * std::pow(d / pi, 0.5) / d;
    }
    if (primary.scale != 1)
        p = p * primary.scale;
    return finite(p);
}

ConversionResult convert(double x, const UnitFactors& in, const UnitFactors& out,
                         const PrimaryConversion& primary) {
    const ConversionResult factor = effectiveFactor(primary, x, in.inConversion);
    if (!factor.ok())
        return factor;
    const double P = factor.value;
    const double o = out.outConversion;
    const double b = out.outAddition;
    const double A = primary.addition;
    switch (primary.kind) {
    case ConversionKind::Tangent:
        // The slope in percent is the result: its unit is the only one of its primary unit.
        return finite(P);
    case ConversionKind::Arctangent:
        // The angle in degrees of a slope of x percent, in the output unit.
        return finite(P * o + b + A);
    case ConversionKind::Reciprocal: {
        const double p = (x + in.inAddition) * in.inConversion;
        if (p == 0)
            return failed(Failure::NoReciprocal);
        return finite(P / p * o + b + A * o);
    }
    case ConversionKind::Linear:
    case ConversionKind::CircleArea:
    case ConversionKind::CircleDiameter:
        break;
    }
    const double q = (x + in.inAddition) * in.inConversion * P;
    // (q + A) * o + b, evaluated as q * o + b + A * o: wherever o is 1 or A is 0 the result is
    // bit for bit the one of adding A last, after the output factor.
    return finite(q * o + b + A * o);
}

} // namespace qx::engine
