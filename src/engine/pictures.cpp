#include "engine/pictures.h"

#include "engine/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace qx::engine {

namespace {

constexpr int kSignificant = 15;

// |v| = d0.d1d2...d14 x 10^exponent, the digits rounded to 15 significant ones.
struct Digits {
    bool negative = false;
    std::string digits; // 15 digits, all '0' for zero
    int exponent = 0;
};

Digits digitsOf(double v) {
    Digits d;
    d.negative = std::signbit(v);
    char buf[64];
    // Near the largest double the 15 digits round toward zero, so the text reads back.
    const double magnitude = std::min(std::fabs(v), kLargestGeneralForm);
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                                 kSignificant - 1);
    const std::string s(buf, r.ptr);
    const size_t e = s.find('e');
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            d.digits.push_back(s[i]);
    d.exponent = std::stoi(s.substr(e + 1));
    return d;
}

// Adds one to a string of decimal digits; returns true when it grew a digit ("999" -> "1000").
bool increment(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

// Whether mantissa digits "d0d1d2..." x 10^exponent (d0 before the point) is a finite double.
bool readsFinite(const std::string& mantissa, int exponent) {
    const std::string text =
        mantissa.substr(0, 1) + "." + mantissa.substr(1) + "e" + std::to_string(exponent);
    double value = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() && std::isfinite(value);
}

bool allZero(const std::string& s) {
    return s.find_first_not_of('0') == std::string::npos;
}

// The integer round(|v| x 10^decimals), half away from zero, as a digit string.
std::string scaledDigits(const Digits& d, int decimals) {
    const long long keep = (long long)d.exponent + decimals + 1;
    if (keep <= 0) {
        const bool up = keep == 0 && d.digits[0] >= '5';
        return up ? "1" : "0";
    }
    std::string n;
    if (keep >= (long long)d.digits.size()) {
        n = d.digits;
        n.append(size_t(keep) - d.digits.size(), '0');
    } else {
        n = d.digits.substr(0, size_t(keep));
        if (d.digits[size_t(keep)] >= '5')
            increment(n);
    }
    const size_t first = n.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : n.substr(first);
}

QString grouped(const std::string& intDigits, const QString& separator) {
    QString out;
    const int n = int(intDigits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += QChar(intDigits[size_t(i)]);
    }
    return out;
}

void dropTrailingZeros(std::string& frac, int minDecimals) {
    while (int(frac.size()) > minDecimals && frac.back() == '0')
        frac.pop_back();
}

// The integer and decimal digits of v rounded to maxDecimals, zeros dropped to minDecimals.
struct FixedParts {
    bool negative = false;
    std::string intDigits;
    std::string fracDigits;
};

FixedParts fixedParts(double v, int minDecimals, int maxDecimals) {
    const Digits d = digitsOf(v);
    std::string n = scaledDigits(d, maxDecimals);
    FixedParts p;
    // A negative value keeps its "-" even where it rounds to zero ("-0.000"); -0.0 is no
    // negative value.
    p.negative = v < 0;
    if (int(n.size()) <= maxDecimals)
        n.insert(0, size_t(maxDecimals) + 1 - n.size(), '0');
    p.intDigits = n.substr(0, n.size() - size_t(maxDecimals));
    p.fracDigits = n.substr(n.size() - size_t(maxDecimals));
    dropTrailingZeros(p.fracDigits, minDecimals);
    return p;
}

} // namespace

QString formatFixed(double v, int minDecimals, int maxDecimals, const QLocale& locale) {
    if (!std::isfinite(v))
        return generalForm(v);
    const FixedParts p = fixedParts(v, minDecimals, maxDecimals);
    QString out = p.negative ? QStringLiteral("-") : QString();
    out += grouped(p.intDigits, locale.groupSeparator());
    if (!p.fracDigits.empty())
        out += locale.decimalPoint() + QString::fromLatin1(p.fracDigits.c_str());
    return out;
}

QString formatScientific(double v, int minDecimals, int maxDecimals, const QLocale& locale) {
    if (!std::isfinite(v))
        return generalForm(v);
    Digits d = digitsOf(v);
    if (d.digits.size() < size_t(maxDecimals) + 2)
        d.digits.append(size_t(maxDecimals) + 2 - d.digits.size(), '0');
    const std::string cut = d.digits.substr(0, size_t(maxDecimals) + 1);
    std::string mantissa = cut;
    const bool zero = allZero(d.digits);
    const int cutExponent = d.exponent;
    if (d.digits[size_t(maxDecimals) + 1] >= '5' && increment(mantissa)) {
        mantissa.pop_back();
        ++d.exponent;
    }
    // Rounding up past the largest double would write a number that cannot be read back.
    if (d.exponent >= 308 && !readsFinite(mantissa, d.exponent)) {
        mantissa = cut;
        d.exponent = cutExponent;
    }
    std::string frac = mantissa.substr(1);
    dropTrailingZeros(frac, minDecimals);
    QString out = d.negative && !zero ? QStringLiteral("-") : QString();
    out += QChar(mantissa[0]);
    if (!frac.empty())
        out += locale.decimalPoint() + QString::fromLatin1(frac.c_str());
    const int exponent = zero ? 0 : d.exponent;
    out += exponent < 0 ? QStringLiteral(" e-") : QStringLiteral(" e+");
    if (exponent != 0)
        out += QString::number(std::abs(exponent));
    return out;
}

QString formatGrouped(double v, const QLocale& locale) {
    if (!std::isfinite(v))
        return generalForm(v);
    const FixedParts p = fixedParts(v, 1, 10);
    QString out = p.negative ? QStringLiteral("-") : QString();
    out += grouped(p.intDigits, locale.groupSeparator());
    out += locale.decimalPoint();
    for (size_t i = 0; i < p.fracDigits.size(); ++i) {
        if (i == 3 || i == 6 || i == 9)
            out += u' ';
        out += QChar(p.fracDigits[i]);
    }
    return out;
}

QString formatShortScientific(double v, const QLocale& locale) {
    QString out = formatScientific(v, 1, 4, locale);
    if (out.endsWith(QLatin1String("e+")))
        out += u'0';
    return out;
}

std::optional<QString> formatDecimalLevel(double v, int level, const QLocale& locale) {
    if (level < 1 || level > 15)
        return std::nullopt;
    return formatFixed(v, level - 1, level - 1, locale);
}

std::optional<QString> formatScientificLevel(double v, int level, const QLocale& locale) {
    if (level < 1 || level > 15)
        return std::nullopt;
    return formatScientific(v, level - 1, level - 1, locale);
}

} // namespace qx::engine
