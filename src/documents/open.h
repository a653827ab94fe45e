#pragma once
// Opening the document viewers and the About box (entered in the converter's table of openers
// by src/app/windows.cpp, converter/windowopeners.h).

namespace qx::converter {
class frmQuantix;
}

namespace qx::windows {

using qx::converter::frmQuantix;

void openReadMe(frmQuantix& main);
void openSources(frmQuantix& main);
void openConversions(frmQuantix& main); // help with adding units
void openAbout(frmQuantix& main);

} // namespace qx::windows
