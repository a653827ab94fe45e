#include "converter/windows.h"

// Not built yet: these menu items open nothing until their windows exist.
namespace qx::windows {

void openReadMe(frmQuantix&) {}
void openSources(frmQuantix&) {}
void openConversions(frmQuantix&) {}
void openAbout(frmQuantix&) {}

} // namespace qx::windows
