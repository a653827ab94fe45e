#include "worksheets/accessiblenames.h"

#include "platform/accessibility.h"
#include "platform/focusring.h"
#include "worksheets/worksheet.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace qx::worksheets {

using platform::captionFor;
using platform::setSpokenDescription;
using platform::setSpokenName;
using platform::spokenCaption;

void setUpAccessibility(Worksheet& w, QWidget* classControl, QWidget* outputControl,
                        bool outputSideCaptioned) {
    platform::installAccessibleLists();
    platform::showFocusRing(&w);

    setSpokenName(classControl, QStringLiteral("Measurement class"),
                  spokenCaption(w.lblEnterClass->text()));
    if (w.lblEnterClass->buddy() != classControl)
        w.lblEnterClass->setBuddy(classControl);
    captionFor(w.lblInputName, w.txtInputName);
    captionFor(w.lblMultiplication, w.txtConversionMult);
    captionFor(w.lblAddition, w.txtConversionAddition);
    captionFor(w.lblOutputName, outputControl);

    const QString query = spokenCaption(w.lblInverseQuery->text());
    setSpokenDescription(w.optYes, query);
    setSpokenDescription(w.optNo, query);
    setSpokenName(w.txtOutputInverse,
                  QStringLiteral("Inverse: ") + spokenCaption(w.lblOutputName->text()));
    setSpokenName(w.txtInverseMult, QStringLiteral("Inverse multiplication"));
    setSpokenName(w.txtInverseAdd, QStringLiteral("Inverse addition"));
    setSpokenName(w.txtInputInverse,
                  QStringLiteral("Inverse: ") + spokenCaption(w.lblInputName->text()));
    setSpokenName(w.txtInputTest, QStringLiteral("Test value"));

    captionFor(w.lblInputSingular, w.txtInputSingle);
    captionFor(w.lblInputDescription, w.txtInDescription);
    if (outputSideCaptioned) {
        captionFor(w.lblOutputNameSingular, w.txtOutputSingle);
        captionFor(w.lblOutputDefinition, w.txtOutDescription);
    } else {
        setSpokenName(w.txtOutputSingle, spokenCaption(w.lblOutputNameSingular->text()));
        setSpokenName(w.txtOutDescription, spokenCaption(w.lblOutputDefinition->text()));
    }

    // The equation lines follow the boxes as they are typed in, the test line the test.
    platform::followChanges(&w, [&w] {
        const QString forward = w.lblConversionEquation->text().simplified();
        const QString inverse = w.lblInverseEquation->text().simplified();
        // An empty description leaves the tool tip as the description.
        for (QLineEdit* box : {w.txtInputName, w.txtConversionMult, w.txtConversionAddition})
            setSpokenDescription(box, forward);
        for (QLineEdit* box : {w.txtInverseMult, w.txtInverseAdd})
            setSpokenDescription(box, inverse);
        setSpokenDescription(w.txtInputTest, w.lblTestConversion->text().simplified());
    });
}

} // namespace qx::worksheets
