/*
 * Captures the accessibility events Qt sends to its bridges in one list shared by the whole
 * process. The plugin creates the bridge, the bridge turns each event into a record, and
 * carriedText picks the text for it. Nothing here empties the list, so a test clears it before the
 * action it observes.
 */
#include "recordingbridge.h"

#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QtPlugin>

namespace qx::test {

QList<RecordedEvent>& recordedEvents() {
    static QList<RecordedEvent> events;
    return events;
}

namespace detail {

QString carriedText(QAccessibleEvent* event) {
    switch (event->type()) {
    case QAccessible::ValueChanged:
        return static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    case QAccessible::TextInserted:
        return static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    case QAccessible::TextRemoved:
        return static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
    case QAccessible::TextUpdated:
        return static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    case QAccessible::NameChanged:
        // Name and description events carry no text of their own, so the object is asked for its
        // current one.
        if (QAccessibleInterface* iface = event->accessibleInterface())
            return iface->text(QAccessible::Name);
        return {};
    case QAccessible::DescriptionChanged:
        if (QAccessibleInterface* iface = event->accessibleInterface())
            return iface->text(QAccessible::Description);
        return {};
    default:
        return {};
    }
}

class RecordingBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        QObject* object = event->object();
        // The name is copied beside the guarded pointer, so a record still identifies its object
        // after that has been deleted.
        recordedEvents().append(
            {event->type(), object, object ? object->objectName() : QString(), carriedText(event)});
    }
};

} // namespace detail

} // namespace qx::test

class RecordingBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "recordingbridge.json")
public:
    QAccessibleBridge* create(const QString&) override {
        return new qx::test::detail::RecordingBridge;
    }
};

// Registers the static plugin in this executable; otherwise Qt would not find it.
Q_IMPORT_PLUGIN(RecordingBridgePlugin)

#include "recordingbridge.moc"
