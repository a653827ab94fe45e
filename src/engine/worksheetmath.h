#pragma once
// The arithmetic and the texts of the conversion worksheets: the key filter of their number
// boxes, the name-length limit, the inverse factors, the two equation lines and the test
// result. A worksheet converts input units x multiplication + addition = output units, the
// addition in output units; the inverse relationship runs the other way, its addition in
// input units.

#include <QLocale>
#include <QString>
#include <optional>

namespace qx::engine {

// The key filter of the factor and test boxes: Backspace, "+", "-", ".", the digits, "E" and
// "e" pass (the code is returned unchanged); every other code becomes 0 (the key is dropped).
int onlyNumbers(int keyCode);

// Name boxes take at most 17 characters from the keyboard: with more than 16 characters and no
// selection, every key but Enter (13) and Backspace (8) is dropped.
inline constexpr int kNameKeyLimit = 16;
bool nameKeyAllowed(int characters, bool hasSelection, int keyCode);

// The inverse multiplication: 1 / conversion, and 0 for a conversion of 0. Not finite when
// the quotient leaves the double range.
double inverseMultiplication(double conversion);
// The inverse addition, in input units: -(inverse multiplication x addition).
double inverseAddition(double inverseConversion, double addition);

// A factor a unit can be defined by: finite and not zero (a factor of zero would turn every
// value into 0, and its inverse does not exist).
bool usableFactor(double factor);

// A unit's row holds the addition that the conversion chain adds before the unit's factor:
// (value + stored addition) x factor. The worksheets and the review window show the pair as
// value x factor + addition, the addition in the primary unit. These two convert between the
// forms, so the row converts exactly as its worksheet shows it.
double storedInputAddition(double factor, double additionInPrimaryUnits);
double shownInputAddition(double factor, double storedAddition);

// "CONVERSION EQUATION:  (1 feet  *  .3048) + 0 = 0.3048 meters": the factor in the signed
// form, the addition's magnitude and the value of one input unit in the general form. No text
// when the value of one unit leaves the double range.
std::optional<QString> conversionEquation(const QString& inputName, double conversion,
                                          double addition, const QString& outputName);
// "INVERSE EQUATION:  (1 meters  *  3.28083989501312) +  0 = 3.28083989501312 feet": as the
// conversion line, the addition's magnitude in the signed form.
std::optional<QString> inverseEquation(const QString& outputName, double inverseConversion,
                                       double inverseAddition, const QString& inputName);

// A test result: "0.0### e+" when its magnitude is above 100,000,000 or below 1E-9 (zero
// included), otherwise "#,##0.0#######".
QString testResultText(double result, const QLocale& locale = QLocale());

} // namespace qx::engine
