#include "platform/fittext.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>

namespace qx::platform {

namespace {

QString withoutAccessKeys(QString text) {
    // "&&" is a literal ampersand, a single "&" marks the access key and takes no room.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Whether the text fits the label at this font, `margin` pixels kept free on either side:
// every line within the width, or, for a label that wraps its words, the wrapped text
// within the label's height.
bool labelFits(const QLabel* label, const QFont& font, const QString& text, int margin) {
    const QFontMetrics fm(font);
    const QRect room = label->contentsRect().adjusted(margin, 0, -margin, 0);
    if (label->wordWrap()) {
        const QRect needed =
            fm.boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text);
        return needed.width() <= room.width() && needed.height() <= room.height();
    }
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (fm.horizontalAdvance(line) > room.width())
            return false;
    return true;
}

bool captionFitsAt(const QWidget* control, const QFont& font) {
    const QFontMetrics fm(font);
    if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
        const QStyle* s = radio->style();
        const int needed = s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
                           s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio) +
                           fm.horizontalAdvance(withoutAccessKeys(radio->text())) + 2;
        return needed <= radio->width();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        if (button->text().isEmpty())
            return true;
        const QStyle* s = button->style();
        const int frame = s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        int needed = fm.horizontalAdvance(withoutAccessKeys(button->text())) + 2 * frame +
                     s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        return needed <= button->width();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return labelFits(label, font,
                         label->buddy() ? withoutAccessKeys(label->text()) : label->text(), 0);
    return true;
}

} // namespace

bool captionFits(const QWidget* control) {
    return captionFitsAt(control, control->font());
}

void fitCaption(QWidget* control, double smallest) {
    QFont f = control->font();
    const double start = f.pointSizeF();
    if (start <= 0 || captionFitsAt(control, f))
        return;
    for (double size = start - 0.5; size >= smallest; size -= 0.5) {
        f.setPointSizeF(size);
        if (captionFitsAt(control, f) || size - 0.5 < smallest) {
            control->setFont(f);
            return;
        }
    }
}

void setFittedText(QLabel* label, const QString& text, double points, double smallest) {
    QFont f = label->font();
    bool fitted = false;
    for (double size = points; size >= smallest && !fitted; size -= 0.5) {
        f.setPointSizeF(size);
        fitted = labelFits(label, f, text, 2);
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
