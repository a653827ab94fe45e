#include "engine/numbertext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace qx::engine {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text without blanks, cut at the first character that is not ASCII (none can belong to
// a number).
std::string compact(const QString& text) {
    std::string s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (isBlank(c))
            continue;
        if (c.unicode() > 0x7f)
            break;
        s.push_back(char(c.unicode()));
    }
    return s;
}

// The parts of the leading number of s.
struct Parts {
    bool negative = false;
    std::string intDigits;
    std::string fracDigits;
    bool expNegative = false;
    std::string expDigits;
};

bool scan(const std::string& s, Parts& p) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        p.negative = s[i] == '-';
        ++i;
    }
    while (i < s.size() && isDigit(s[i]))
        p.intDigits.push_back(s[i++]);
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            p.fracDigits.push_back(s[i++]);
    }
    if (p.intDigits.empty() && p.fracDigits.empty())
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool neg = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            neg = s[j] == '-';
            ++j;
        }
        std::string digits;
        while (j < s.size() && isDigit(s[j]))
            digits.push_back(s[j++]);
        if (!digits.empty()) {
            p.expNegative = neg;
            p.expDigits = digits;
        }
    }
    return true;
}

// Decimal order of magnitude of the number: positive for overflow, negative for underflow.
long long magnitudeOrder(const Parts& p) {
    long long exp = 0;
    for (char c : p.expDigits) {
        exp = exp * 10 + (c - '0');
        if (exp > 1000000)
            break;
    }
    if (p.expNegative)
        exp = -exp;
    const size_t firstInt = p.intDigits.find_first_not_of('0');
    if (firstInt != std::string::npos)
        return exp + (long long)(p.intDigits.size() - firstInt);
    const size_t firstFrac = p.fracDigits.find_first_not_of('0');
    if (firstFrac == std::string::npos)
        return 0; // zero
    return exp - (long long)firstFrac;
}

} // namespace

double numericValue(const QString& text, bool* overflow) {
    if (overflow)
        *overflow = false;
    Parts p;
    if (!scan(compact(text), p))
        return 0;
    std::string number = p.intDigits.empty() ? std::string("0") : p.intDigits;
    if (!p.fracDigits.empty())
        number += '.' + p.fracDigits;
    if (!p.expDigits.empty())
        number += std::string(p.expNegative ? "e-" : "e") + p.expDigits;
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        if (magnitudeOrder(p) > 0) {
            if (overflow)
                *overflow = true;
            value = std::numeric_limits<double>::infinity();
        } else {
            value = 0;
        }
    }
    return p.negative ? -value : value;
}

QChar decimalSeparator(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    return point.size() == 1 ? point.at(0) : QChar(u'.');
}

double numericValue(const QString& text, const QLocale& locale, bool* overflow) {
    const QChar point = decimalSeparator(locale);
    if (point == u'.')
        return numericValue(text, overflow);
    QString s = text;
    s.replace(u'.', u'#'); // not part of a number here: reading stops at it
    s.replace(point, u'.');
    return numericValue(s, overflow);
}

QString generalForm(double v) {
    if (v == 0)
        return QStringLiteral("0");
    if (!std::isfinite(v))
        return {};
    if (std::fabs(v) > kLargestGeneralForm)
        v = std::copysign(kLargestGeneralForm, v);
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    QString s = QString::fromLatin1(buf, int(r.ptr - buf));
    s.replace(u'e', u'E');
    return s;
}

QString signedForm(double v) {
    if (!std::isfinite(v))
        return {};
    QString s = generalForm(v);
    if (s.startsWith(QLatin1String("0.")))
        s.remove(0, 1);
    else if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    if (!s.startsWith(u'-'))
        s.prepend(u' ');
    return s;
}

FractionValue resolveFraction(const QString& text, const QLocale& locale) {
    const auto numericValue = [&locale](const QString& t) {
        return qx::engine::numericValue(t, locale);
    };
    FractionValue f;
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0)
        return f;
    f.isFraction = true;
    const QString head = text.left(slash).trimmed();
    const QString tail = text.mid(slash + 1).trimmed();
    const double denominator = numericValue(tail);
    if (denominator == 0) {
        f.failure = Failure::DivisionByZero;
        return f;
    }
    const qsizetype blank = head.indexOf(u' ');
    const QString afterBlank = blank < 0 ? QString() : head.mid(blank + 1).trimmed();
    const bool mixed = blank >= 0 && !afterBlank.startsWith(u'E') && !afterBlank.startsWith(u'e');
    if (mixed) {
        const QString whole = head.left(blank).trimmed();
        const double part = numericValue(afterBlank) / denominator;
        const double w = numericValue(whole);
        f.value = whole.startsWith(u'-') ? w - part : w + part;
    } else {
        f.value = numericValue(head) / denominator;
    }
    if (!std::isfinite(f.value)) {
        f.failure = Failure::Overflow;
        f.value = 0;
        return f;
    }
    f.text = generalForm(f.value);
    f.text.replace(u'.', decimalSeparator(locale));
    return f;
}

} // namespace qx::engine
