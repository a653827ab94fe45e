// A unit name of "--convert 1 FROM TO" (on the fixture database): any text up to 1 MB as FROM
// or as TO, the other side a unit the fixture has. Nearly every such name is unknown, so this
// is the path that suggests the closest names and symbols.
//
// Invariants: the command ends with 0 or 1; a name taken gives one finite number and no
// message; a name refused gives no output and one message, of a readable length and without
// a control character, however long or strange the name.

#include "clifixture.h"

#include <array>

using qx::fuzz::check;
using qx::fuzz::CliFixture;
using qx::fuzz::CliRun;

namespace {

const std::array<const char*, 5> kKnown{"feet", "meters", "inch", "degrees Celsius",
                                        "nautical miles"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20) || size == 0)
        return 0;
    const bool nameIsFrom = data[0] & 1;
    const QString known = QString::fromLatin1(kKnown[(data[0] >> 1) % kKnown.size()]);
    const QString name = qx::fuzz::textOf(data + 1, size - 1);
    const CliRun r =
        CliFixture::instance().run({QStringLiteral("--convert"), QStringLiteral("1"),
                                    nameIsFrom ? name : known, nameIsFrom ? known : name});
    check(r.code == 0 || r.code == 1, "the command ends with 0 or 1",
          QString::number(r.code) + QStringLiteral(": ") + r.err.left(qx::fuzz::kMaxMessage));
    if (r.code == 0) {
        check(r.err.isEmpty(), "a name taken has no message", r.err.left(1000));
        qx::fuzz::checkResult(r.out, name);
        return 0;
    }
    check(r.out.isEmpty(), "a refused name gives no result", r.out.left(1000));
    qx::fuzz::checkMessage(r.err, name);
    return 0;
}
