#pragma once
// The rows of a class's primary units, written by one rule wherever they come from (the
// primary worksheet, an import, a carry-over and the shipped unit sources):
//
//   - every ordered pair of primary units with a conversion, and each primary unit with
//     itself (factor 1, addition 0), in one row of Primaryconversion each;
//   - a description "Base <class> conversion is <first> <--> <second>";
//   - a new class of the user's: its two primary units, and four conversions in the order
//     first -> second, second -> first, first -> first, second -> second, all four with the
//     description of the first pair.

#include "engine/unit.h"

#include <QList>

namespace qx::engine {

QString conversionDescription(const QString& cls, const QString& first, const QString& second);

// The rows between two primary units of a class: first -> second by `forward`, then
// second -> first by `reverse`. For the kinds that are not linear, the reverse row is of the
// reverse kind with the scales swapped, whatever `reverse` says of them.
QList<PrimaryConversionRow> pairRows(const QString& cls, const QString& first,
                                     const QString& second, const PrimaryConversion& forward,
                                     const PrimaryConversion& reverse, const QString& description);
// A primary unit with itself: factor 1, addition 0.
PrimaryConversionRow selfRow(const QString& cls, const QString& unit, const QString& description);

struct ClassRows {
    QList<Unit> units;
    QList<PrimaryConversionRow> primaries;
};

// A new class of the user's with its two primary units, as the primary worksheet adds it:
// of each unit its plural and singular names and its comments count; `forward` converts
// first -> second, `reverse` second -> first.
struct NewClass {
    QString cls;
    Unit first, second;
    PrimaryConversion forward, reverse;
};
// Its rows: the two units, primary units of themselves with factors 1 and 0, and the four
// conversions; all the user's.
ClassRows newClassRows(const NewClass& added);

} // namespace qx::engine
