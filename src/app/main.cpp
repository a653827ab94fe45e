// Start-up: with a command-line option, run that mode without a display; otherwise check
// the conversion database, show the splash window for one timer tick, then show the
// converter window.

#include "cli/commandline.h"
#include "converter/earlycheck.h"
#include "converter/startup.h"
#include "converter/startuptrace.h"

#include <QApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char* argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    if (qx::cli::isCommandLine(args)) {
        QCoreApplication app(argc, argv);
        QTextStream in(stdin), out(stdout), err(stderr);
        const int code = qx::cli::run(args, QCoreApplication::applicationDirPath(), in, out, err);
        out.flush();
        err.flush();
        return code;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "Quantix needs a desktop: no display is available.\n"
                             "For a check without a desktop, run it under xvfb-run.\n"
                             "Conversions without a desktop: quantix --help.\n");
        return 1;
    }
    // The database check (its key derivation above all) runs while Qt starts; its result is
    // taken before anything is shown.
    qx::converter::EarlyCheck early(qx::converter::executableDir());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quantix"));
    qx::converter::installStartupTrace();
    const QString programDir = QCoreApplication::applicationDirPath();
    auto check = early.take();
    if (programDir != early.programDir())
        check = qx::converter::checkDatabase(programDir);
    if (!qx::converter::startQuantix(programDir, std::move(check)))
        return 1;
    return app.exec();
}
