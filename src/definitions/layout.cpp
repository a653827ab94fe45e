/*
 * Makes the two read-only boxes of a definition window and puts its buttons at the foot.
 */
#include "definitions/layout.h"

#include "platform/named.h"
#include "platform/roles.h"
#include "platform/textwindow.h"
#include "platform/twips.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace qx::definitions {

QLineEdit* makeBackground(QWidget* parent) {
    auto* box = platform::named(new QLineEdit(parent), "txtBackground");
    box->setReadOnly(true);
    // Without focus or context menu the empty box serves as a border only.
    box->setFocusPolicy(Qt::NoFocus);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    QPalette palette = box->palette();
    // A line edit paints its background with Base, so Base takes the window's colour.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    box->setPalette(palette);
    platform::frameOnly(box);
    return box;
}

QPlainTextEdit* makeDefinitionBox(QWidget* parent, const char* name) {
    auto* box = platform::named(new QPlainTextEdit(parent), name);
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    // A bar that is always there keeps the wrapping width the same for short and long texts.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont font = box->font();
    font.setPointSizeF(9.75);
    box->setFont(font);
    return box;
}

void placeButtons(platform::TextWindow& window, int W, int H) {
    // Places count from the right and bottom edges: at 6000 × 4000 twips Exit, Copy and Print
    // start at 4095, 2422 and 735, all at height 3160.
    platform::placeTwips(window.cmdOK, W - 1905, H - 840);
    platform::placeTwips(window.cmdCopy, W - 3578, H - 840);
    platform::placeTwips(window.cmdPrint, W - 5265, H - 840);
}

} // namespace qx::definitions
