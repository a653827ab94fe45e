// The summary panel: the class and the two units, and under the rule the two factor lines;
// the saved default conversions are checked and shown with every refresh.

#include "converter/frmquantix.h"
#include "engine/defaultcaption.h"
#include "engine/factors.h"
#include "engine/summary.h"
#include "platform/fittext.h"

#include <QLabel>
#include <QPushButton>

namespace qx::converter {

namespace engine = qx::engine;

void frmQuantix::Calc_Factors() {
    // Within one Convert the look-up has just been made for the same pair and number.
    if (!primaryFresh_)
        Calc_Primary_Conversion();
    // A mixed unit shows the factors of its first part, by that part's names.
    engine::UnitPair pair = conversion_.unitPair();
    for (const bool input : {true, false}) {
        const engine::MixedEntryRules& mixed = mixedRules(input);
        if (!mixed.mixed())
            continue;
        (input ? pair.inputUnits : pair.outputUnits) = mixed.parts.first().plural;
        (input ? pair.inputUnitsSingle : pair.outputUnitsSingle) = mixed.parts.first().singular;
    }
    const engine::Factors factors = engine::calcFactors(pair, conversion_.primaryInForce());
    if (factors.failure != engine::Failure::None)
        throw CalculationFailure{factors.failure};
    conversion_.factors = factors;
    factorLines_ = engine::factorLines(conversion_.factors);
}

void frmQuantix::Show_Summary() {
    Edit_Menu_State();
    const auto layout =
        engine::summaryLayout(conversion_.unitPair(), booConvertError,
                              !lblConversionFactors->isHidden(), !lblError->isHidden());
    platform::setFittedText(lblResultBox, layout.caption, kPanelPoints);
    lblError->setVisible(layout.errorVisible);
    bool shown = false;
    if (layout.computeFactors) {
        // A pair whose factors cannot be computed (a missing primary conversion, a zero
        // factor) shows no factor lines; the Convert command reports the same case.
        try {
            Calc_Factors();
            strFactorsText = factorLines_;
            platform::setFittedText(lblConversionFactors, strFactorsText, kPanelPoints);
            shown = true;
        } catch (...) {
        }
    }
    lblConversionFactors->setVisible(shown);

    // The saved default conversions are checked and shown with every refresh.
    Check_Defaults();
    Show_Defaults();
}

void frmQuantix::Show_Defaults() {
    auto show = [](const QString& cls, const QString& in, const QString& out, QLabel* label,
                   QPushButton* button) {
        const bool undefined = cls.compare(QLatin1String("undefined"), Qt::CaseInsensitive) == 0;
        const QString text = engine::defaultCaption(cls, in, out);
        label->setEnabled(!undefined ||
                          in.left(6).compare(QLatin1String("degree"), Qt::CaseInsensitive) == 0);
        label->setText(text);
        label->adjustSize();
        button->setText(undefined ? QStringLiteral("Undefined") : QStringLiteral("Use ") + text);
        button->setEnabled(!undefined);
    };
    show(strDefOneClass, strDefOneInput, strDefOneOutput, lblDefaultOne, cmdUseDefOne);
    show(strDefTwoClass, strDefTwoInput, strDefTwoOutput, lblDefaultTwo, cmdUseDefTwo);
}

} // namespace qx::converter
