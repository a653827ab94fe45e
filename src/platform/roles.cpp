#include "platform/roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDesktopServices>
#include <QLabel>
#include <QRegularExpression>

namespace qx::platform {

namespace {

constexpr const char* kRole = "qxAccessibleRole";
constexpr int kFrame = 1, kLink = 2, kWindow = 3;

int markOf(QObject* object) {
    return object ? object->property(kRole).toInt() : 0;
}

void open(const QLabel* label) {
    const QUrl url = webAddress(label->text());
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(QLabel* label) : QAccessibleWidget(label, QAccessible::Link) {
        addControllingSignal(QStringLiteral("linkActivated(QString)"));
    }
    QString text(QAccessible::Text t) const override {
        QString s = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && s.isEmpty())
            s = label()->text();
        if (t == QAccessible::Value)
            s = webAddress(label()->text()).toString();
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction())
            open(label());
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QLabel* label() const { return static_cast<QLabel*>(object()); }
};

// Asked before Qt's own interfaces (installed after them, at the first control marked).
QAccessibleInterface* markedFactory(const QString&, QObject* object) {
    switch (markOf(object)) {
    case kFrame:
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    case kLink:
        return new AccessibleLink(static_cast<QLabel*>(object));
    case kWindow:
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    default:
        return nullptr;
    }
}

QAccessible::Role roleOf(int mark) {
    return mark == kFrame  ? QAccessible::Pane
           : mark == kLink ? QAccessible::Link
                           : QAccessible::Window;
}

// Marks the object for the factory, installed after Qt's own (at the first mark) so that it
// is asked first. An interface Qt made for the object already is dropped; the next request
// makes the marked one.
void mark(QObject* object, int role) {
    static const bool installed = [] {
        QAccessible::installFactory(&markedFactory);
        return true;
    }();
    Q_UNUSED(installed);
    object->setProperty(kRole, role);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface && iface->role() != roleOf(role))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace

void windowRole(QWidget* window) {
    if (window->isWindow() && !window->inherits("QDialog") && !window->inherits("QMainWindow"))
        mark(window, kWindow);
}

void frameOnly(QWidget* control) {
    mark(control, kFrame);
}

QUrl webAddress(const QString& shown) {
    const QString text = shown.trimmed();
    if (text.isEmpty() || text.contains(QRegularExpression(QStringLiteral("\\s"))))
        return {};
    static const QRegularExpression hostOnly(
        QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]*"
                       "[A-Za-z0-9])?)+(/\\S*)?$"));
    QUrl url;
    if (text.contains(QStringLiteral("://")))
        url = QUrl(text, QUrl::StrictMode);
    else if (hostOnly.match(text).hasMatch())
        url = QUrl(QStringLiteral("https://") + text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

void webLink(QLabel* label) {
    mark(label, kLink);
}

} // namespace qx::platform
