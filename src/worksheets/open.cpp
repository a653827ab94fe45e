#include "converter/windows.h"

// Not built yet: these menu items open nothing until their windows exist.
namespace qx::windows {

void openAddSimple(frmQuantix&) {}
void openAddSecondary(frmQuantix&) {}

} // namespace qx::windows
