#pragma once
// Message boxes go through one small interface so that tests can record and answer them.

#include <QString>
#include <functional>

class QWidget;

namespace qx::platform {

enum class BoxIcon { None, Exclamation, Critical, Information, Question };
enum class BoxButtons { Ok, YesNo, OkCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No };

struct BoxRequest {
    QString title;
    QString text;
    BoxIcon icon = BoxIcon::None;
    BoxButtons buttons = BoxButtons::Ok;
};

using BoxResponder = std::function<BoxAnswer(const BoxRequest&)>;

// Shows a message box (a QMessageBox, or the installed responder) and returns the answer.
BoxAnswer messageBox(QWidget* parent, const BoxRequest& request);
// Tests install a responder; an empty one restores the real message boxes.
void setBoxResponder(BoxResponder responder);

} // namespace qx::platform
