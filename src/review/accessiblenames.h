#pragma once
// What a screen reader hears of the review window, and its grid from the keyboard: the arrow
// keys move between cells, F2 or typing edits a cell, Enter stores the edit and Esc drops it,
// and Tab leaves the grid for the next control.

namespace qx::review {

class frmAllconversions;

void setUpAccessibility(frmAllconversions& w);

} // namespace qx::review
