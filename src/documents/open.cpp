#include "converter/frmquantix.h"
#include "converter/windows.h"
#include "documents/frmabout.h"
#include "documents/frmconversions.h"
#include "documents/frmreadme.h"

// Each of these windows belongs to the converter window (closed with it) and has one
// instance at a time: opening it again brings the open one forward, even when minimised.
namespace qx::windows {

namespace {

template <typename Window, typename Make> void showOnce(frmQuantix& main, Make make) {
    for (Window* open : main.findChildren<Window*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (open->isHidden()) // closed, waiting to be deleted
            continue;
        if (open->isMinimized())
            open->showNormal();
        open->raise();
        open->activateWindow();
        return;
    }
    Window* window = make();
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void openReadMe(frmQuantix& main) {
    showOnce<documents::frmReadMe>(
        main, [&] { return new documents::frmReadMe(main.programDir(), &main); });
}

void openSources(frmQuantix& main) {
    showOnce<documents::frmSources>(
        main, [&] { return new documents::frmSources(main.programDir(), &main); });
}

void openConversions(frmQuantix& main) {
    showOnce<documents::frmConversions>(
        main, [&] { return new documents::frmConversions(main.programDir(), &main); });
}

void openAbout(frmQuantix& main) {
    showOnce<documents::frmAbout>(main, [&] { return new documents::frmAbout(main); });
}

} // namespace qx::windows
