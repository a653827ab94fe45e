#include "platform/fittext.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

namespace qx::platform {

namespace {

// Whether the text fits the label at this font: every line within the width, or, for a
// label that wraps its words, the wrapped text within the label's height.
bool fits(const QLabel* label, const QFont& font, const QString& text) {
    const QFontMetrics fm(font);
    const QRect room = label->contentsRect().adjusted(2, 0, -2, 0);
    if (label->wordWrap()) {
        const QRect needed =
            fm.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text);
        return needed.height() <= room.height() && needed.width() <= room.width();
    }
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (fm.horizontalAdvance(line) > room.width())
            return false;
    return true;
}

} // namespace

void setFittedText(QLabel* label, const QString& text, double points, double smallest) {
    QFont f = label->font();
    bool fitted = false;
    for (double size = points; size >= smallest && !fitted; size -= 0.5) {
        f.setPointSizeF(size);
        fitted = fits(label, f, text);
    }
    label->setFont(f);
    if (fitted || label->wordWrap()) {
        label->setText(text);
        label->setToolTip(QString());
        return;
    }
    // Still too long at the smallest size: a line ends in an ellipsis rather than being cut
    // off unseen, and the whole text is the label's tool tip.
    const QFontMetrics fm(f);
    const int room = label->contentsRect().width() - 4;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = fm.elidedText(line, Qt::ElideRight, room);
    label->setText(lines.join(QLatin1Char('\n')));
    label->setToolTip(text);
}

} // namespace qx::platform
