#include "platform/pasteguard.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

namespace qx::platform {

namespace {

class PasteGuard : public QObject {
public:
    PasteGuard(QLineEdit* box, PasteRule rule) : QObject(box), box_(box), rule_(std::move(rule)) {}

    // A route with nothing to paste (an empty selection or clipboard) leaves the box alone.
    void paste(const QString& text) {
        if (rule_.paste && !text.isEmpty())
            rule_.paste(text);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
                if (!box_->isReadOnly())
                    paste(QApplication::clipboard()->text());
                return true;
            }
            return false;
        case QEvent::ContextMenu:
            showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        case QEvent::MouseButtonRelease:
            return middleClick(static_cast<QMouseEvent*>(event));
        case QEvent::DragEnter:
        case QEvent::DragMove:
            offer(static_cast<QDropEvent*>(event));
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!offer(drop))
                return true;
            // Take the text before the drop event (and its data) is gone.
            const QString text = drop->mimeData()->text();
            paste(text);
            return true;
        }
        case QEvent::InputMethod:
            return inputMethod(static_cast<QInputMethodEvent*>(event));
        default:
            return false;
        }
    }

private:
    void showContextMenu(const QPoint& at) {
        QMenu* menu = guardedContextMenu(box_);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    bool middleClick(const QMouseEvent* e) {
        QClipboard* clipboard = QApplication::clipboard();
        if (e->button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return false;
        if (!box_->isReadOnly())
            paste(clipboard->text(QClipboard::Selection));
        return true;
    }

    // Accepts the drag or drop when its text would be taken. A drag out of the box itself is
    // refused: the box would take the part dragged and then lose it again as it moves.
    bool offer(QDropEvent* e) {
        const QMimeData* data = e->mimeData();
        const bool taken = !box_->isReadOnly() && e->source() != box_ && data &&
                           !data->text().isEmpty() && rule_.accepts && rule_.accepts(data->text());
        if (taken)
            e->acceptProposedAction();
        else
            e->ignore();
        return taken;
    }

    bool inputMethod(QInputMethodEvent* e) {
        if (e->commitString().isEmpty() || box_->isReadOnly())
            return false;
        const QString committed = e->commitString();
        // The text being composed still shows; what was committed is typed key by key.
        QInputMethodEvent composing(e->preeditString(), e->attributes());
        QPointer<QLineEdit> box = box_;
        QApplication::sendEvent(box, &composing);
        for (QChar c : committed) {
            if (!box)
                break;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            if (box)
                QApplication::sendEvent(box, &release);
        }
        return true;
    }

    QLineEdit* box_;
    PasteRule rule_;
};

QAction* pasteAction(QMenu* menu) {
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String("edit-paste"))
            return a;
    // Without the action's name, by its text (the line edit's own translation).
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction* a : menu->actions())
        if (a->text().startsWith(paste))
            return a;
    return nullptr;
}

} // namespace

void guardPaste(QLineEdit* box, PasteRule rule) {
    box->installEventFilter(new PasteGuard(box, std::move(rule)));
}

QMenu* guardedContextMenu(QLineEdit* box) {
    QMenu* menu = box->createStandardContextMenu();
    PasteGuard* guard = nullptr;
    for (QObject* child : box->children())
        if (auto* g = dynamic_cast<PasteGuard*>(child))
            guard = g;
    if (QAction* paste = pasteAction(menu)) {
        QObject::disconnect(paste, nullptr, box, nullptr); // the line edit's own paste
        if (guard) {
            QPointer<PasteGuard> g = guard;
            QObject::connect(paste, &QAction::triggered, guard,
                             [g] { g->paste(QApplication::clipboard()->text()); });
        } else {
            paste->setEnabled(false); // a box without a rule takes no pasted text
        }
    }
    return menu;
}

QString insertedText(const QKeyEvent* event) {
    // As QLineEdit decides (QInputControl::isAcceptableInput).
    const QString text = event->text();
    if (text.isEmpty())
        return {};
    const QChar c = text.at(0);
    if (c.category() == QChar::Other_Format)
        return text;
    const Qt::KeyboardModifiers m = event->modifiers();
    if (m == Qt::ControlModifier || m == (Qt::ShiftModifier | Qt::ControlModifier))
        return {};
    if (c.isPrint() || c.category() == QChar::Other_PrivateUse ||
        (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate()))
        return text;
    return {};
}

} // namespace qx::platform
