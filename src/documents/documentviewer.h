#pragma once
// The window shared by the three document viewers (frmReadMe, frmSources, frmConversions):
// a read-only rich-text box holding a document of the program folder, Copy, Print and OK.
// Each viewer gives its names, texts, sizes and the places of its controls; frmConversions
// adds its diagram below the text.

#include "platform/textwindow.h"

class QTextEdit;

namespace qx::documents {

class DocumentViewer : public platform::TextWindow {
    Q_OBJECT
public:
    // What makes one viewer: names and texts, sizes and places in twips.
    struct Setup {
        const char* windowName;
        QString caption;
        QSize size; // outer size
        QSize minimumSize;
        const char* boxName;
        QString fileName;
        QString problemFirst, problemSecond; // the message around the folder when it is missing
        QString copyCaption;
        QRect copyRect, printRect, okRect; // design places, inside the window
    };

    DocumentViewer(const Setup& setup, const QString& programDir, QWidget* parent);

    QTextEdit* box; // txtReadMe, txtSources or txtHelp

    // The plain text of the box (what Print uses), lines ended by "\r\n".
    QString plainText() const;
    // Error number of the last load, 0 when the document was shown.
    int loadError() const { return loadError_; }

    void Form_Load();

protected:
    QString copiedText() const override;
    platform::PrintRequest printed() const override;

private:
    Setup setup_;
    QString programDir_;
    int loadError_ = 0;
};

} // namespace qx::documents
