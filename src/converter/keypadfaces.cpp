#include "converter/keypadfaces.h"

#include "platform/contrast.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

namespace qx::converter {

namespace {

// The hues of the faces; each is drawn as readable a colour of its hue as the desktop's
// button colour needs (see faceColour).
const QColor kBlue(0, 0, 200);
const QColor kPurple(128, 0, 160);
const QColor kDarkRed(150, 0, 0);

constexpr int kSize = 32;
constexpr qreal kScale = 2.0; // drawn at twice the size for high-density screens

QPixmap canvas(QSize size = QSize(kSize, kSize)) {
    QPixmap pm(size * kScale);
    pm.setDevicePixelRatio(kScale);
    pm.fill(Qt::transparent);
    return pm;
}

void drawText(QPainter& p, const QRect& r, const QString& text, const QColor& colour, int px) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setPixelSize(px);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

QPixmap drawFace(KeyFace face, bool disabled) {
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRect r(0, 0, kSize, kSize);
    auto colour = [disabled](const QColor& c) { return faceColour(c, disabled); };
    switch (face) {
    case KeyFace::Point: {
        p.setPen(Qt::NoPen);
        p.setBrush(colour(kBlue));
        p.drawEllipse(QPointF(16, 22), 3.5, 3.5);
        break;
    }
    case KeyFace::Slash:
        p.setPen(QPen(colour(kPurple), 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(21, 6), QPointF(11, 26));
        break;
    case KeyFace::EPlus:
        drawText(p, r, QStringLiteral("E+"), colour(kDarkRed), 17);
        break;
    case KeyFace::EMinus:
        drawText(p, r, QStringLiteral("E\u2212"), colour(kDarkRed), 17);
        break;
    case KeyFace::ChangeSign: {
        QPen pen(colour(kPurple), 2.5, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(5, 10), QPointF(13, 10)); // plus
        p.drawLine(QPointF(9, 6), QPointF(9, 14));
        p.drawLine(QPointF(20, 6), QPointF(12, 26));  // slash
        p.drawLine(QPointF(19, 22), QPointF(27, 22)); // minus
        break;
    }
    case KeyFace::Backspace: {
        p.setPen(Qt::NoPen);
        p.setBrush(colour(kPurple));
        QPainterPath path;
        path.moveTo(4, 16);
        path.lineTo(14, 7);
        path.lineTo(14, 12);
        path.lineTo(28, 12);
        path.lineTo(28, 20);
        path.lineTo(14, 20);
        path.lineTo(14, 25);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    default: {
        const int digit = int(face) - int(KeyFace::Zero);
        drawText(p, r, QString::number(digit), colour(kBlue), 22);
    }
    }
    return pm;
}

QPixmap drawDecimals(bool increase, bool disabled) {
    QPixmap pm = canvas(QSize(32, 24));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = faceColour(QGuiApplication::palette().color(QPalette::ButtonText), disabled);
    QPen pen(c, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    // The arrow on top, the characters ".00" below it.
    p.drawLine(QPointF(5, 6), QPointF(27, 6));
    if (increase) {
        p.drawLine(QPointF(27, 6), QPointF(22, 2));
        p.drawLine(QPointF(27, 6), QPointF(22, 10));
    } else {
        p.drawLine(QPointF(5, 6), QPointF(10, 2));
        p.drawLine(QPointF(5, 6), QPointF(10, 10));
    }
    drawText(p, QRect(0, 9, 32, 15), QStringLiteral(".00"), c, 13);
    return pm;
}

} // namespace

QColor faceColour(const QColor& hue, bool disabled) {
    const QPalette palette = QGuiApplication::palette();
    if (disabled)
        return palette.color(QPalette::Disabled, QPalette::ButtonText);
    return qx::platform::readableOn(hue, palette.color(QPalette::Active, QPalette::Button));
}

QIcon keyFace(KeyFace face) {
    QIcon icon;
    icon.addPixmap(drawFace(face, false), QIcon::Normal);
    icon.addPixmap(drawFace(face, true), QIcon::Disabled);
    return icon;
}

QIcon decimalsFace(bool increase) {
    QIcon icon;
    icon.addPixmap(drawDecimals(increase, false), QIcon::Normal);
    icon.addPixmap(drawDecimals(increase, true), QIcon::Disabled);
    return icon;
}

} // namespace qx::converter
