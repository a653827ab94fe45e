// Start-up of the windows, loaded by the executable when it is given no argument: check the
// conversion database, show the splash window for one timer tick, then show the converter
// window.

#include "app/entrypoints.h"
#include "converter/earlycheck.h"
#include "converter/splashwarmup.h"
#include "converter/startup.h"
#include "converter/startuptrace.h"

#include <QApplication>
#include <QThread>
#include <cstdio>

QX_ENTRY_POINT int quantix_window(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "Quantix needs a desktop: no display is available.\n"
                             "For a check without a desktop, run it under xvfb-run.\n"
                             "Conversions without a desktop: quantix --help.\n");
        return 1;
    }
    // Qt takes the first thread that asks which thread it is on for the main thread: this
    // one asks before the check's thread starts (whose settings object would ask first and
    // leave the application on the wrong thread, its windows never shown).
    QThread::currentThread();
    // The splash's fonts and picture are made ready while the toolkit starts.
    qx::converter::startSplashWarmUp();
    // The database check (reading every page; on the first start deriving the key) runs
    // while Qt starts; its result is taken before anything is shown.
    qx::converter::EarlyCheck early(qx::converter::executableDir());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quantix"));
    qx::converter::installStartupTrace();
    const QString programDir = QCoreApplication::applicationDirPath();
    const bool started = qx::converter::startQuantix(programDir, [&] {
        auto check = early.take();
        if (programDir != early.programDir())
            check = qx::converter::checkDatabase(programDir);
        return check;
    });
    if (!started)
        return 1;
    return app.exec();
}
