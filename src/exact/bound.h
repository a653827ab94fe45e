#pragma once
// Two MPFR numbers of one precision that hold an interval, freed with their scope.

#include <mpfr.h>

namespace qx::exact {

struct Bound {
    explicit Bound(mpfr_prec_t precision) {
        mpfr_init2(lo, precision);
        mpfr_init2(hi, precision);
    }
    ~Bound() {
        mpfr_clear(lo);
        mpfr_clear(hi);
    }
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;
    mpfr_t lo, hi;
};

} // namespace qx::exact
