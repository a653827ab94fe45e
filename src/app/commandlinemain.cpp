// The command-line modes, loaded by the executable when it is given arguments: Qt Core,
// the engine and the database only, no display.

#include "app/entrypoints.h"
#include "cli/commandline.h"

#include <QCoreApplication>
#include <QTextStream>

QX_ENTRY_POINT int quantix_command_line(int argc, char* argv[]) {
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QCoreApplication app(argc, argv);
    QTextStream in(stdin), out(stdout), err(stderr);
    const int code = qx::cli::run(args, QCoreApplication::applicationDirPath(), in, out, err);
    out.flush();
    err.flush();
    return code;
}
