/*
 * Takes one conversion from the chosen units and the typed number to a result and the pair's
 * factors. The row stored under primaryKey() is handed to applyPrimary(), which needs the input
 * unit and the text value already set. run() then works from that stored row and inputNumber,
 * while calcFactors() uses the factor in force, so for a kind that depends on the number a new
 * text calls for applyPrimary() again before calcFactors().
 */
#include "engine/currentconversion.h"

#include "engine/names.h"
#include "engine/nonlinear.h"
#include "engine/numbertext.h"

namespace qx::engine {

// With both sides in this state a linear run() gives 0, and a reciprocal one fails with
// NoReciprocal because its divisor becomes 0.
Unit ConversionSide::noUnit() {
    Unit u;
    u.inConversion = u.inAddition = u.outConversion = u.outAddition = 0;
    return u;
}

void ConversionSide::take(const Unit& chosen) {
    unit = chosen;
    measure = nameKey(chosen.cls);
}

void ConversionSide::clear() {
    // noUnit() replaces the whole record, so the definition is set aside first and put back
    // afterwards.
    const QString comments = unit.comments;
    unit = noUnit();
    unit.comments = comments;
    measure.clear();
}

void CurrentConversion::setInputText(const QString& text, const QLocale& locale) {
    inputText = text;
    textValue = numericValue(text, locale);
}

QString CurrentConversion::primaryKey() const {
    return primaryConversionKey(currentClass, input.unit.primaryUnit, output.unit.primaryUnit);
}

Failure CurrentConversion::applyPrimary(const QString& key, const PrimaryConversion& stored) {
    conversionName = key;
    storedPrimary = stored;
    // Set before the factor is worked out, so that after a failure the stored factor stands here
    // and not one left from an earlier pair.
    primaryFactor = stored.factor;
    primaryAddition = stored.addition;
    // A linear row gives its own factor back; a tangent row with text value 45 and input factor 1
    // gives about 100.
    const ConversionResult factor = effectiveFactor(stored, textValue, input.unit.inConversion);
    if (!factor.ok())
        return factor.failure;
    primaryFactor = factor.value;
    return Failure::None;
}

PrimaryConversion CurrentConversion::primaryInForce() const {
    PrimaryConversion p = storedPrimary;
    p.factor = primaryFactor;
    p.addition = primaryAddition;
    return p;
}

// convert() reads only the input half of the first braces and the output half of the second, so
// the zeros never enter the result. It derives the factor itself from inputNumber; primaryFactor
// plays no part.
Failure CurrentConversion::run() {
    // The chain takes the stored primary conversion: its kind decides how the factor in force
    // follows from the number (conversion.h).
    const ConversionResult converted =
        convert(inputNumber, {input.unit.inConversion, input.unit.inAddition, 0, 0},
                {0, 0, output.unit.outConversion, output.unit.outAddition}, storedPrimary);
    failure = converted.failure;
    if (converted.ok())
        result = converted.value;
    return failure;
}

Failure CurrentConversion::calcFactors() {
    // The qualified name reaches the free function; a plain calcFactors would find this member
    // instead. A failure is only returned: the failure member stays as it was.
    const Factors f = qx::engine::calcFactors(unitPair(), primaryInForce());
    if (f.failure == Failure::None)
        factors = f;
    return f.failure;
}

UnitPair CurrentConversion::unitPair() const {
    UnitPair pair;
    pair.currentClass = currentClass;
    pair.inputUnits = input.unit.plural;
    pair.inputUnitsSingle = input.unit.singular;
    pair.outputUnits = output.unit.plural;
    pair.outputUnitsSingle = output.unit.singular;
    pair.inputPrimary = input.unit.primaryUnit;
    pair.outputPrimary = output.unit.primaryUnit;
    pair.inputMeasure = input.measure;
    pair.outputMeasure = output.measure;
    pair.inputConversion = input.unit.inConversion;
    pair.inputAddition = input.unit.inAddition;
    pair.outputConversion = output.unit.outConversion;
    pair.outputAddition = output.unit.outAddition;
    return pair;
}

} // namespace qx::engine
