#pragma once
// The edit distance between two texts (insertions, deletions and substitutions of one
// character each), bounded: suggesting a name close to a mistyped one needs only to know
// whether two texts are a few edits apart, so the work stops as soon as they are not. Time
// grows with the shorter text times the bound, never with the product of the two lengths.

#include <QStringView>

namespace qx::engine {

// The distance between `a` and `b` when it is at most `bound`; otherwise bound + 1.
int boundedDistance(QStringView a, QStringView b, int bound);

} // namespace qx::engine
