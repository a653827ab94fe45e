// --convert VALUE FROM TO, --convert QUANTITY TO, and --convert - for a batch of
// "VALUE FROM TO" and "QUANTITY<tab>TO" lines on standard input: the units found by name,
// symbol or other name, a text that means several units settled by the other side's class,
// the value read by the command line's one rule. TO may be several units joined by "+" or
// ";", and --fraction N shows the last part with a fraction (cli/quantityconvert.h).

#include "cli/command.h"
#include "cli/exactcatalog.h"
#include "cli/plainresult.h"
#include "cli/quantityconvert.h"
#include "cli/quoting.h"
#include "cli/unitcatalog.h"
#include "cli/unitpair.h"
#include "cli/valuetext.h"
#include "database/mixedunits.h"
#include "engine/names.h"
#include "engine/numbertext.h"
#include "exact/answer.h"

#include <QHash>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>

namespace qx::cli {

namespace {

// The value of a VALUE argument or batch field, by the rule of readValue.
ValueReading parseValue(const QString& text) {
    const ValueReading v = readValue(text);
    if (!v.problem.isEmpty())
        throw Problem{v.problem};
    return v;
}

// How results are written: as ever (the general form, or the exact value where it has at
// most 15 significant digits), the exact value (--exact), or N correct digits (--digits N).
struct Output {
    enum class Mode { Plain, Exact, Digits };
    Mode mode = Mode::Plain;
    int digits = 0;
};
constexpr int kMostDigits = 1000;

// --convert's arguments with --exact and --digits N (anywhere after --convert) taken out.
struct ConvertArguments {
    QString value;
    QStringList positional;
    Output output;
    QString problem; // a usage problem
};

ConvertArguments splitArguments(const Arguments& args) {
    ConvertArguments c;
    QStringList rest = QStringList{args.value} + args.positional;
    QStringList kept;
    bool exact = false, digits = false;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QString& a = rest[i];
        if (a == QLatin1String("--exact")) {
            exact = true;
            continue;
        }
        QString n;
        if (a == QLatin1String("--digits")) {
            if (i + 1 >= rest.size()) {
                c.problem =
                    QStringLiteral("--digits takes a number of digits, 1 to %1").arg(kMostDigits);
                return c;
            }
            n = rest[++i];
        } else if (a.startsWith(QLatin1String("--digits="))) {
            n = a.mid(9);
        } else {
            kept << a;
            continue;
        }
        bool ok = false;
        const int count = n.toInt(&ok);
        if (!ok || count < 1 || count > kMostDigits) {
            c.problem = QStringLiteral("--digits takes a number of digits, 1 to %1, not %2")
                            .arg(kMostDigits)
                            .arg(quoted(n));
            return c;
        }
        digits = true;
        c.output = {Output::Mode::Digits, count};
    }
    if (exact && digits) {
        c.problem = QStringLiteral("give --exact or --digits, not both");
        return c;
    }
    if (exact)
        c.output.mode = Output::Mode::Exact;
    c.value = kept.value(0);
    c.positional = kept.mid(1);
    return c;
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
    bool strict = false; // --strict: no ambiguous text is read by its default
    // The mixed units ("feet and inches") by unitKey: a TO naming one is its parts.
    QHash<QString, qx::db::MixedUnitParts> mixed;
    QStringList notes; // the default readings taken, to be said on standard error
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

// The units named FROM and TO (unitpair.h): a text that means more than one unit is settled
// by the other side's class, else by its default reading (kept in the notes of `names` to be
// said on standard error, unless only `trying` a cut of a line) unless --strict, else
// answered with its candidates.
std::pair<const CatalogUnit*, const CatalogUnit*> findPair(Names& names, const QString& from,
                                                           const QString& to, bool trying = false) {
    const PairReading r = readPair(
        names.catalog(), [&](const QString& text) { return names.find(text); }, from, to,
        names.strict);
    if (!r.ok())
        throw Problem{r.problem};
    if (!trying)
        names.notes << r.notes;
    return {r.from, r.to};
}

[[noreturn]] void failure(qx::engine::Failure f, const QString& value, const CatalogUnit& a,
                          const CatalogUnit& b) {
    switch (f) {
    case qx::engine::Failure::Overflow:
        throw Problem{QStringLiteral("the result is too large to calculate (beyond +-1.79E+308)")};
    case qx::engine::Failure::NoReciprocal:
        throw Problem{QStringLiteral("%1 %2 has no value in %3: the two are reciprocal, and 0 "
                                     "has no reciprocal")
                          .arg(shown(value.trimmed()), shown(a.plural), shown(b.plural))};
    default:
        throw Problem{QStringLiteral("can't calculate: %1").arg(qx::engine::failureText(f))};
    }
}

// The conversion of one value. The double chain gives the ordinary result; the exact chain,
// where every number on the way is known exactly, gives the exact one.
QString convertText(Names& names, const ExactCatalog& exact, const Output& output,
                    const QString& value, const QString& from, const QString& to) {
    const ValueReading v = parseValue(value);
    const auto [a, b] = findPair(names, from, to);
    const Conversion c = names.catalog().convert(v.value, *a, *b);
    if (!c.problem.isEmpty())
        throw Problem{c.problem};
    if (output.mode == Output::Mode::Plain) {
        if (!c.ok())
            failure(c.failure, value, *a, *b);
        return plainResult(&exact, v, *a, *b, c);
    }
    std::optional<qx::exact::ExactResult> e;
    if (const auto x = qx::exact::Real::parse(v.expression))
        e = exact.convert(*x, *a, *b, c);
    if (output.mode == Output::Mode::Exact) {
        if (e && !e->ok())
            failure(e->failure, value, *a, *b);
        if (e) {
            const qx::exact::Answer answer = qx::exact::exactAnswer(e->value);
            if (!answer.text.isEmpty())
                return answer.mark() + u' ' + answer.text;
        }
        if (!c.ok())
            failure(c.failure, value, *a, *b);
        return QStringLiteral("\u2248 ") + qx::engine::generalForm(c.value);
    }
    // --digits N
    if (!e)
        throw Problem{QStringLiteral("can't give %1 correct digits: a number of %2 or %3 is "
                                     "known only to about 15 digits")
                          .arg(output.digits)
                          .arg(quoted(a->plural), quoted(b->plural))};
    if (!e->ok())
        failure(e->failure, value, *a, *b);
    const QString digits = qx::exact::roundedText(e->value, output.digits);
    if (digits.isEmpty())
        throw Problem{
            QStringLiteral("can't settle %1 correct digits of the result").arg(output.digits)};
    return digits;
}

// Whether every unit of a list ("ft+in") is a known name.
bool isKnownList(Names& names, const QString& text) {
    if (!isUnitList(text))
        return false;
    const QStringList parts = text.split(text.contains(u'+') ? u'+' : u';');
    return std::all_of(parts.begin(), parts.end(),
                       [&](const QString& p) { return names.find(p.trimmed()).known(); });
}

// One conversion of the command: VALUE FROM TO (FROM empty: QUANTITY TO). The quantities,
// lists of units and fractions go through cli/quantityconvert; a value in one unit to one
// unit through convertText, exactly where its numbers are known exactly.
QString answerText(Names& names, const ExactCatalog& exact, const Output& output,
                   const QString& value, const QString& from, const QString& toText, int fraction) {
    // A mixed unit to convert to ("feet and inches") is the list of its parts ("feet+inches").
    QString to = toText;
    if (!names.mixed.isEmpty() && !isUnitList(to)) {
        const Lookup l = names.find(to);
        if (l.unit) {
            const auto m = names.mixed.constFind(qx::engine::unitKey(l.unit->cls, l.unit->plural));
            if (m != names.mixed.cend())
                to = m->parts.join(u'+');
        }
    }
    if (!from.isEmpty() && fraction == 0 && !isUnitList(to))
        return convertText(names, exact, output, value, from, to);
    if (output.mode != Output::Mode::Plain)
        throw Problem{QStringLiteral("--exact and --digits take one unit on each side, without "
                                     "--fraction")};
    const QuantityAnswer a =
        from.isEmpty() ? convertQuantity(names.catalog(), value, to, fraction, names.strict)
                       : convertValue(names.catalog(), parseValue(value).value, from, to, fraction,
                                      names.strict);
    if (!a.problem.isEmpty())
        throw Problem{a.problem};
    names.notes << a.notes;
    return a.text;
}

// Splits a batch line into value, from and to. Tabs separate the three (or a quantity and
// TO, leaving from empty) when present;
// otherwise the value is the first word (or a mixed number's two) and the rest is cut at
// the one blank where both sides are known unit names. Names may be quoted.
struct Fields {
    QString value, from, to;
};

Fields splitLine(Names& names, const QString& line) {
    if (line.contains(QLatin1Char('\t'))) {
        const QStringList parts = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (parts.size() == 2) // QUANTITY<tab>TO
            return {parts[0], {}, parts[1]};
        if (parts.size() != 3)
            throw Problem{QStringLiteral("expected VALUE, FROM and TO, or QUANTITY and TO, "
                                         "separated by tabs")};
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
        if (!names.find(a).known() || !(names.find(b).known() || isKnownList(names, b)))
            continue;
        try {
            if (!isUnitList(b))
                findPair(names, a, b, true);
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

int runBatch(const UnitCatalog& catalog, const ExactCatalog& exact, const Output& output,
             int fraction, bool strict, const QHash<QString, qx::db::MixedUnitParts>& mixed,
             QTextStream& in, QTextStream& out, QTextStream& err) {
    Names names(catalog);
    names.strict = strict;
    names.mixed = mixed;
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
            out << answerText(names, exact, output, f.value, f.from, f.to, fraction) << '\n';
            for (const QString& note : std::as_const(names.notes))
                err << "quantix: line " << lineNumber << ": " << messageText(note) << '\n';
            names.notes.clear();
        } catch (const Problem& p) {
            names.notes.clear();
            out << '\n';
            err << "quantix: line " << lineNumber << ": " << messageText(p.text) << '\n';
            ++failures;
        }
    }
    return failures ? 1 : 0;
}

// The catalogue one conversion needs. VALUE FROM TO with one unit on each side reads only
// the rows of the two texts where both name units as written; any other conversion, and a
// text that names no unit so (a near-miss, or one that fails with suggestions), reads the
// whole catalogue. A batch reads it once for all its lines.
UnitCatalog catalogFor(qx::db::Connection& connection, const QStringList& positional, int fraction,
                       const QHash<QString, qx::db::MixedUnitParts>& mixed) {
    if (positional.size() == 2 && fraction == 0 && !isUnitList(positional[1])) {
        UnitCatalog named = UnitCatalog::named(connection, positional);
        // A mixed unit to convert to is its parts, which the two texts' rows do not hold.
        const auto isMixed = [&](const CatalogUnit* u) {
            return mixed.contains(qx::engine::unitKey(u->cls, u->plural));
        };
        const Lookup to = named.find(positional[1]);
        const bool mixedTo = (to.unit && isMixed(to.unit)) ||
                             std::any_of(to.candidates.begin(), to.candidates.end(), isMixed);
        if (named.findsAsWritten(positional[0]) && named.findsAsWritten(positional[1]) && !mixedTo)
            return named;
    }
    return UnitCatalog(connection);
}

class ConvertCommand : public Command {
public:
    QCommandLineOption option() const override {
        return {QStringLiteral("convert"), QString(), QStringLiteral("VALUE")};
    }
    QList<QCommandLineOption> modifiers() const override {
        return {QCommandLineOption(QStringLiteral("fraction"), QString(), QStringLiteral("N")),
                QCommandLineOption(QStringLiteral("strict"))};
    }
    QString help() const override {
        return QStringLiteral(
            "  --convert VALUE FROM TO  print VALUE in unit FROM converted to unit TO\n"
            "  --convert QUANTITY TO    print a quantity of one or several units converted to\n"
            "                           TO: numbers with units of one class, largest first:\n"
            "                           \"5 ft 7 1/2 in\", 5ft7in, 5'7\", \"5' 7½\"\", 4'-8 "
            "3/8\",\n"
            "                           \"6 ft 2\" (inches), \"1 st 4 lb\", \"2 yd 1 ft 6 in\",\n"
            "                           1:30:15 (h:min:s), 1:30 (h:min), \"12° 30′ 15″\"\n"
            "                           TO may be units of one class joined by + or ;, largest\n"
            "                           first: ft+in, st+lb, h+min+s, °+′+″; every part but\n"
            "                           the last is whole, and none shows 12 in or 60 min\n"
            "  --convert -              read \"VALUE FROM TO\" lines from standard input and "
            "print\n"
            "                           one result line for each (an empty line for a line that\n"
            "                           fails); separate the three with tabs, or quote names\n"
            "                           that are ambiguous; a line \"QUANTITY<tab>TO\" too\n"
            "  --fraction N             with --convert: show the last part of the result as a\n"
            "                           whole number and a fraction of denominator N (2 to\n"
            "                           1000: 16 gives 6 15/16), and how far that is from the\n"
            "                           exact value, in the input's unit\n"
            "  --convert ... --exact    print each result exactly, after the word \"exactly\":\n"
            "                           a decimal that ends (1.609344), or a fraction and its\n"
            "                           decimal with the digits that repeat in parentheses\n"
            "                           (1/3 = 0.(3)); a result that is no fraction (one with\n"
            "                           pi or a root) as 30 correct digits after \"\u2248\", and "
            "so\n"
            "                           is one of units whose numbers are known only to about\n"
            "                           15 digits\n"
            "  --convert ... --digits N print N significant digits (1 to 1000), every one\n"
            "                           correct, the last rounded half to even\n"
            "                           Without these, a result whose exact value has at most\n"
            "                           15 significant digits is printed as that value (0.1 ft\n"
            "                           is 1.2 in, never 1.2000000000000002)\n"
            "  --strict                 with --convert: answer every ambiguous unit text with\n"
            "                           its candidates instead of reading it the usual way\n");
    }
    std::optional<QString> usageProblem(const Arguments& args) const override {
        const ConvertArguments c = splitArguments(args);
        if (!c.problem.isEmpty())
            return c.problem;
        const bool batch = c.value == QLatin1String("-") && c.positional.isEmpty();
        if (args.valueMissing || (!batch && c.positional.size() != 1 && c.positional.size() != 2))
            return QStringLiteral("--convert takes VALUE FROM TO, QUANTITY TO, or - to read "
                                  "lines");
        // A bare number and one unit are VALUE FROM with TO missing, not a quantity.
        if (c.positional.size() == 1 && !batch && readValue(c.value).problem.isEmpty())
            return QStringLiteral("--convert takes VALUE FROM TO, or QUANTITY TO with the "
                                  "units in the quantity (\"5 ft 7 in\" cm)");
        if (args.modifiers.contains(QStringLiteral("fraction")) &&
            fractionDenominator(args.modifiers.value(QStringLiteral("fraction"))) == 0)
            return QStringLiteral("--fraction takes a whole number from 2 to 1000 (16, 64)");
        return std::nullopt;
    }
    int run(const Arguments& args, Context& context) override {
        const ConvertArguments c = splitArguments(args);
        const int fraction =
            fractionDenominator(args.modifiers.value(QStringLiteral("fraction"), QString()));
        const bool strict = args.modifiers.contains(QStringLiteral("strict"));
        auto connection = openUserDatabase(context);
        const ExactCatalog exact(connection);
        const auto mixed = qx::db::readMixedUnits(connection);
        if (c.positional.isEmpty())
            return runBatch(UnitCatalog(connection), exact, c.output, fraction, strict, mixed,
                            context.in, context.out, context.err);
        // One conversion reads its few rows in one transaction: the file is locked and
        // checked once.
        const qx::db::ReadTransaction reading(connection);
        const UnitCatalog catalog = catalogFor(connection, c.positional, fraction, mixed);
        Names names(catalog);
        names.strict = strict;
        names.mixed = mixed;
        const bool quantity = c.positional.size() == 1;
        context.out << answerText(names, exact, c.output, c.value,
                                  quantity ? QString() : c.positional[0], c.positional.last(),
                                  fraction)
                    << '\n';
        for (const QString& note : std::as_const(names.notes))
            context.err << "quantix: " << messageText(note) << '\n';
        return 0;
    }
};

} // namespace

std::unique_ptr<Command> convertCommand() {
    return std::make_unique<ConvertCommand>();
}

} // namespace qx::cli
