// Start-up of the windows, loaded by the executable when it is given no argument: check the
// conversion database, show the splash window for one timer tick, then show the converter
// window. With "--window-query QUERY" (the desktop search's LaunchSearch) the window then
// makes the query's choices and converts (app/windowquery.h).

#include "app/entrypoints.h"
#include "app/windowquery.h"
#include "converter/earlycheck.h"
#include "converter/splashwarmup.h"
#include "converter/startup.h"
#include "converter/startuptrace.h"

#include <QApplication>
#include <QThread>
#include <cstdio>
#include <cstring>
#include <optional>

QX_ENTRY_POINT int quantix_window(int argc, char* argv[]) {
    std::optional<QString> query;
    if (argc > 1) {
        if (argc != 3 || std::strcmp(argv[1], qx::app::kWindowQueryOption) != 0) {
            std::fputs("Usage: quantix --window-query QUERY\n", stderr);
            return 2;
        }
        query = QString::fromLocal8Bit(argv[2]);
    }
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
    // The toolkit reads options of its own from the arguments ("-style", "-reverse"): it is
    // given none, so a query is never taken for one.
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Quantix"));
    qx::converter::installStartupTrace();
    const QString programDir = QCoreApplication::applicationDirPath();
    const auto takeCheck = [&] {
        auto check = early.take();
        if (programDir != early.programDir())
            check = qx::converter::checkDatabase(programDir);
        return check;
    };
    const bool started = query ? qx::app::startQuantixWithQuery(programDir, *query, takeCheck)
                               : qx::converter::startQuantix(programDir, takeCheck);
    if (!started)
        return 1;
    return app.exec();
}
