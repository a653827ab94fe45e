#pragma once
// Captions of fixed-size controls (buttons, radio buttons, one-line labels) that must fit in
// the desktop's font: the font steps down in half points until the caption fits.

class QWidget;

namespace qx::platform {

// Whether the control's caption fits its width (and, for a wrapping label, its height).
bool captionFits(const QWidget* control);
// Steps the control's font down from its size to `smallest` points until the caption fits.
void fitCaption(QWidget* control, double smallest = 6.5);

} // namespace qx::platform
