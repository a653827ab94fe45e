#pragma once
// The yellow mark that points at a control holding a problem, and its removal.

class QWidget;

namespace qx::platform {

void markYellow(QWidget* widget);
void clearMark(QWidget* widget); // back to the window-background colour
bool isMarkedYellow(const QWidget* widget);

} // namespace qx::platform
