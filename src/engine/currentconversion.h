#pragma once
// The conversion the converter window shows, outside the window: the class in force, the two
// units, the number typed and its value, the output style and decimals, the primary
// conversion found for the pair, and the result or the failure of the last Convert. The
// window's public fields (strUserInputUnits, dblInputNumber, dblResult, ...) are its view of
// this object, and its named procedures (Calc_Primary_Conversion, Calc_Factors, Convert,
// Show_Summary) run the steps below.

#include "engine/conversion.h"
#include "engine/factors.h"
#include "engine/failure.h"
#include "engine/unit.h"

#include <QLocale>
#include <QString>

namespace qx::engine {

// One side of the conversion: the unit chosen (its record as the database holds it) and its
// class case-folded (names.h), by which the two sides are matched. With no unit chosen the
// names are empty and the factors 0.
struct ConversionSide {
    Unit unit = noUnit();
    QString measure;

    static Unit noUnit();
    // A unit's record as this side holds it: the record, and its class case-folded.
    void take(const Unit& chosen);
    // No unit: names, class and primary unit empty, factors 0; the definition stays.
    void clear();
};

class CurrentConversion {
public:
    QString currentClass; // the class in force
    ConversionSide input, output;

    // The text of the input box and its numeric value (numbertext.h), read once per change
    // of the text; inputNumber is the number converted (1 for an empty box, the decimal value
    // of a fraction once resolved).
    QString inputText;
    double textValue = 0;
    double inputNumber = 1;
    void setInputText(const QString& text, const QLocale& locale);

    // The output style as the window names it ("Undefined", "decimal", "scientific") and the
    // decimals with the flags of the formatting (resultformat.h).
    QString style = QStringLiteral("Undefined");
    int decimals = 3;
    bool keepDecimals = false, userDecimals = false;

    // The primary conversion of the pair: its key, the row as stored, the factor in force
    // (for a kind that depends on the number, the factor the linear form turns into the
    // result) and the addition.
    QString conversionName;
    PrimaryConversion storedPrimary;
    double primaryFactor = 0, primaryAddition = 0;

    // The result of the last Convert (0 after a stopped one), the factors of the pair as last
    // computed, and what failed.
    double result = 0;
    Factors factors;
    Failure failure = Failure::None;

    // The key the pair's primary conversion is stored under (nonlinear.h).
    QString primaryKey() const;
    // Takes the stored row found for primaryKey() and works out the factor in force for the
    // value of the input text; fails as effectiveFactor does (the row is kept either way).
    Failure applyPrimary(const QString& key, const PrimaryConversion& stored);
    // The primary conversion as the chain and the factors use it: the factor in force.
    PrimaryConversion primaryInForce() const;
    // Runs the chain for inputNumber into result; on a failure result is unchanged.
    Failure run();
    // The pair's factors with the primary conversion in force; factors is set on success.
    Failure calcFactors();
    // Both units and the class as the summary panel and the factors read them.
    UnitPair unitPair() const;
};

} // namespace qx::engine
