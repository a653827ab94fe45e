// The Fraction style of the converter's output box: the result's nearest whole number and
// fraction, by the same exact rounding as the parts of a quantity.

#include "engine/numbertext.h"
#include "engine/quantitysplit.h"
#include "engine/resultformat.h"

#include <algorithm>
#include <cmath>

namespace qx::engine {

namespace {

// A result in one unit needs no look-up: there are no parts to relate.
class NoUnits : public QuantityUnits {
public:
    UnitFound find(const QString&, const QString&) const override { return {}; }
    std::optional<PrimaryConversion> primaryBetween(const Unit&, const Unit&) const override {
        return std::nullopt;
    }
};

} // namespace

void formatFraction(OutputState& s) {
    const NoUnits none;
    const SplitQuantity split =
        splitQuantity(s.result, {Unit{}}, none, {-1, std::clamp(s.denominator, 2, 1000)});
    if (!split.ok()) {
        // Beyond 15 digits a fraction means nothing: the general form instead.
        s.text = generalForm(s.result);
        s.residual = 0;
        return;
    }
    s.text = split.negative ? u'-' + split.last : split.last;
    s.residual = split.exact ? 0 : split.shown - s.result;
}

} // namespace qx::engine
