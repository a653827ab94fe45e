// Factors and the summary panel: any pair of units (names from the shipped special pairs and
// a few ordinary ones, finite factors and additions of any size), with the primary factor and
// addition of their primary conversion.
//
// Invariants: when the factors are computed they are finite and their texts, labels and
// offset notes show no Infinity or NaN, and each factor text reads back; the summary's
// caption never shows them either.

#include "engine/factors.h"
#include "engine/names.h"
#include "engine/numbertext.h"
#include "engine/summary.h"
#include "fuzzinput.h"

#include <array>

using namespace qx::engine;
using qx::fuzz::check;

namespace {

struct Unit {
    const char* plural;
    const char* singular;
    const char* primary;
    const char* cls;
};

const std::array<Unit, 16> kUnits{{
    {"feet", "foot", "feet", "Length"},
    {"meters", "meter", "meters", "Length"},
    {"degrees Celsius", "degree Celsius", "degrees Celsius", "Temperature"},
    {"degrees Fahrenheit", "degree Fahrenheit", "degrees Fahrenheit", "Temperature"},
    {"kelvin", "kelvin", "degrees Celsius", "Temperature"},
    {"degrees Rankine", "degree Rankine", "degrees Fahrenheit", "Temperature"},
    {"hundredweight (long)", "hundredweight (long)", "pounds", "Weight/Mass"},
    {"feet diameter", "foot diameter", "feet diameter", "Circular Area"},
    {"sq ft (circular)", "sq ft (circular)", "sq ft (circular)", "Circular Area"},
    {"meters diameter", "meter diameter", "meters diameter", "Circular Area"},
    {"sq m (circular)", "sq m (circular)", "sq m (circular)", "Circular Area"},
    {"feet dbh", "foot dbh", "feet dbh", "dbh (Forestry)"},
    {"sq ft (BA/tree)", "sq ft (BA/tree)", "sq ft (BA/tree)", "dbh (Forestry)"},
    {"% (slope)", "% (slope)", "% (slope)", "Circular"},
    {"circ. degrees", "circ. degree", "circ. degrees", "Circular"},
    {"\u0130zmir ar\u015f\u0131nlar\u0131", "\u0130zmir ar\u015f\u0131n",
     "\u0130zmir ar\u015f\u0131nlar\u0131", "\u0130zmir \u00f6l\u00e7\u00fcleri"},
}};

void readsBack(const QString& text) {
    QString plain = text;
    plain.remove(u',');
    bool overflow = false;
    numericValue(plain, &overflow);
    check(!overflow, "a factor text reads back", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 256)
        return 0;
    qx::fuzz::Input in(data, size);
    const Unit& a = kUnits[size_t(in.choice(int(kUnits.size())))];
    const Unit& b = kUnits[size_t(in.choice(int(kUnits.size())))];
    UnitPair u;
    u.currentClass = QString::fromUtf8(in.choice(4) ? a.cls : b.cls);
    u.inputUnits = QString::fromUtf8(a.plural);
    u.inputUnitsSingle = QString::fromUtf8(a.singular);
    u.inputPrimary = QString::fromUtf8(a.primary);
    u.inputMeasure = nameKey(QString::fromUtf8(a.cls));
    u.outputUnits = QString::fromUtf8(b.plural);
    u.outputUnitsSingle = QString::fromUtf8(b.singular);
    u.outputPrimary = QString::fromUtf8(b.primary);
    u.outputMeasure = nameKey(QString::fromUtf8(b.cls));
    u.inputConversion = in.finiteDouble();
    u.inputAddition = in.choice(2) ? in.finiteDouble() : 0;
    u.outputConversion = in.finiteDouble();
    u.outputAddition = in.choice(2) ? in.finiteDouble() : 0;
    const double P = in.finiteDouble();
    const double A = in.choice(2) ? in.finiteDouble() : 0;

    const SummaryLayout layout = summaryLayout(u, in.choice(2), in.choice(2), in.choice(2));
    check(!qx::fuzz::showsNonNumber(layout.caption), "the caption shows no number", layout.caption);

    PrimaryConversion primary;
    primary.factor = P;
    primary.addition = A;
    primary.kind = ConversionKind(in.choice(6));
    primary.scale = in.choice(2) ? in.finiteDouble() : 1;
    primary.reverseScale = in.choice(2) ? in.finiteDouble() : 1;
    const Factors f = calcFactors(u, primary);
    if (f.failure != Failure::None)
        return 0;
    check(std::isfinite(f.forward) && std::isfinite(f.reverse), "computed factors are finite");
    const QString lines = factorLines(f);
    check(!qx::fuzz::showsNonNumber(lines), "no Infinity or NaN in the factor lines", lines);
    check(!f.forwardText.isEmpty() && !f.reverseText.isEmpty(), "both factors are shown", lines);
    readsBack(f.forwardText);
    readsBack(f.reverseText);
    return 0;
}
