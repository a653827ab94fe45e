#include "platform/problemmark.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace qx::platform {

namespace {
const QColor kYellow(255, 255, 0);
const char* const kMarkProperty = "qxYellowMark";
} // namespace

void markYellow(QWidget* widget) {
    QPalette p = widget->palette();
    for (auto role : {QPalette::Base, QPalette::Button, QPalette::Window})
        p.setColor(role, kYellow);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
    widget->setProperty(kMarkProperty, true);
}

void clearMark(QWidget* widget) {
    if (!widget->property(kMarkProperty).toBool())
        return;
    widget->setPalette(QPalette());
    widget->setAutoFillBackground(false);
    widget->setProperty(kMarkProperty, false);
}

bool isMarkedYellow(const QWidget* widget) {
    return widget->property(kMarkProperty).toBool();
}

} // namespace qx::platform
