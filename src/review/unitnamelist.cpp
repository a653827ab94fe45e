#include "review/unitnamelist.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace qx::review {

UnitNameList::UnitNameList(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // The typed text is what the list reports; no completion is typed ahead of the user.
    setCompleter(nullptr);
    setMaxVisibleItems(20);
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::activated, this, [this](int) { emit chosen(); });
}

void UnitNameList::setEntries(const QStringList& names) {
    const QString typed = text();
    const QSignalBlocker block(this);
    clear();
    addItems(names);
    setText(typed);
}

QString UnitNameList::text() const {
    return lineEdit()->text();
}

void UnitNameList::setText(const QString& text) {
    const QSignalBlocker block(this);
    setCurrentIndex(text.isEmpty() ? -1 : findText(text, Qt::MatchFixedString));
    lineEdit()->setText(text);
}

void UnitNameList::nameTheEditor() {
    // A screen reader reaching the box with Tab announces the box, not the list around it:
    // it carries the list's name.
    if (lineEdit() && lineEdit()->accessibleName() != accessibleName())
        lineEdit()->setAccessibleName(accessibleName());
}

bool UnitNameList::event(QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::Polish)
        nameTheEditor();
    return QComboBox::event(event);
}

bool UnitNameList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::Show))
        nameTheEditor();
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys that type (letters, Backspace, Enter) count; keys that move the focus or the
        // cursor, and modifiers alone, do not.
        if (!key->text().isEmpty() && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
            emit keyPressing();
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace qx::review
