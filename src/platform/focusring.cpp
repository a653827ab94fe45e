#include "platform/focusring.h"

#include "platform/contrast.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

namespace qx::platform {

namespace {

const char* const kShowsRing = "qx_showsFocusRing";

// Draws the ring after the control with the focus has painted itself.
class FocusRing : public QObject {
public:
    FocusRing() : QObject(qApp) {
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { follow(now); });
    }

    void follow(QWidget* focus) {
        if (surface_) {
            surface_->removeEventFilter(this);
            surface_->update();
        }
        surface_ = nullptr;
        if (!focus || !focus->window()->property(kShowsRing).toBool())
            return;
        // An editable list's own box: the ring goes round the list.
        if (auto* list = qobject_cast<QComboBox*>(focus->parentWidget()))
            focus = list;
        // A scrolled control paints its content on its viewport, which covers the control.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(focus))
            surface_ = area->viewport();
        else
            surface_ = focus;
        surface_->installEventFilter(this);
        surface_->update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || watched != surface_ || painting_)
            return false;
        painting_ = true;
        QCoreApplication::sendEvent(watched, event); // the control paints itself first
        painting_ = false;
        // Outside a line in the highlight colour, made to stand out from the control's
        // background; inside it one in the control's text colour, which stands out from a
        // face tinted with the highlight too (the default button's).
        QWidget* w = surface_;
        const QPalette& palette = w->palette();
        const QColor background = palette.color(w->backgroundRole());
        QPainter painter(w);
        painter.setClipRegion(static_cast<QPaintEvent*>(event)->region());
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(readableOn(palette.color(QPalette::Highlight), background, 4.5), 1));
        painter.drawRect(QRectF(w->rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setPen(QPen(palette.color(w->foregroundRole()), 1));
        painter.drawRect(QRectF(w->rect()).adjusted(1.5, 1.5, -1.5, -1.5));
        return true;
    }

private:
    QPointer<QWidget> surface_;
    bool painting_ = false;
};

} // namespace

void showFocusRing(QWidget* window) {
    static FocusRing* ring = new FocusRing;
    window->setProperty(kShowsRing, true);
    if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == window)
        ring->follow(focus);
}

} // namespace qx::platform
