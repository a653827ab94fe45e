#pragma once
// Opening the two worksheets (entered in the converter's table of openers by
// src/app/windows.cpp, converter/windowopeners.h).

namespace qx::converter {
class frmQuantix;
}

namespace qx::windows {

using qx::converter::frmQuantix;

void openAddSimple(frmQuantix& main);
void openAddSecondary(frmQuantix& main);

} // namespace qx::windows
