#pragma once
// The value of a VALUE argument or of a batch line's value, read by one strict rule so that
// no text is read as a number it does not plainly write.
//
// A value is one of
//   decimal       [sign] digits [. digits] [exponent]      5, -0.25, .5, 1.5E+12, 1.5 E+12
//   fraction      [sign] decimal [exponent] / decimal      3/4, 1e3/7, 1 / 2.54
//   mixed number  [sign] digits blank(s) decimal / decimal 1 3/4, -2 1/2 (-2.5)
// where an exponent is "E" or "e", an optional sign and digits, and may have blanks before
// and after its "E" (the window writes "1.5 E+12"). Blanks may stand around the value, around
// "/", in an exponent and between a mixed number's whole part and its fraction; nowhere else,
// so "2 3" is no value. A comma is no decimal point and no digit grouping: "1,5" and "1,500"
// are refused. "nan" and "inf" are no values. A value beyond the largest double (1e309, an
// integer of 400 digits) is too large; one too small for a double (1e-400) reads as 0, as in
// the window.

#include <QString>

namespace qx::cli {

struct ValueReading {
    double value = 0;
    QString problem; // empty when the text is a value; else the message, quoting the text
    // The value as an exact expression (exact/real.h) when it is one: "3/4", "(1)+(3/4)",
    // "-(2)-(1/2)", "0.5E-3"; the exact conversion reads it, not the double.
    QString expression;
};

ValueReading readValue(const QString& text);

} // namespace qx::cli
