#pragma once
// Opening the review window (entered in the converter's table of openers by
// src/app/windows.cpp, converter/windowopeners.h).

namespace qx::converter {
class frmQuantix;
}

namespace qx::windows {

using qx::converter::frmQuantix;

// Review, edit and delete the user's own units.
void openAllconversions(frmQuantix& main);

} // namespace qx::windows
