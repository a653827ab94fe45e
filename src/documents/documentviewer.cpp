#include "documents/documentviewer.h"

#include "documents/accessiblenames.h"
#include "documents/documentfile.h"
#include "engine/documenttext.h"
#include "platform/printing.h"
#include "platform/resources.h"
#include "platform/twips.h"

#include <QClipboard>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextEdit>

namespace qx::documents {

using platform::tw;
using platform::twipRect;

DocumentViewer::DocumentViewer(const Setup& setup, const QString& programDir, QWidget* parent)
    : QDialog(parent), setup_(setup), programDir_(programDir) {
    setObjectName(QString::fromLatin1(setup.windowName));
    setWindowTitle(setup.caption);
    setWindowIcon(platform::programIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(false);
    resize(tw(setup.width - kFrameWidth), tw(setup.height - kFrameHeight));
    setMinimumSize(tw(setup.minWidth - kFrameWidth), tw(setup.minHeight - kFrameHeight));

    // The text can be selected and copied but not changed: typing, pasting and deleting
    // reach nothing, while Ctrl+C copies the selection.
    box = new QTextEdit(this);
    box->setObjectName(QString::fromLatin1(setup.boxName));
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setAcceptRichText(true);

    cmdCopy = new QPushButton(setup.copyCaption, this);
    cmdCopy->setObjectName(QStringLiteral("cmdCopy"));
    cmdCopy->setGeometry(twipRect(setup.copyRect.x(), setup.copyRect.y(), setup.copyRect.width(),
                                  setup.copyRect.height()));
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint->setGeometry(twipRect(setup.printRect.x(), setup.printRect.y(),
                                   setup.printRect.width(), setup.printRect.height()));
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(
        twipRect(setup.okRect.x(), setup.okRect.y(), setup.okRect.width(), setup.okRect.height()));
    cmdOK->setDefault(true);
    // A caption wider than its button steps its font down until it fits.
    for (QPushButton* button : {cmdCopy, cmdPrint, cmdOK}) {
        QFont font = button->font();
        const QString caption = button->text().remove(QLatin1Char('&'));
        while (font.pointSizeF() > 6.5 &&
               QFontMetrics(font).horizontalAdvance(caption) + 12 > button->width())
            font.setPointSizeF(font.pointSizeF() - 0.5);
        button->setFont(font);
    }

    connect(cmdCopy, &QPushButton::clicked, this, &DocumentViewer::cmdCopy_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &DocumentViewer::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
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

void DocumentViewer::cmdCopy_Click() {
    // The clipboard takes the text with the desktop's own line ends.
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(box->toPlainText());
    cmdOK->setFocus();
}

void DocumentViewer::cmdPrint_Click() {
    const QStringList wrapped =
        engine::Wrap_Document_Text(plainText()).split(QStringLiteral("\r\n"));
    platform::PrintRequest request;
    request.points = 11;
    request.lines << QStringLiteral(" ");
    for (qsizetype k = 0; k < wrapped.size(); ++k)
        request.lines << (k == 0 ? QStringLiteral("     ") + wrapped[k] : wrapped[k]);
    request.lines << QString();
    platform::printText(this, request);
    cmdOK->setFocus();
}

void DocumentViewer::Form_Resize() {
    const int W = width() * 15 + kFrameWidth;
    const int H = height() * 15 + kFrameHeight;
    if (isMinimized() || H <= 2600)
        return;
    layoutControls(W, H);
}

void DocumentViewer::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

} // namespace qx::documents
