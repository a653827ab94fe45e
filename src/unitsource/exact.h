#pragma once
// Exact rational values for the unit sources. Factors are written as decimals and ratios
// ("0.3048", "1200/3937", "(0.45359237*9.80665)/0.3048^2") and evaluated without any
// rounding; only the value finally stored is rounded, once, to the nearest double. So the
// reverse of 0.3048 is the double nearest to 1250/381, not 1/0.3048 computed in doubles.

#include <QString>
#include <QStringView>
#include <gmpxx.h>
#include <optional>

namespace qx::units {

class Exact {
public:
    Exact() = default; // zero
    Exact(long value) : q_(value) {}

    // Evaluates an expression of integers, decimals (with an optional exponent: 1.0e-3),
    // + - * / and integer powers ^, and parentheses. On failure returns nothing and sets
    // *error to what is wrong (a bad token with its position, or a division by zero).
    static std::optional<Exact> parse(QStringView text, QString* error);

    bool isZero() const { return sgn(q_) == 0; }
    bool isInteger() const { return q_.get_den() == 1; }
    Exact operator-() const;
    Exact reciprocal() const; // of a non-zero value
    friend Exact operator+(const Exact& a, const Exact& b);
    friend Exact operator-(const Exact& a, const Exact& b);
    friend Exact operator*(const Exact& a, const Exact& b);
    friend Exact operator/(const Exact& a, const Exact& b); // b non-zero
    friend bool operator==(const Exact& a, const Exact& b) { return a.q_ == b.q_; }

    // The double nearest to the value (ties to even). Nothing when the value lies outside
    // the range of normal doubles (its magnitude above DBL_MAX or, unless zero, below DBL_MIN).
    std::optional<double> toDouble() const;
    // "num/den" in lowest terms, or "num" for an integer.
    QString toString() const;

private:
    explicit Exact(mpq_class q) : q_(std::move(q)) { q_.canonicalize(); }
    mpq_class q_;
};

} // namespace qx::units
