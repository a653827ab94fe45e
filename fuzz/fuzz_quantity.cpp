// Quantities of several units: any text read as a quantity and as a list of units over the
// tests' small unit table, and the value split back into the parts it was read in.
//
// Invariants: reading never crashes or hangs and gives a finite value or a message; a
// quantity of several parts split back (15 significant digits of its value) reads back as
// the same value; a fraction split of any finite value shows parts that read back as what
// the split says it shows.

#include "engine/quantity.h"
#include "engine/quantityfixture.h" // tests/engine
#include "engine/quantitysplit.h"
#include "fuzzinput.h"

#include <cmath>

using namespace qx::engine;
using qx::fuzz::check;
using qx::fuzz::near;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096)
        return 0;
    static const qxtest::QuantityTable table;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    const Quantity q = readQuantity(text, table);
    check(q.ok() != q.units.isEmpty(), "a quantity has units or a message", text);
    if (q.ok()) {
        check(std::isfinite(q.value), "a quantity's value is finite", text);
        if (q.units.size() > 1) {
            const SplitQuantity s =
                splitQuantity(q.value, q.units, table, {generalDecimals(q.value), 0});
            if (s.ok()) {
                const QString shown = quantityText(s, q.units);
                const Quantity back = readQuantity(shown, table);
                check(back.ok(), "the parts shown read back", shown);
                check(near(back.value, q.value, 1e-13), "the parts shown keep the value", shown);
            }
        }
    }
    const UnitList l = readUnitList(text, table);
    check(l.ok() != l.units.isEmpty(), "a unit list has units or a message", text);
    if (l.ok() && l.units.size() > 1) {
        const double value = double(size) * 1234.5678 / 7;
        const SplitQuantity s = splitQuantity(value, l.units, table, {-1, 16});
        check(s.ok(), "a small value splits", text);
        const Quantity back = readQuantity(quantityText(s, l.units), table);
        check(back.ok() && near(back.value, s.shown, 1e-13), "a fraction split reads back",
              quantityText(s, l.units));
    }
    return 0;
}
