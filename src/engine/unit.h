#pragma once
// One unit and one primary conversion as the database holds them, the one record every
// layer passes around (the database layer, the unit sources and the generator, the command
// line, export, import and carry-over, the worksheets, the review window and the converter
// window).
//
//   Unit                  a row of Allconversions with its symbols and other names
//   PrimaryConversionRow  a row of Primaryconversion with its kind (Conversionkinds)
//
// The converter window's public fields (strUserInputUnits, dblUserInputConversion, ...) are
// its view of a Unit.

#include "engine/aliases.h"
#include "engine/conversion.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qx::engine {

struct Unit {
    QString plural;      // [input units]: the unit's identity, shown in every list
    QString singular;    // [input unit], used after "1"
    QString cls;         // [Class]
    QString primaryUnit; // [Primary unit] and [USmetric]: the primary unit its factors lead to
    bool primary = false;
    // Value in the primary unit = (value + inAddition) * inConversion; back from it:
    // value = primary * outConversion + outAddition.
    double inConversion = 1, inAddition = 0;
    double outConversion = 1, outAddition = 0;
    QString comments; // [Comments]: the definition (and "Source: ...")
    bool user = false;
    QList<UnitAlias> aliases; // symbols first, in the order written

    UnitFactors factors() const { return {inConversion, inAddition, outConversion, outAddition}; }
    // The symbols as written, in the order of the data.
    QStringList symbols() const;
};

// The key of a unit within its class: the folded class and plural name (engine/names.h),
// joined by a character no name holds. Two rows are one unit exactly when their keys match.
QString unitKey(const QString& cls, const QString& plural);
inline QString unitKey(const Unit& unit) {
    return unitKey(unit.cls, unit.plural);
}

struct PrimaryConversionRow {
    QString cls;           // [Class]
    QString input, output; // plural names of the two primary units
    PrimaryConversion conversion;
    QString description;
    bool user = false;

    // The conversion name the row is stored under: class, input and output run together
    // without separators, as written (names.h's composed form); compared ignoring case.
    QString name() const;
};

} // namespace qx::engine
