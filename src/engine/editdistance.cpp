#include "engine/editdistance.h"

#include <algorithm>
#include <vector>

namespace qx::engine {

int boundedDistance(QStringView a, QStringView b, int bound) {
    if (bound < 0)
        return 0 == a.compare(b) ? 0 : bound + 1;
    if (a.size() > b.size())
        std::swap(a, b); // a is the shorter
    const qsizetype n = a.size(), m = b.size();
    if (m - n > bound)
        return bound + 1; // every extra character of b costs one edit
    const int beyond = bound + 1;
    // One row of the usual table per character of b, holding only the cells within `bound`
    // of the diagonal: row[j] is the distance between a[0, j) and b[0, i); cells outside the
    // band are more than `bound` and stay at `beyond`.
    std::vector<int> row(size_t(n) + 1, beyond);
    for (qsizetype j = 0; j <= std::min<qsizetype>(n, bound); ++j)
        row[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= m; ++i) {
        const qsizetype from = std::max<qsizetype>(1, i - bound);
        const qsizetype to = std::min<qsizetype>(n, i + bound);
        // The cell left of the band: a[0, from - 1) against b[0, i).
        int diagonal = row[size_t(from - 1)];
        row[size_t(from - 1)] = from - 1 == 0 && i <= bound ? int(i) : beyond;
        int best = row[size_t(from - 1)];
        for (qsizetype j = from; j <= to; ++j) {
            const int above = row[size_t(j)];
            const int cost = a[j - 1] == b[i - 1] ? 0 : 1;
            const int cell = std::min({above + 1, row[size_t(j - 1)] + 1, diagonal + cost, beyond});
            row[size_t(j)] = cell;
            diagonal = above;
            best = std::min(best, cell);
        }
        if (best > bound)
            return beyond; // no later row can come back within the bound
    }
    return std::min(row[size_t(n)], beyond);
}

} // namespace qx::engine
