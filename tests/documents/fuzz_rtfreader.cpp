// A random-input run of the rich-text reader: documents built from the program's own and
// small seeds, mutated byte by byte (flips, insertions of RTF tokens, cuts, repeats), each
// read into a text document. Invariants: no crash or sanitizer report, rich text recognised
// exactly when the input begins with "{\rtf", never more characters of text than bytes of
// input, and no surrogate without its pair.
//
//   fuzz_rtfreader [--runs N] [--seconds S] [--seed K] [files...]

#include "documents/rtfreader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTextDocument>
#include <cstdio>

namespace {

const QList<QByteArray> kTokens = {"{",
                                   "}",
                                   "\\",
                                   "\\par ",
                                   "\\line ",
                                   "\\tab ",
                                   "\\b ",
                                   "\\b0 ",
                                   "\\i ",
                                   "\\ul ",
                                   "\\fs48 ",
                                   "\\f1 ",
                                   "\\cf2 ",
                                   "\\'e9",
                                   "\\'",
                                   "\\u-3913?",
                                   "\\u8364 ",
                                   "\\uc5 ",
                                   "\\*",
                                   "{\\*\\x ",
                                   "{\\fonttbl",
                                   "{\\colortbl;",
                                   "\\red255",
                                   ";",
                                   "\\bin5 ",
                                   "\\bin99999 ",
                                   "\\ansicpg1251 ",
                                   "\\ansicpg932 ",
                                   "{\\pict ",
                                   "\\plain ",
                                   "\\-",
                                   "\\~",
                                   "\\\n",
                                   "\\u-10179?",
                                   "\\u-8704?",
                                   "\\fs-5 ",
                                   "\\uc-1 ",
                                   "\\f-7 ",
                                   "\\cf99999999999 ",
                                   "\xff\xfe",
                                   "\x81\x40"};

// Takes its input by value, so the caller's copy stays as it was. Makes one to eight edits, each
// working on the result of the one before.
QByteArray mutate(QByteArray data, QRandomGenerator& random) {
    const int edits = 1 + int(random.bounded(8));
    for (int e = 0; e < edits; ++e) {
        // The position is drawn anew for each edit because the size changes. An earlier cut may
        // have emptied the data; then the position is 0, which insert, remove and truncate accept
        // and which the byte flip has to skip.
        const qsizetype at = data.isEmpty() ? 0 : qsizetype(random.bounded(quint32(data.size())));
        switch (random.bounded(6)) {
        case 0: // flip a byte
            if (!data.isEmpty())
                data[at] = char(random.bounded(256));
            break;
        case 1: // insert a token
            data.insert(at, kTokens[int(random.bounded(quint32(kTokens.size())))]);
            break;
        case 2: // cut a piece
            // Takes out 0 to 63 bytes; a count that runs past the end removes only what is there.
            data.remove(at, qsizetype(random.bounded(64)));
            break;
        case 3: // repeat a piece
            // One repeat adds at most 31 * 50 = 1550 bytes. The limit of 1 MiB stops further
            // repeats on an input that is already large.
            if (data.size() < 1 << 20)
                data.insert(at, data.mid(at, qsizetype(random.bounded(32)))
                                    .repeated(int(1 + random.bounded(50))));
            break;
        case 4: // truncate
            // Position 0 empties the input, so the edits after this one must cope with no data.
            data.truncate(at);
            break;
        default: // random bytes
            // Up to 15 bytes, each put at the same position and so before the one drawn just
            // earlier.
            for (int k = int(random.bounded(16)); k > 0; --k)
                data.insert(at, char(random.bounded(256)));
            break;
        }
    }
    // Three times in four a damaged header gets a new one in front, so that most inputs get past
    // the header test and exercise the reader itself. The remaining quarter keeps the damage and
    // tests the refusal.
    if (random.bounded(4) != 0 && !data.startsWith("{\\rtf"))
        data.prepend("{\\rtf1 ");
    return data;
}

// Reads one input into a fresh document and tests the rules in turn; the first one broken is
// reported on stderr and ends the check. A crash is not caught here: it ends the whole run.
bool check(const QByteArray& input) {
    QTextDocument doc;
    const bool ok = qx::documents::readRtf(input, doc);
    // Blanks, tabs and line ends before the header are allowed, so " \n{\rtf1 a}" counts as rich
    // text. The expected answer is worked out here apart from the reader and then compared with
    // what it returned.
    qsizetype start = 0;
    while (start < input.size() && QByteArrayView(" \t\r\n").contains(input[start]))
        ++start;
    if (ok != input.mid(start).startsWith("{\\rtf")) {
        std::fprintf(stderr, "rich text recognised wrongly\n");
        return false;
    }
    const QString text = doc.toPlainText();
    // The size counts UTF-16 units, so a character beyond U+FFFF counts as two.
    if (text.size() > input.size()) {
        std::fprintf(stderr, "more text than input\n");
        return false;
    }
    // A proper pair is stepped over whole: the increment inside the loop passes its first half and
    // the loop's own increment the second. Any surrogate that gets as far as the second test is
    // therefore alone, be it a high one at the very end or a low one with nothing before it.
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text.at(k);
        if (c.isHighSurrogate() && k + 1 < text.size() && text.at(k + 1).isLowSurrogate()) {
            ++k;
            continue;
        }
        if (c.isSurrogate()) {
            std::fprintf(stderr, "unpaired surrogate\n");
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    // Text documents work with fonts, and those need a QGuiApplication.
    QGuiApplication app(argc, argv);
    // A limit of 0 is switched off. Without options the run makes 2000 inputs from seed 1.
    qint64 runs = 2000, seconds = 0;
    quint32 seed = 1;
    // These two seeds are there in any case, so the corpus is never empty and a random index into
    // it can be drawn. Files named on the command line are added to them.
    QList<QByteArray> corpus = {
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Courier;}}{\\colortbl;\\red0"
        "\\green0\\blue128;\\red255\\green0\\blue0;}\\f0\\fs20 \\b Title\\b0\\par Text \\i with"
        "\\i0  \\ul some\\ulnone  caf\\'e9 \\u8364? \\cf1 colour\\cf0\\line next\\tab tab\\par}",
        "{\\rtf1{\\*\\generator x;}{\\info{\\title t}}{\\pict\\bin4 abcd}{\\field{\\*\\fldinst "
        "A}{\\fldrslt B}}\\uc2\\u8220??q\\par}"};
    const QStringList args = app.arguments().mid(1);
    for (qsizetype k = 0; k < args.size(); ++k) {
        if (args[k] == QLatin1String("--runs") && k + 1 < args.size())
            runs = args[++k].toLongLong();
        else if (args[k] == QLatin1String("--seconds") && k + 1 < args.size())
            seconds = args[++k].toLongLong(), runs = 0;
        else if (args[k] == QLatin1String("--seed") && k + 1 < args.size())
            seed = args[++k].toUInt();
        else {
            // A file that can't be opened is passed over without a message.
            QFile f(args[k]);
            if (f.open(QIODevice::ReadOnly))
                corpus << f.readAll();
        }
    }
    // With the same seed, corpus and run count, the same inputs come up in the same order, so a
    // finding can be reproduced.
    QRandomGenerator random(seed);
    QElapsedTimer timer;
    timer.start();
    qint64 done = 0, failures = 0;
    // The run goes on while either limit is still unmet. Giving --seconds sets the count to 0, but
    // a --runs after it sets a count again, and then the loop ends only when both are reached.
    while ((runs > 0 && done < runs) || (seconds > 0 && timer.elapsed() < seconds * 1000)) {
        QByteArray input = corpus[int(random.bounded(quint32(corpus.size())))];
        // The depth starts at 0, 1 or 2 and the loop includes 0, so an input passes through one to
        // three rounds of mutation, 1 to 24 edits in all.
        for (int depth = int(random.bounded(3)); depth >= 0; --depth)
            input = mutate(input, random);
        if (!check(input)) {
            // Raised before the name is built, so the files are numbered from 1. They go to the
            // current folder, where a later run writes over those with the same number.
            ++failures;
            QFile out(QStringLiteral("fuzz-failure-%1.rtf").arg(failures));
            if (out.open(QIODevice::WriteOnly))
                out.write(input);
        }
        ++done;
    }
    std::printf("%lld inputs read in %.1f s, %lld findings\n", static_cast<long long>(done),
                timer.elapsed() / 1000.0, static_cast<long long>(failures));
    // A finding makes the exit status 1, so a script can tell a failed run.
    return failures == 0 ? 0 : 1;
}
