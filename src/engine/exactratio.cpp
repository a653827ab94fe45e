#include "engine/exactratio.h"

#include <cfloat>
#include <cmath>
#include <mpfr.h>

namespace qx::engine::exact {

namespace {

// The simplest fraction in the closed interval [lo, hi], 0 < lo <= hi: the one with the
// smallest denominator (the Stern-Brocot search, by continued fractions).
mpq_class simplestBetween(const mpq_class& lo, const mpq_class& hi) {
    const mpz_class whole = floorOf(lo);
    if (whole == lo)
        return mpq_class(whole);
    if (whole + 1 <= hi)
        return mpq_class(whole + 1);
    // lo and hi share their whole part: the fraction is whole + 1 / (the simplest fraction
    // between the reciprocals of their fractional parts).
    const mpq_class inner = simplestBetween(1 / (hi - whole), 1 / (lo - whole));
    mpq_class r = whole + 1 / inner;
    r.canonicalize();
    return r;
}

} // namespace

mpq_class of(double value) {
    mpq_class q(value);
    q.canonicalize();
    return q;
}

mpq_class simplest(double value) {
    if (value == 0 || !std::isfinite(value))
        return mpq_class(0);
    if (value < 0)
        return -simplest(-value);
    const mpq_class v = of(value);
    const mpq_class below = of(std::nextafter(value, 0.0));
    const double up = std::nextafter(value, HUGE_VAL);
    const mpq_class above = std::isfinite(up) ? of(up) : v + (v - below);
    return simplestBetween((below + v) / 2, (v + above) / 2);
}

std::optional<double> nearest(const mpq_class& q) {
    mpfr_t x;
    mpfr_init2(x, 53);
    mpfr_set_q(x, q.get_mpq_t(), MPFR_RNDN);
    const double d = mpfr_get_d(x, MPFR_RNDN);
    mpfr_clear(x);
    if (!std::isfinite(d))
        return std::nullopt;
    return d;
}

mpz_class floorOf(const mpq_class& q) {
    mpz_class r;
    mpz_fdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return r;
}

mpq_class roundTo(const mpq_class& q, const mpq_class& step) {
    const mpq_class n = q / step;
    const mpz_class k =
        sgn(n) < 0 ? mpz_class(-floorOf(-n + mpq_class(1, 2))) : floorOf(n + mpq_class(1, 2));
    mpq_class r = mpq_class(k) * step;
    r.canonicalize();
    return r;
}

} // namespace qx::engine::exact
