#pragma once
// What a screen reader hears of the converter window, and the keys that stand in for the
// mouse there: the menu key (or Shift+F10) on a unit list does what a right click does, and
// F9 changes the sign of the number as the keypad's sign button does.

namespace qx::converter {

class frmQuantix;

void setUpAccessibility(frmQuantix& w);

} // namespace qx::converter
