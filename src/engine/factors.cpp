#include "engine/factors.h"

#include "engine/conversion.h"
#include "engine/nonlinear.h"
#include "engine/pictures.h"

#include <cmath>

namespace qx::engine {

namespace {

const QChar kDegree(0x00B0);
const QChar kBlank(u' ');

bool startsWith(const QString& s, const char* prefix) {
    return s.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

QString formatFactor(double v, bool temperature, const QLocale& loc) {
    if (temperature)
        return formatFixed(v, 1, 3, loc);
    if (v >= -10000000 && v <= 10000000 && std::fabs(v) >= 0.00000001)
        return formatGrouped(v, loc);
    return formatShortScientific(v, loc);
}

QString offsetNote(double v, const QString& singleLabel, const QLocale& loc) {
    return QStringLiteral(" (") + (v > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ")) +
           formatFixed(std::fabs(v), 1, 2, loc) + singleLabel.left(3) + QStringLiteral(")");
}

bool isKelvinOrRankine(const QString& plural) {
    const QString lower = plural.toLower();
    return lower == QLatin1String("kelvin") || lower == QLatin1String("degrees rankine");
}

} // namespace

Factors calcFactors(const UnitPair& u, const PrimaryConversion& primary, const QLocale& loc) {
    Factors f;
    const double k = u.inputConversion;
    const double o = u.outputConversion;
    const double P = primary.factor;
    const double A = primary.addition;
    const double pi = kRoundedPi;

    const double x = 1 / o; // one output unit in its primary unit
    if (o == 0)
        f.failure = Failure::DivisionByZero;
    switch (primary.kind) {
    case ConversionKind::CircleArea:
    case ConversionKind::CircleDiameter: {
        const double areaForm = k * ((std::pow(k / 2, 2) * pi) / k) * o;
        const double diameterForm = k * ((2 * std::pow(k / pi, 0.5)) / k) * o;
        const double reverseArea = std::pow(x / 2, 2) * pi / x / (o * k);
        const double reverseDiameter = std::pow(x / pi, 0.5) * 2 / x / (o * k);
        const bool area = primary.kind == ConversionKind::CircleArea;
        f.forward = (area ? areaForm : diameterForm) * primary.scale;
        f.reverse = (area ? reverseDiameter : reverseArea) * primary.reverseScale;
        if ((area ? x : k) / pi < 0)
            f.failure = Failure::NegativeRoot;
        break;
    }
    case ConversionKind::Tangent:
        f.forward = std::tan(pi / 180 * k) * 100;
        f.reverse = std::atan(0.01) * (180 / pi) * (1 / k);
        if (k == 0)
            f.failure = Failure::DivisionByZero;
        break;
    case ConversionKind::Arctangent:
        f.forward = std::atan(0.01) * (180 / pi) * o;
        f.reverse = std::tan(x * pi / 180) * 100;
        break;
    case ConversionKind::Reciprocal:
        // One input unit and one output unit convert to the same number: K * o / k.
        f.forward = P / k * o;
        f.reverse = P * o / k;
        if (k == 0 || P == 0)
            f.failure = Failure::DivisionByZero;
        break;
    case ConversionKind::Linear:
        f.forward = o * k * P;
        if (o * k * P == 0)
            f.failure = Failure::DivisionByZero;
        f.reverse = 1 / (o * k * P);
        break;
    }
    if (f.failure == Failure::None && !(std::isfinite(f.forward) && std::isfinite(f.reverse)))
        f.failure = (k == 0) ? Failure::DivisionByZero : Failure::Overflow;
    if (f.failure != Failure::None)
        return f;

    const bool temperature = u.currentClass.toLower() == QLatin1String("temperature");
    f.forwardText = formatFactor(f.forward, temperature, loc);
    f.reverseText = formatFactor(f.reverse, temperature, loc);

    f.inSingleLabel = kBlank + u.inputUnitsSingle;
    f.outSingleLabel = kBlank + u.outputUnitsSingle;
    f.inPluralLabel = kBlank + u.inputUnits;
    f.outPluralLabel = kBlank + u.outputUnits;
    if (startsWith(u.inputUnits, "degree"))
        f.inSingleLabel = kDegree + u.inputUnitsSingle.mid(6);
    if (startsWith(u.inputUnits, "degrees"))
        f.inPluralLabel = kDegree + u.inputUnits.mid(7);
    if (startsWith(u.inputUnits, "hundredweight")) {
        f.inPluralLabel = QStringLiteral(" cwt") + u.inputUnits.mid(13);
        f.inSingleLabel = QStringLiteral(" cwt") + u.inputUnitsSingle.mid(13);
    }
    if (startsWith(u.outputUnits, "hundredweight")) {
        f.outPluralLabel = QStringLiteral(" cwt") + u.outputUnits.mid(13);
        f.outSingleLabel = QStringLiteral(" cwt") + u.outputUnitsSingle.mid(13);
    }
    if (startsWith(u.outputUnits, "degree"))
        f.outSingleLabel = kDegree + u.outputUnitsSingle.mid(6);
    if (startsWith(u.outputUnits, "degrees"))
        f.outPluralLabel = kDegree + u.outputUnits.mid(7);

    const bool offset = A != 0 || u.inputAddition != 0 || u.outputAddition != 0;
    if (offset && !(isKelvinOrRankine(u.inputUnits) && isKelvinOrRankine(u.outputUnits))) {
        // S is what the chain gives for 0 input units, T the input value of 0 output units.
        const double s = f.forward * u.inputAddition + u.outputAddition + A * o;
        f.outPluralLabel += offsetNote(s, f.outSingleLabel, loc);
        const double t = -(u.outputAddition * f.reverse + u.inputAddition) - f.reverse * A * o;
        f.inPluralLabel += offsetNote(t, f.inSingleLabel, loc);
        // An offset beyond a double has no text: the panel shows no factor lines.
        if (!std::isfinite(s) || !std::isfinite(t))
            f.failure = Failure::Overflow;
    }
    return f;
}

QString factorLines(const Factors& f) {
    QString inSingle = f.inSingleLabel;
    QString outPlural = f.outPluralLabel;
    if (outPlural == QLatin1String(" sq links (Gunter)") &&
        inSingle == QLatin1String(" sq chain (Ramden)")) {
        outPlural = QStringLiteral(" sq links (Gunt.)");
        inSingle = QStringLiteral(" sq chn (Ram.)");
    }
    return QStringLiteral("1") + inSingle + QStringLiteral(" = ") + f.forwardText + outPlural +
           QStringLiteral("\n1") + f.outSingleLabel + QStringLiteral(" = ") + f.reverseText +
           f.inPluralLabel;
}

} // namespace qx::engine
