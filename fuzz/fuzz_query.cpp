// A query of "quantix QUERY" (on the fixture database): any text up to 64 kB.
//
// Invariants: the query is read into readings whose value and unit are never empty and
// carry no blank at either end, none for a text longer than the longest query; the command
// ends with 0 or 1; an answer is at most the most results, one a line, each starting with a
// finite number and holding no control character; a text without a reading is an unknown
// query; a refused query gives no output and one message of a readable length without a
// control character.

#include "cli/query.h"
#include "cli/queryanswer.h"
#include "clifixture.h"

using qx::fuzz::check;
using qx::fuzz::CliFixture;
using qx::fuzz::CliRun;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return 0;
    const QString text = qx::fuzz::textOf(data, size);
    const QString shown = text.left(200);
    const auto readings = qx::cli::readQuery(text);
    if (text.size() > qx::cli::kLongestQuery)
        check(readings.empty(), "a text longer than a query has no reading", shown);
    for (const auto& r : readings) {
        for (const QString* part : {&r.value, &r.unit})
            check(!part->isEmpty() && *part == part->trimmed(),
                  "a reading's value and unit are words", *part + QStringLiteral(" in ") + shown);
        check(r.target == r.target.trimmed(), "a target has no blank at its ends", r.target);
    }

    const CliRun run = CliFixture::instance().run({QStringLiteral("--query=") + text});
    check(run.code == 0 || run.code == 1, "the command ends with 0 or 1",
          QString::number(run.code) + QStringLiteral(": ") + run.err.left(qx::fuzz::kMaxMessage));
    if (run.code == 0) {
        check(run.err.isEmpty(), "an answer has no message", run.err.left(1000));
        check(!readings.empty(), "only a query is answered", shown);
        check(run.out.endsWith(QLatin1Char('\n')), "an answer ends its line", run.out.left(1000));
        const QStringList lines = run.out.chopped(1).split(QLatin1Char('\n'));
        check(lines.size() <= qx::cli::kMostResults, "an answer has at most the most results",
              QString::number(lines.size()));
        for (const QString& line : lines) {
            for (const QChar c : line)
                check(c.category() != QChar::Other_Control, "no control character in an answer",
                      line.left(1000));
            // "1.524 meters", or "5 feet = 1.524 meters" where the readings of a unit differ.
            const QString result = line.contains(QStringLiteral(" = "))
                                       ? line.section(QStringLiteral(" = "), -1)
                                       : line;
            bool ok = false;
            const double v = result.section(QLatin1Char(' '), 0, 0).toDouble(&ok);
            check(ok && std::isfinite(v), "a result starts with a finite number",
                  line.left(1000) + QStringLiteral("\n  input: ") + shown);
        }
        return 0;
    }
    check(run.out.isEmpty(), "a refused query gives no result", run.out.left(1000));
    qx::fuzz::checkMessage(run.err, text);
    if (readings.empty())
        check(run.err.startsWith(QLatin1String("quantix: unknown query")),
              "a text without a reading is an unknown query", run.err.left(1000));
    return 0;
}
