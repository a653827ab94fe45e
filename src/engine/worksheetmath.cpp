#include "engine/worksheetmath.h"

#include "engine/numbertext.h"
#include "engine/pictures.h"

#include <cmath>

namespace qx::engine {

int onlyNumbers(int keyCode) {
    switch (keyCode) {
    case 8:   // Backspace
    case 43:  // +
    case 45:  // -
    case 46:  // .
    case 69:  // E
    case 101: // e
        return keyCode;
    default:
        return keyCode >= '0' && keyCode <= '9' ? keyCode : 0;
    }
}

bool nameKeyAllowed(int characters, bool hasSelection, int keyCode) {
    if (keyCode == 13 || keyCode == 8)
        return true;
    return characters <= kNameKeyLimit || hasSelection;
}

double inverseMultiplication(double conversion) {
    return conversion == 0 ? 0 : 1 / conversion;
}

double inverseAddition(double inverseConversion, double addition) {
    return -(inverseConversion * addition);
}

bool usableFactor(double factor) {
    return std::isfinite(factor) && factor != 0;
}

double storedInputAddition(double factor, double additionInPrimaryUnits) {
    // Without a usable factor there is nothing to divide by; such a row is never stored.
    return usableFactor(factor) ? additionInPrimaryUnits / factor : additionInPrimaryUnits;
}

double shownInputAddition(double factor, double storedAddition) {
    return usableFactor(factor) ? storedAddition * factor : storedAddition;
}

namespace {

QString joinedLine(const QString& lead, const QString& from, double factor, const QString& addText,
                   bool addNonNegative, double oneUnit, const QString& to) {
    return lead + from + QStringLiteral("  * ") + signedForm(factor) +
           (addNonNegative ? QStringLiteral(") + ") : QStringLiteral(") - ")) + addText +
           QStringLiteral(" = ") + generalForm(oneUnit) + QLatin1Char(' ') + to;
}

} // namespace

std::optional<QString> conversionEquation(const QString& inputName, double conversion,
                                          double addition, const QString& outputName) {
    const double one = conversion + addition;
    if (!std::isfinite(one))
        return std::nullopt;
    return joinedLine(QStringLiteral("CONVERSION EQUATION:  (1 "), inputName, conversion,
                      generalForm(std::fabs(addition)), addition >= 0, one, outputName);
}

std::optional<QString> inverseEquation(const QString& outputName, double inverseConversion,
                                       double inverseAddition, const QString& inputName) {
    const double one = inverseConversion + inverseAddition;
    if (!std::isfinite(one))
        return std::nullopt;
    return joinedLine(QStringLiteral("INVERSE EQUATION:  (1 "), outputName, inverseConversion,
                      signedForm(std::fabs(inverseAddition)), inverseAddition >= 0, one, inputName);
}

QString testResultText(double result, const QLocale& locale) {
    const double magnitude = std::fabs(result);
    if (magnitude > 100000000.0 || magnitude < 1e-9)
        return formatScientific(result, 1, 4, locale);
    return formatFixed(result, 1, 8, locale);
}

} // namespace qx::engine
