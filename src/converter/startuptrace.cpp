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
};

} // namespace

void installStartupTrace() {
    if (qEnvironmentVariableIsEmpty("QUANTIX_STARTUP_TRACE"))
        return;
    qApp->installEventFilter(new PaintTrace(qApp));
}

} // namespace qx::converter
