#pragma once
// One window of a kind at a time. The program's other windows are children of the converter
// window (closed and deleted with it) and are deleted when closed (Qt::WA_DeleteOnClose).
// A closed window lives on until its deletion on the next turn of the event loop; Qt takes
// the attribute off as the close is accepted, and that is what "closing" means here: such a
// window no longer counts as the open one, and the next request makes a new one. A window
// that refuses to close (it asks the user first) stays the open one.

#include <QString>
#include <QWidget>

namespace qx::platform {

inline bool isClosing(const QWidget* window) {
    return !window->testAttribute(Qt::WA_DeleteOnClose);
}

// The open instance of Window among the owner's own children, or null.
template <typename Window> Window* openWindow(const QWidget& owner) {
    for (Window* w : owner.findChildren<Window*>(QString(), Qt::FindDirectChildrenOnly))
        if (!isClosing(w))
            return w;
    return nullptr;
}

// The open instance, or a new one from make() (a child of the owner, not yet shown).
template <typename Window, typename Make> Window* windowInstance(const QWidget& owner, Make make) {
    if (Window* w = openWindow<Window>(owner))
        return w;
    Window* w = make();
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w;
}

// Shows a window, or brings the open one forward: restored when minimised, raised, active.
void bringForward(QWidget* window);

// Opening a window of the kind: the open one comes forward, or a new one is shown.
template <typename Window, typename Make> Window* showWindow(const QWidget& owner, Make make) {
    Window* w = windowInstance<Window>(owner, make);
    bringForward(w);
    return w;
}

} // namespace qx::platform
