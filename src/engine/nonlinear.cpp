#include "engine/nonlinear.h"

#include "engine/names.h"

#include <array>
#include <cmath>

namespace qx::engine {

namespace {

enum class Form { Slope, Angle, Area, Diameter };

struct SpecialKey {
    const char16_t* key;
    Form form;
    double constant; // multiplies the area or diameter form
};

const std::array<SpecialKey, 12> kSpecialKeys{{
    {u"circularcirc. degrees% (slope)", Form::Slope, 1},
    {u"circular% (slope)circ. degrees", Form::Angle, 1},
    {u"dbh (forestry)feet dbhsq ft (ba/tree)", Form::Area, 1},
    {u"dbh (forestry)sq ft (ba/tree)feet dbh", Form::Diameter, 1},
    {u"circular areafeet diametersq ft (circular)", Form::Area, 1},
    {u"circular areasq ft (circular)feet diameter", Form::Diameter, 1},
    {u"circular areameters diametersq m (circular)", Form::Area, 1},
    {u"circular areasq m (circular)meters diameter", Form::Diameter, 1},
    {u"circular areafeet diametersq m (circular)", Form::Area, kSqFeetToSqMeters},
    {u"circular areameters diametersq ft (circular)", Form::Area, kSqMetersToSqFeet},
    {u"circular areasq ft (circular)meters diameter", Form::Diameter, kFeetToMeters},
    {u"circular areasq m (circular)feet diameter", Form::Diameter, kMetersToFeet},
}};

} // namespace

QString primaryConversionKey(const QString& currentClass, const QString& inputPrimary,
                             const QString& outputPrimary) {
    return nameKey(currentClass + inputPrimary + outputPrimary);
}

SpecialFactor specialFactor(const QString& key, double x, double k) {
    SpecialFactor s;
    const SpecialKey* found = nullptr;
    for (const SpecialKey& candidate : kSpecialKeys) {
        if (key == QStringView(candidate.key)) {
            found = &candidate;
            break;
        }
    }
    if (!found)
        return s;
    s.matched = true;
    const double pi = kRoundedPi;
    // Overflow is reported as overflow, never as the NaN that an infinite step leaves behind.
    const auto finish = [&s](double p) {
        if (std::isfinite(p))
            s.factor = p;
        else
            s.failure = Failure::Overflow;
        return s;
    };
    switch (found->form) {
    case Form::Slope: {
        const double degrees = x * k;
        if (!std::isfinite(degrees))
            return finish(degrees);
        return finish(std::tan(pi / 180 * x * k) * 100);
    }
    case Form::Angle:
        s.factor = std::atan(x / 100) * (180 / pi);
        return s;
    case Form::Area:
    case Form::Diameter:
        break;
    }
    const double d = x * k;
    // No diameter or area at all: a zero x, a unit factor of 0 or a product too small for a
    // double. P = 0 (the formulas would divide 0 by 0).
    if (x == 0 || d == 0) {
        s.factor = 0;
        return s;
    }
    if (!std::isfinite(d))
        return finish(d);
    double p = 0;
    if (found->form == Form::Area) {
        p = std::pow(d / 2, 2) * pi / d;
    } else {
        if (d / pi < 0) {
            s.failure = Failure::NegativeRoot;
            return s;
        }
        p = 2 * std::pow(d / pi, 0.5) / d;
    }
    if (found->constant != 1)
        p = p * found->constant;
    return finish(p);
}

} // namespace qx::engine
