#pragma once
// With QUANTIX_STARTUP_TRACE set, the moments the splash window and the converter window
// are first painted are written to standard error ("painted frmLoadingConversions"), and the
// splash's tick as it arrives ("ticked frmLoadingConversions"): the start-up benchmark times
// the program from outside by these lines. Nothing otherwise.

namespace qx::converter {

void installStartupTrace();

} // namespace qx::converter
