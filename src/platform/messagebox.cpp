#include "platform/messagebox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>

namespace qx::platform {

namespace {
BoxResponder& responder() {
    static BoxResponder r;
    return r;
}
// The program's messages break their own lines, each written to fit a wide box. The message
// box would break them again at half a screen; giving its label the width of the longest line
// keeps the text as written; a line wider than the box may grow is still wrapped.
void fitWrittenLines(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : box.text().split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Within the width the message box allows itself, less room for its icon and margins.
    int limit = 600;
    if (const QScreen* screen = box.screen()) {
        const int available = screen->availableGeometry().width();
        limit = available <= 1024 ? available - 200 : std::min(available - 480, 1000) - 150;
    }
    label->setMinimumWidth(std::min(widest + metrics.averageCharWidth(), limit));
}

} // namespace

void setBoxResponder(BoxResponder r) {
    responder() = std::move(r);
}

BoxAnswer messageBox(QWidget* parent, const BoxRequest& request) {
    if (responder())
        return responder()(request);
    QMessageBox box(parent);
    box.setWindowTitle(request.title);
    box.setText(request.text);
    // A screen reader announces the box by its title and this description: the text itself.
    box.setAccessibleDescription(request.text);
    switch (request.icon) {
    case BoxIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case BoxIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case BoxIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case BoxIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case BoxIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    switch (request.buttons) {
    case BoxButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case BoxButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case BoxButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    }
    fitWrittenLines(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return BoxAnswer::Yes;
    case QMessageBox::No:
        return BoxAnswer::No;
    case QMessageBox::Cancel:
        return BoxAnswer::Cancel;
    default:
        return BoxAnswer::Ok;
    }
}

} // namespace qx::platform
