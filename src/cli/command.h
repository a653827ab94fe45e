#pragma once
// One command of the command line (--convert, --list, --export, --import, --upgrade-from):
// its option, its lines of --help, the check of its arguments, and what it does. Each
// command is one file (convertcommand.cpp, ...) and one line in commandline.cpp's list;
// commandline.cpp reads the arguments with QCommandLineParser and runs the command given.

#include "database/connection.h"

#include <QCommandLineOption>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QTextStream;

namespace qx::cli {

// What a command works with: the program folder and the three streams (results on `out`,
// problems on `err`, the lines of a batch on `in`).
struct Context {
    QString programDir;
    QTextStream& in;
    QTextStream& out;
    QTextStream& err;
};

// A problem a command reports in one line ("quantix: " + text) with exit status 1.
struct Problem {
    QString text;
};

// The arguments a command was given: the value of its option (when it takes one) and the
// arguments that follow.
struct Arguments {
    QString value;
    QStringList positional;
    bool valueMissing = false;         // the option needs a value and was given none
    QHash<QString, QString> modifiers; // the command's modifiers given: name -> value
};

class Command {
public:
    virtual ~Command() = default;
    // The option that selects the command: its name ("convert") and, when it takes one, the
    // name of its value ("VALUE", "FILE").
    virtual QCommandLineOption option() const = 0;
    // Options with a value that change what the command does (--fraction N of --convert),
    // given anywhere among the arguments; none by default.
    virtual QList<QCommandLineOption> modifiers() const { return {}; }
    // Its lines in --help, indented as the others.
    virtual QString help() const = 0;
    // Why the arguments make no sense (exit status 2), or nothing.
    virtual std::optional<QString> usageProblem(const Arguments& args) const = 0;
    // Runs the command; throws Problem or db::DbError for what it reports.
    virtual int run(const Arguments& args, Context& context) = 0;
    // The folder whose database the command works on: the data folder the window would use,
    // unless the command works on the program folder itself.
    virtual bool onProgramFolder() const { return false; }
};

std::unique_ptr<Command> convertCommand();
std::unique_ptr<Command> listCommand();
std::unique_ptr<Command> exportCommand();
std::unique_ptr<Command> importCommand();
std::unique_ptr<Command> upgradeFromCommand();
std::unique_ptr<Command> queryCommand();
std::unique_ptr<Command> listNamesCommand();

// True when the first argument starts a query ("5 ft in m", "-40 °C in °F"), not an option.
bool isQuery(const QString& first);

// The database the window would use: beside the program, or, where the program folder is
// read-only, the user's copy in the data folder (made or brought up to date first; what that
// did is said on `err`, keeping `out` for results).
qx::db::Connection openUserDatabase(const Context& context);

// A message as written to the terminal: whatever its parts, one line without a control
// character (each part that repeats input is already quoted and cut).
QString messageText(const QString& text);
// Names of the database joined for a message.
QString shownList(const QStringList& names);

} // namespace qx::cli
