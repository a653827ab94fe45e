#include "documents/open.h"

#include "converter/frmquantix.h"
#include "documents/frmabout.h"
#include "documents/frmconversions.h"
#include "documents/frmreadme.h"
#include "platform/singlewindow.h"

namespace qx::windows {

void openReadMe(frmQuantix& main) {
    platform::showWindow<documents::frmReadMe>(
        main, [&] { return new documents::frmReadMe(main.programDir(), &main); });
}

void openSources(frmQuantix& main) {
    platform::showWindow<documents::frmSources>(
        main, [&] { return new documents::frmSources(main.programDir(), &main); });
}

void openConversions(frmQuantix& main) {
    platform::showWindow<documents::frmConversions>(
        main, [&] { return new documents::frmConversions(main.programDir(), &main); });
}

void openAbout(frmQuantix& main) {
    platform::showWindow<documents::frmAbout>(main, [&] { return new documents::frmAbout(main); });
}

} // namespace qx::windows
