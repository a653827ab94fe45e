/*
 * Turns exact values into decimal digits and text. Rounding works on rationals: roundRational
 * scales the number to an n-digit integer, and roundReal brings any other value to it by rounding
 * both ends of an interval until they agree. digitsText then lays those digits out, positional or
 * with an exponent. expansion and significantDigits do not round; they read the length of the
 * decimal part from the factors 2 and 5 of the denominator.
 */
#include "exact/decimal.h"

#include "exact/bound.h"

#include <cmath>

namespace qx::exact {

namespace {

mpz_class power10(unsigned long e) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, e);
    return p;
}

// 10^e as a rational, e of either sign.
mpq_class power10q(long e) {
    mpq_class p = e >= 0 ? mpq_class(power10(e)) : mpq_class(mpz_class(1), power10(-e));
    p.canonicalize();
    return p;
}

// The exponent e with 10^e <= a < 10^(e+1), a > 0.
long decimalExponent(const mpq_class& a) {
    // The difference in bit lengths is within 1 of log2(a), so the estimate can miss by a step and
    // the two loops correct it. For 1000, bits is 9 and e starts at 2; the second loop raises it
    // to 3.
    const long bits =
        long(mpz_sizeinbase(a.get_num_mpz_t(), 2)) - long(mpz_sizeinbase(a.get_den_mpz_t(), 2));
    long e = long(std::floor(double(bits) * 0.30102999566398120));
    while (power10q(e) > a)
        --e;
    while (power10q(e + 1) <= a)
        ++e;
    return e;
}

// Removes the factors 2 and 5 of d, giving how many of each there were.
unsigned long strip(mpz_class& d, unsigned long prime) {
    unsigned long count = 0;
    // d shrinks in place and must not be zero, which every prime divides without end. The callers
    // pass denominators, which are positive.
    while (mpz_divisible_ui_p(d.get_mpz_t(), prime)) {
        mpz_divexact_ui(d.get_mpz_t(), d.get_mpz_t(), prime);
        ++count;
    }
    return count;
}

mpq_class toRational(mpfr_srcptr x) {
    mpz_class m;
    // x equals m * 2^e exactly, so nothing is rounded here. x must be finite, which roundReal
    // checks beforehand.
    const mpfr_exp_t e = mpfr_get_z_2exp(m.get_mpz_t(), x);
    mpq_class q(m);
    if (e >= 0)
        mpq_mul_2exp(q.get_mpq_t(), q.get_mpq_t(), mp_bitcnt_t(e));
    else
        mpq_div_2exp(q.get_mpq_t(), q.get_mpq_t(), mp_bitcnt_t(-e));
    q.canonicalize();
    return q;
}

} // namespace

Digits roundRational(const mpq_class& q, int n) {
    Digits d;
    if (sgn(q) == 0) {
        d.digits = QString(n, u'0');
        return d;
    }
    d.negative = sgn(q) < 0;
    const mpq_class a = abs(q);
    long e = decimalExponent(a);
    // Scaling puts the value in [10^(n-1), 10^n), so its integer part has exactly n digits. 0.125
    // to 2 digits has e = -1 and becomes 12.5; the tie leaves the even 12.
    const mpq_class scaled = a * power10q(n - 1 - e);
    mpz_class m;
    mpz_fdiv_q(m.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    const int half = cmp(mpq_class(2 * (scaled - mpq_class(m))), 1);
    if (half > 0 || (half == 0 && mpz_odd_p(m.get_mpz_t())))
        ++m;
    // Rounding up can add a digit: 9.96 to 2 digits is 99.6, then 100, which is stored as 10 with
    // the exponent raised to 1.
    if (m == power10(n)) {
        m = power10(n - 1);
        ++e;
    }
    d.digits = QString::fromStdString(m.get_str());
    d.exponent = e;
    return d;
}

std::optional<Digits> roundReal(const Real& x, int n) {
    if (x.isRational())
        return roundRational(x.rational(), n);
    // Enough bits for n digits and some to spare, doubled until both ends agree.
    for (mpfr_prec_t p = mpfr_prec_t(n * 3.33) + 64; p <= kMaxPrecision; p *= 2) {
        Bound b(p);
        // A failure may only mean that the precision was too low, so the next one is tried.
        if (!x.bounds(b.lo, b.hi) || !mpfr_number_p(b.lo) || !mpfr_number_p(b.hi))
            continue;
        if (mpfr_sgn(b.lo) != mpfr_sgn(b.hi))
            continue;
        // Rounding keeps order, so when both ends give the same digits, the value between them
        // does too. A value exactly on a rounding boundary can keep the ends apart up to the last
        // precision.
        const Digits lo = roundRational(toRational(b.lo), n);
        if (lo == roundRational(toRational(b.hi), n))
            return lo;
    }
    return std::nullopt;
}

QString digitsText(const Digits& d) {
    if (d.digits.count(u'0') == d.digits.size())
        return QStringLiteral("0"); // zero has no significant digits to show
    QString s = d.negative ? QStringLiteral("-") : QString();
    const qsizetype n = d.digits.size();
    if (d.exponent >= -5 && d.exponent < 21) {
        if (d.exponent < 0) {
            // Digits 125 with exponent -3 give 0.00125.
            s += QStringLiteral("0.") + QString(-d.exponent - 1, u'0') + d.digits;
        } else if (d.exponent + 1 >= n) {
            // Digits 12 with exponent 3 are filled up to 1200.
            s += d.digits + QString(d.exponent + 1 - n, u'0');
        } else {
            s += d.digits.left(d.exponent + 1) + u'.' + d.digits.mid(d.exponent + 1);
        }
        return s;
    }
    s += d.digits.left(1);
    if (n > 1)
        s += u'.' + d.digits.mid(1);
    s += QStringLiteral("E%1%2")
             .arg(QChar(d.exponent < 0 ? u'-' : u'+'))
             .arg(std::labs(d.exponent), 2, 10, QLatin1Char('0'));
    return s;
}

std::optional<QString> expansion(const mpq_class& q, int maxDigits) {
    const mpq_class a = abs(q);
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), a.get_num_mpz_t(), a.get_den_mpz_t());
    QString s =
        (sgn(q) < 0 ? QStringLiteral("-") : QString()) + QString::fromStdString(whole.get_str());
    const mpq_class fraction = a - mpq_class(whole);
    if (sgn(fraction) == 0)
        return s;
    mpz_class m = fraction.get_den();
    const unsigned long before = std::max(strip(m, 2), strip(m, 5)); // digits before the repeat
    if (before > unsigned(maxDigits))
        return std::nullopt;
    unsigned long period = 0;
    if (m != 1) {
        // The period is the order of 10 modulo m.
        mpz_class r = 10 % m;
        period = 1;
        // m shares no factor with 10, so the remainders must come back to 1. For m = 7 they run 3,
        // 2, 6, 4, 5, 1, a period of 6. The limit inside the loop keeps a huge m from running on.
        while (r != 1) {
            if (++period > unsigned(maxDigits))
                return std::nullopt;
            r = (r * 10) % m;
        }
    }
    const unsigned long count = before + period;
    const mpq_class shifted = fraction * mpq_class(power10(count));
    mpz_class digits;
    mpz_fdiv_q(digits.get_mpz_t(), shifted.get_num_mpz_t(), shifted.get_den_mpz_t());
    QString text = QString::fromStdString(digits.get_str());
    // The integer has lost its leading zeros, which the split below counts on. 1/12 has before = 2
    // and period = 1; 1000/12 gives 83, padded to 083 and written 0.08(3).
    text = QString(qsizetype(count) - text.size(), u'0') + text;
    s += u'.' + text.left(before);
    if (period > 0)
        s += u'(' + text.mid(before) + u')';
    return s;
}

std::optional<int> significantDigits(const mpq_class& q) {
    if (sgn(q) == 0)
        return 1;
    mpz_class m = q.get_den();
    const unsigned long twos = strip(m, 2), fives = strip(m, 5);
    if (m != 1)
        return std::nullopt;
    // This power of ten makes the division exact. 1/40 has three twos and one five, so 1000/40 =
    // 25, which is two digits.
    mpz_class n = abs(q.get_num()) * power10(std::max(twos, fives)) / q.get_den();
    while (mpz_divisible_ui_p(n.get_mpz_t(), 10))
        mpz_divexact_ui(n.get_mpz_t(), n.get_mpz_t(), 10);
    return int(n.get_str().size());
}

} // namespace qx::exact
