#pragma once
// The input-unit and output-unit definition windows. Both show the definition of the unit
// chosen in one of the converter window's unit lists and follow that list while the
// converter window's flag (booInDefBox, booOutDefBox) is set. The converter window fills
// them through In_Definition / Out_Definition; the windows themselves only copy, print and
// close. frmUnitDefinition holds what the two share; the two classes give the names.

#include "definitions/definitiontext.h"
#include "platform/textwindow.h"

class QLineEdit;
class QPlainTextEdit;

namespace qx::converter {
class frmQuantix;
}

namespace qx::definitions {

class frmUnitDefinition : public platform::TextWindow {
    Q_OBJECT
public:
    QLineEdit* txtBackground;
    QPlainTextEdit* definitionBox; // txtInDefinition or txtDefinition

    // Steps 2 to 5 of In_Definition / Out_Definition: caption, text and buttons from the
    // converter window's choice and the comments handed in. With no unit chosen the
    // comments become the "No ... Units selected..." text (in the caller's variable).
    void fill(QString& comments);

    // Exit: the converter window no longer keeps the window up to date. The close box
    // leaves the converter window's flag set, so the next fill creates the window again,
    // hidden.
    void cmdOK_Click() override;

protected:
    frmUnitDefinition(qx::converter::frmQuantix& main, Side side, const char* boxName,
                      int copyLeft);
    QString copiedText() const override;
    platform::PrintRequest printed() const override;
    void layoutControls(int W, int H) override;

    // Exit's last step besides unloading: the input window puts the focus into the
    // converter window's number box, the output window leaves it where the system puts it.
    virtual void exitFocus() {}

    qx::converter::frmQuantix& main_;

private:
    Side side_;
};

class frmInDefinition : public frmUnitDefinition {
    Q_OBJECT
public:
    explicit frmInDefinition(qx::converter::frmQuantix& main);
    QPlainTextEdit* txtInDefinition;

protected:
    void exitFocus() override;
};

class frmOutDefinition : public frmUnitDefinition {
    Q_OBJECT
public:
    explicit frmOutDefinition(qx::converter::frmQuantix& main);
    QPlainTextEdit* txtDefinition;
};

} // namespace qx::definitions
