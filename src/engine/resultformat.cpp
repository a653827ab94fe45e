#include "engine/resultformat.h"

#include "engine/numbertext.h"
#include "engine/pictures.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>

namespace qx::engine {

namespace {

constexpr double kDecimalLimit = 10000000;      // automatic style: decimal up to 1E7
constexpr double kDecimalSmallest = 0.00000001; // and from 1E-8

bool inDecimalRange(double v) {
    return v >= -kDecimalLimit && v <= kDecimalLimit &&
           (v <= -kDecimalSmallest || v >= kDecimalSmallest);
}

// Selecting an option button from the program counts as a click when it was not selected.
Failure selectOption(OutputState& s, OutputStyle style, const QString& cls, const QLocale& loc) {
    const bool scientific = style == OutputStyle::Scientific;
    if (s.scientificSelected == scientific)
        return Failure::None;
    return chooseStyle(s, style, cls, loc);
}

} // namespace

int calcDecimals(const QString& inputText, const QLocale& locale) {
    const qsizetype point = inputText.indexOf(decimalSeparator(locale));
    if (inputText == QLatin1String("1") || inputText.isEmpty() || point < 0)
        return 3;
    return int(inputText.size() - point);
}

DecimalControls checkDecimals(OutputState& s, bool converting) {
    DecimalControls c;
    if (s.decimals > 14) {
        s.decimals = 15;
        if (!converting)
            c.focus = DecimalControls::Focus::Minus;
    } else if (s.decimals < 2) {
        s.decimals = 1;
        if (!converting)
            c.focus = DecimalControls::Focus::Plus;
    }
    c.plusEnabled = s.decimals < 15;
    c.minusEnabled = s.decimals > 1;
    return c;
}

void formatDecimal(OutputState& s, const QLocale& loc) {
    if (const auto text = formatDecimalLevel(s.result, s.decimals, loc))
        s.text = *text;
}

void formatScientific(OutputState& s, const QLocale& loc) {
    if (const auto text = formatScientificLevel(s.result, s.decimals, loc))
        s.text = completeExponent(*text);
}

Failure formatOutput(OutputState& s, const QString& cls, const QLocale& loc) {
    if (cls.compare(QLatin1String("temperature"), Qt::CaseInsensitive) == 0) {
        bool overflow = false;
        const double cut = truncateToNineDecimals(s.result, &overflow);
        if (overflow)
            return Failure::Overflow;
        s.result = cut;
    }
    switch (s.style) {
    case OutputStyle::Scientific:
        formatScientific(s, loc);
        break;
    case OutputStyle::Decimal:
        formatDecimal(s, loc);
        break;
    case OutputStyle::Fraction:
        formatFraction(s);
        return Failure::None;
    case OutputStyle::Undefined:
        if (inDecimalRange(s.result)) {
            formatDecimal(s, loc);
            if (const Failure f = selectOption(s, OutputStyle::Decimal, cls, loc);
                f != Failure::None)
                return f;
        } else {
            formatScientific(s, loc);
            if (const Failure f = selectOption(s, OutputStyle::Scientific, cls, loc);
                f != Failure::None)
                return f;
        }
        break;
    }
    if (s.result == 0) {
        s.decimals = 4;
        s.keepDecimals = true;
        if (const Failure f = selectOption(s, OutputStyle::Decimal, cls, loc); f != Failure::None)
            return f;
        formatDecimal(s, loc);
    }
    while (showsZero(s.text, loc) && !s.keepDecimals && s.decimals < 15) {
        ++s.decimals;
        formatDecimal(s, loc);
    }
    return Failure::None;
}

Failure chooseStyle(OutputState& s, OutputStyle style, const QString& cls, const QLocale& loc) {
    s.style = style;
    s.scientificSelected = style == OutputStyle::Scientific;
    if (s.text.isEmpty())
        return Failure::None;
    return formatOutput(s, cls, loc);
}

DecimalChange changeDecimals(OutputState& s, int delta, const QString& cls, const QLocale& loc) {
    DecimalChange change;
    if (s.style == OutputStyle::Fraction) {
        const int next = delta > 0 ? s.denominator * 2 : s.denominator / 2;
        s.denominator =
            std::clamp(next, kDenominators[0], kDenominators[std::size(kDenominators) - 1]);
        change.failure = formatOutput(s, cls, loc);
        change.controls.plusEnabled = s.denominator < kDenominators[std::size(kDenominators) - 1];
        change.controls.minusEnabled = s.denominator > kDenominators[0];
        // At a limit the focus goes to the other control, as at the limits of the level.
        if (!change.controls.plusEnabled)
            change.controls.focus = DecimalControls::Focus::Minus;
        else if (!change.controls.minusEnabled)
            change.controls.focus = DecimalControls::Focus::Plus;
        s.keepDecimals = true;
        return change;
    }
    s.decimals += delta;
    change.failure = formatOutput(s, cls, loc);
    if (change.failure != Failure::None)
        return change;
    change.controls = checkDecimals(s, false);
    s.userDecimals = true;
    s.keepDecimals = true;
    return change;
}

double truncateToNineDecimals(double v, bool* overflow) {
    if (overflow)
        *overflow = false;
    const double scaled = v * 1e9;
    if (!std::isfinite(scaled)) {
        if (overflow)
            *overflow = true;
        return v;
    }
    double whole = std::round(scaled);
    if (std::fabs(scaled - whole) > std::fabs(scaled) * 4 * DBL_EPSILON)
        whole = std::trunc(scaled);
    return whole / 1e9;
}

QString completeExponent(const QString& text) {
    if (text.endsWith(QLatin1String("e+")))
        return text + u'0';
    return text;
}

bool showsZero(const QString& text, const QLocale& loc) {
    QString plain = text;
    if (!loc.groupSeparator().isEmpty())
        plain.remove(loc.groupSeparator());
    plain.replace(loc.decimalPoint(), QLatin1String("."));
    return numericValue(plain) == 0;
}

} // namespace qx::engine
