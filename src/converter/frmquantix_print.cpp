// File > Print: the conversion on screen on one page, through the desktop's print dialog.

#include "converter/frmquantix.h"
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
    page.inputComments = strUserInputMemo;
    page.outputComments = strUserOutputMemo;
    // A failure is reported by the printing layer in a message box.
    platform::printText(this, {12, qx::engine::conversionPageLines(page)});
}

} // namespace qx::converter
