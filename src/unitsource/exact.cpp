#include "unitsource/exact.h"

#include <cfloat>
#include <cmath>
#include <mpfr.h>

namespace qx::units {

namespace {

// Powers and exponents are bounded so that a typing slip ("10^10^10") fails at once
// instead of filling the memory.
constexpr long kMaxExponent = 100000;      // of a power
constexpr long kMaxDecimalExponent = 1000; // of a decimal: 1e-1000
constexpr size_t kMaxBits = size_t(1) << 20;
// Nesting (parentheses, signs, powers) is bounded so that a damaged file fails with a message
// instead of overflowing the stack.
constexpr int kMaxDepth = 200;

// Recursive descent over the expression:
//   sum     := product (('+' | '-') product)*
//   product := unary (('*' | '/') unary)*
//   unary   := ('+' | '-') unary | power
//   power   := atom ('^' unary)?          (right-associative: 2^3^2 = 2^9)
//   atom    := number | '(' sum ')'
//   number  := digits ('.' digits)? (('e' | 'E') ('+' | '-')? digits)?
// so -2^2 is -(2^2) and 2^-3 is 1/8, as in ordinary mathematical notation.
class Parser {
public:
    explicit Parser(QStringView text) : text_(text) {}

    std::optional<mpq_class> parseAll() {
        auto v = sum();
        if (!v)
            return std::nullopt;
        skipBlanks();
        if (pos_ < text_.size())
            return fail(QStringLiteral("unexpected '%1'").arg(text_[pos_]));
        return v;
    }

    QString error() const { return error_; }

private:
    std::optional<mpq_class> fail(const QString& what) {
        if (error_.isEmpty())
            error_ = QStringLiteral("%1 at position %2").arg(what).arg(pos_ + 1);
        return std::nullopt;
    }

    // Every result is bounded, not only a power: a product of powers each within bounds
    // ("9^99999*9^99999*...") would otherwise grow with every factor.
    static size_t bitsOf(const mpq_class& v) {
        return mpz_sizeinbase(v.get_num_mpz_t(), 2) + mpz_sizeinbase(v.get_den_mpz_t(), 2);
    }
    std::optional<mpq_class> bounded(std::optional<mpq_class> v) {
        if (v && bitsOf(*v) > kMaxBits)
            return fail(QStringLiteral("the value is too large to be computed exactly"));
        return v;
    }

    void skipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == u' ' || text_[pos_] == u'\t'))
            ++pos_;
    }

    bool take(char16_t c) {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    std::optional<mpq_class> sum() {
        auto left = product();
        while (left) {
            if (take(u'+')) {
                auto right = product();
                if (!right)
                    return std::nullopt;
                *left += *right;
                left = bounded(std::move(left));
            } else if (take(u'-')) {
                auto right = product();
                if (!right)
                    return std::nullopt;
                *left -= *right;
                left = bounded(std::move(left));
            } else {
                break;
            }
        }
        return left;
    }

    std::optional<mpq_class> product() {
        auto left = unary();
        while (left) {
            if (take(u'*')) {
                auto right = unary();
                if (!right)
                    return std::nullopt;
                *left *= *right;
                left = bounded(std::move(left));
            } else if (take(u'/')) {
                const qsizetype at = pos_;
                auto right = unary();
                if (!right)
                    return std::nullopt;
                if (sgn(*right) == 0) {
                    pos_ = at - 1;
                    return fail(QStringLiteral("division by zero"));
                }
                *left /= *right;
                left = bounded(std::move(left));
            } else {
                break;
            }
        }
        return left;
    }

    // Every nesting passes through unary(): a sign, the exponent of a power, and a sum in
    // parentheses (through product()).
    std::optional<mpq_class> unary() {
        struct Level {
            int& depth;
            explicit Level(int& d) : depth(d) { ++depth; }
            ~Level() { --depth; }
        } level(depth_);
        if (depth_ > kMaxDepth)
            return fail(QStringLiteral("nested more than %1 levels deep").arg(kMaxDepth));
        if (take(u'-')) {
            auto v = unary();
            if (v)
                *v = -*v;
            return v;
        }
        if (take(u'+'))
            return unary();
        return power();
    }

    std::optional<mpq_class> power() {
        auto base = atom();
        if (!base || !take(u'^'))
            return base;
        const qsizetype at = pos_;
        auto exponent = unary();
        if (!exponent)
            return std::nullopt;
        if (exponent->get_den() != 1) {
            pos_ = at;
            return fail(QStringLiteral("the exponent %1 is not a whole number")
                            .arg(QString::fromStdString(exponent->get_str())));
        }
        const mpz_class& n = exponent->get_num();
        if (abs(n) > kMaxExponent) {
            pos_ = at;
            return fail(QStringLiteral("the exponent %1 is too large")
                            .arg(QString::fromStdString(n.get_str())));
        }
        const long e = n.get_si();
        if (e < 0 && sgn(*base) == 0) {
            pos_ = at;
            return fail(QStringLiteral("division by zero (zero to a negative power)"));
        }
        if (bitsOf(*base) * size_t(std::labs(e)) > kMaxBits) {
            pos_ = at;
            return fail(QStringLiteral("the power is too large"));
        }
        mpz_class num, den;
        mpz_pow_ui(num.get_mpz_t(), base->get_num_mpz_t(), std::labs(e));
        mpz_pow_ui(den.get_mpz_t(), base->get_den_mpz_t(), std::labs(e));
        mpq_class result = e >= 0 ? mpq_class(num, den) : mpq_class(den, num);
        result.canonicalize();
        return result;
    }

    std::optional<mpq_class> atom() {
        skipBlanks();
        if (pos_ >= text_.size())
            return fail(QStringLiteral("a number or '(' expected, found the end"));
        if (take(u'(')) {
            auto v = sum();
            if (!v)
                return std::nullopt;
            if (!take(u')'))
                return fail(QStringLiteral("')' expected"));
            return v;
        }
        if (!isDigit(text_[pos_]))
            return fail(QStringLiteral("a number or '(' expected, found '%1'").arg(text_[pos_]));
        return number();
    }

    static bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    QString digits() {
        QString s;
        while (pos_ < text_.size() && isDigit(text_[pos_]))
            s += text_[pos_++];
        return s;
    }

    std::optional<mpq_class> number() {
        QString whole = digits();
        QString fraction;
        if (pos_ < text_.size() && text_[pos_] == u'.') {
            ++pos_;
            fraction = digits();
            if (fraction.isEmpty())
                return fail(QStringLiteral("a digit expected after the decimal point"));
        }
        long exponent = 0;
        if (pos_ < text_.size() && (text_[pos_] == u'e' || text_[pos_] == u'E')) {
            ++pos_;
            bool negative = false;
            if (pos_ < text_.size() && (text_[pos_] == u'+' || text_[pos_] == u'-'))
                negative = text_[pos_++] == u'-';
            QString e = digits();
            if (e.isEmpty())
                return fail(QStringLiteral("digits expected in the exponent"));
            if (e.size() > 5 || e.toLong() > kMaxDecimalExponent)
                return fail(QStringLiteral("the exponent %1 is too large").arg(e));
            exponent = negative ? -e.toLong() : e.toLong();
        }
        if (pos_ < text_.size() && (text_[pos_].isLetter() || text_[pos_] == u'.'))
            return fail(QStringLiteral("unexpected '%1' in a number").arg(text_[pos_]));
        // A decimal digit is worth log2(10) < 10/3 bits.
        if (size_t(whole.size() + fraction.size()) * 10 / 3 > kMaxBits)
            return fail(QStringLiteral("the number has too many digits"));
        mpz_class mantissa((whole + fraction).toStdString(), 10);
        exponent -= long(fraction.size());
        mpz_class scale;
        mpz_ui_pow_ui(scale.get_mpz_t(), 10, std::labs(exponent));
        mpq_class v = exponent >= 0 ? mpq_class(mantissa * scale) : mpq_class(mantissa, scale);
        v.canonicalize();
        return v;
    }

    QStringView text_;
    qsizetype pos_ = 0;
    int depth_ = 0;
    QString error_;
};

} // namespace

std::optional<Exact> Exact::parse(QStringView text, QString* error) {
    Parser parser(text);
    auto v = parser.parseAll();
    if (!v) {
        if (error)
            *error = parser.error();
        return std::nullopt;
    }
    return Exact(std::move(*v));
}

Exact Exact::operator-() const {
    return Exact(mpq_class(-q_));
}
Exact Exact::reciprocal() const {
    return Exact(mpq_class(1 / q_));
}
Exact operator+(const Exact& a, const Exact& b) {
    return Exact(mpq_class(a.q_ + b.q_));
}
Exact operator-(const Exact& a, const Exact& b) {
    return Exact(mpq_class(a.q_ - b.q_));
}
Exact operator*(const Exact& a, const Exact& b) {
    return Exact(mpq_class(a.q_ * b.q_));
}
Exact operator/(const Exact& a, const Exact& b) {
    return Exact(mpq_class(a.q_ / b.q_));
}

std::optional<double> Exact::toDouble() const {
    if (isZero())
        return 0.0;
    // Rounded once from the exact value to 53 bits; MPFR's exponent range is far wider than
    // a double's, so a value in the range of normal doubles converts without a second rounding.
    mpfr_t x;
    mpfr_init2(x, DBL_MANT_DIG);
    mpfr_set_q(x, q_.get_mpq_t(), MPFR_RNDN);
    const double d = mpfr_get_d(x, MPFR_RNDN);
    mpfr_clear(x);
    if (!std::isfinite(d) || std::fabs(d) < DBL_MIN)
        return std::nullopt;
    return d;
}

QString Exact::toString() const {
    return QString::fromStdString(q_.get_str());
}

} // namespace qx::units
