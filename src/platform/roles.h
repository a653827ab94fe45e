#pragma once
// Roles for controls whose kind Qt guesses wrongly for a screen reader: a window made from a
// plain widget, a read-only box that only draws the frame around a text, and a label that
// shows a web address. Each is set on the control before the assistive technology asks for
// it (an interface Qt made before is replaced).

#include <QUrl>

class QLabel;
class QWidget;

namespace qx::platform {

// A window of the program made from a plain widget (a worksheet, the review window) is a
// window to the assistive technology, as the dialogs and the main window are; Qt gives it
// the role of a mere filler. Other windows and controls are left alone.
void windowRole(QWidget* window);

// The control only frames others: a panel without text to the assistive technology, which
// a screen reader's review passes by (it is no text to read or edit).
void frameOnly(QWidget* control);

// The web address the label shows, when it is one: http or https, or a host name without a
// scheme ("www.example.org", taken as https). Anything else (a file, a script, a blank) is
// no address, and the label stays a label.
QUrl webAddress(const QString& shown);

// The label becomes a link to the assistive technology: its press action opens the address
// shown, when it is a web address, in the desktop's browser. The keys keep their meaning in
// the window (Enter still presses the default button).
void webLink(QLabel* label);

} // namespace qx::platform
