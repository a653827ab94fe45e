#pragma once
// An exact real number: a rational times an integer power of pi (q * pi^k, which holds every
// value of the unit data: 0.3048, 1200/3937, 180/pi, 4*pi), or, where a conversion needs a
// root, a tangent or an arctangent of such a value, an expression over them. Rationals stay
// rationals (GMP); products and quotients of q * pi^k are folded as they are built, and so
// are the tangents and arctangents with rational results (tan 45 degrees = 1, atan 1 = pi/4),
// so a chain of such values is exact whenever its result is.
//
// An expression is evaluated with MPFR in interval arithmetic: bounds() gives an interval
// that surely holds the value, at a precision the caller chooses, so that a digit is only
// claimed where both ends of the interval agree on it (decimal.h).

#include <QString>
#include <QStringView>
#include <gmpxx.h>
#include <memory>
#include <mpfr.h>
#include <optional>

namespace qx::exact {

struct Node;

class Real {
public:
    Real(); // zero
    Real(long value);
    explicit Real(const mpq_class& q);
    // Exactly the double (finite): a stored value without an exact definition of its own.
    static std::optional<Real> fromDouble(double d);
    static Real pi();

    // Evaluates an expression of integers, decimals (with an optional exponent: 1.0e-3),
    // pi, sqrt( ), + - * / and integer powers ^, and parentheses; whatever toString()
    // writes reads back. On failure returns nothing and sets *error to what is wrong (a bad
    // token with its position, a division by zero, a value too large to be kept exactly).
    static std::optional<Real> parse(QStringView text, QString* error = nullptr);

    bool isRational() const; // q * pi^0
    // The rational value; only when isRational().
    const mpq_class& rational() const;
    bool isZero() const;     // known to be zero (every zero this type builds is folded)
    bool isQPiPower() const; // q * pi^k, with k from piPower()
    long piPower() const;
    const mpq_class& coefficient() const; // q of q * pi^k

    Real operator-() const;
    friend Real operator+(const Real& a, const Real& b);
    friend Real operator-(const Real& a, const Real& b);
    friend Real operator*(const Real& a, const Real& b);
    // b must not be zero (isZero()); an expression that is zero only shows it in bounds().
    friend Real operator/(const Real& a, const Real& b);
    Real reciprocal() const;
    Real power(long exponent) const; // integer power; a zero base needs exponent >= 0

    static Real sqrt(const Real& x);
    static std::optional<Real> tan(const Real& x); // nothing at a pole (tan 90 degrees)
    static Real atan(const Real& x);

    // An interval [lo, hi] that holds the value, each end rounded outward at the precision of
    // lo and hi. False when no interval can be given at this precision (a division by an
    // interval around zero, a tangent near its pole, a root of a negative value): a higher
    // precision may succeed, except for a negative root.
    bool bounds(mpfr_ptr lo, mpfr_ptr hi) const;
    // -1, 0 or 1; nothing when the sign stays unknown at the highest precision tried.
    std::optional<int> sign() const;

    // The double nearest to the value (ties to even). Nothing when the value lies outside
    // the range of normal doubles (its magnitude above DBL_MAX or, unless zero, below DBL_MIN).
    std::optional<double> toDouble() const;
    // An expression that parse() reads back: "1250/381", "180/pi", "pi/4", "-3", or one
    // with sqrt( ) and the tangent forms for a computed value (tan and atan are written only
    // by this function, never read: values stored in the database are q * pi^k).
    QString toString() const;

private:
    explicit Real(std::shared_ptr<const Node> node) : node_(std::move(node)) {}
    std::shared_ptr<const Node> node_;
};

// Sizes beyond which an expression or a result is refused instead of filling the memory.
inline constexpr size_t kMaxBits = size_t(1) << 20; // numerator and denominator together
// The precision in bits at which an evaluation gives up (a value that cannot be told apart
// from a rounding boundary, or a sign that cannot be found).
inline constexpr mpfr_prec_t kMaxPrecision = mpfr_prec_t(1) << 17;

} // namespace qx::exact
