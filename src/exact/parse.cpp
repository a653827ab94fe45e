#include "exact/real.h"

// The expressions of exact values: the unit sources' factors and the values stored beside
// the database's doubles.
namespace qx::exact {

namespace {

// Powers and exponents are bounded so that a typing slip ("10^10^10") fails at once
// instead of filling the memory.
constexpr long kMaxExponent = 100000;      // of a power
constexpr long kMaxDecimalExponent = 1000; // of a decimal: 1e-1000
// Nesting (parentheses, signs, powers) is bounded so that a damaged file fails with a message
// instead of overflowing the stack.
constexpr int kMaxDepth = 200;

// Recursive descent over the expression:
//   sum     := product (('+' | '-') product)*
//   product := unary (('*' | '/') unary)*
//   unary   := ('+' | '-') unary | power
//   power   := atom ('^' unary)?          (right-associative: 2^3^2 = 2^9)
//   atom    := number | 'pi' | 'sqrt' '(' sum ')' | '(' sum ')'
//   number  := digits ('.' digits)? (('e' | 'E') ('+' | '-')? digits)?
// so -2^2 is -(2^2) and 2^-3 is 1/8, as in ordinary mathematical notation.
class Parser {
public:
    explicit Parser(QStringView text) : text_(text) {}

    std::optional<Real> parseAll() {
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
    std::optional<Real> fail(const QString& what) {
        if (error_.isEmpty())
            error_ = QStringLiteral("%1 at position %2").arg(what).arg(pos_ + 1);
        return std::nullopt;
    }

    // Every result is bounded, not only a power: a product of powers each within bounds
    // ("9^99999*9^99999*...") would otherwise grow with every factor.
    static size_t bitsOf(const Real& v) {
        if (!v.isQPiPower())
            return 0; // a root: its parts were bounded as they were read
        const mpq_class& q = v.coefficient();
        return mpz_sizeinbase(q.get_num_mpz_t(), 2) + mpz_sizeinbase(q.get_den_mpz_t(), 2);
    }
    std::optional<Real> bounded(std::optional<Real> v) {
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

    std::optional<Real> sum() {
        auto left = product();
        while (left) {
            if (take(u'+')) {
                auto right = product();
                if (!right)
                    return std::nullopt;
                *left = *left + *right;
                left = bounded(std::move(left));
            } else if (take(u'-')) {
                auto right = product();
                if (!right)
                    return std::nullopt;
                *left = *left - *right;
                left = bounded(std::move(left));
            } else {
                break;
            }
        }
        return left;
    }

    std::optional<Real> product() {
        auto left = unary();
        while (left) {
            if (take(u'*')) {
                auto right = unary();
                if (!right)
                    return std::nullopt;
                *left = *left * *right;
                left = bounded(std::move(left));
            } else if (take(u'/')) {
                const qsizetype at = pos_;
                auto right = unary();
                if (!right)
                    return std::nullopt;
                if (right->isZero()) {
                    pos_ = at - 1;
                    return fail(QStringLiteral("division by zero"));
                }
                *left = *left / *right;
                left = bounded(std::move(left));
            } else {
                break;
            }
        }
        return left;
    }

    // Every nesting passes through unary(): a sign, the exponent of a power, and a sum in
    // parentheses (through product()).
    std::optional<Real> unary() {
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

    std::optional<Real> power() {
        auto base = atom();
        if (!base || !take(u'^'))
            return base;
        const qsizetype at = pos_;
        auto exponent = unary();
        if (!exponent)
            return std::nullopt;
        if (!exponent->isRational() || exponent->rational().get_den() != 1) {
            pos_ = at;
            return fail(
                QStringLiteral("the exponent %1 is not a whole number").arg(exponent->toString()));
        }
        const mpz_class& n = exponent->rational().get_num();
        if (abs(n) > kMaxExponent) {
            pos_ = at;
            return fail(QStringLiteral("the exponent %1 is too large")
                            .arg(QString::fromStdString(n.get_str())));
        }
        const long e = n.get_si();
        if (e < 0 && base->isZero()) {
            pos_ = at;
            return fail(QStringLiteral("division by zero (zero to a negative power)"));
        }
        if (bitsOf(*base) * size_t(std::labs(e)) > kMaxBits ||
            (!base->isQPiPower() && std::labs(e) > 64)) {
            pos_ = at;
            return fail(QStringLiteral("the power is too large"));
        }
        return base->power(e);
    }

    std::optional<Real> atom() {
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
        if (takeWord(u"pi") || take(u'\u03c0'))
            return Real::pi();
        if (takeWord(u"sqrt")) {
            if (!take(u'('))
                return fail(QStringLiteral("'(' expected after sqrt"));
            auto v = sum();
            if (!v)
                return std::nullopt;
            if (!take(u')'))
                return fail(QStringLiteral("')' expected"));
            const std::optional<int> sign = v->sign();
            if (!sign || *sign < 0)
                return fail(QStringLiteral("the root of a negative value"));
            return Real::sqrt(*v);
        }
        if (!isDigit(text_[pos_]))
            return fail(QStringLiteral("a number or '(' expected, found '%1'").arg(text_[pos_]));
        return number();
    }

    // A word of letters, not followed by another letter or digit ("pi", not "pie").
    bool takeWord(QStringView word) {
        skipBlanks();
        if (!text_.mid(pos_).startsWith(word))
            return false;
        const qsizetype end = pos_ + word.size();
        if (end < text_.size() && (text_[end].isLetterOrNumber() || text_[end] == u'_'))
            return false;
        pos_ = end;
        return true;
    }

    static bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    QString digits() {
        QString s;
        while (pos_ < text_.size() && isDigit(text_[pos_]))
            s += text_[pos_++];
        return s;
    }

    std::optional<Real> number() {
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
        return Real(v);
    }

    QStringView text_;
    qsizetype pos_ = 0;
    int depth_ = 0;
    QString error_;
};

} // namespace

std::optional<Real> Real::parse(QStringView text, QString* error) {
    Parser parser(text);
    auto v = parser.parseAll();
    if (!v && error)
        *error = parser.error();
    return v;
}

} // namespace qx::exact
