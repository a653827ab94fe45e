// Start-up: check the conversion database, show the splash window for one timer tick,
// then show the converter window.

#include "converter/frmloadingconversions.h"
#include "converter/frmquantix.h"
#include "converter/startup.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "Quantix needs a desktop: no display is available.\n"
                             "For a check without a desktop, run it under xvfb-run.\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quantix"));
    const QString programDir = QCoreApplication::applicationDirPath();

    auto check = qx::converter::checkDatabase(programDir);
    if (!check.ok()) {
        qx::platform::messageBox(nullptr, check.failure);
        return 1;
    }

    auto* splash = new qx::converter::frmLoadingConversions;
    auto* window = new qx::converter::frmQuantix(programDir, std::move(check.connection));
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(window, &qx::converter::frmQuantix::loadStarted, splash,
                     &QWidget::close);
    QObject::connect(splash, &qx::converter::frmLoadingConversions::ticked, window,
                     [window] { window->show(); });
    splash->show();
    return app.exec();
}
