#pragma once
// Format pictures: the fixed, grouped and scientific number forms that the converter shows
// (the factor lines of the summary panel and the result in the output box). Every picture
// starts from the value's 15 significant digits and rounds half away from zero, so 2.675 at
// two decimals is 2.68 and 1.005 is 1.01, although their doubles lie a little below those
// decimals (2.67499999999999982..., 1.00499999999999989...) and rounding the doubles
// themselves gives 2.67 and 1.00. The thousands separator and decimal point are those of the
// given locale. Near the largest double the digits round toward zero instead, so every text
// reads back as a finite number; infinity and NaN have no picture and give an empty text.

#include <QLocale>
#include <QString>
#include <optional>

namespace qx::engine {

// "#,##0" followed by "." and minDecimals "0" and (maxDecimals - minDecimals) "#": rounded to
// maxDecimals, trailing zeros dropped down to minDecimals, at least one integer digit, the
// integer digits grouped in threes. No point when maxDecimals is 0. A negative value keeps its
// "-" also where it rounds to zero (-0.0004 at three decimals is "-0.000"); -0.0 has none.
// "#,##0.0##" is formatFixed(v, 1, 3), "#,##0.0#" is formatFixed(v, 1, 2).
QString formatFixed(double v, int minDecimals, int maxDecimals, const QLocale& locale = QLocale());

// "#.0...# e+": one digit before the point (non-zero unless v is 0), the mantissa rounded to
// maxDecimals, trailing zeros dropped down to minDecimals (no point when maxDecimals is 0), a
// blank, "e", the exponent's sign ("+" for 0 and up) and its digits without leading zeros;
// an exponent of 0 writes no digit ("5.50 e+"). A rounding up to 10 moves to the next power.
QString formatScientific(double v, int minDecimals, int maxDecimals,
                         const QLocale& locale = QLocale());

// "#,##0.0## ### ### #" with trailing blanks removed: rounded to 10 decimals, one to ten
// decimals written in groups of three, three, three and one separated by blanks
// (0.3048 -> "0.304 8", 3.28083989501312 -> "3.280 839 895", 1 -> "1.0").
QString formatGrouped(double v, const QLocale& locale = QLocale());

// "#.0### e+": one to four decimals (1.2E7 -> "1.2 e+7", 1E-9 -> "1.0 e-9"). A zero
// exponent (only the value 0 has one here) is written as "e+0".
QString formatShortScientific(double v, const QLocale& locale = QLocale());

// The decimal picture of a result level (1-15): level n has n - 1 decimals, "#,##0.00" at
// level 3. No text outside 1-15 (the output box then stays as it is).
std::optional<QString> formatDecimalLevel(double v, int level, const QLocale& locale = QLocale());

// The scientific picture of a result level (1-15): "#.00 e+" at level 3, "# e+" at level 1.
std::optional<QString> formatScientificLevel(double v, int level,
                                             const QLocale& locale = QLocale());

} // namespace qx::engine
