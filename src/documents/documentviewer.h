#pragma once
// The window shared by the three document viewers (frmReadMe, frmSources, frmConversions):
// a read-only rich-text box holding a document of the program folder, Copy, Print and OK.
// Each viewer gives its names, texts, sizes and the places of its controls; frmConversions
// adds its diagram below the text.

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace qx::documents {

class DocumentViewer : public QDialog {
    Q_OBJECT
public:
    // What makes one viewer: names and texts, sizes and places in twips.
    struct Setup {
        const char* windowName;
        QString caption;
        int width, height; // outer size
        const char* boxName;
        QString fileName;
        QString problemFirst, problemSecond;
        QString copyCaption;
        QRect copyRect, printRect, okRect; // design places, inside the window
        int minWidth, minHeight;           // outer size
    };

    // The outer size of a window around a client area, in twips: borders and title bar.
    static constexpr int kFrameWidth = 120;
    static constexpr int kFrameHeight = 405;

    DocumentViewer(const Setup& setup, const QString& programDir, QWidget* parent);

    QTextEdit* box; // txtReadMe, txtSources or txtHelp
    QPushButton* cmdCopy;
    QPushButton* cmdPrint;
    QPushButton* cmdOK;

    // The plain text of the box (what Copy and Print use), lines ended by "\r\n".
    QString plainText() const;
    // Error number of the last load, 0 when the document was shown.
    int loadError() const { return loadError_; }

    void Form_Load();
    void cmdCopy_Click();
    void cmdPrint_Click();
    void Form_Resize();

protected:
    // Places the controls for an outer size of W × H twips; the window has checked that the
    // size is worth a layout.
    virtual void layoutControls(int W, int H) = 0;
    void resizeEvent(QResizeEvent* event) override;

private:
    Setup setup_;
    QString programDir_;
    int loadError_ = 0;
};

} // namespace qx::documents
