#pragma once
// The command line run in the test's own process: arguments, the program folder and what
// standard input holds, to the exit code and what was written to standard output and error.

#include "cli/commandline.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace qx::test {

struct CliRun {
    int code = -1;
    QString out, err;
};

inline CliRun runCli(const QString& programDir, const QStringList& args,
                     const QString& input = {}) {
    QString inText = input, outText, errText;
    QTextStream in(&inText), out(&outText), err(&errText);
    const int code = qx::cli::run(args, programDir, in, out, err);
    out.flush();
    err.flush();
    return {code, outText, errText};
}

} // namespace qx::test
