#pragma once
// Exact rationals for adding and splitting quantities of several units (engine-internal).
// A factor stored as a double is read back as the simplest fraction within half a unit in
// the last place of it: 0.083333333333333329 is 1/12, 0.3048 is 381/1250. Where the factor
// written in the unit files was such a fraction (any with a denominator up to about 10^8),
// this gives it exactly; otherwise a fraction as close to the double as the double itself.

#include <QList>
#include <QString>
#include <gmpxx.h>
#include <optional>

namespace qx::engine {
struct Unit;
class QuantityUnits;
} // namespace qx::engine

namespace qx::engine::exact {

// The simplest fraction the double stands for (0 for 0). The double must be finite.
mpq_class simplest(double value);
// The rational the double is exactly.
mpq_class of(double value);
// The double nearest to q (ties to even); nothing beyond the range of doubles.
std::optional<double> nearest(const mpq_class& q);
// floor(q), and q rounded to the nearest multiple of step (halves away from zero).
mpz_class floorOf(const mpq_class& q);
mpq_class roundTo(const mpq_class& q, const mpq_class& step);

// The ratio of each unit to the next (how many units[i + 1] make one units[i]), checking the
// rules of several parts (one class, linear without additions, largest first); see
// qx::engine::partRatios.
struct PartRatios {
    QList<mpq_class> ratios;
    QString problem;
};
PartRatios partRatios(const QList<Unit>& units, const QuantityUnits& lookup);

} // namespace qx::engine::exact
