// Enters every window's opener in the converter's table (converter/windowopeners.h). The
// converter window and each other window know only the table; this file alone knows all the
// windows. Its objects are linked into everything that links quantix_ui (src/CMakeLists.txt),
// so the table is filled before main() runs, in the program and in every test.

#include "converter/windowopeners.h"
#include "definitions/open.h"
#include "documents/open.h"
#include "review/open.h"
#include "worksheets/open.h"

namespace {

bool registerWindows() {
    using qx::converter::registerOpener;
    using qx::converter::Window;
    namespace w = qx::windows;
    registerOpener(Window::InDefinition, &w::openInDefinition);
    registerOpener(Window::OutDefinition, &w::openOutDefinition);
    registerOpener(Window::GenDefinition, &w::openGenDefinition);
    registerOpener(Window::ReadMe, &w::openReadMe);
    registerOpener(Window::Sources, &w::openSources);
    registerOpener(Window::Conversions, &w::openConversions);
    registerOpener(Window::About, &w::openAbout);
    registerOpener(Window::AddSimple, &w::openAddSimple);
    registerOpener(Window::AddSecondary, &w::openAddSecondary);
    registerOpener(Window::Allconversions, &w::openAllconversions);
    qx::converter::registerDefinitionHooks({&w::showInDefinitionWindow, &w::showOutDefinitionWindow,
                                            &w::fillInDefinition, &w::fillOutDefinition});
    return true;
}

const bool registered = registerWindows();

} // namespace
