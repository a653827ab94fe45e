#pragma once
// The texts of the converter's summary panel and unit captions: the class and unit line of
// the panel, which of the factor lines and the error label stay visible after a refresh, and
// the "°" captions shown beside the input and output boxes.

#include "engine/factors.h"

#include <QString>

namespace qx::engine {

// The class as the panel shows it: "Undefined" when empty, "dbh (Forestry)" unchanged,
// otherwise with its first character in upper case.
QString summaryClassText(const QString& currentClass);

// A unit name as the panel shows it: "Undefined" when empty; "hundredweight..." becomes
// "cwt..."; the first character in upper case; "degrees..." becomes "°" + the rest (so
// degrees Celsius shows as "° Celsius").
QString summaryUnitText(const QString& pluralName);

// The two lines at the top of the panel:
// " Measurement Class:  <class>\n  Input:  <input> -- Output:  <output>".
QString summaryCaption(const QString& currentClass, const QString& inputUnits,
                       const QString& outputUnits);

// What a refresh of the panel leaves visible. factorsVisible / errorVisible on entry are the
// states of the factor lines and the error label before the refresh.
struct SummaryLayout {
    QString caption;
    bool factorsVisible = false; // the factor lines stay (or become) visible
    bool errorVisible = false;   // the error label stays visible
    bool computeFactors = false; // run the look-up and calcFactors, show factorLines()
};
// The factor lines are shown when both units are of one class, the output unit is chosen and
// the last Convert found no problem; they are hidden when the classes differ, the class or a
// unit is empty, the class in force is not the units' class, or a unit's factor is 0.
SummaryLayout summaryLayout(const UnitPair& units, bool convertError, bool factorsVisible,
                            bool errorVisible);

// The caption beside the input or output box for a unit name: emptyText ("Input", "Output")
// for an empty name; a name whose first six characters are "degree" (any case) shows as
// "° " + the name without its first seven characters and leading blanks ("° Fahrenheit").
QString degreeCaption(const QString& name, const QString& emptyText);

// The caption beside the input box after a conversion of value: the singular name for exactly
// 1, the plural otherwise; "degrees ..." shows as "° ..." (for 1 built from the plural name).
QString inputUnitsCaption(double value, const QString& plural, const QString& singular);

} // namespace qx::engine
