#pragma once
// Window geometry in twips: 1440 per inch, 15 per device-independent pixel at 96 dpi.

#include <QRect>
#include <QtMath>

namespace qx::platform {

inline int tw(int twips) {
    return qRound(twips / 15.0);
}
inline QRect twipRect(int left, int top, int width, int height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

} // namespace qx::platform
