#include "platform/accessibility.h"

#include "platform/roles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>

namespace qx::platform {

namespace {

// A drop-down list as the assistive technology sees it: a combo box named after its caption
// whose value is the chosen entry, with the open list as its one child.
class AccessibleList : public QAccessibleWidget {
public:
    explicit AccessibleList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            if (list()->isEditable() && list()->lineEdit())
                return list()->lineEdit()->text();
            return list()->currentIndex() < 0 ? QString() : list()->currentText();
        }
        QString s = QAccessibleWidget::text(t);
        if (t != QAccessible::Name)
            return s;
        // The name carries the chosen entry ("From unit: feet"): a screen reader speaks the
        // name when the list gains the focus, and finds no value of a combo box to read. A
        // list without a caption of its own is known by its entry, as Qt names it.
        // A list that can be typed into gives its box the focus, which speaks the text.
        const QString chosen = text(QAccessible::Value);
        if (!s.isEmpty() && list()->isEditable())
            return s;
        if (s.isEmpty() || chosen.isEmpty())
            return s.isEmpty() ? chosen : s;
        return s + QStringLiteral(": ") + chosen;
    }
    // The open list, and before it the box of a list that can be typed into.
    int childCount() const override { return int(parts().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QObject*> p = parts();
        return index >= 0 && index < p.size() ? QAccessible::queryAccessibleInterface(p[index])
                                              : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? int(parts().indexOf(child->object())) : -1;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == showMenuAction() || name == pressAction())
            list()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(object()); }
    QList<QObject*> parts() const {
        QList<QObject*> p;
        if (list()->isEditable() && list()->lineEdit())
            p << list()->lineEdit();
        p << list()->view();
        return p;
    }
};

constexpr const char* kNameFollows = "qxAccessibleNameFollows";

// The program's own lists (classes derived from QComboBox); Qt's plain combo boxes keep
// Qt's interface.
QAccessibleInterface* listFactory(const QString& className, QObject* object) {
    if (object && object->isWidgetType() && object->inherits("QComboBox") &&
        className != QLatin1String("QComboBox") &&
        className == QLatin1String(object->metaObject()->className())) {
        auto* list = static_cast<QComboBox*>(object);
        // The name follows the entry chosen (typed, for a list that can be typed into); the
        // change is sent as a name change, which keeps the assistive technology's copy of
        // the name current. Connected once, however often the interface is made.
        if (!list->property(kNameFollows).toBool()) {
            list->setProperty(kNameFollows, true);
            QObject::connect(list, &QComboBox::currentTextChanged, list, [list] {
                QAccessibleEvent event(list, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&event);
            });
        }
        return new AccessibleList(list);
    }
    return nullptr;
}

// Before any list is made, so that no list keeps Qt's own interface.
[[maybe_unused]] const bool listsInstalled = (installAccessibleLists(), true);

// Places a text box's caret where it already is. A box whose caret was never placed reports
// the caret moving when it first selects its text, which it does as Tab brings the focus,
// before the focus itself is reported: a screen reader then takes the box as focused
// without announcing it. Placed once here, the caret reports no move then, as on every
// later visit.
void placeCaret(QLineEdit* box) {
    const QSignalBlocker quiet(box);
    if (!box->hasSelectedText())
        box->setCursorPosition(box->cursorPosition());
}

// Runs the window's update once after the events that may change what it shows.
class Follower : public QObject {
public:
    Follower(QWidget* window, std::function<void()> update)
        : QObject(window), update_(std::move(update)) {
        window->installEventFilter(this);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (auto* box = qobject_cast<QLineEdit*>(w)) {
                connect(box, &QLineEdit::textChanged, this, &Follower::schedule);
                placeCaret(box);
            } else if (auto* list = qobject_cast<QComboBox*>(w))
                connect(list, &QComboBox::currentIndexChanged, this, &Follower::schedule);
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                connect(button, &QAbstractButton::toggled, this, &Follower::schedule);
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
                connect(memo, &QPlainTextEdit::textChanged, this, &Follower::schedule);
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                connect(button, &QAbstractButton::clicked, this, &Follower::schedule);
        }
        for (QAction* action : window->findChildren<QAction*>())
            connect(action, &QAction::triggered, this, &Follower::schedule);
        schedule();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ActivationChange || event->type() == QEvent::Show)
            schedule();
        return false;
    }

private:
    void schedule() {
        if (pending_)
            return;
        pending_ = true;
        // After the handler that changed the window has finished.
        QMetaObject::invokeMethod(
            this,
            [this] {
                pending_ = false;
                update_();
            },
            Qt::QueuedConnection);
    }

    std::function<void()> update_;
    bool pending_ = false;
};

} // namespace

QString spokenCaption(const QString& caption) {
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                spoken += caption[++i];
            continue;
        }
        spoken += caption[i];
    }
    spoken = spoken.simplified();
    if (spoken.endsWith(u':'))
        spoken.chop(1);
    return spoken.trimmed();
}

void setSpokenName(QWidget* control, const QString& name, const QString& description) {
    control->setAccessibleName(name);
    if (!description.isEmpty())
        control->setAccessibleDescription(description);
}

void captionFor(QLabel* label, QWidget* control, const QString& more) {
    if (label->buddy() != control)
        label->setBuddy(control);
    control->setAccessibleName(spokenCaption(label->text()) + more);
}

void setSpokenDescription(QWidget* control, const QString& description) {
    // Qt sends the change of a description itself.
    control->setAccessibleDescription(description);
}

void announceTextChanges(QPlainTextEdit* box) {
    auto shown = std::make_shared<QString>(box->toPlainText());
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, shown] {
        const QString now = box->toPlainText();
        if (now == *shown)
            return;
        QAccessibleTextUpdateEvent event(box, 0, *shown, now);
        *shown = now;
        QAccessible::updateAccessibility(&event);
    });
}

void followChanges(QWidget* window, std::function<void()> update) {
    windowRole(window);
    new Follower(window, std::move(update));
}

void installAccessibleLists() {
    static const bool installed = [] {
        QAccessible::installFactory(&listFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace qx::platform
