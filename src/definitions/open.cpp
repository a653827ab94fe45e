#include "converter/frmquantix.h"
#include "converter/windows.h"
#include "definitions/frmgendefinition.h"
#include "definitions/frmunitdefinition.h"

// The three definition windows belong to the converter window (closed with it) and have one
// instance each at a time. A window that is closing no longer counts: the next opening or
// fill makes a new one.
namespace qx::windows {

namespace {

using definitions::frmGenDefinition;
using definitions::frmInDefinition;
using definitions::frmOutDefinition;

template <typename Window> Window* existing(frmQuantix& main) {
    for (Window* w : main.findChildren<Window*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isUnloading())
            return w;
    return nullptr;
}

// The window's one instance, created hidden when there is none.
template <typename Window> Window* instance(frmQuantix& main) {
    if (Window* w = existing<Window>(main))
        return w;
    return new Window(main);
}

void bringForward(QWidget* window) {
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void showInDefinitionWindow(frmQuantix& main) {
    bringForward(instance<frmInDefinition>(main));
}

void showOutDefinitionWindow(frmQuantix& main) {
    bringForward(instance<frmOutDefinition>(main));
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
    bringForward(instance<frmGenDefinition>(main));
}

} // namespace qx::windows
