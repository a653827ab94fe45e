#pragma once
// Texts a screen reader speaks although the focus is elsewhere: the result of a command and
// the problem it met. The window carries an accessible notification (an object that shows
// nothing on the screen); each announcement gives it the text and shows it anew, and a
// screen reader speaks a notification as it appears. The focus does not move.

#include <QString>

class QWidget;

namespace qx::platform {

// Has the text spoken. Announcements made while one event is handled are spoken once, the
// last of them, after the handler has finished; an empty text is not announced.
void announce(QWidget* window, const QString& text);

// The window's notification object, null before its first announcement.
QWidget* announcementOf(QWidget* window);

} // namespace qx::platform
