#pragma once
// Window geometry in twips: 1440 per inch, 15 per device-independent pixel at 96 dpi.
// The windows' layouts are given in twips of the outer window, frame and title bar included.

#include <QRect>
#include <QtMath>
#include <optional>
#include <utility>

class QWidget;

namespace qx::platform {

inline int tw(int twips) {
    return qRound(twips / 15.0);
}
inline QRect twipRect(int left, int top, int width, int height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

// The frame and title bar around the client area that the layouts in twips assume.
inline constexpr int kFrameWidth = 120;
inline constexpr int kFrameHeight = 405;

// The window's outer width and height in twips when the window is worth laying out: not
// minimised, taller than minHeight and wider than minWidth.
std::optional<std::pair<int, int>> outerTwips(const QWidget* window, int minHeight,
                                              int minWidth = 0);
// Moves and sizes a control in twips; a missing value keeps what the control has.
void placeTwips(QWidget* control, std::optional<int> left, std::optional<int> top,
                std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt);

} // namespace qx::platform
