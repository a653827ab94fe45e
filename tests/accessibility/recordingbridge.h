#pragma once
// The accessibility events of the program as an assistive technology receives them. Qt hands
// its events to accessibility bridges; the test links in one of its own (a static plugin)
// that records each event with the object it concerns and the text it carries.

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>

namespace qx::test {

struct RecordedEvent {
    QAccessible::Event type;
    QPointer<QObject> object;
    QString objectName;
    // The value, the inserted or updated text, or the object's name or description after the
    // change, as the event calls for.
    QString text;
};

QList<RecordedEvent>& recordedEvents();

} // namespace qx::test
