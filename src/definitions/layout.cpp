#include "definitions/layout.h"

#include "platform/twips.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qx::definitions {

namespace {

// The frame and title bar around the client area that the twips of the layout assume.
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 405;

} // namespace

QLineEdit* makeBackground(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("txtBackground"));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    return box;
}

QPlainTextEdit* makeDefinitionBox(QWidget* parent, const char* name) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = box->font();
    font.setPointSizeF(9.75);
    box->setFont(font);
    return box;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

std::optional<std::pair<int, int>> outerTwips(const QWidget* window, int minHeight, int minWidth) {
    if (window->isMinimized())
        return std::nullopt;
    const int W = window->width() * 15 + kFrameWidth;
    const int H = window->height() * 15 + kFrameHeight;
    if (H <= minHeight || W <= minWidth)
        return std::nullopt;
    return std::pair{W, H};
}

void placeTwips(QWidget* control, std::optional<int> left, std::optional<int> top,
                std::optional<int> width, std::optional<int> height) {
    using platform::tw;
    const QRect now = control->geometry();
    control->setGeometry(left ? tw(*left) : now.x(), top ? tw(*top) : now.y(),
                         width ? std::max(0, tw(*width)) : now.width(),
                         height ? std::max(0, tw(*height)) : now.height());
}

} // namespace qx::definitions
