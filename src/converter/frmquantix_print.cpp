// File > Print: the conversion on screen on one page, through the desktop's print dialog.

#include "converter/frmquantix.h"
#include "converter/storequantityunits.h"
#include "engine/printpage.h"
#include "platform/printing.h"

#include <QLabel>
#include <QLineEdit>

namespace qx::converter {

void frmQuantix::mnuFilePrint_Click() {
    qx::engine::ConversionPage page;
    page.currentClass = strCurrentClass;
    page.inputNumber = txtInputNumber->text();
    page.inputUnitsShown = lblInputUnits->text();
    page.result = txtOutput->text();
    page.outputUnitsShown = lblOutputNumber->text();
    page.factorsText = strFactorsText;
    // A quantity in parts carries its units ("5 ft 7 1/2 in = 171.45 Centimeters").
    if (mixedRules(true).mixed()) {
        const auto v = qx::engine::readMixedValue(page.inputNumber, mixedRules(true),
                                                  StoreQuantityUnits(unitStore_), QLocale());
        if (v.ok()) {
            page.inputNumber = v.shown;
            page.inputUnitsShown.clear();
        }
    }
    if (mixedRules(false).mixed() && !mixedShownExact_.isEmpty())
        page.outputUnitsShown.clear();
    page.inputComments = strUserInputMemo;
    page.outputComments = strUserOutputMemo;
    // A failure is reported by the printing layer in a message box.
    platform::printText(this, {12, qx::engine::conversionPageLines(page)});
}

} // namespace qx::converter
