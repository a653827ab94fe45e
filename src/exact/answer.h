#pragma once
// An exact result as the command line and the window give it:
//   exactly  "1.609344"; a repeating decimal as the fraction and its expansion with the
//            repeating digits in parentheses, "1/3 = 0.(3)"; a fraction alone where the
//            expansion would be longer than 2,000 digits
//   ≈        any other value (pi, a root, a tangent): 30 correct significant digits
// and the plain form of a result whose exact value has at most 15 significant digits, which
// the ordinary output prints instead of the double's rounding ("1.2", never
// "1.2000000000000002"; "0" for 32 °F in °C).

#include "exact/decimal.h"
#include "exact/real.h"

#include <QString>
#include <optional>

namespace qx::exact {

struct Answer {
    bool exact = false; // the text is the whole value; else it is rounded ("≈")
    QString text;       // empty when not even a rounded value could be found
    // "exactly" or "≈", as each line of --exact and the window's label say it.
    QString mark() const;
};

inline constexpr int kApproximateDigits = 30;
inline constexpr int kLongestExpansion = 2000;

Answer exactAnswer(const Real& value);

// The value in n significant digits, correctly rounded (half to even): empty when it cannot
// be settled (decimal.h).
QString roundedText(const Real& value, int n);

// The value in the general form (engine/numbertext.h) when it is a rational whose decimal
// expansion ends within 15 significant digits; else nothing.
std::optional<QString> shortForm(const Real& value);

} // namespace qx::exact
