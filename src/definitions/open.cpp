#include "definitions/open.h"

#include "converter/frmquantix.h"
#include "definitions/frmgendefinition.h"
#include "definitions/frmunitdefinition.h"
#include "platform/singlewindow.h"

// The three definition windows have one instance each at a time (platform/singlewindow.h):
// a fill while none is open makes one, hidden.
namespace qx::windows {

namespace {

using definitions::frmGenDefinition;
using definitions::frmInDefinition;
using definitions::frmOutDefinition;

// The window's one instance, created hidden when there is none.
template <typename Window> Window* instance(frmQuantix& main) {
    return platform::windowInstance<Window>(main, [&] { return new Window(main); });
}

} // namespace

void showInDefinitionWindow(frmQuantix& main) {
    platform::bringForward(instance<frmInDefinition>(main));
}

void showOutDefinitionWindow(frmQuantix& main) {
    platform::bringForward(instance<frmOutDefinition>(main));
}

void fillInDefinition(frmQuantix& main, QString& comments) {
    instance<frmInDefinition>(main)->fill(comments);
}

void fillOutDefinition(frmQuantix& main, QString& comments) {
    instance<frmOutDefinition>(main)->fill(comments);
}

void openInDefinition(frmQuantix& main) {
    main.booInDefBox = true;
    showInDefinitionWindow(main);
    main.In_Definition(main.strUserInputMemo);
}

void openOutDefinition(frmQuantix& main) {
    main.booOutDefBox = true;
    showOutDefinitionWindow(main);
    main.Out_Definition(main.strUserOutputMemo);
}

void openGenDefinition(frmQuantix& main) {
    // Each opening starts with an empty list text; an open window is brought forward as
    // it stands.
    platform::bringForward(instance<frmGenDefinition>(main));
}

} // namespace qx::windows
