#include "cli/commandline.h"

#include "cli/exchange.h"
#include "cli/quoting.h"
#include "cli/unitcatalog.h"
#include "cli/valuetext.h"
#include "database/carryover.h"
#include "database/datafolder.h"
#include "database/error.h"
#include "database/programdatabase.h"
#include "database/settings.h"
#include "database/userdatabase.h"
#include "engine/names.h"
#include "engine/numbertext.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <new>
#include <optional>

namespace qx::cli {

using engine::nameKey;

namespace {

const QString kUsage = QStringLiteral(
    "Usage: quantix [OPTION]\n"
    "Without an option, starts the Quantix window.\n"
    "\n"
    "  --convert VALUE FROM TO  print VALUE in unit FROM converted to unit TO\n"
    "  --convert -              read \"VALUE FROM TO\" lines from standard input and print\n"
    "                           one result line for each (an empty line for a line that\n"
    "                           fails); separate the three with tabs, or quote names\n"
    "                           that are ambiguous\n"
    "  --list                   list the measurement classes\n"
    "  --list CLASS             list the units of a class\n"
    "  --export FILE            write your own classes and units to FILE (a text file)\n"
    "  --import FILE            add the classes and units of FILE to the database; a file\n"
    "                           with any problem is refused whole, naming its lines\n"
    "  --upgrade-from FILE      carry your own units and classes from an older database\n"
    "                           FILE into this program folder's database (the installer\n"
    "                           runs it when it installs over an older version)\n"
    "  --help                   show this help and exit\n"
    "  --version                show the version and exit\n"
    "\n"
    "Units are found by plural or singular name or by another name (metre, knot), ignoring\n"
    "case, and by symbol (ft, km/h, °F, psi) only exactly as written: mm is not Mm, and\n"
    "MM or Pm is no unit (the closest names and symbols are suggested). In a symbol the\n"
    "micro sign and Greek mu are one letter, and runs of blanks one blank. A symbol or\n"
    "name that means more than one unit (pt, cal, kt, cups) is settled by the other\n"
    "unit's class, or answered with its candidates. --list CLASS shows each unit's\n"
    "symbols after a tab.\n"
    "VALUE may be a decimal (-0.25, .5), an exponent (1.5E+12, 1.5 E-3), a fraction\n"
    "(3/4, 1/2.54) or a mixed number (\"1 3/4\"). A blank may stand only in a mixed number\n"
    "and around the E or the /: \"2 3\" is no value. A comma is neither a decimal point nor\n"
    "digit grouping: write 1.5 or 1500, never 1,5 or 1,500. A value beyond +-1.79E+308 is\n"
    "refused as too large; one too small for a double (1E-400) is read as 0.\n"
    "A batch line holds at most 4096 characters; a longer one is refused.\n"
    "Exit status: 0 done, 1 a unit, value or database problem, 2 wrong arguments.\n");

struct Problem {
    QString text;
};

// The value of a VALUE argument or batch field, by the rule of readValue.
double parseValue(const QString& text) {
    const ValueReading v = readValue(text);
    if (!v.problem.isEmpty())
        throw Problem{v.problem};
    return v.value;
}

// The longest batch line read; a longer one is refused with its line number.
constexpr qsizetype kLongestLine = 4096;

// The catalogue's look-up, remembered by the text looked up: a batch meets the same few
// names on line after line. A batch of ever new texts forgets what it remembered once that
// holds about kRememberedBytes, so memory stays bounded whatever the input.
class Names {
public:
    static constexpr qsizetype kRememberedBytes = 1 << 20;

    explicit Names(const UnitCatalog& catalog)
        : catalog_(catalog), longest_(4 * std::max<qsizetype>(catalog.longestName(), 16)) {}
    const UnitCatalog& catalog() const { return catalog_; }
    // The most characters a text can have and still be found: a typed name may be longer
    // than its stored form (decomposed accents, blanks), never by this much.
    qsizetype longest() const { return longest_; }
    Lookup find(const QString& name) {
        const auto known = found_.constFind(name);
        if (known != found_.cend())
            return *known;
        const Lookup l = catalog_.find(name);
        const qsizetype cost = 64 + 2 * name.size() +
                               qsizetype(sizeof(void*) * l.candidates.size()) +
                               qsizetype(sizeof(Lookup));
        if (bytes_ + cost > kRememberedBytes) {
            found_.clear();
            bytes_ = 0;
        }
        bytes_ += cost;
        return *found_.insert(name, l);
    }

private:
    const UnitCatalog& catalog_;
    const qsizetype longest_;
    QHash<QString, Lookup> found_;
    qsizetype bytes_ = 0;
};

// A message as written to the terminal: whatever its parts, one line without a control
// character (each part that repeats input is already quoted and cut).
QString messageText(const QString& text) {
    return shown(text, 4 * kLongestLine);
}

// Names of the database joined for a message.
QString shownList(const QStringList& names) {
    QStringList out;
    for (const QString& n : names)
        out << shown(n);
    return out.join(QStringLiteral(", "));
}

QString candidatesText(const std::vector<const CatalogUnit*>& candidates) {
    QStringList names;
    for (const auto* u : candidates)
        names << QStringLiteral("%1 (%2)").arg(shown(u->plural), shown(u->cls));
    return names.join(QStringLiteral(", "));
}

// The units named FROM and TO. A name, symbol or alias that means more than one unit is
// resolved by the class of the other side when that leaves one unit; otherwise it is
// answered with its candidates, never settled on one of them.
std::pair<const CatalogUnit*, const CatalogUnit*> findPair(Names& names, const QString& from,
                                                           const QString& to) {
    const Lookup a = names.find(from);
    const Lookup b = names.find(to);
    for (const auto& [name, l] : {std::pair{from, a}, std::pair{to, b}}) {
        if (!l.known()) {
            const QStringList near = names.catalog().closestUnits(name);
            throw Problem{
                near.isEmpty()
                    ? QStringLiteral("unknown unit %1 (try --list)").arg(quoted(name))
                    : QStringLiteral("unknown unit %1; the closest names and symbols are: %2")
                          .arg(quoted(name), shownList(near))};
        }
    }
    const auto options = [](const Lookup& l) {
        return l.unit ? std::vector<const CatalogUnit*>{l.unit} : l.candidates;
    };
    // Each side keeps the units whose class the other side can have.
    const auto narrow = [](const std::vector<const CatalogUnit*>& mine,
                           const std::vector<const CatalogUnit*>& other) {
        std::vector<const CatalogUnit*> kept;
        for (const auto* u : mine)
            if (std::any_of(other.begin(), other.end(), [&](const CatalogUnit* o) {
                    return nameKey(o->cls) == nameKey(u->cls);
                }))
                kept.push_back(u);
        return kept.empty() ? mine : kept;
    };
    const auto fromOptions = narrow(options(a), options(b));
    const auto toOptions = narrow(options(b), options(a));
    for (const auto& [name, list] : {std::pair{from, fromOptions}, std::pair{to, toOptions}}) {
        if (list.size() > 1)
            throw Problem{QStringLiteral("%1 is ambiguous: it may be %2; give one of these "
                                         "names")
                              .arg(quoted(name), candidatesText(list))};
    }
    return {fromOptions.front(), toOptions.front()};
}

QString convertText(Names& names, const QString& value, const QString& from, const QString& to) {
    const double v = parseValue(value);
    const auto [a, b] = findPair(names, from, to);
    const Conversion c = names.catalog().convert(v, *a, *b);
    if (!c.problem.isEmpty())
        throw Problem{c.problem};
    switch (c.failure) {
    case qx::engine::Failure::None:
        return qx::engine::generalForm(c.value);
    case qx::engine::Failure::Overflow:
        throw Problem{QStringLiteral("the result is too large to calculate (beyond +-1.79E+308)")};
    default:
        throw Problem{
            QStringLiteral("can't calculate: %1").arg(qx::engine::failureText(c.failure))};
    }
}

// Splits a batch line into value, from and to. Tabs separate the three when present;
// otherwise the value is the first word (or a mixed number's two) and the rest is cut at
// the one blank where both sides are known unit names. Names may be quoted.
struct Fields {
    QString value, from, to;
};

Fields splitLine(Names& names, const QString& line) {
    if (line.contains(QLatin1Char('\t'))) {
        const QStringList parts = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (parts.size() != 3)
            throw Problem{QStringLiteral("expected VALUE, FROM and TO separated by tabs")};
        return {parts[0], parts[1], parts[2]};
    }
    static const QRegularExpression head(
        QStringLiteral("^\\s*([+-]?[0-9.]+(?:\\s*[eE]\\s*[+-]?\\s*[0-9]+)?"
                       "(?:\\s+[0-9.]+\\s*/\\s*[0-9.]+|\\s*/\\s*[0-9.]+)?)\\s+(.*)$"));
    const auto m = head.match(line);
    if (!m.hasMatch()) {
        // Why the first word is no value, when it is none ("nan", "1,5").
        parseValue(line.trimmed().section(QLatin1Char(' '), 0, 0));
        throw Problem{QStringLiteral("expected \"VALUE FROM TO\"")};
    }
    Fields f{m.captured(1), {}, {}};
    const QString rest = m.captured(2).trimmed();
    if (rest.contains(QLatin1Char('"'))) {
        static const QRegularExpression quotedName(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
        QStringList names;
        for (auto it = quotedName.globalMatch(rest); it.hasNext();) {
            const auto q = it.next();
            names << (q.capturedStart(1) >= 0 ? q.captured(1) : q.captured(2));
        }
        if (names.size() != 2)
            throw Problem{QStringLiteral("expected two unit names after the value")};
        f.from = names[0];
        f.to = names[1];
        return f;
    }
    // Only cuts that leave each side short enough to be a name are tried: a line of many
    // words costs at most a few hundred look-ups, whatever its length.
    QString words; // rest with each run of blanks as one blank
    words.reserve(rest.size());
    for (const QChar c : rest)
        if (c != u' ' || !words.endsWith(u' '))
            words += c;
    const qsizetype longest = names.longest();
    QList<std::pair<QString, QString>> splits;
    const qsizetype first = std::max<qsizetype>(0, words.size() - 1 - longest);
    for (qsizetype i = words.indexOf(QLatin1Char(' '), first); i >= 0 && i <= longest;
         i = words.indexOf(QLatin1Char(' '), i + 1)) {
        const QString a = words.left(i), b = words.mid(i + 1);
        if (!names.find(a).known() || !names.find(b).known())
            continue;
        try {
            findPair(names, a, b);
        } catch (const Problem&) {
            continue; // a cut that leaves a side ambiguous is no reading of the line
        }
        splits.append({a, b});
    }
    if (splits.size() == 1) {
        f.from = splits[0].first;
        f.to = splits[0].second;
        return f;
    }
    if (splits.size() > 1)
        throw Problem{QStringLiteral("%1 can be read as two units in more than one way; "
                                     "quote the names or separate them with tabs")
                          .arg(quoted(rest))};
    throw Problem{QStringLiteral("no two known units in %1; quote the names or separate "
                                 "them with tabs (try --list)")
                      .arg(quoted(rest))};
}

// The next line of `in` holding at most kLongestLine characters; false at the end. A longer
// line is read to its end in pieces, never held whole, and leaves `tooLong` set.
bool readLine(QTextStream& in, QString& line, bool& tooLong) {
    tooLong = false;
    if (!in.readLineInto(&line, kLongestLine + 1))
        return false;
    if (line.size() <= kLongestLine)
        return true;
    tooLong = true;
    // A piece as long as asked for is followed by more of the same line; the line's end
    // comes with a shorter piece (empty where the line ends right after a full one).
    QString piece;
    while (in.readLineInto(&piece, kLongestLine + 1) && piece.size() > kLongestLine) {
    }
    line.clear();
    return true;
}

int runBatch(const UnitCatalog& catalog, QTextStream& in, QTextStream& out, QTextStream& err) {
    Names names(catalog);
    int failures = 0;
    int lineNumber = 0;
    QString line;
    for (bool tooLong = false; readLine(in, line, tooLong);) {
        ++lineNumber;
        if (!tooLong && line.trimmed().isEmpty()) {
            out << '\n';
            continue;
        }
        try {
            if (tooLong)
                throw Problem{QStringLiteral("the line is longer than %1 characters; nothing "
                                             "of it was read")
                                  .arg(kLongestLine)};
            const Fields f = splitLine(names, line);
            out << convertText(names, f.value, f.from, f.to) << '\n';
        } catch (const Problem& p) {
            out << '\n';
            err << "quantix: line " << lineNumber << ": " << messageText(p.text) << '\n';
            ++failures;
        }
    }
    return failures ? 1 : 0;
}

// The database the window would use: beside the program, or, where the program folder is
// read-only, the user's copy in `dataDir` (made or brought up to date first; what that did
// is said on `err`, keeping `out` for results).
qx::db::Connection openUserDatabase(const QString& programDir, const QString& dataDir,
                                    QTextStream& err) {
    const auto report = qx::db::prepareUserDatabase(programDir, dataDir);
    if (report.hasMessage())
        err << "quantix: " << report.text << '\n';
    return qx::db::openProgramDatabase(programDir, dataDir);
}

// Carries the user's rows of an older database into the program folder's database, follows
// renamed names in conv_def.txt, and reports what it did.
int upgradeFrom(const QString& oldPath, const QString& programDir, QTextStream& out) {
    if (!QFile::exists(oldPath))
        throw Problem{
            QStringLiteral("the older database \"%1\" does not exist").arg(shown(oldPath))};
    auto into = qx::db::openProgramDatabase(programDir, programDir);
    qx::db::CarryOver carried;
    try {
        auto from = qx::db::Connection::open(oldPath, qx::db::Settings::load(programDir).password);
        carried = qx::db::carryUserRows(from, into);
    } catch (const qx::db::DbError& e) {
        throw Problem{QStringLiteral("your own units could not be read from \"%1\" (%2 %3); "
                                     "that file is left as it is")
                          .arg(shown(oldPath))
                          .arg(e.number())
                          .arg(e.description())};
    }
    out << "Carried " << carried.units << " unit(s) and " << carried.primaryConversions
        << " primary conversion(s) of your own from " << oldPath << ".\n";
    for (const QString& r : carried.renamed)
        out << "  renamed, as this version ships the name itself: " << r << '\n';
    for (const QString& n : carried.notCarried)
        out << "  not carried: " << n << '\n';
    out.flush(); // the rows are carried: say so whatever happens next

    switch (qx::db::updateDefaultsFile(QDir(programDir).filePath(QStringLiteral("conv_def.txt")),
                                       carried)) {
    case qx::db::DefaultsUpdate::Updated:
        out << "  saved defaults updated to the new names\n";
        break;
    case qx::db::DefaultsUpdate::Failed:
        out << "  conv_def.txt could not be updated to the new names\n";
        break;
    case qx::db::DefaultsUpdate::Unchanged:
        break;
    }
    out.flush();
    return 0;
}

} // namespace

bool isCommandLine(const QStringList& args) {
    return !args.isEmpty();
}

int run(const QStringList& args, const QString& programDir, QTextStream& in, QTextStream& out,
        QTextStream& err) {
    const QString mode = args.value(0);
    auto usageError = [&](const QString& text) {
        err << "quantix: " << text << "\nTry \"quantix --help\".\n";
        return 2;
    };
    if (mode == QLatin1String("--help") || mode == QLatin1String("-h")) {
        out << kUsage;
        return 0;
    }
    if (mode == QLatin1String("--version")) {
        out << "quantix " << QUANTIX_VERSION << '\n';
        return 0;
    }
    const bool convert = mode == QLatin1String("--convert");
    const bool list = mode == QLatin1String("--list");
    const bool upgrade = mode == QLatin1String("--upgrade-from");
    const bool exporting = mode == QLatin1String("--export");
    const bool importing = mode == QLatin1String("--import");
    if ((upgrade || exporting || importing) && args.size() != 2)
        return usageError(QStringLiteral("%1 takes one file").arg(mode));
    if (!convert && !list && !upgrade && !exporting && !importing)
        return usageError(QStringLiteral("unknown option %1").arg(quoted(mode)));
    if (convert && args.size() != 4 && !(args.size() == 2 && args[1] == QLatin1String("-")))
        return usageError(QStringLiteral("--convert takes VALUE FROM TO, or - to read lines"));
    if (list && args.size() > 2)
        return usageError(QStringLiteral("--list takes at most one class"));

    // --upgrade-from is the installer's: it works on the program folder it installed.
    const QString dataDir = upgrade ? programDir : qx::db::dataFolder(programDir);
    try {
        if (upgrade)
            return upgradeFrom(args[1], programDir, out);
        auto connection = openUserDatabase(programDir, dataDir, err);
        if (exporting || importing) {
            const ExchangeResult r = exporting ? exportUserUnits(connection, args[1])
                                               : importUserUnits(connection, args[1]);
            for (const QString& refusal : r.refusals)
                err << "quantix: " << messageText(refusal) << '\n';
            if (!r.refusals.isEmpty()) {
                if (importing)
                    err << "quantix: nothing was imported\n";
                return 1;
            }
            out << (exporting ? "Exported " : "Imported ") << r.units << " unit(s) and "
                << r.primaryConversions << " primary conversion(s) "
                << (exporting ? "to " : "from ") << args[1] << ".\n";
            return 0;
        }
        const UnitCatalog catalog(connection);
        if (list) {
            if (args.size() == 1) {
                for (const QString& c : catalog.classes())
                    out << c << '\n';
                return 0;
            }
            const auto units = catalog.unitsOf(args[1]);
            if (!units)
                throw Problem{QStringLiteral("unknown class %1; the classes are: %2")
                                  .arg(quoted(args[1]), shownList(catalog.classes()))};
            for (const QString& u : *units) {
                const QStringList symbols =
                    catalog.find(u).unit ? catalog.find(u).unit->symbols() : QStringList();
                out << u;
                if (!symbols.isEmpty())
                    out << '\t' << symbols.join(QStringLiteral(", "));
                out << '\n';
            }
            return 0;
        }
        if (args.size() == 2)
            return runBatch(catalog, in, out, err);
        Names names(catalog);
        out << convertText(names, args[1], args[2], args[3]) << '\n';
        return 0;
    } catch (const Problem& p) {
        err << "quantix: " << messageText(p.text) << '\n';
    } catch (const qx::db::DbError& e) {
        err << "quantix: the conversion database in " << QDir::toNativeSeparators(dataDir)
            << " could not be read: " << e.number() << ' ' << e.description() << '\n';
    } catch (const std::bad_alloc&) {
        // What was written stays written; the message must not need memory of its own.
        out.flush();
        err << "quantix: out of memory: " << mode << " stopped before it was done\n";
        err.flush();
    }
    return 1;
}

} // namespace qx::cli
