#pragma once
// The problem mark: a control holding a value the program cannot take is painted yellow
// until the value is mended, so the eye finds it at once.

class QWidget;

namespace qx::platform {

void markYellow(QWidget* widget);
void clearMark(QWidget* widget); // back to the window-background colour
bool isMarkedYellow(const QWidget* widget);

} // namespace qx::platform
