// Result formatting: the window keeps its output state in its members and hands it to the
// engine's formatting functions, then shows what they decided.

#include "converter/frmquantix.h"
#include "engine/numbertext.h"
#include "engine/resultformat.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace qx::converter {

namespace engine = qx::engine;

engine::OutputState frmQuantix::outputState() const {
    engine::OutputState s;
    s.text = txtOutput->text();
    s.result = dblResult;
    s.decimals = bytDecimals;
    s.style = strOutputStyle == QLatin1String("decimal")      ? engine::OutputStyle::Decimal
              : strOutputStyle == QLatin1String("scientific") ? engine::OutputStyle::Scientific
              : strOutputStyle == QLatin1String("fraction")   ? engine::OutputStyle::Fraction
                                                              : engine::OutputStyle::Undefined;
    s.denominator = cboDenominator->currentText().toInt();
    s.scientificSelected = optScientific->isChecked();
    s.userDecimals = booUserDecimals;
    s.keepDecimals = booKeepDecimals;
    return s;
}

void frmQuantix::applyOutputState(const engine::OutputState& shown) {
    // A mixed output unit shows the result in its parts.
    engine::OutputState s = shown;
    showMixedOutput(s);
    dblResult = s.result;
    bytDecimals = s.decimals;
    switch (s.style) {
    case engine::OutputStyle::Decimal:
        strOutputStyle = QStringLiteral("decimal");
        break;
    case engine::OutputStyle::Scientific:
        strOutputStyle = QStringLiteral("scientific");
        break;
    case engine::OutputStyle::Fraction:
        strOutputStyle = QStringLiteral("fraction");
        break;
    case engine::OutputStyle::Undefined:
        strOutputStyle = QStringLiteral("Undefined");
        break;
    }
    booUserDecimals = s.userDecimals;
    booKeepDecimals = s.keepDecimals;
    {
        // The engine has already recorded the style the program chose.
        const QSignalBlocker a(optDecimal), b(optScientific), c(optFraction), d(cboDenominator);
        const bool fraction = s.style == engine::OutputStyle::Fraction;
        (fraction               ? optFraction
         : s.scientificSelected ? optScientific
                                : optDecimal)
            ->setChecked(true);
        cboDenominator->setCurrentText(QString::number(s.denominator));
        showDenominators(fraction);
    }
    if (txtOutput->text() != s.text) {
        showingResult_ = true;
        txtOutput->setText(s.text);
        showingResult_ = false;
    }
    showResidual(s);
}

void frmQuantix::setDecimalControlsEnabled(bool plus, bool minus) {
    cmdSigDigPlus->setEnabled(plus);
    lblSigDigPlus->setEnabled(plus);
    cmdSigDigMinus->setEnabled(minus);
    lblSigDigMinus->setEnabled(minus);
}

void frmQuantix::applyDecimalControls(const engine::DecimalControls& c) {
    setDecimalControlsEnabled(c.plusEnabled, c.minusEnabled);
    if (c.focus == engine::DecimalControls::Focus::Plus)
        cmdSigDigPlus->setFocus();
    else if (c.focus == engine::DecimalControls::Focus::Minus)
        cmdSigDigMinus->setFocus();
}

void frmQuantix::Calc_Decimals() {
    bytDecimals = engine::calcDecimals(conversion_.inputText, QLocale());
    Check_Decimals();
}

void frmQuantix::Check_Decimals() {
    auto s = outputState();
    const auto controls = engine::checkDecimals(s, booConverting);
    bytDecimals = s.decimals;
    applyDecimalControls(controls);
}

void frmQuantix::Format_Output() {
    auto s = outputState();
    const auto failure = engine::formatOutput(s, strCurrentClass);
    if (failure != engine::Failure::None)
        throw CalculationFailure{failure};
    applyOutputState(s);
}

void frmQuantix::changeDecimals(int delta) {
    auto s = outputState();
    const auto change = engine::changeDecimals(s, delta, strCurrentClass);
    if (change.failure != engine::Failure::None) {
        reportFailure(change.failure);
        return;
    }
    applyOutputState(s);
    applyDecimalControls(change.controls);
}

void frmQuantix::optionChosen(engine::OutputStyle style) {
    auto s = outputState();
    const auto failure = engine::chooseStyle(s, style, strCurrentClass);
    if (failure != engine::Failure::None) {
        reportFailure(failure);
        return;
    }
    applyOutputState(s);
}

void frmQuantix::txtOutput_Change() {
    // Print prints what the output box shows: only while it shows the result; so does the
    // exact value.
    if (!showingResult_) {
        mnuFilePrint->setEnabled(false);
        clearExactResult();
    }
    Show_Exactness();
    setDecimalControlsEnabled(true, true);
    const QString completed = engine::completeExponent(txtOutput->text());
    if (completed != txtOutput->text()) {
        txtOutput->setText(completed);
        return;
    }
    Edit_Menu_State();
}

} // namespace qx::converter
