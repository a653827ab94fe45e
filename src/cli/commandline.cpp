#include "cli/commandline.h"

#include "cli/exchange.h"
#include "cli/unitcatalog.h"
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
    "Units are found by plural or singular name, ignoring case, by symbol (ft, km/h, °F;\n"
    "case matters: mm is not Mm) or by another common name (metre, psi, mph). A symbol\n"
    "that means more than one unit (pt, cal, gal) is settled by the other unit's class,\n"
    "or answered with its candidates. --list CLASS shows each unit's symbols after a tab.\n"
    "VALUE may be a decimal, an exponent (1.5E+12), a fraction (3/4) or a mixed number\n"
    "(\"1 3/4\").\n"
    "Exit status: 0 done, 1 a unit, value or database problem, 2 wrong arguments.\n");

struct Problem {
    QString text;
};

// The value of a VALUE argument: the whole text must be a number.
double parseValue(const QString& text) {
    const QString t = text.trimmed();
    if (t.contains(QLatin1Char('/'))) {
        const auto f = qx::engine::resolveFraction(t);
        static const QRegularExpression fraction(
            QStringLiteral("^[+-]?[0-9.]+([eE][+-]?[0-9]+)?( +[0-9.]+)?\\s*/\\s*[0-9.]+$"));
        if (!fraction.match(t).hasMatch())
            throw Problem{QStringLiteral("\"%1\" is not a number").arg(text)};
        if (f.failure == qx::engine::Failure::DivisionByZero)
            throw Problem{QStringLiteral("\"%1\" divides by zero").arg(text)};
        if (f.failure != qx::engine::Failure::None)
            throw Problem{QStringLiteral("\"%1\" is too large to calculate").arg(text)};
        return f.value;
    }
    QString compact = t;
    compact.remove(QLatin1Char(' '));
    bool ok = false;
    const double v = QLocale::c().toDouble(compact, &ok);
    if (!ok || compact.isEmpty())
        throw Problem{QStringLiteral("\"%1\" is not a number").arg(text)};
    if (std::isinf(v))
        throw Problem{QStringLiteral("\"%1\" is too large to calculate").arg(text)};
    return v;
}

// The catalogue's look-up, remembered by the text looked up: a batch meets the same few
// names on line after line.
class Names {
public:
    explicit Names(const UnitCatalog& catalog) : catalog_(catalog) {}
    const UnitCatalog& catalog() const { return catalog_; }
    Lookup find(const QString& name) {
        const auto known = found_.constFind(name);
        if (known != found_.cend())
            return *known;
        if (found_.size() >= 4096) // a batch of ever new names: keep the memory bounded
            found_.clear();
        return *found_.insert(name, catalog_.find(name));
    }

private:
    const UnitCatalog& catalog_;
    QHash<QString, Lookup> found_;
};

QString candidatesText(const std::vector<const CatalogUnit*>& candidates) {
    QStringList names;
    for (const auto* u : candidates)
        names << QStringLiteral("%1 (%2)").arg(u->plural, u->cls);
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
        if (!l.known())
            throw Problem{
                QStringLiteral("unknown unit \"%1\"; the closest names and symbols are: %2")
                    .arg(name, names.catalog().closestUnits(name).join(QStringLiteral(", ")))};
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
            throw Problem{QStringLiteral("\"%1\" is ambiguous: it may be %2; give one of these "
                                         "names")
                              .arg(name, candidatesText(list))};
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
    if (!m.hasMatch())
        throw Problem{QStringLiteral("expected \"VALUE FROM TO\"")};
    Fields f{m.captured(1), {}, {}};
    const QString rest = m.captured(2).trimmed();
    if (rest.contains(QLatin1Char('"'))) {
        static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
        QStringList names;
        for (auto it = quoted.globalMatch(rest); it.hasNext();) {
            const auto q = it.next();
            names << (q.capturedStart(1) >= 0 ? q.captured(1) : q.captured(2));
        }
        if (names.size() != 2)
            throw Problem{QStringLiteral("expected two unit names after the value")};
        f.from = names[0];
        f.to = names[1];
        return f;
    }
    QList<std::pair<QString, QString>> splits;
    for (qsizetype i = rest.indexOf(QLatin1Char(' ')); i >= 0;
         i = rest.indexOf(QLatin1Char(' '), i + 1)) {
        const QString a = rest.left(i).trimmed(), b = rest.mid(i + 1).trimmed();
        if (a.isEmpty() || b.isEmpty() || !names.find(a).known() || !names.find(b).known())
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
        throw Problem{QStringLiteral("\"%1\" can be read as two units in more than one way; "
                                     "quote the names or separate them with tabs")
                          .arg(rest)};
    throw Problem{QStringLiteral("no two known units in \"%1\"; quote the names or separate "
                                 "them with tabs (try --list)")
                      .arg(rest)};
}

int runBatch(const UnitCatalog& catalog, QTextStream& in, QTextStream& out, QTextStream& err) {
    Names names(catalog);
    int failures = 0;
    int lineNumber = 0;
    for (QString line; in.readLineInto(&line);) {
        ++lineNumber;
        if (line.trimmed().isEmpty()) {
            out << '\n';
            continue;
        }
        try {
            const Fields f = splitLine(names, line);
            out << convertText(names, f.value, f.from, f.to) << '\n';
        } catch (const Problem& p) {
            out << '\n';
            err << "quantix: line " << lineNumber << ": " << p.text << '\n';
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
        throw Problem{QStringLiteral("the older database \"%1\" does not exist").arg(oldPath)};
    auto into = qx::db::openProgramDatabase(programDir, programDir);
    qx::db::CarryOver carried;
    try {
        auto from = qx::db::Connection::open(oldPath, qx::db::Settings::load(programDir).password);
        carried = qx::db::carryUserRows(from, into);
    } catch (const qx::db::DbError& e) {
        throw Problem{QStringLiteral("your own units could not be read from \"%1\" (%2 %3); "
                                     "that file is left as it is")
                          .arg(oldPath)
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
        return usageError(QStringLiteral("unknown option \"%1\"").arg(mode));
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
                err << "quantix: " << refusal << '\n';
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
                throw Problem{QStringLiteral("unknown class \"%1\"; the classes are: %2")
                                  .arg(args[1], catalog.classes().join(QStringLiteral(", ")))};
            for (const QString& u : *units) {
                const QStringList symbols =
                    catalog.find(u).unit ? catalog.find(u).unit->symbols : QStringList();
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
        err << "quantix: " << p.text << '\n';
    } catch (const qx::db::DbError& e) {
        err << "quantix: the conversion database in " << QDir::toNativeSeparators(dataDir)
            << " could not be read: " << e.number() << ' ' << e.description() << '\n';
    }
    return 1;
}

} // namespace qx::cli
