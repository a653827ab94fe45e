#include "platform/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>

namespace qx::platform {

namespace {

const QString kObjectName = QStringLiteral("announcement");

// A notification as the assistive technology sees it: its text is its name.
class AccessibleNotification : public QAccessibleWidget {
public:
    explicit AccessibleNotification(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = false;
        return s;
    }
};

// Takes no room and no input: a child of the window, zero pixels wide, behind the controls.
class Notification : public QWidget {
public:
    explicit Notification(QWidget* window) : QWidget(window) {
        setObjectName(kObjectName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }

    void say(const QString& text) {
        pending_ = text;
        if (scheduled_)
            return;
        scheduled_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                scheduled_ = false;
                if (pending_.isEmpty())
                    return;
                // Hidden first: showing it again is the event a screen reader speaks.
                hide();
                setAccessibleName(pending_);
                show();
                lower();
            },
            Qt::QueuedConnection);
    }

private:
    QString pending_;
    bool scheduled_ = false;
};

QAccessibleInterface* notificationFactory(const QString& className, QObject* object) {
    // The class has no meta-object of its own: it is asked for as a QWidget.
    if (className == QLatin1String("QWidget"))
        if (auto* n = dynamic_cast<Notification*>(object))
            return new AccessibleNotification(n);
    return nullptr;
}

} // namespace

void announce(QWidget* window, const QString& text) {
    if (!window)
        return;
    static const bool installed = [] {
        QAccessible::installFactory(&notificationFactory);
        return true;
    }();
    Q_UNUSED(installed);
    auto* n = static_cast<Notification*>(announcementOf(window));
    if (!n)
        n = new Notification(window);
    n->say(text);
}

QWidget* announcementOf(QWidget* window) {
    return window ? window->findChild<Notification*>(kObjectName, Qt::FindDirectChildrenOnly)
                  : nullptr;
}

} // namespace qx::platform
