/*
 * Opens either worksheet by handing platform::showWindow its type and a callback that builds it
 * with the converter window, which becomes the new worksheet's parent.
 */
#include "worksheets/open.h"

#include "converter/frmquantix.h"
#include "platform/singlewindow.h"
#include "worksheets/frmaddsecondary.h"
#include "worksheets/frmaddsimple.h"

namespace qx::windows {

void openAddSimple(frmQuantix& main) {
    platform::showWindow<worksheets::frmAddSimple>(
        main, [&] { return new worksheets::frmAddSimple(main); });
}

void openAddSecondary(frmQuantix& main) {
    platform::showWindow<worksheets::frmAddSecondary>(
        main, [&] { return new worksheets::frmAddSecondary(main); });
}

} // namespace qx::windows
