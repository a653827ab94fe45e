#pragma once
// The input-unit and output-unit definition windows. Both show the definition of the unit
// chosen in one of the converter window's unit lists and follow that list while the
// converter window's flag (booInDefBox, booOutDefBox) is set. The converter window fills
// them through In_Definition / Out_Definition; the windows themselves only copy, print and
// close. frmUnitDefinition holds what the two share; the two classes give the names.

#include "definitions/definitiontext.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qx::converter {
class frmQuantix;
}

namespace qx::definitions {

class frmUnitDefinition : public QDialog {
    Q_OBJECT
public:
    QLineEdit* txtBackground;
    QPlainTextEdit* definitionBox; // txtInDefinition or txtDefinition
    QPushButton* cmdPrint;
    QPushButton* cmdCopy;
    QPushButton* cmdOK;

    // Steps 2 to 5 of In_Definition / Out_Definition: caption, text and buttons from the
    // converter window's choice and the comments handed in. With no unit chosen the
    // comments become the "No ... Units selected..." text (in the caller's variable).
    void fill(QString& comments);

    void cmdCopy_Click();
    void cmdPrint_Click();
    void cmdOK_Click();
    void Form_Resize();

    // True once the window is closing: it is then no longer the window's one instance.

protected:
    frmUnitDefinition(qx::converter::frmQuantix& main, Side side, const char* boxName,
                      int copyLeft);
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Esc: these windows have no cancel button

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
