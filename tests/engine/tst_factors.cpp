// The factor lines of the summary panel: factors, pictures, labels, offset notes, the special
// pairs' one-unit factors, and their failures.

#include "engine/factors.h"
#include "engine/nonlinear.h"
#include "support/shippedkinds.h"

#include <QTest>

using namespace qx::engine;

namespace {

// The pair's primary conversion with factor p and addition a, of the kind the shipped data
// gives its primary units.
PrimaryConversion kindOf(const UnitPair& u, double p, double a) {
    // The key is built from the class and the two primary units, not from the units shown: inches
    // to centimeters looks up feet to meters. The kind follows from that key, while p and a come
    // from the test row.
    return qx::test::shippedConversion(
        primaryConversionKey(u.currentClass, u.inputPrimary, u.outputPrimary), p, a);
}

// A fixed locale, because the expected texts contain its decimal point and grouping commas; the
// system's own locale could change both.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// Builds one pair from plain values: k and inAdd lead from the input unit to its primary unit, o
// and outAdd from the output's primary unit to the output unit. p and a are not part of it; the
// tests pass them separately through kindOf().
UnitPair pair(const QString& cls, const QString& inPlural, const QString& inSingle,
              const QString& inPrimary, double k, double inAdd, const QString& outPlural,
              const QString& outSingle, const QString& outPrimary, double o, double outAdd) {
    UnitPair u;
    u.currentClass = cls;
    u.inputUnits = inPlural;
    u.inputUnitsSingle = inSingle;
    u.inputPrimary = inPrimary;
    u.inputConversion = k;
    u.inputAddition = inAdd;
    u.outputUnits = outPlural;
    u.outputUnitsSingle = outSingle;
    u.outputPrimary = outPrimary;
    u.outputConversion = o;
    u.outputAddition = outAdd;
    // Both sides get the lower-case class as their measure, even where a row writes the class with
    // a capital.
    u.inputMeasure = u.outputMeasure = cls.toLower();
    return u;
}

} // namespace

// Lets a whole UnitPair be a table column. Like every use of this macro it must be at global scope
// and come before the first addColumn<UnitPair>.
Q_DECLARE_METATYPE(UnitPair)

class TestFactors : public QObject {
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void failures_data();
    void failures();
};

// The expected text holds two lines, input to output and then the reverse. For a linear pair the
// first factor is k * p * o and the second its reciprocal. An offset note gives what the other
// unit reads at 0 of this one; slope, circle and reciprocal pairs follow rules of their own.
void TestFactors::lines_data() {
    QTest::addColumn<UnitPair>("units");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("a");
    QTest::addColumn<QString>("expected");

    const QString degC = "degrees Celsius", degF = "degrees Fahrenheit";
    QTest::newRow("feet to meters")
        << pair("length", "feet", "foot", "feet", 1, 0, "meters", "meter", "meters", 1, 0) << 0.3048
        << 0.0 << "1 foot = 0.304 8 meters\n1 meter = 3.280 839 895 feet";
    // 1/12 * 0.3048 * 100 = 2.54, and 1 / 2.54 = 0.3937007874. Decimals are grouped in threes by
    // spaces.
    QTest::newRow("inches to meters through the primary units")
        << pair("length", "inches", "inch", "feet", 1.0 / 12, 0, "centimeters", "centimeter",
                "meters", 100, 0)
        << 0.3048 << 0.0 << "1 inch = 2.54 centimeters\n1 centimeter = 0.393 700 787 4 inches";
    // The reverse note is -32 / 1.8 = -17.78. Factors of this class show at most three decimals,
    // so 1 / 1.8 reads 0.556.
    QTest::newRow("Celsius to Fahrenheit")
        << pair("temperature", degC, "degree Celsius", degC, 1, 0, degF, "degree Fahrenheit", degF,
                1, 0)
        << 1.8 << 32.0
        << "1\u00b0 Celsius = 1.8\u00b0 Fahrenheit ( + 32.0\u00b0 F)\n"
           "1\u00b0 Fahrenheit = 0.556\u00b0 Celsius ( - 17.78\u00b0 C)";
    // The offsets cancel: -273.15 * 1.8 + 32 + 459.67 = 0. Both scales start at absolute zero, so
    // neither line carries a note.
    QTest::newRow("kelvin to degrees Rankine: no note")
        << pair("temperature", "kelvin", "kelvin", degC, 1, -273.15, "degrees Rankine",
                "degree Rankine", degF, 1, 459.67)
        << 1.8 << 32.0 << "1 kelvin = 1.8\u00b0 Rankine\n1\u00b0 Rankine = 0.556 kelvin";
    // -273.15 * 1.8 + 32 = -459.67, and back 459.67 / 1.8 = 255.37. The note names a degree unit
    // by its sign and initial, but kelvin by "ke".
    QTest::newRow("kelvin to Fahrenheit: notes from the additions")
        << pair("temperature", "kelvin", "kelvin", degC, 1, -273.15, degF, "degree Fahrenheit",
                degF, 1, 0)
        << 1.8 << 32.0
        << "1 kelvin = 1.8\u00b0 Fahrenheit ( - 459.67\u00b0 F)\n"
           "1\u00b0 Fahrenheit = 0.556 kelvin ( + 255.37 ke)";
    // 0 kelvin is -218.52 degrees Reaumur: the note scales the input addition by the factor.
    QTest::newRow("kelvin to Reaumur: a scaled offset")
        << pair("temperature", "kelvin", "kelvin", degC, 1, -273.15, "degrees Reaumur",
                "degree Reaumur", degC, 0.8, 0)
        << 1.0 << 0.0
        << "1 kelvin = 0.8\u00b0 Reaumur ( - 218.52\u00b0 R)\n"
           "1\u00b0 Reaumur = 1.25 kelvin ( + 273.15 ke)";
    // The primary addition (-160/9 from Fahrenheit to Celsius) is scaled by the output factor:
    // 0 degrees Rankine is -218.52 degrees Reaumur, 0 degrees Reaumur 491.67 degrees Rankine.
    QTest::newRow("Rankine to Reaumur: primary addition in the output's primary unit")
        << pair("temperature", "degrees Rankine", "degree Rankine", degF, 1, -459.67,
                "degrees R\u00e9aumur", "degree R\u00e9aumur", degC, 0.8, 0)
        << 5.0 / 9 << -160.0 / 9
        << "1\u00b0 Rankine = 0.444\u00b0 R\u00e9aumur ( - 218.52\u00b0 R)\n"
           "1\u00b0 R\u00e9aumur = 2.25\u00b0 Rankine ( + 491.67\u00b0 R)";
    // The class decides the number format, in any case of its letters: 250 million stays grouped
    // and its reverse, 4e-9, shrinks to 0.0. The volume row with the same factor shows both in
    // scientific form.
    QTest::newRow("temperature picture whatever the size")
        << pair("Temperature", "kelvin", "kelvin", "kelvin", 1, 0, "millikelvin", "millikelvin",
                "kelvin", 1, 0)
        << 250e6 << 0.0 << "1 kelvin = 250,000,000.0 millikelvin\n1 millikelvin = 0.0 kelvin";
    // The long name is shortened to cwt, or cwts where the plural is used, and the part in
    // parentheses stays. The reverse is 1 / 112.
    QTest::newRow("hundredweight")
        << pair("weight", "hundredweights (long)", "hundredweight (long)", "pounds", 112, 0,
                "pounds", "pound", "pounds", 1, 0)
        << 1.0 << 0.0 << "1 cwt (long) = 112.0 pounds\n1 pound = 0.008 928 571 4 cwts (long)";
    // The abbreviation also applies to a capitalized name and on the output side.
    QTest::newRow("hundredweight as output")
        << pair("weight", "pounds", "pound", "pounds", 1, 0, "Hundredweights (short)",
                "Hundredweight (short)", "pounds", 0.01, 0)
        << 1.0 << 0.0 << "1 pound = 0.01 cwts (short)\n1 cwt (short) = 100.0 pounds";
    // 10000 / 0.4356 = 22956.8411386593. Next to this long number both names are shortened, "chn
    // (Ram.)" and "(Gunt.)", while the second line keeps them in full.
    QTest::newRow("sq chain (Ramden) to sq links (Gunter)")
        << pair("area", "sq chains (Ramden)", "sq chain (Ramden)", "sq feet", 10000, 0,
                "sq links (Gunter)", "sq link (Gunter)", "sq feet", 1 / 0.4356, 0)
        << 1.0 << 0.0
        << "1 sq chn (Ram.) = 22,956.841 138 659 3 sq links (Gunt.)\n"
           "1 sq link (Gunter) = 0.000 043 56 sq chains (Ramden)";
    QTest::newRow("250 million and its reverse")
        << pair("volume", "a", "a", "a", 1, 0, "b", "b", "b", 1, 0) << 250e6 << 0.0
        << "1 a = 2.5 e+8 b\n1 b = 4.0 e-9 a";
    QTest::newRow("0.000000005 and its reverse")
        << pair("volume", "a", "a", "a", 1, 0, "b", "b", "b", 1, 0) << 5e-9 << 0.0
        << "1 a = 5.0 e-9 b\n1 b = 2.0 e+8 a";
    // Together with the next row this fixes the upper limit: 1e7 is still written out, 1e8 is not.
    QTest::newRow("1E7 stays grouped") << pair("volume", "a", "a", "a", 1, 0, "b", "b", "b", 1, 0)
                                       << 1e7 << 0.0 << "1 a = 10,000,000.0 b\n1 b = 0.000 000 1 a";
    // The limits are not mirror images: 1e8 is already scientific while 1e-8 is still grouped. On
    // the small side the rows above show 5e-9 and 4e-9 in scientific form.
    QTest::newRow("1E8 is scientific, 1E-8 grouped")
        << pair("volume", "a", "a", "a", 1, 0, "b", "b", "b", 1, 0) << 1e8 << 0.0
        << "1 a = 1.0 e+8 b\n1 b = 0.000 000 01 a";
    // One degree gives 100 * tan(1 degree) = 1.7455 and a slope of 1 % gives atan(0.01) = 0.5729
    // degrees. The two are not reciprocals, so each line needs its own calculation. The stored
    // factor 123 must not show up in either.
    QTest::newRow("angle to slope")
        << pair("circular", "circ. degrees", "circ. degree", "circ. degrees", 1, 0, "% (slope)",
                "% (slope)", "% (slope)", 1, 0)
        << 123.0 << 0.0
        << "1 circ. degree = 1.745 506 492 8 % (slope)\n"
           "1 % (slope) = 0.572 938 697 7 circ. degrees";
    // The output factor applies after the arctangent: 0.5729387 * 400/360 = 0.6365986. On the way
    // back 1 grad is first 0.9 degrees, whose slope is 1.5709 %.
    QTest::newRow("slope to grads")
        << pair("circular", "% (slope)", "% (slope)", "% (slope)", 1, 0, "grads", "grad",
                "circ. degrees", 400.0 / 360, 0)
        << 123.0 << 0.0 << "1 % (slope) = 0.636 598 553 grads\n1 grad = 1.570 925 532 4 % (slope)";
    // The circle pairs give the factor of one unit, not the pseudo-factor of the input (P).
    QTest::newRow("feet diameter to sq ft (circular)")
        << pair("circular area", "feet diameter", "foot diameter", "feet diameter", 1, 0,
                "sq ft (circular)", "sq ft (circular)", "sq ft (circular)", 1, 0)
        << 2.5 << 0.0
        << "1 foot diameter = 0.785 398 163 4 sq ft (circular)\n"
           "1 sq ft (circular) = 1.128 379 167 1 feet diameter";
    // The result is pi/4 again, because the diameter is converted before it is squared: (1/12)^2 *
    // pi/4 * 144 = pi/4. Applying 1/12 to the area instead would give a result 12 times too large.
    QTest::newRow("inches diameter to sq in (circular)")
        << pair("circular area", "inches diameter", "inch diameter", "feet diameter", 1.0 / 12, 0,
                "sq in (circular)", "sq in (circular)", "sq ft (circular)", 144, 0)
        << 2.5 << 0.0
        << "1 inch diameter = 0.785 398 163 4 sq in (circular)\n"
           "1 sq in (circular) = 1.128 379 167 1 inches diameter";
    // The diameter has a primary unit in meters and the area one in square feet, so the length
    // unit changes as well: 3.28084^2 * pi/4 = 8.45396, and back 1.128379 * 0.3048 = 0.34393.
    QTest::newRow("meters diameter to sq ft (circular)")
        << pair("circular area", "meters diameter", "meter diameter", "meters diameter", 1, 0,
                "sq ft (circular)", "sq ft (circular)", "sq ft (circular)", 1, 0)
        << 2.5 << 0.0
        << "1 meter diameter = 8.453 955 472 3 sq ft (circular)\n"
           "1 sq ft (circular) = 0.343 929 970 1 meters diameter";
    // A reciprocal pair: one unit of either side is the same number of the other, K * o / k.
    const QString fuel = "fuel economy/consumption";
    // About 0.42514, the km/L in one mile per US gallon. It serves below both as an input factor
    // and as an output factor.
    const double mpg = 1.609344 / 3.785411784; // km/L
    // 100 * 1 / 0.42514 = 235.2146. Both lines show this number, where a linear pair would show
    // its reciprocal in the second.
    QTest::newRow("mpg (US) to L/100 km")
        << pair(fuel, "miles per gallon (US)", "mile per gallon (US)", "kilometers per liter", mpg,
                0, "liters per 100 kilometers", "liter per 100 kilometers",
                "liters per 100 kilometers", 1, 0)
        << 100.0 << 0.0
        << "1 mile per gallon (US) = 235.214 583 333 3 liters per 100 kilometers\n"
           "1 liter per 100 kilometers = 235.214 583 333 3 miles per gallon (US)";
    // The unit factor appears on both sides and cancels: 100 * mpg / mpg = 100.
    QTest::newRow("mpg (US) to gal/100 mi, both through their primary units")
        << pair(fuel, "miles per gallon (US)", "mile per gallon (US)", "kilometers per liter", mpg,
                0, "gallons (US) per 100 miles", "gallon (US) per 100 miles",
                "liters per 100 kilometers", mpg, 0)
        << 100.0 << 0.0
        << "1 mile per gallon (US) = 100.0 gallons (US) per 100 miles\n"
           "1 gallon (US) per 100 miles = 100.0 miles per gallon (US)";
    // Here the area is the input, so the square root comes first and pi/4 second. The lower-case
    // "ba/tree" must still be recognized as the special pair.
    QTest::newRow("sq ft (BA/tree) in any case")
        << pair("dbh (Forestry)", "sq ft (ba/tree)", "sq ft (ba/tree)", "sq ft (ba/tree)", 1, 0,
                "feet dbh", "foot dbh", "feet dbh", 1, 0)
        << 2.5 << 0.0
        << "1 sq ft (ba/tree) = 1.128 379 167 1 feet dbh\n"
           "1 foot dbh = 0.785 398 163 4 sq ft (ba/tree)";
}

// The failure is checked before the text, so a failed calculation is reported as such and not as a
// mismatch of two long strings.
void TestFactors::lines() {
    QFETCH(UnitPair, units);
    QFETCH(double, p);
    QFETCH(double, a);
    QFETCH(QString, expected);
    const Factors f = calcFactors(units, kindOf(units, p, a), kEnglish);
    QCOMPARE(f.failure, Failure::None);
    QCOMPARE(factorLines(f), expected);
}

// The cases cover both directions, since one call computes both lines and a failure in either must
// be reported. Some inputs convert well one way and fail on the way back.
void TestFactors::failures_data() {
    QTest::addColumn<UnitPair>("units");
    QTest::addColumn<double>("p");
    QTest::addColumn<Failure>("failure");
    const UnitPair linear = pair("length", "a", "a", "a", 1, 0, "b", "b", "b", 1, 0);
    // The forward factor is simply 0; the reverse would be 1 / 0.
    QTest::newRow("primary factor 0") << linear << 0.0 << Failure::DivisionByZero;
    // 1e200 * 1e200 = 1e400, while a double ends near 1.8e308.
    QTest::newRow("factor beyond a double")
        << pair("length", "a", "a", "a", 1e200, 0, "b", "b", "b", 1, 0) << 1e200
        << Failure::Overflow;
    // The input factor -1 turns one unit into an area of -1, whose square root does not exist.
    QTest::newRow("negative area has no diameter")
        << pair("circular area", "sq ft (circular)", "x", "sq ft (circular)", -1, 0,
                "feet diameter", "y", "feet diameter", 1, 0)
        << 1.0 << Failure::NegativeRoot;
    // The area itself can be multiplied by 0, but the way back has to divide by that factor.
    QTest::newRow("output factor 0 in a circle pair")
        << pair("circular area", "feet diameter", "x", "feet diameter", 1, 0, "sq ft (circular)",
                "y", "sq ft (circular)", 0, 0)
        << 1.0 << Failure::DivisionByZero;
    // The factors fit a double, the offset notes would read "Infinity".
    QTest::newRow("offset of the output beyond a double")
        << pair("heat", "a", "a", "a", 1, 1e308, "b", "b", "b", 1, 0) << 10.0 << Failure::Overflow;
    // The reverse factor 1e10 is fine, but the reverse offset is 1e308 / 1e-10 = 1e318 in size.
    // The row above overflows the forward one: 1e308 * 10.
    QTest::newRow("offset of the input beyond a double")
        << pair("heat", "a", "a", "a", 1, 0, "b", "b", "b", 1, 1e308) << 1e-10 << Failure::Overflow;
}

// The primary addition is 0 in each case, so the offsets that overflow come from the units' own
// additions. Only the failure is compared, not the lines.
void TestFactors::failures() {
    QFETCH(UnitPair, units);
    QFETCH(double, p);
    QFETCH(Failure, failure);
    const Factors f = calcFactors(units, kindOf(units, p, 0), kEnglish);
    QCOMPARE(f.failure, failure);
}

// Runs without an application object; numbers are formatted through the locale passed in, not one
// set up by an application.
QTEST_APPLESS_MAIN(TestFactors)
#include "tst_factors.moc"
