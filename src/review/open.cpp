#include "review/open.h"

#include "converter/frmquantix.h"
#include "platform/singlewindow.h"
#include "review/frmallconversions.h"

namespace qx::windows {

void openAllconversions(frmQuantix& main) {
    platform::showWindow<review::frmAllconversions>(
        main, [&] { return new review::frmAllconversions(main); });
}

} // namespace qx::windows
