// The value of "--convert VALUE feet meters" (on the fixture database): any text up to 1 MB.
//
// Invariants: the command ends with 0 or 1; a value taken gives one finite number and no
// message; a plain decimal ("-12.5e-3": digits, at most one point, an exponent) that is a
// finite number neither overflowing nor underflowing is taken, and converts to 0.3048 times
// itself; a value refused gives no output and one message about the value (feet to meters
// cannot fail otherwise: no unit problem, no failure of the calculation), of a readable length
// and without a control character.

#include "clifixture.h"

#include <QRegularExpression>
#include <cerrno>
#include <cstdlib>
#include <optional>

using qx::fuzz::check;
using qx::fuzz::CliFixture;
using qx::fuzz::CliRun;

namespace {

// The value of a plain decimal, by the C library, when it is one and is finite and not
// rounded to zero or infinity.
std::optional<double> plainDecimal(const QString& text) {
    static const QRegularExpression plain(
        QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?([eE][+-]?[0-9]+)?$"));
    if (!plain.match(text).hasMatch())
        return std::nullopt;
    const QByteArray bytes = text.toLatin1();
    errno = 0;
    const double v = std::strtod(bytes.constData(), nullptr);
    if (errno == ERANGE || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20))
        return 0;
    const QString value = qx::fuzz::textOf(data, size);
    const CliRun r = CliFixture::instance().run(
        {QStringLiteral("--convert"), value, QStringLiteral("feet"), QStringLiteral("meters")});
    const QString shown = value.left(200);
    check(r.code == 0 || r.code == 1, "the command ends with 0 or 1",
          QString::number(r.code) + QStringLiteral(": ") + r.err.left(qx::fuzz::kMaxMessage));
    const std::optional<double> plain = plainDecimal(value);
    if (r.code == 0) {
        check(r.err.isEmpty(), "a value taken has no message", r.err.left(1000));
        qx::fuzz::checkResult(r.out, value);
        if (plain)
            check(qx::fuzz::near(r.out.chopped(1).toDouble(), *plain * 0.3048, 1e-14, 1e-300),
                  "a plain decimal converts to 0.3048 times itself",
                  r.out + QStringLiteral("  for ") + shown);
        return 0;
    }
    check(!plain, "a plain finite decimal is taken",
          shown + QStringLiteral(": ") + r.err.left(1000));
    check(r.out.isEmpty(), "a refused value gives no result", r.out.left(1000));
    qx::fuzz::checkMessage(r.err, value);
    for (const char* other : {"quantix: can't calculate", "quantix: unknown unit", "ambiguous"})
        check(!r.err.contains(QLatin1String(other)), "a refused value is a problem of the value",
              r.err.left(1000) + QStringLiteral("  for ") + shown);
    return 0;
}
