#include "platform/singlewindow.h"

namespace qx::platform {

void bringForward(QWidget* window) {
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

} // namespace qx::platform
