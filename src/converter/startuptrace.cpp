#include "converter/startuptrace.h"

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>
#include <cstdio>

namespace qx::converter {

namespace {

class PaintTrace : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The splash's tick: written as it arrives, before the converter window is shown.
        if (event->type() == QEvent::Timer && !ticked_ &&
            watched->objectName() == QLatin1String("Timer1") && watched->parent() &&
            watched->parent()->objectName() == QLatin1String("frmLoadingConversions")) {
            ticked_ = true;
            std::fprintf(stderr, "ticked frmLoadingConversions\n");
            std::fflush(stderr);
        }
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            const QString name = static_cast<QWidget*>(watched)->window()->objectName();
            if ((name == QLatin1String("frmLoadingConversions") ||
                 name == QLatin1String("frmQuantix")) &&
                !reported_.contains(name)) {
                reported_.insert(name);
                // Queued: written once the paint in progress has reached the screen.
                QMetaObject::invokeMethod(
                    this,
                    [name] {
                        std::fprintf(stderr, "painted %s\n", qPrintable(name));
                        std::fflush(stderr);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    QSet<QString> reported_;
    bool ticked_ = false;
};

} // namespace

void installStartupTrace() {
    if (qEnvironmentVariableIsEmpty("QUANTIX_STARTUP_TRACE"))
        return;
    qApp->installEventFilter(new PaintTrace(qApp));
}

} // namespace qx::converter
