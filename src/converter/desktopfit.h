#pragma once
// What fits the converter window to the desktop it runs on, applied once its controls and
// menus are built: captions fitted to the theme's font, the summary panel's rule placed
// from the font's metrics, and the desktop's menu keys (Alt+F, Alt+E, F10).

namespace qx::converter {

class frmQuantix;

void fitToDesktop(frmQuantix& window);

// Where the summary panel's rule lies: under the caption's two lines at its current font;
// the factor lines take the room under it.
void placeSummaryRule(frmQuantix& window);

} // namespace qx::converter
