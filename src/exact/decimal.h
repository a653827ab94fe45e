#pragma once
// Decimal text of exact values: a rational's whole expansion ("1.609344", "0.(3)" with its
// repeating digits in parentheses), and any value to n significant digits, correctly rounded
// (half to even) from an interval that holds it (real.h), so that every digit written is right.

#include "exact/real.h"

#include <QString>
#include <gmpxx.h>
#include <optional>

namespace qx::exact {

// A value written as sign, digits d1 d2 ... dn and exponent: +-d1.d2...dn * 10^exponent.
struct Digits {
    bool negative = false;
    QString digits; // "0" for zero
    long exponent = 0;
    friend bool operator==(const Digits&, const Digits&) = default;
};

// q to n (>= 1) significant digits, rounded half to even.
Digits roundRational(const mpq_class& q, int n);
// x to n significant digits, correctly rounded (half to even). Nothing when x cannot be told
// apart from a rounding boundary within kMaxPrecision bits, or has no interval (a pole).
std::optional<Digits> roundReal(const Real& x, int n);

// The digits as a number: positional from 1E-5 to below 1E+21, else "1.25E+21"; every digit is
// kept (trailing zeros are significant); zero is "0".
QString digitsText(const Digits& d);

// The whole decimal expansion of q: "1.609344", "-0.25", "12", or with the repeating part in
// parentheses: "0.(3)", "0.1(6)", "235.2145(83)". Nothing when the repeating part or the digits
// before it would be longer than maxDigits.
std::optional<QString> expansion(const mpq_class& q, int maxDigits = 2000);

// The number of significant digits of q when its decimal expansion ends (1.609344: 7; 7000: 1;
// 0: 1), else nothing.
std::optional<int> significantDigits(const mpq_class& q);

} // namespace qx::exact
