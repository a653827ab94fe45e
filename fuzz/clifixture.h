#pragma once
// What the command-line harnesses share: a program folder in memory holding the tests' small
// fixture database, one connection to it kept open (so that each run of the command line
// shares its handle and the key is derived once, not per input), a run of the command line
// with its output and messages, and the invariants of every message.

#include "cli/commandline.h"
#include "fuzzinput.h"
#include "support/fixturedb.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>

namespace qx::fuzz {

// Far beyond any message with its quoted input cut to a readable length and a few names;
// far below the input (up to 1 MB) that a message repeating it whole would hold.
inline constexpr qsizetype kMaxMessage = 4096;

struct CliRun {
    int code = 0;
    QString out, err;
};

class CliFixture {
public:
    static CliFixture& instance() {
        static CliFixture f;
        return f;
    }

    CliRun run(const QStringList& args, const QString& input = {}) {
        QString inText = input;
        CliRun r;
        QTextStream in(&inText), out(&r.out), err(&r.err);
        r.code = qx::cli::run(args, dir_.path(), in, out, err);
        out.flush();
        err.flush();
        return r;
    }

private:
    CliFixture() {
        static int argc = 1;
        static char name[] = "fuzz_cli";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QCoreApplication>(argc, argv);
        check(dir_.isValid(), "the program folder can be made", dir_.path());
        const QString path = dir_.filePath(QStringLiteral("conversions.mdb"));
        qx::test::createFixture(path, QStringLiteral("wren"));
        // Opened (not created) here: the handle of an open database is shared with later opens.
        connection_ = std::make_unique<qx::db::Connection>(
            qx::db::Connection::open(path, QStringLiteral("wren")));
        // The fixture's Length with a unit of two words, for the cut between FROM and TO.
        qx::test::addUnit(*connection_, {QStringLiteral("nautical miles"),
                                         QStringLiteral("nautical mile"), QStringLiteral("meters"),
                                         QStringLiteral("Length"), 1852, 0, 1.0 / 1852, 0});
    }

    std::unique_ptr<QCoreApplication> app_;
    QTemporaryDir dir_{QStringLiteral("/dev/shm/fuzz_cli-XXXXXX")};
    std::unique_ptr<qx::db::Connection> connection_;
};

// The message of a failed run: one line "quantix: ...", no control character but the newline
// that ends it, of a readable length whatever the input.
inline void checkMessage(const QString& err, const QString& input) {
    const QString shown = input.left(200);
    check(err.endsWith(QLatin1Char('\n')), "a message ends its line", err.left(kMaxMessage));
    const QString line = err.chopped(1);
    for (const QChar c : line)
        check(c.category() != QChar::Other_Control, "no control character in a message",
              QStringLiteral("U+%1 in: ").arg(c.unicode(), 4, 16, QLatin1Char('0')) +
                  line.left(kMaxMessage));
    check(line.size() <= kMaxMessage, "a message is of a readable length",
          QString::number(line.size()) + QStringLiteral(" characters; input: ") + shown);
    check(line.startsWith(QLatin1String("quantix: ")), "a message names the program",
          line.left(kMaxMessage) + QStringLiteral("\n  input: ") + shown);
}

// A result line: one number in the general form, never infinity or NaN.
inline void checkResult(const QString& out, const QString& input) {
    check(out.endsWith(QLatin1Char('\n')) && out.count(QLatin1Char('\n')) == 1,
          "a result is one line", out.left(kMaxMessage));
    const QString number = out.chopped(1);
    bool ok = false;
    const double v = number.toDouble(&ok);
    check(ok && std::isfinite(v) && !showsNonNumber(number), "a result is a finite number",
          number + QStringLiteral("\n  input: ") + input.left(200));
}

// Bytes as the text the command line gets (UTF-8, as the program reads its arguments).
inline QString textOf(const uint8_t* data, size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace qx::fuzz
