#pragma once
// The read-me and the sources of the conversion factors: a document each, shown in the
// viewer window with the text above the Copy, Print and OK buttons.

#include "documents/documentviewer.h"

namespace qx::documents {

// The layout shared by the read-me and sources windows.
class TextDocumentWindow : public DocumentViewer {
    Q_OBJECT
public:
    using DocumentViewer::DocumentViewer;

protected:
    void layoutControls(int W, int H) override;
};

class frmReadMe : public TextDocumentWindow {
    Q_OBJECT
public:
    explicit frmReadMe(const QString& programDir, QWidget* parent = nullptr);
    QTextEdit* txtReadMe;
};

class frmSources : public TextDocumentWindow {
    Q_OBJECT
public:
    explicit frmSources(const QString& programDir, QWidget* parent = nullptr);
    QTextEdit* txtSources;
};

} // namespace qx::documents
