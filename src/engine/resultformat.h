#pragma once
// Result formatting of the converter's output box: the decimal level taken from the input
// text, the automatic choice between decimal and scientific style, zero results, widening of
// a result that would show as zero, the Increase/Decrease Decimal controls and the truncation
// of temperatures. The window keeps one OutputState and hands it to these functions; it
// shows state.text in the output box, selects the option button given by
// state.scientificSelected (without running its click handler again: a selection made by the
// program has already been handled here) and applies the DecimalControls returned.
//
// A conversion uses them in this order: unless state.userDecimals, state.decimals =
// calcDecimals(input text) and checkDecimals(state, true) (before the look-up); after the
// chain, state.result = the result, formatOutput(state, class); then state.keepDecimals =
// false. An option button clicked by the user calls chooseStyle; the two decimal controls
// call changeDecimals with +1 or -1.

#include "engine/failure.h"

#include <QLocale>
#include <QString>

namespace qx::engine {

// Fraction: the result as a whole number and a fraction of `denominator` ("66 15/16"), with
// how far that is from the result in `residual` (engine/quantitysplit.h does the rounding).
enum class OutputStyle { Undefined, Decimal, Scientific, Fraction };

struct OutputState {
    QString text;                               // the output box's text
    double result = 0;                          // the converted value
    int decimals = 3;                           // level n shows n - 1 decimals (1-15)
    OutputStyle style = OutputStyle::Undefined; // Undefined: chosen by the result's size
    bool scientificSelected = false;            // which option button is selected
    bool userDecimals = false;                  // the user has set the level by hand
    bool keepDecimals = false;                  // no widening of a result showing zero
    int denominator = 16;                       // Fraction: 2, 4, 8, ... 128
    double residual = 0;                        // Fraction: shown minus result (0: exact)
};

// The denominators of the Fraction style, smallest first, and the default one.
inline constexpr int kDenominators[] = {2, 4, 8, 16, 32, 64, 128};
inline constexpr int kDefaultDenominator = 16;

struct DecimalControls {
    enum class Focus { None, Plus, Minus };
    bool plusEnabled = true;   // Increase Decimal (button and label)
    bool minusEnabled = true;  // Decrease Decimal (button and label)
    Focus focus = Focus::None; // a control that should take the focus
};

// The level the input text asks for: as many decimals as the text has characters after its
// first decimal separator (the locale's; "." in English; an exponent part counts too), that is
// level = characters after it + 1; level 3 for "", "1" and a text without one. Not limited
// here: checkDecimals keeps it within 1-15.
int calcDecimals(const QString& inputText, const QLocale& locale = QLocale::c());

// Brings state.decimals into 1-15 and says which decimal control is enabled; a level that was
// beyond a limit moves the focus to the other control unless a conversion is running.
DecimalControls checkDecimals(OutputState& state, bool converting);

// state.text = state.result in the decimal (scientific) picture of level state.decimals; a
// level outside 1-15 leaves the text as it is. A scientific text is completed with the zero
// exponent ("5.50 e+0").
void formatDecimal(OutputState& state, const QLocale& locale = QLocale());
void formatScientific(OutputState& state, const QLocale& locale = QLocale());

// state.text = state.result as the nearest whole number and fraction of state.denominator,
// reduced ("66 15/16", "15/16", "-2 1/2", "67"); state.residual = what that shows minus the
// result (0 when it is exact).
void formatFraction(OutputState& state);

// Shows state.result by the style in force. The Fraction style shows a zero result as "0" and
// widens nothing (the zero rule and the widening below are the decimal styles'). A temperature
// result (class "temperature", any case) is first cut to 9 decimals in place; Overflow when that
// cannot be done. An automatic style takes decimal within +-1E7 and from +-1E-8, scientific
// otherwise, and selects the matching option (the first scientific result fixes the style). A zero
// result shows at level 4 in decimal style and keeps its decimals; otherwise a text that reads zero
// is widened one level at a time up to 15 unless state.keepDecimals.
Failure formatOutput(OutputState& state, const QString& currentClass,
                     const QLocale& locale = QLocale());

// The user clicked the Decimal or Scientific option: record the style, re-show a shown result.
Failure chooseStyle(OutputState& state, OutputStyle style, const QString& currentClass,
                    const QLocale& locale = QLocale());

// Increase (+1) or Decrease (-1) Decimal: re-shows the result at the new level, then keeps the
// level in range and fixes it as the user's choice. While the style is Fraction they step the
// denominator instead (16 to 32 or 8, within 2-128) and leave the level as it is.
struct DecimalChange {
    Failure failure = Failure::None;
    DecimalControls controls;
};
DecimalChange changeDecimals(OutputState& state, int delta, const QString& currentClass,
                             const QLocale& locale = QLocale());

// The temperature truncation: v cut toward zero to 9 decimals. Values that already lie on a
// 9-decimal step (within a few units of rounding) stay there, so cutting twice changes
// nothing. Sets *overflow and returns v when v x 1E9 is beyond a double.
double truncateToNineDecimals(double v, bool* overflow = nullptr);

// The output box's completion: a text ending in "e+" gets the zero exponent "0".
QString completeExponent(const QString& text);

// Whether a shown result reads as zero (the separators of the locale are understood).
bool showsZero(const QString& text, const QLocale& locale = QLocale());

} // namespace qx::engine
