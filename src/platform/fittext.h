#pragma once
// Labels of a fixed size whose text can be long (unit names run to 34 characters): the font
// steps down from its normal size until every line fits the label's width.

class QLabel;
class QString;

namespace qx::platform {

// Sets the text and the largest point size from `points` down to `smallest` (in half
// points) at which it fits: each line within the width, or for a label that wraps its
// words, the wrapped text within the label. At the smallest size the rest is clipped.
void setFittedText(QLabel* label, const QString& text, double points, double smallest = 6.5);

} // namespace qx::platform
