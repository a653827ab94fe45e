#pragma once
// The converter's output box while a mixed unit ("feet and inches") is the output unit: the
// result, in the unit's first part, shown in its parts with their symbols ("5 ft 6.93 in",
// "1 h 30 min 15.00 s", "12° 30′ 15.00″"). Every part but the last is whole; the last has the
// decimals of the output's level (level n: n - 1 decimals, widened as a result showing zero
// is), or in the Fraction style the fraction of the denominator chosen ("5 ft 6 15/16 in").
// A rounded last part never shows a whole unit of the part before it (12 in, 60 min): it
// carries (engine/quantitysplit.h).

#include "engine/quantity.h"
#include "engine/resultformat.h"

#include <QList>
#include <QLocale>
#include <QString>

namespace qx::engine {

struct MixedOutput {
    QString text;        // the parts; empty when the result cannot be shown in them
    int decimals = 3;    // the level shown (widened from the state's where the parts read 0)
    double residual = 0; // Fraction: what the parts show minus the result, in the last part
    QString shownExact;  // what the parts show, in the first part, exactly ("223/40")
};

// The state's result (in parts.first()) in the parts, by the state's style, level and
// denominator. The scientific style shows the last part in the decimal picture too: a part
// below the next larger one needs no exponent.
MixedOutput mixedOutputText(const OutputState& state, const QList<Unit>& parts,
                            const QuantityUnits& units, const QLocale& locale = QLocale());

} // namespace qx::engine
