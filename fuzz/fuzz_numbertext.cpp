// Number text: the value of any text, the general and signed forms written back, and the
// fractions of the input box. The input is the text itself (UTF-8).
//
// Invariants: a value is never NaN, and infinite only when the overflow flag says so; the
// general and signed forms of a finite value read back to 15 digits and never overflow; a
// resolved fraction is finite and its text reads back as its value.

#include "engine/numbertext.h"
#include "fuzzinput.h"

using namespace qx::engine;
using qx::fuzz::check;
using qx::fuzz::near;

namespace {

void readsBack(const QString& text, double value, const char* what) {
    bool overflow = false;
    const double back = numericValue(text, &overflow);
    check(!overflow, what, text);
    check(near(back, value, 1e-14), what, text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    bool overflow = false;
    const double v = numericValue(text, &overflow);
    check(!std::isnan(v), "numericValue is never NaN", text);
    check(std::isinf(v) == overflow, "numericValue is infinite exactly on overflow", text);

    if (std::isfinite(v)) {
        const QString general = generalForm(v);
        check(!general.isEmpty() && !qx::fuzz::showsNonNumber(general),
              "the general form is a number", general);
        check(general.size() <= 22, "the general form has at most 15 digits", general);
        readsBack(general, v, "the general form reads back");
        readsBack(signedForm(v), v, "the signed form reads back");
    }

    const FractionValue f = resolveFraction(text);
    check(f.isFraction == text.contains(u'/'), "a fraction is a text with a slash", text);
    if (f.isFraction && f.failure == Failure::None) {
        check(std::isfinite(f.value), "a resolved fraction is finite", text);
        readsBack(f.text, f.value, "a resolved fraction's text reads back");
    }
    if (f.failure == Failure::DivisionByZero)
        check(numericValue(text.mid(text.indexOf(u'/') + 1)) == 0,
              "division by zero only for a zero denominator", text);
    return 0;
}
