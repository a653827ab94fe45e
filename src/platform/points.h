#pragma once
// Font sizes of controls as the layouts give them: points, and bold where they say so.

#include <QWidget>

namespace qx::platform {

inline void setPoints(QWidget* control, qreal points, bool bold = false) {
    QFont font = control->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    control->setFont(font);
}

} // namespace qx::platform
