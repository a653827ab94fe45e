#pragma once
// A window that shows a text to read, copy and print: the program's document viewers and
// definition windows. It has Copy, Print and a closing button, a window of its own with
// minimise, maximise and close box, lays its controls out in twips as it is resized (once
// it is large enough to be worth it), and is deleted when closed. The window that derives
// from it makes its controls, the three buttons among them, in its tab order.

#include "platform/printing.h"

#include <QDialog>

class QPushButton;

namespace qx::platform {

class TextWindow : public QDialog {
    Q_OBJECT
public:
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOK = nullptr;

    // The text to the clipboard, the focus back to the closing button.
    void cmdCopy_Click();
    // The print dialog, then the text printed, the focus back to the closing button.
    void cmdPrint_Click();
    // Closes the window.
    virtual void cmdOK_Click();
    // Lays the controls out for the window's size, when it is worth a layout.
    void Form_Resize();

protected:
    struct Look {
        QString name;               // objectName
        QString caption;            // window title
        int layoutMinWidth = 0;     // outer twips up to which a resize leaves the layout alone
        int layoutMinHeight = 2600; //
    };
    TextWindow(const Look& look, QWidget* parent);

    // A button of the window at a place in twips; Copy, Print and the closing button are
    // made with it and then handed to connectButtons().
    QPushButton* makeButton(const char* name, const QString& caption, const QRect& twips);
    void connectButtons();

    // The text that Copy puts on the clipboard.
    virtual QString copiedText() const = 0;
    // What Print prints.
    virtual PrintRequest printed() const = 0;
    // Places the controls for an outer size of W × H twips.
    virtual void layoutControls(int W, int H) = 0;

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Esc does what the closing button does (a definition window's Exit, for one).
    void reject() override;

private:
    int layoutMinWidth_, layoutMinHeight_;
};

} // namespace qx::platform
