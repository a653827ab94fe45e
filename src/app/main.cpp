// Start-up: check the conversion database, show the splash window for one timer tick,
// then show the converter window.

#include "converter/startup.h"

#include <QApplication>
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
    if (!qx::converter::startQuantix(QCoreApplication::applicationDirPath()))
        return 1;
    return app.exec();
}
