#include "platform/textwindow.h"

#include "platform/named.h"
#include "platform/resources.h"
#include "platform/twips.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>

namespace qx::platform {

TextWindow::TextWindow(const Look& look, QWidget* parent)
    : QDialog(parent), layoutMinWidth_(look.layoutMinWidth),
      layoutMinHeight_(look.layoutMinHeight) {
    setObjectName(look.name);
    setWindowTitle(look.caption);
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(false);
}

QPushButton* TextWindow::makeButton(const char* name, const QString& caption, const QRect& twips) {
    auto* button = named(new QPushButton(caption, this), name);
    button->setGeometry(twipRect(twips.x(), twips.y(), twips.width(), twips.height()));
    return button;
}

void TextWindow::connectButtons() {
    cmdOK->setDefault(true);
    connect(cmdCopy, &QPushButton::clicked, this, &TextWindow::cmdCopy_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &TextWindow::cmdPrint_Click);
    connect(cmdOK, &QPushButton::clicked, this, &TextWindow::cmdOK_Click);
}

void TextWindow::cmdCopy_Click() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(copiedText());
    cmdOK->setFocus();
}

void TextWindow::cmdPrint_Click() {
    printText(this, printed());
    cmdOK->setFocus();
}

void TextWindow::cmdOK_Click() {
    close();
}

void TextWindow::Form_Resize() {
    if (const auto outer = outerTwips(this, layoutMinHeight_, layoutMinWidth_))
        layoutControls(outer->first, outer->second);
}

void TextWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

void TextWindow::closeEvent(QCloseEvent* event) {
    // Closing unloads the window, by its button or by the close box (it is deleted on close).
    event->accept();
}

void TextWindow::reject() {
    cmdOK_Click();
}

} // namespace qx::platform
