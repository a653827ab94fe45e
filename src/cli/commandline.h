#pragma once
// The program's command-line modes: converting values, listing classes and units, and
// (with the user's own units) export and import. None of them needs a display or starts
// the window. Without arguments the program starts its window as usual.

#include <QStringList>

class QTextStream;

namespace qx::cli {

// True when the arguments (without the program's name) ask for a command-line mode.
bool isCommandLine(const QStringList& args);

// Runs the mode the arguments ask for on the program folder's database. Reads the lines of
// "--convert -" from `in`, writes results to `out` and problems to `err`. Returns the exit
// code: 0 done, 1 a unit, value or file problem, 2 arguments that make no sense.
int run(const QStringList& args, const QString& programDir, QTextStream& in, QTextStream& out,
        QTextStream& err);

} // namespace qx::cli
