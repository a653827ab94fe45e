// Format pictures and the result formatting of the output box, in four locales. The input
// gives a value, a locale, and a run of actions on the output box (formatting a result,
// choosing a style, Increase/Decrease Decimal).
//
// Invariants: no text shows infinity or NaN; infinity and NaN give no text at all; every text
// reads back (in its locale) within the rounding of its picture or level; the level stays
// within 1-15 once checked.

#include "engine/numbertext.h"
#include "engine/pictures.h"
#include "engine/resultformat.h"
#include "fuzzinput.h"

#include <array>

using namespace qx::engine;
using qx::fuzz::check;
using qx::fuzz::near;

namespace {

const std::array<QLocale, 4> kLocales{
    QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
    QLocale(QLocale::French, QLocale::France), QLocale(QLocale::German, QLocale::Switzerland)};

// The value of a shown text in its locale: group separators and blanks removed, the locale's
// decimal point read as ".".
double readBack(const QString& text, const QLocale& loc) {
    QString plain = text;
    plain.remove(loc.groupSeparator());
    plain.replace(loc.decimalPoint(), QLatin1String("."));
    bool overflow = false;
    const double v = numericValue(plain, &overflow);
    check(!overflow, "a shown number reads back without overflow", text);
    return v;
}

// A scientific text with `decimals` decimals of its mantissa.
void checkScientific(const QString& text, double v, int decimals, const QLocale& loc) {
    check(text.contains(QLatin1String(" e")), "a scientific text has an exponent", text);
    const double back = readBack(text, loc);
    check(near(back, v, std::pow(10.0, -decimals) * 1.0001 + 1e-14),
          "a scientific text reads back within its rounding", text);
}

// A fixed text with `decimals` decimals.
void checkFixed(const QString& text, double v, int decimals, const QLocale& loc) {
    const double back = readBack(text, loc);
    check(near(back, v, 1e-14, 0.5 * std::pow(10.0, -decimals) * 1.0001),
          "a fixed text reads back within its rounding", text);
}

void checkPictures(double v, const QLocale& loc, int level) {
    if (!std::isfinite(v)) {
        check(formatGrouped(v, loc).isEmpty() && formatShortScientific(v, loc).isEmpty() &&
                  formatFixed(v, 1, 3, loc).isEmpty() && generalForm(v).isEmpty(),
              "infinity and NaN have no picture");
        return;
    }
    const QString grouped = formatGrouped(v, loc);
    check(!qx::fuzz::showsNonNumber(grouped), "no Infinity or NaN", grouped);
    QString ungrouped = grouped;
    // The decimals are grouped with blanks: only those after the point go.
    const qsizetype point = ungrouped.indexOf(loc.decimalPoint());
    check(point > 0, "the grouped picture has a point", grouped);
    ungrouped = ungrouped.left(point) + ungrouped.mid(point).remove(u' ');
    checkFixed(ungrouped, v, 10, loc);
    checkScientific(formatShortScientific(v, loc), v, 4, loc);
    checkFixed(formatFixed(v, 1, 3, loc), v, 3, loc);
    checkFixed(formatFixed(v, 1, 2, loc), v, 2, loc);

    const auto decimal = formatDecimalLevel(v, level, loc);
    const auto scientific = formatScientificLevel(v, level, loc);
    const bool inRange = level >= 1 && level <= 15;
    check(decimal.has_value() == inRange && scientific.has_value() == inRange,
          "a text for the levels 1-15 only");
    if (inRange) {
        checkFixed(*decimal, v, level - 1, loc);
        checkScientific(*scientific, v, level - 1, loc);
    }
}

void checkOutput(const OutputState& s, const QLocale& loc) {
    check(s.decimals >= 1 && s.decimals <= 15, "the level stays within 1-15");
    check(!qx::fuzz::showsNonNumber(s.text), "no Infinity or NaN in the output", s.text);
    if (s.text.isEmpty())
        return;
    if (s.text.contains(QLatin1String(" e")))
        checkScientific(s.text, s.result, s.decimals - 1, loc);
    else
        checkFixed(s.text, s.result, s.decimals - 1, loc);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 256)
        return 0;
    qx::fuzz::Input in(data, size);
    const bool raw = in.choice(2) == 1;
    const double v = raw ? in.anyDouble() : in.finiteDouble();
    const QLocale& loc = kLocales[size_t(in.choice(int(kLocales.size())))];
    checkPictures(v, loc, in.choice(18) - 1);
    if (!std::isfinite(v))
        return 0; // the Convert command reports such a result before it is formatted

    // The output box as a conversion leaves it, then the user's actions.
    const QString cls = in.choice(2) ? QStringLiteral("Temperature") : QStringLiteral("Length");
    OutputState s;
    s.decimals = in.choice(20) - 2;
    s.style = OutputStyle(in.choice(3));
    s.scientificSelected = s.style == OutputStyle::Scientific;
    checkDecimals(s, true);
    s.result = v;
    if (formatOutput(s, cls, loc) != Failure::None)
        return 0;
    checkOutput(s, loc);
    for (int actions = 0; !in.empty() && actions < 40; ++actions) {
        Failure f = Failure::None;
        switch (in.choice(3)) {
        case 0:
            f = changeDecimals(s, in.choice(2) ? 1 : -1, cls, loc).failure;
            break;
        case 1:
            f = chooseStyle(s, in.choice(2) ? OutputStyle::Scientific : OutputStyle::Decimal, cls,
                            loc);
            break;
        case 2:
            s.keepDecimals = false;
            f = formatOutput(s, cls, loc);
            break;
        }
        if (f != Failure::None)
            return 0;
        checkOutput(s, loc);
    }
    return 0;
}
