#pragma once
// What a screen reader hears of the windows: every control that takes the focus has a name,
// taken from its visible caption where it has one, and a description where its meaning needs
// more; texts the program changes are sent to the assistive technology as they change.
// Nothing here changes what a sighted user sees. Each window names its controls in one
// function of its own (accessiblenames.cpp beside the window).

#include <QString>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace qx::platform {

// The caption as it is spoken: access-key marks removed ("&&" stays one "&"), blanks at the
// ends and a closing colon dropped.
QString spokenCaption(const QString& caption);

// Gives `control` its accessible name and, when one is given, its description.
void setSpokenName(QWidget* control, const QString& name, const QString& description = {});

// `label` captions `control`: the control becomes the label's buddy (the label's access key
// moves the focus there) and is named after the caption, with `more` added when given
// ("From:" with " unit" names the list "From unit").
void captionFor(QLabel* label, QWidget* control, const QString& more = {});

// Changes a control's description; the assistive technology hears of the change.
void setSpokenDescription(QWidget* control, const QString& description);

// A text box whose text the program replaces (a definition): each change is sent as a text
// update, which Qt's plain-text box does not send by itself.
void announceTextChanges(QPlainTextEdit* box);

// Runs `update` once after each event that may have changed what the window shows: a text
// changed, a list entry or option chosen, a button pressed, the window activated. The update
// keeps names and descriptions that follow the captions current. The caret of each text box
// of the window is placed where it is, so that the box's first visit by Tab is announced as
// the later ones are (a caret never placed reports a move ahead of the focus). A window made
// from a plain widget gets the role of a window (roles.h).
void followChanges(QWidget* window, std::function<void()> update);

// The drop-down lists' accessible interface: the name from the caption, the chosen entry as
// the value (Qt's own gives the entry as the name, which leaves an empty list unnamed and two
// lists showing the same unit with one name). Installed once, by the first window that asks.
void installAccessibleLists();

} // namespace qx::platform
