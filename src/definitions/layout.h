#pragma once
// What the three definition windows share in their make-up: the framed read-only text box
// and the places of the buttons along the foot as the window is resized.

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace qx::platform {
class TextWindow;
}

namespace qx::definitions {

// txtBackground: an empty read-only box with a border in the window's background colour,
// the frame around the text.
QLineEdit* makeBackground(QWidget* parent);
// The read-only text box without border, with a vertical scroll bar, at 9.75 points.
QPlainTextEdit* makeDefinitionBox(QWidget* parent, const char* name);
// Print, Copy and Exit kept at the bottom right of an outer size of W × H twips.
void placeButtons(platform::TextWindow& window, int W, int H);

} // namespace qx::definitions
