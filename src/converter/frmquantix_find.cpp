// Where the unit lists' finder (unitfinder.h) shows itself: a small button with a magnifier
// above the right end of each unit list, in the row of its "From:" / "To:" caption, opening
// that list's finder, and the lists' tool tips, which name Ctrl+F. The buttons take no
// focus: the keyboard has Ctrl+F (and Edit > Find Unit…), and the window's Tab order stays.

#include "converter/frmquantix.h"
#include "converter/keypadfaces.h"
#include "converter/unitfinder.h"
#include "platform/boundlist.h"
#include "platform/named.h"
#include "platform/twips.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QToolButton>

namespace qx::converter {

namespace {

// A magnifier drawn in the palette's button text colour, crisp at twice the size.
QIcon magnifier() {
    constexpr int kSize = 16;
    constexpr qreal kScale = 2.0;
    const auto draw = [&](bool disabled) {
        QPixmap pm(QSize(kSize, kSize) * kScale);
        pm.setDevicePixelRatio(kScale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor colour =
            faceColour(QGuiApplication::palette().color(QPalette::ButtonText), disabled);
        p.setPen(QPen(colour, 1.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
        p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10, 10), QPointF(14, 14));
        return pm;
    };
    QIcon icon;
    icon.addPixmap(draw(false), QIcon::Normal);
    icon.addPixmap(draw(true), QIcon::Disabled);
    return icon;
}

} // namespace

void frmQuantix::buildFindButtons() {
    const QIcon icon = magnifier();
    const auto make = [&](const char* name, const qx::platform::BoundList* list, UnitFinder* finder,
                          const QString& side) {
        auto* b = platform::named(new QToolButton(list->parentWidget()), name);
        // Right-aligned with the list, in the caption row of the frame above it.
        const QRect l = list->geometry();
        const int size = platform::tw(300);
        b->setGeometry(l.right() + 1 - size, frmUnitSelections->y() + platform::tw(255), size,
                       size);
        b->setIcon(icon);
        b->setIconSize(QSize(platform::tw(240), platform::tw(240)));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolTip(QStringLiteral("Find %1 Unit  (Ctrl+F)").arg(side));
        b->setAccessibleName(QStringLiteral("Find %1 unit").arg(side.toLower()));
        b->raise();
        connect(b, &QToolButton::clicked, finder, &UnitFinder::open);
        return b;
    };
    cmdFindInputUnit =
        make("cmdFindInputUnit", dbcInputUnits, findInputUnits, QStringLiteral("an Input"));
    cmdFindOutputUnit =
        make("cmdFindOutputUnit", dbcOutputUnits, findOutputUnits, QStringLiteral("an Output"));
}

} // namespace qx::converter
