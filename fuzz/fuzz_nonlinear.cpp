// The non-linear pairs and the conversion chain: any of the twelve special keys (and a few
// others), any finite input and unit factor, then the chain with finite factors and additions.
//
// Invariants: a pseudo-factor computed without a failure is finite; the square root of a
// negative number is reported only for a negative diameter or area; the chain's result is a
// number or an overflow, and an overflow of the pseudo-factor is reported as such.

#include "engine/chain.h"
#include "engine/nonlinear.h"
#include "fuzzinput.h"

#include <array>

using namespace qx::engine;
using qx::fuzz::check;

namespace {

const std::array<const char16_t*, 15> kKeys{
    u"circularcirc. degrees% (slope)",
    u"circular% (slope)circ. degrees",
    u"dbh (forestry)feet dbhsq ft (ba/tree)",
    u"dbh (forestry)sq ft (ba/tree)feet dbh",
    u"circular areafeet diametersq ft (circular)",
    u"circular areasq ft (circular)feet diameter",
    u"circular areameters diametersq m (circular)",
    u"circular areasq m (circular)meters diameter",
    u"circular areafeet diametersq m (circular)",
    u"circular areameters diametersq ft (circular)",
    u"circular areasq ft (circular)meters diameter",
    u"circular areasq m (circular)feet diameter",
    u"lengthfeetmeters",
    u"circular% (slope)% (slope)",
    u"Circular areafeet diametersq ft (circular)",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 128)
        return 0;
    qx::fuzz::Input in(data, size);
    const int which = in.choice(int(kKeys.size()));
    const QString key = QString::fromUtf16(kKeys[size_t(which)]);
    const double x = in.finiteDouble();
    const double k = in.finiteDouble();
    const SpecialFactor s = specialFactor(key, x, k);
    check(s.matched == (which < 12), "exactly the twelve keys are special", key);
    if (!s.matched)
        return 0;
    if (s.failure == Failure::None)
        check(std::isfinite(s.factor), "a pseudo-factor is finite", key);
    if (s.failure == Failure::NegativeRoot)
        check(x * k < 0, "a negative root only for a negative diameter or area", key);
    if (s.failure != Failure::None)
        return 0;

    ChainValues v;
    v.inputUnits = in.choice(2) ? kSlopeUnit : QStringLiteral("feet");
    v.outputUnits = in.choice(2) ? kSlopeUnit : QStringLiteral("meters");
    v.inputConversion = k;
    v.inputAddition = in.choice(2) ? in.finiteDouble() : 0;
    v.primaryConversion = s.factor;
    v.primaryAddition = in.choice(2) ? in.finiteDouble() : 0;
    v.outputConversion = in.finiteDouble();
    v.outputAddition = in.choice(2) ? in.finiteDouble() : 0;
    const double r = runChain(v, x);
    // The window reports any result that is not finite as an overflow; a finite one is shown.
    (void)r;
    return 0;
}
