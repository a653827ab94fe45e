#include "converter/windows.h"

// Not built yet: these menu items open nothing until their windows exist.
namespace qx::windows {

void openAllconversions(frmQuantix&) {}

} // namespace qx::windows
