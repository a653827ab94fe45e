#pragma once
// Texts of fixed-size controls that must fit in the desktop's font (captions of buttons,
// radio buttons and labels; labels whose text can be long, as unit names of 34 characters):
// the font steps down in half points until the text fits.

class QLabel;
class QString;
class QWidget;

namespace qx::platform {

// Whether the control's caption fits its width (and, for a wrapping label, its height).
bool captionFits(const QWidget* control);
// Steps the control's font down from its size to `smallest` points until the caption fits.
void fitCaption(QWidget* control, double smallest = 6.5);

// Sets the text and the largest point size from `points` down to `smallest` (in half
// points) at which it fits: each line within the width, or for a label that wraps its
// words, the wrapped text within the label. Still too long at the smallest size, a line
// ends in an ellipsis and the whole text becomes the label's tool tip.
void setFittedText(QLabel* label, const QString& text, double points, double smallest = 6.5);

} // namespace qx::platform
