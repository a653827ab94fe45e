#include "converter/windows.h"

// Not built yet: these menu items open nothing until their windows exist.
namespace qx::windows {

void openInDefinition(frmQuantix&) {}
void openOutDefinition(frmQuantix&) {}
void openGenDefinition(frmQuantix&) {}

} // namespace qx::windows
