#include "converter/frmquantix.h"
#include "converter/windows.h"
#include "review/frmallconversions.h"

#include <QPointer>

namespace qx::windows {

void openAllconversions(frmQuantix& main) {
    // One review window at a time: opening it again brings the open one forward. Closing
    // it deletes it; the next opening loads it afresh.
    static QPointer<qx::review::frmAllconversions> window;
    if (!window || window->parentWidget() != &main)
        window = new qx::review::frmAllconversions(main);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace qx::windows
