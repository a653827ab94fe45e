#pragma once
// What the three definition windows share in their make-up: the window flags, the framed
// read-only text box, the buttons, and placing controls by twips on resize.

#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace qx::definitions {

// A resizable window of its own (minimise, maximise and close box) that the desktop places.
inline constexpr Qt::WindowFlags kDefinitionWindowFlags =
    Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
    Qt::WindowCloseButtonHint;

// txtBackground: an empty read-only box with a border in the window's background colour,
// the frame around the text.
QLineEdit* makeBackground(QWidget* parent);
// The read-only text box without border, with a vertical scroll bar, at 9.75 points.
QPlainTextEdit* makeDefinitionBox(QWidget* parent, const char* name);
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption);

// The window's outer width and height in twips, frame and title bar included (the client
// area and the fixed frame the layout was designed with), when the window is worth laying
// out: not minimised and taller than minHeight and wider than minWidth.
std::optional<std::pair<int, int>> outerTwips(const QWidget* window, int minHeight,
                                              int minWidth = 0);
// Moves and sizes a control in twips; a missing value keeps what the control has.
void placeTwips(QWidget* control, std::optional<int> left, std::optional<int> top,
                std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt);

} // namespace qx::definitions
