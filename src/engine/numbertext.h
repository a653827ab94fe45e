#pragma once
// Number text: reading the number at the start of a text the way every box of the program
// reads it, writing a number back in the general (and signed) form, and resolving the
// fractions and mixed numbers the user may type into the converter's input box.

#include "engine/failure.h"

#include <QLocale>
#include <QString>

namespace qx::engine {

// The value of the longest leading decimal number of text: blanks anywhere are ignored, then
// an optional sign, digits, an optional "." with digits, an optional exponent ("E" or "e", an
// optional sign, digits). A text without such a number ("", "-", ".", "E", "abc") gives 0.
// Reading stops at any other character: "3/4" gives 3, "1 3/4" gives 13, "1,5" gives 1.
// A magnitude beyond the largest double gives +-infinity and sets *overflow (if given);
// one too small for a double gives 0.
double numericValue(const QString& text, bool* overflow = nullptr);

// The decimal separator of a locale as one character: "," in German, "." in English (and
// wherever the locale's separator is not a single character).
QChar decimalSeparator(const QLocale& locale);

// numericValue of a text written in a locale: its decimal separator is the decimal point, and
// where that is not "." a "." ends the number like any other character ("2,5" is 2.5 in
// German, "1.524,00" is 1). In English exactly numericValue(text).
double numericValue(const QString& text, const QLocale& locale, bool* overflow = nullptr);

// The largest number of 15 significant digits that a double holds: 1.79769313486231E+308.
inline constexpr double kLargestGeneralForm = 1.79769313486231e308;

// The general form: up to 15 significant digits, no trailing zeros, "." as decimal point,
// "0" before the point of a number below one, "-" for negatives, and exponent notation
// ("1E+20", "1.5E-05") from 1E+15 up and below 1E-04. Zero (also -0) is "0". The text always
// reads back as a finite number: a magnitude above kLargestGeneralForm (which would round up
// past the largest double) is written as kLargestGeneralForm. Infinity and NaN have no
// general form and give an empty text; callers check that a value is finite.
QString generalForm(double v);

// The signed form: the general form with a blank in place of a missing sign and without the
// "0" before the point of a number below one: " .3048", "-.5", " 2", " 0". Empty for
// infinity and NaN.
QString signedForm(double v);

// The value of an input text that holds a "/" (a fraction "3/4" or a mixed number "1 3/4").
struct FractionValue {
    bool isFraction = false;         // the text holds a "/"; nothing else is set otherwise
    Failure failure = Failure::None; // DivisionByZero: the part after "/" reads 0;
                                     // Overflow: the quotient is beyond a double
    double value = 0;                // the quotient when failure is None
    QString text; // generalForm(value), locale's decimal separator: written back into the box
};

// Splits text at its first "/" into head and tail (each trimmed). A tail that reads 0 is a
// division by zero. A head holding a blank is a mixed number: whole part before its first
// blank, numerator after it, value = whole + numerator / tail; a whole part with a leading
// "-" makes the whole number negative ("-1 1/2" is -1.5). A head whose part after the blank
// is an exponent ("1 E+3/2") is read as one number (500), not as a mixed number.
// The parts are read, and the quotient's text written, with the locale's decimal separator
// ("1/4" gives "0,25" in German).
FractionValue resolveFraction(const QString& text, const QLocale& locale = QLocale::c());

} // namespace qx::engine
