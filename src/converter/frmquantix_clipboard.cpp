// The Edit menu: Cut, Copy, Copy OUTPUT and Paste to INPUT on the system clipboard, and the
// rule that enables them. Ctrl+X, Ctrl+C and Ctrl+V pressed in either number box run these
// commands, not the box's own clipboard handling.

#include "converter/frmquantix.h"
#include "engine/clipboardtext.h"
#include "engine/pasterule.h"
#include "platform/messagebox.h"
#include "platform/pasteguard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace qx::converter {

namespace {

qint64 steadyMs() {
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

// Watches both number boxes and the window's surface, ahead of the window's own filter:
// routes the clipboard keys of the boxes to the Edit menu and refreshes the menu when the
// mouse moves.
class EditWatcher : public QObject {
public:
    EditWatcher(frmQuantix* window, std::function<void(QAction*)> runKey,
                std::function<void()> mouseMoved)
        : QObject(window), window_(window), runKey_(std::move(runKey)),
          mouseMoved_(std::move(mouseMoved)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
            // The box would take these keys for itself: claim them so the key press
            // arrives here instead.
            if (item(static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            if (QAction* a = item(static_cast<QKeyEvent*>(event))) {
                runKey_(a);
                return true;
            }
            break;
        case QEvent::MouseMove:
            mouseMoved_();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAction* item(const QKeyEvent* e) const {
        if (e->matches(QKeySequence::Cut))
            return window_->mnuEditCut;
        if (e->matches(QKeySequence::Copy))
            return window_->mnuEditCopy;
        if (e->matches(QKeySequence::Paste))
            return window_->mnuEditPaste;
        return nullptr;
    }

    frmQuantix* window_;
    std::function<void(QAction*)> runKey_;
    std::function<void()> mouseMoved_;
};

QString selected(const QLineEdit* box) {
    return box->hasSelectedText() ? box->selectedText() : QString();
}

// Deletes the box's selection as the program does (the output box refuses typing, not
// edits by the program); the change handling of the box runs.
void deleteSelection(QLineEdit* box) {
    if (!box->hasSelectedText())
        return;
    const int start = box->selectionStart();
    QString text = box->text();
    text.remove(start, box->selectedText().size());
    box->setText(text);
    box->setCursorPosition(start);
}

} // namespace

void frmQuantix::connectClipboard() {
    auto* watcher = new EditWatcher(
        this, [this](QAction* item) { editKey(item); },
        [this] {
            const qint64 now = steadyMs();
            if (lastMoveRefresh_ < 0 || now - lastMoveRefresh_ >= 200) {
                lastMoveRefresh_ = now;
                Edit_Menu_State();
            }
        });
    // Installed after the window's own filter, so it sees the events first.
    for (QWidget* w : {static_cast<QWidget*>(txtInputNumber), static_cast<QWidget*>(txtOutput),
                       centralWidget()}) {
        w->setMouseTracking(true);
        w->installEventFilter(watcher);
    }
    // The menu shows the state of the moment it opens, however quickly after a selection.
    connect(mneEdit, &QMenu::aboutToShow, this, &frmQuantix::Edit_Menu_State);
    connect(mnuEditCut, &QAction::triggered, this, &frmQuantix::mnuEditCut_Click);
    connect(mnuEditCopy, &QAction::triggered, this, &frmQuantix::mnuEditCopy_Click);
    connect(mnuEditCopyOutput, &QAction::triggered, this, &frmQuantix::mnuEditCopyOutput_Click);
    connect(mnuEditCopyExact, &QAction::triggered, this, &frmQuantix::mnuEditCopyExact_Click);
    connect(mnuEditPaste, &QAction::triggered, this, &frmQuantix::mnuEditPaste_Click);
}

void frmQuantix::editKey(QAction* item) {
    // The menu item's own state decides, as for its shortcut anywhere else in the window.
    Edit_Menu_State();
    if (item->isEnabled())
        item->trigger();
}

void frmQuantix::Edit_Menu_State() {
    // A mixed input unit's parts ("5 7 1/2") are not one number, and enable Paste as well.
    const QString clip = QApplication::clipboard()->text();
    mnuEditPaste->setEnabled(qx::engine::pasteEnabled(clip) ||
                             (mixedRules(true).mixed() && !clip.trimmed().isEmpty() &&
                              pasteRule(clip).refusal == qx::engine::PasteRefusal::None));
    const bool selection = txtInputNumber->hasSelectedText() || txtOutput->hasSelectedText();
    mnuEditCut->setEnabled(selection);
    mnuEditCopy->setEnabled(selection);
    mnuEditCopyOutput->setEnabled(!txtOutput->text().isEmpty());
    mnuEditCopyExact->setEnabled(!exactText_.isEmpty() && !txtOutput->text().isEmpty());
}

void frmQuantix::mnuEditCut_Click() {
    const QString t = selected(txtInputNumber) + selected(txtOutput);
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(t);
    deleteSelection(txtInputNumber);
    deleteSelection(txtOutput);
}

void frmQuantix::mnuEditCopy_Click() {
    QApplication::clipboard()->setText(selected(txtInputNumber) + selected(txtOutput));
}

void frmQuantix::mnuEditCopyOutput_Click() {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(txtOutput->text());
}

void frmQuantix::mnuEditPaste_Click() {
    pasteToInput(QApplication::clipboard()->text());
}

void frmQuantix::pasteToInput(const QString& text) {
    const qx::engine::PastedNumber pasted = pasteRule(text);
    if (pasted.refusal != qx::engine::PasteRefusal::None) {
        platform::messageBox(this, {QStringLiteral("Please Note:"),
                                    qx::engine::pasteRefusalText(pasted, text),
                                    platform::BoxIcon::Exclamation, platform::BoxButtons::Ok});
        return;
    }
    // Each change runs the box's change handling (value, range check, keypad).
    txtInputNumber->setText(QString());
    txtInputNumber->setText(pasted.text);
    txtInputNumber->setCursorPosition(int(txtInputNumber->text().size()));
}

} // namespace qx::converter
