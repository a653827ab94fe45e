#include "documents/documentviewer.h"

#include "documents/accessiblenames.h"
#include "documents/documentfile.h"
#include "engine/documenttext.h"
#include "platform/fittext.h"
#include "platform/named.h"
#include "platform/twips.h"

#include <QDir>
#include <QPushButton>
#include <QTextEdit>

namespace qx::documents {

using platform::kFrameHeight;
using platform::kFrameWidth;
using platform::tw;

DocumentViewer::DocumentViewer(const Setup& setup, const QString& programDir, QWidget* parent)
    : TextWindow({.name = QString::fromLatin1(setup.windowName), .caption = setup.caption}, parent),
      setup_(setup), programDir_(programDir) {
    resize(tw(setup.size.width() - kFrameWidth), tw(setup.size.height() - kFrameHeight));
    setMinimumSize(tw(setup.minimumSize.width() - kFrameWidth),
                   tw(setup.minimumSize.height() - kFrameHeight));

    // The text can be selected and copied but not changed: typing, pasting and deleting
    // reach nothing, while Ctrl+C copies the selection.
    box = platform::named(new QTextEdit(this), setup.boxName);
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setAcceptRichText(true);

    cmdCopy = makeButton("cmdCopy", setup.copyCaption, setup.copyRect);
    cmdPrint = makeButton("cmdPrint", QStringLiteral("&Print"), setup.printRect);
    cmdOK = makeButton("cmdOK", QStringLiteral("&OK"), setup.okRect);
    // A caption wider than its button steps its font down until it fits.
    for (QPushButton* button : {cmdCopy, cmdPrint, cmdOK})
        platform::fitCaption(button);
    connectButtons();

    Form_Load();
    setUpAccessibility(*this);
}

void DocumentViewer::Form_Load() {
    const QString path = QDir(programDir_).filePath(setup_.fileName);
    loadError_ = loadDocument(path, *box->document());
    if (loadError_ == 0) {
        box->moveCursor(QTextCursor::Start);
        return;
    }
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    box->setPlainText(
        problemText(setup_.problemFirst, setup_.problemSecond, programDir_, loadError_));
}

QString DocumentViewer::plainText() const {
    QString text = box->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

QString DocumentViewer::copiedText() const {
    // The clipboard takes the text with the desktop's own line ends.
    return box->toPlainText();
}

platform::PrintRequest DocumentViewer::printed() const {
    const QStringList wrapped =
        engine::Wrap_Document_Text(plainText()).split(QStringLiteral("\r\n"));
    platform::PrintRequest request;
    request.points = 11;
    request.lines << QStringLiteral(" ");
    for (qsizetype k = 0; k < wrapped.size(); ++k)
        request.lines << (k == 0 ? QStringLiteral("     ") + wrapped[k] : wrapped[k]);
    request.lines << QString();
    return request;
}

} // namespace qx::documents
