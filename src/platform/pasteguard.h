#pragma once
// A number box that filters its typed keys must not take in text by any other road. Besides
// the keys, a line edit takes text from its paste keys (Ctrl+V, Shift+Insert), the Paste of
// its own context menu, the X11 selection on a middle click, a drop from another program and
// an input method's committed text. guardPaste() sends each of them through the box's rules:
//
// - a pasted or dropped text goes to `paste`, which decides what the box makes of it (the
//   box's paste rule: a number is taken, anything else refused); a drop is offered to the
//   drag only when `accepts` takes its text, so the drag shows at once that it is refused;
// - text an input method commits is typed into the box one character at a time, as key
//   presses, so it passes the box's key filter like any typed key.
//
// A window that handles the paste keys itself (a key filter that drops them, an Edit menu
// that claims them) installs its own filter after the guard, so it sees the keys first.

#include <QString>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QMenu;

namespace qx::platform {

struct PasteRule {
    std::function<bool(const QString&)> accepts; // would `paste` take this text?
    std::function<void(const QString&)> paste;   // paste the text (or refuse it, with a word)
};

void guardPaste(QLineEdit* box, PasteRule rule);

// The box's context menu as the guard shows it: the line edit's own, its Paste running the
// box's paste rule on the clipboard's text. The caller owns the menu.
QMenu* guardedContextMenu(QLineEdit* box);

// The text a line edit inserts for a key press, empty when it inserts none. It inserts the
// text of a key held with Alt, Meta or Alt+Shift too ("q" for Alt+Q, where the key's code
// tells nothing), and a formatting character even with Ctrl: a key filter that lets such
// keys through as "typing nothing" lets their letters in.
QString insertedText(const QKeyEvent* event);

} // namespace qx::platform
