#include "platform/twips.h"

#include <QWidget>

namespace qx::platform {

std::optional<std::pair<int, int>> outerTwips(const QWidget* window, int minHeight, int minWidth) {
    if (window->isMinimized())
        return std::nullopt;
    const int W = window->width() * 15 + kFrameWidth;
    const int H = window->height() * 15 + kFrameHeight;
    if (H <= minHeight || W <= minWidth)
        return std::nullopt;
    return std::pair{W, H};
}

void placeTwips(QWidget* control, std::optional<int> left, std::optional<int> top,
                std::optional<int> width, std::optional<int> height) {
    const QRect now = control->geometry();
    control->setGeometry(left ? tw(*left) : now.x(), top ? tw(*top) : now.y(),
                         width ? std::max(0, tw(*width)) : now.width(),
                         height ? std::max(0, tw(*height)) : now.height());
}

} // namespace qx::platform
