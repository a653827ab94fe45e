#include "documents/frmreadme.h"

#include "platform/twips.h"

#include <QPushButton>
#include <QTextEdit>

namespace qx::documents {

using platform::twipRect;

namespace {

DocumentViewer::Setup textWindow(const char* name, const QString& caption, const char* box,
                                 const QString& file, const QString& first) {
    return {.windowName = name,
            .caption = caption,
            .size = {6690, 6690},
            .minimumSize = {4800, 2700},
            .boxName = box,
            .fileName = file,
            .problemFirst = first,
            .problemSecond = QStringLiteral("Needs to be located in "),
            .copyCaption = QStringLiteral("&Copy to Clipboard"),
            .copyRect = {2340, 6240, 1545, 420},
            .printRect = {3930, 6240, 1335, 420},
            .okRect = {5310, 6240, 1335, 420}};
}

} // namespace

void TextDocumentWindow::layoutControls(int W, int H) {
    cmdOK->setGeometry(twipRect(W - 1500, H - 855, 1335, 420));
    cmdPrint->setGeometry(twipRect(W - 2880, H - 855, 1335, 420));
    cmdCopy->setGeometry(twipRect(W - 4470, H - 855, 1545, 420));
    box->setGeometry(twipRect(20, 20, W - 120, H - 945));
}

frmReadMe::frmReadMe(const QString& programDir, QWidget* parent)
    : TextDocumentWindow(textWindow("frmReadMe", QStringLiteral("Quantix:  QX_Readme.txt"),
                                    "txtReadMe", QStringLiteral("QX_readme.rtf"),
                                    QStringLiteral("Unable to find 'QX_readme.rtf' File.")),
                         programDir, parent),
      txtReadMe(box) {}

frmSources::frmSources(const QString& programDir, QWidget* parent)
    : TextDocumentWindow(textWindow("frmSources", QStringLiteral("Sources for Quantix"),
                                    "txtSources", QStringLiteral("QX_sources.rtf"),
                                    QStringLiteral("Unable to find 'QX_sources.rtf' File.")),
                         programDir, parent),
      txtSources(box) {}

} // namespace qx::documents
