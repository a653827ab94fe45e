#include "cli/commandline.h"

#include "cli/command.h"
#include "cli/quoting.h"
#include "database/datafolder.h"
#include "database/error.h"
#include "database/programdatabase.h"
#include "database/userdatabase.h"

#include <QCommandLineParser>
#include <QDir>
#include <QSet>
#include <QTextStream>
#include <new>
#include <vector>

namespace qx::cli {

namespace {

// Every command, in the order of --help. A new command is a file of its own and a line here.
std::vector<std::unique_ptr<Command>> allCommands() {
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(convertCommand());
    commands.push_back(listCommand());
    commands.push_back(exportCommand());
    commands.push_back(importCommand());
    commands.push_back(upgradeFromCommand());
    commands.push_back(queryCommand());
    commands.push_back(listNamesCommand());
    return commands;
}

const QString kUsageHead = QStringLiteral("Usage: quantix [OPTION]\n"
                                          "       quantix QUERY\n"
                                          "Without arguments, starts the Quantix window.\n"
                                          "\n");

const QString kUsageTail = QStringLiteral(
    "  --search-service         answer the desktop's search (GNOME Shell, KRunner) over\n"
    "                           D-Bus; the session bus starts it, and it ends after a\n"
    "                           minute without queries\n"
    "  --window-query QUERY     start the Quantix window with the query's class, units and\n"
    "                           number chosen and converted (what the desktop search's\n"
    "                           \"search in Quantix\" does); a text that is no query\n"
    "                           starts the window as usual\n"
    "  --help                   show this help and exit\n"
    "  --version                show the version and exit\n"
    "\n"
    "Units are found by plural or singular name or by another name (metre, knot), ignoring\n"
    "case, and by symbol (ft, km/h, °F, psi) only exactly as written: mm is not Mm, and\n"
    "MM or Pm is no unit (the closest names and symbols are suggested). In a symbol the\n"
    "micro sign and Greek mu are one letter, and runs of blanks one blank. A symbol or\n"
    "name that means more than one unit (pt, cal, kt, cups) is settled by the other\n"
    "unit's class; where that leaves several, one with a usual reading (gallon, cup and\n"
    "fl oz US, ton short, hp mechanical, kcal 4184 J, year tropical) is read so, saying\n"
    "which reading was taken on standard error, and any other is answered with its\n"
    "candidates (every one under --strict). Near-misses of names and symbols are found:\n"
    "light year or light-year, N*m or N m, m^2 or m2, sq ft, km per h, BTUs, US gallon,\n"
    "gallon UK. --list CLASS shows each unit's symbols after a tab.\n"
    "VALUE may be a decimal (-0.25, .5), an exponent (1.5E+12, 1.5 E-3), a fraction\n"
    "(3/4, 1/2.54) or a mixed number (\"1 3/4\"). A blank may stand only in a mixed number\n"
    "and around the E or the /: \"2 3\" is no value. A comma is neither a decimal point nor\n"
    "digit grouping: write 1.5 or 1500, never 1,5 or 1,500. A value beyond +-1.79E+308 is\n"
    "refused as too large; one too small for a double (1E-400) is read as 0.\n"
    "A batch line holds at most 4096 characters; a longer one is refused.\n"
    "Exit status: 0 done, 1 a unit, value or database problem, 2 wrong arguments.\n");

QString usage(const std::vector<std::unique_ptr<Command>>& commands) {
    QString text = kUsageHead;
    for (const auto& c : commands)
        text += c->help();
    return text + kUsageTail;
}

// The command an argument names ("--convert", "--convert=5"), if any.
Command* commandNamed(const std::vector<std::unique_ptr<Command>>& commands, const QString& arg) {
    for (const auto& c : commands) {
        const QString option = QStringLiteral("--") + c->option().names().constFirst();
        if (arg == option || arg.startsWith(option + QLatin1Char('=')))
            return c.get();
    }
    return nullptr;
}

} // namespace

qx::db::Connection openUserDatabase(const Context& context) {
    const QString dataDir = qx::db::dataFolder(context.programDir);
    const auto report = qx::db::prepareUserDatabase(context.programDir, dataDir);
    if (report.hasMessage())
        context.err << "quantix: " << report.text << '\n';
    return qx::db::openProgramDatabase(context.programDir, dataDir);
}

QString messageText(const QString& text) {
    // The longest batch line is 4096 characters; a message holds a few quoted parts of one.
    return shown(text, 4 * 4096);
}

QString shownList(const QStringList& names) {
    QStringList out;
    for (const QString& n : names)
        out << shown(n);
    return out.join(QStringLiteral(", "));
}

bool isCommandLine(const QStringList& args) {
    return !args.isEmpty();
}

int run(const QStringList& givenArgs, const QString& programDir, QTextStream& in, QTextStream& out,
        QTextStream& err) {
    // A query's words, however many, are the query command's one value.
    const QStringList args =
        isQuery(givenArgs.value(0))
            ? QStringList{QStringLiteral("--query=") + givenArgs.join(QLatin1Char(' '))}
            : givenArgs;
    const auto commands = allCommands();
    auto usageError = [&](const QString& text) {
        err << "quantix: " << text << "\nTry \"quantix --help\".\n";
        return 2;
    };

    // A command's modifiers (--fraction N) may stand anywhere: they are taken out first, so
    // that the command's option still comes first and its arguments keep their places.
    QHash<QString, const Command*> modifierOf; // a modifier's name -> its command
    QSet<QString> flags;                       // the modifiers without a value (--strict)
    for (const auto& c : commands)
        for (const QCommandLineOption& m : c->modifiers()) {
            modifierOf.insert(m.names().constFirst(), c.get());
            if (m.valueName().isEmpty())
                flags.insert(m.names().constFirst());
        }
    QStringList rest;
    QHash<QString, QString> modifiers;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const QString option =
            a.startsWith(QLatin1String("--")) ? a.mid(2).section(u'=', 0, 0) : QString();
        if (!modifierOf.contains(option)) {
            rest << a;
            continue;
        }
        if (flags.contains(option))
            modifiers.insert(option, QString());
        else if (a.contains(u'='))
            modifiers.insert(option, a.section(u'=', 1));
        else if (i + 1 < args.size())
            modifiers.insert(option, args[++i]);
        else
            return usageError(QStringLiteral("%1 takes a value").arg(a));
    }

    // The parser reads the option that names the command (and its value); what follows is
    // handed to the command as it stands, so that any text can be a value or a unit name
    // ("-40", "-", "--").
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(help);
    parser.addOption(version);
    for (const auto& c : commands)
        parser.addOption(c->option());

    const QString first = rest.value(0);
    Command* command = commandNamed(commands, first);
    QStringList head{first};
    if (!rest.isEmpty())
        rest.removeFirst();
    if (command && !command->option().valueName().isEmpty() && !first.contains(QLatin1Char('='))) {
        if (rest.isEmpty())
            return usageError(command->usageProblem({QString(), {}, true, {}})
                                  .value_or(QStringLiteral("%1 takes a value").arg(first)));
        head = QStringList{first + QLatin1Char('=') + rest.takeFirst()};
    }
    if (!command && first.isEmpty() && !modifiers.isEmpty()) {
        const Command* owner = modifierOf.value(modifiers.cbegin().key());
        return usageError(QStringLiteral("--%1 goes only with --%2")
                              .arg(modifiers.cbegin().key(), owner->option().names().constFirst()));
    }
    if (!parser.parse(QStringList{QStringLiteral("quantix")} + head) ||
        !parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unknown option %1").arg(quoted(first)));
    if (parser.isSet(help)) {
        out << usage(commands);
        return 0;
    }
    if (parser.isSet(version)) {
        out << "quantix " << QUANTIX_VERSION << '\n';
        return 0;
    }
    if (!command)
        return usageError(QStringLiteral("unknown option %1").arg(quoted(first)));

    const QString name = command->option().names().constFirst();
    Arguments arguments{
        command->option().valueName().isEmpty() ? QString() : parser.value(name), rest, false, {}};
    for (auto m = modifiers.cbegin(); m != modifiers.cend(); ++m) {
        const Command* owner = modifierOf.value(m.key());
        if (owner != command)
            return usageError(QStringLiteral("--%1 goes only with --%2")
                                  .arg(m.key(), owner->option().names().constFirst()));
    }
    arguments.modifiers = modifiers;
    if (const auto problem = command->usageProblem(arguments))
        return usageError(*problem);

    const QString dataDir =
        command->onProgramFolder() ? programDir : qx::db::dataFolder(programDir);
    Context context{programDir, in, out, err};
    try {
        return command->run(arguments, context);
    } catch (const Problem& p) {
        err << "quantix: " << messageText(p.text) << '\n';
    } catch (const qx::db::DbError& e) {
        err << "quantix: the conversion database in " << QDir::toNativeSeparators(dataDir)
            << " could not be read: " << e.number() << ' ' << e.description() << '\n';
    } catch (const std::bad_alloc&) {
        // What was written stays written; the message must not need memory of its own.
        out.flush();
        err << "quantix: out of memory: --" << name << " stopped before it was done\n";
        err.flush();
    }
    return 1;
}

} // namespace qx::cli
