#pragma once
// A ring round the control that has the keyboard focus, in the desktop's highlight colour
// made dark or light enough to stand out from the control (4.5:1), so that the focus is seen
// in light and dark palettes alike; the style's own mark of the focus is faint in some of
// them, or the same as the default button's.

class QWidget;

namespace qx::platform {

// The controls of this window show the ring while they have the focus.
void showFocusRing(QWidget* window);

} // namespace qx::platform
