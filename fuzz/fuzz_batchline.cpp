// One line of "--convert -" (the batch mode's own code, on the fixture database): any text up
// to 1 MB, its line ends made blanks so that it stays one line.
//
// Invariants: the batch ends with 0 (the line converted, or blank) or 1 (it failed); a blank
// line gives an empty line and no message; a converted line gives one finite number and no
// message; a failed line gives an empty line and one message naming line 1, of a readable
// length and without a control character.

#include "clifixture.h"

using qx::fuzz::check;
using qx::fuzz::CliFixture;
using qx::fuzz::CliRun;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    QString line = qx::fuzz::textOf(data, size);
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const CliRun r = CliFixture::instance().run({QStringLiteral("--convert"), QStringLiteral("-")},
                                                line + QLatin1Char('\n'));
    const QString shown = line.left(200);
    check(r.code == 0 || r.code == 1, "a batch ends with 0 or 1",
          QString::number(r.code) + QStringLiteral(": ") + r.err.left(qx::fuzz::kMaxMessage));
    if (r.code == 0) {
        check(r.err.isEmpty(), "a converted line has no message", r.err.left(1000));
        if (line.trimmed().isEmpty())
            check(r.out == QStringLiteral("\n"), "a blank line gives an empty line", r.out);
        else
            qx::fuzz::checkResult(r.out, line);
        return 0;
    }
    check(r.out == QStringLiteral("\n"), "a failed line gives an empty line",
          r.out.left(1000) + QStringLiteral("\n  input: ") + shown);
    qx::fuzz::checkMessage(r.err, line);
    check(r.err.startsWith(QLatin1String("quantix: line 1: ")), "the message names the line",
          r.err.left(qx::fuzz::kMaxMessage));
    return 0;
}
