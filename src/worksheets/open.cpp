#include "converter/frmquantix.h"
#include "converter/windows.h"
#include "worksheets/frmaddsecondary.h"
#include "worksheets/frmaddsimple.h"

#include <QPointer>

namespace qx::windows {

namespace {

// One instance of each worksheet: a second request brings the open one forward. Closing a
// worksheet deletes it, so the next opening starts from its load.
template <typename Window> void showOne(QPointer<Window>& window, frmQuantix& main) {
    if (!window)
        window = new Window(main);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void openAddSimple(frmQuantix& main) {
    static QPointer<worksheets::frmAddSimple> window;
    showOne(window, main);
}

void openAddSecondary(frmQuantix& main) {
    static QPointer<worksheets::frmAddSecondary> window;
    showOne(window, main);
}

} // namespace qx::windows
