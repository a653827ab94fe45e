#include "platform/fitcaption.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace qx::platform {

namespace {

QString plain(QString text) {
    // "&&" is a literal ampersand, a single "&" marks the access key and takes no room.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

bool fitsAt(const QWidget* control, const QFont& font) {
    const QFontMetrics fm(font);
    if (const auto* radio = qobject_cast<const QRadioButton*>(control)) {
        const QStyle* s = radio->style();
        const int needed = s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
                           s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio) +
                           fm.horizontalAdvance(plain(radio->text())) + 2;
        return needed <= radio->width();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        if (button->text().isEmpty())
            return true;
        const QStyle* s = button->style();
        const int frame = s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        int needed = fm.horizontalAdvance(plain(button->text())) + 2 * frame +
                     s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        return needed <= button->width();
    }
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const QRect room = label->contentsRect();
        const QString text = label->buddy() ? plain(label->text()) : label->text();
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
    return true;
}

} // namespace

bool captionFits(const QWidget* control) {
    return fitsAt(control, control->font());
}

void fitCaption(QWidget* control, double smallest) {
    QFont f = control->font();
    const double start = f.pointSizeF();
    if (start <= 0 || fitsAt(control, f))
        return;
    for (double size = start - 0.5; size >= smallest; size -= 0.5) {
        f.setPointSizeF(size);
        if (fitsAt(control, f) || size - 0.5 < smallest) {
            control->setFont(f);
            return;
        }
    }
}

} // namespace qx::platform
