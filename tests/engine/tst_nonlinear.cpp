// The non-linear kinds of conversion, for the twelve pairs of the shipped data: converted, they
// agree with the closed formulas (slope and angle, area and diameter of a circle), both ways.

#include "engine/conversion.h"
#include "engine/nonlinear.h"
#include "support/shippedkinds.h"

#include <QTest>
#include <cmath>

using namespace qx::engine;

namespace {

struct Pair {
    QString cls, inPrimary, outPrimary; // as a unit stores them (any case)
    QString inUnits, outUnits;          // plural names, for reading the rows
    double k = 1, o = 1, b = 0, a = 0;  // input factor, output factor and addition, primary add.
};

PrimaryConversion kindOf(const QString& key) {
    return qx::test::shippedKinds().value(key);
}

// x in the input unit converted to the output unit: look-up, kind, conversion.
double convert(const Pair& p, double x, Failure* failure = nullptr) {
    PrimaryConversion primary = kindOf(primaryConversionKey(p.cls, p.inPrimary, p.outPrimary));
    primary.addition = p.a;
    const ConversionResult r = qx::engine::convert(x, {p.k, 0, 0, 0}, {0, 0, p.o, p.b}, primary);
    if (failure)
        *failure = r.failure;
    return r.value;
}

Pair reversed(const Pair& p, double kBack, double oBack) {
    Pair r;
    r.cls = p.cls;
    r.inPrimary = p.outPrimary;
    r.outPrimary = p.inPrimary;
    r.inUnits = p.outUnits;
    r.outUnits = p.inUnits;
    r.k = kBack;
    r.o = oBack;
    return r;
}

bool close(double actual, double expected) {
    return std::fabs(actual - expected) <= 1e-12 * std::max(1.0, std::fabs(expected));
}

const QString kCircular = QStringLiteral("circular");
const QString kArea = QStringLiteral("Circular Area");
const QString kDbh = QStringLiteral("dbh (Forestry)");
const QString kDeg = QStringLiteral("circ. degrees");
const QString kSlope = QStringLiteral("% (slope)");
const double pi = kRoundedPi;

double circleArea(double d) {
    return pi * (d / 2) * (d / 2);
}
double circleDiameter(double area) {
    return 2 * std::sqrt(area / pi);
}

} // namespace

Q_DECLARE_METATYPE(Pair)

class TestSpecial : public QObject {
    Q_OBJECT

private slots:
    void closedFormula_data();
    void closedFormula();
    void zeroDiameter_data();
    void zeroDiameter();
    void negativeArea_data();
    void negativeArea();
    void beyondTheRangeOfADouble_data();
    void beyondTheRangeOfADouble();
    void nothingToMeasure_data();
    void nothingToMeasure();
    void kindNames();
    void reciprocal_data();
    void reciprocal();
    void keyIsLowerCase();
};

void TestSpecial::closedFormula_data() {
    QTest::addColumn<Pair>("pair");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::addColumn<double>("kBack"); // factors of the two units when converting back
    QTest::addColumn<double>("oBack");

    const Pair angleToSlope{kCircular, kDeg, kSlope, kDeg, kSlope};
    QTest::newRow("45 circ. degrees is 100 % (slope)")
        << angleToSlope << 45.0 << 100.0 << 1.0 << 1.0;
    QTest::newRow("30 circ. degrees")
        << angleToSlope << 30.0 << std::tan(pi / 6) * 100 << 1.0 << 1.0;
    const Pair radiansToSlope{kCircular, kDeg, kSlope, "radians", kSlope, 180 / pi};
    QTest::newRow("pi/4 radians is 100 % (slope)")
        << radiansToSlope << pi / 4 << 100.0 << 1.0 << pi / 180;
    const Pair slopeToGrads{kCircular, kSlope, kDeg, kSlope, "grads", 1, 400.0 / 360};
    QTest::newRow("100 % (slope) is 50 grads")
        << slopeToGrads << 100.0 << 50.0 << 360.0 / 400 << 1.0;

    const Pair feetDiameter{kArea, "feet diameter", "sq ft (circular)", "feet diameter",
                            "sq ft (circular)"};
    QTest::newRow("2 feet diameter is pi sq ft") << feetDiameter << 2.0 << pi << 1.0 << 1.0;
    QTest::newRow("7 feet diameter") << feetDiameter << 7.0 << circleArea(7) << 1.0 << 1.0;
    const Pair inchesDiameter{
        kArea,   "feet diameter", "sq ft (circular)", "inches diameter", "sq ft (circular)",
        1.0 / 12};
    QTest::newRow("24 inches diameter is pi sq ft") << inchesDiameter << 24.0 << pi << 1.0 << 12.0;
    const Pair sqftToFeet{kArea, "sq ft (circular)", "feet diameter", "sq ft (circular)",
                          "feet diameter"};
    QTest::newRow("pi sq ft is 2 feet diameter") << sqftToFeet << pi << 2.0 << 1.0 << 1.0;
    const Pair metersDiameter{kArea, "meters diameter", "sq m (circular)", "meters diameter",
                              "sq m (circular)"};
    QTest::newRow("2 meters diameter is pi sq m") << metersDiameter << 2.0 << pi << 1.0 << 1.0;
    const Pair sqmToMeters{kArea, "sq m (circular)", "meters diameter", "sq m (circular)",
                           "meters diameter"};
    QTest::newRow("pi sq m is 2 meters diameter") << sqmToMeters << pi << 2.0 << 1.0 << 1.0;
    const Pair feetToSqm{kArea, "feet diameter", "sq m (circular)", "feet diameter",
                         "sq m (circular)"};
    QTest::newRow("2 feet diameter in sq m") << feetToSqm << 2.0 << pi * 0.09290304 << 1.0 << 1.0;
    const Pair metersToSqft{kArea, "meters diameter", "sq ft (circular)", "meters diameter",
                            "sq ft (circular)"};
    QTest::newRow("2 meters diameter in sq ft")
        << metersToSqft << 2.0 << pi * 10.7639104167097 << 1.0 << 1.0;
    const Pair sqftToMeters{kArea, "sq ft (circular)", "meters diameter", "sq ft (circular)",
                            "meters diameter"};
    QTest::newRow("pi sq ft in meters diameter") << sqftToMeters << pi << 2 * 0.3048 << 1.0 << 1.0;
    const Pair sqmToFeet{kArea, "sq m (circular)", "feet diameter", "sq m (circular)",
                         "feet diameter"};
    QTest::newRow("pi sq m in feet diameter")
        << sqmToFeet << pi << 2 * 3.28083989501312 << 1.0 << 1.0;
    const Pair dbh{kDbh, "feet dbh", "sq ft (BA/tree)", "feet dbh", "sq ft (BA/tree)"};
    QTest::newRow("1 foot dbh") << dbh << 1.0 << circleArea(1) << 1.0 << 1.0;
    const Pair inchesDbh{kDbh,         "feet dbh",        "sq ft (BA/tree)",
                         "inches dbh", "sq ft (BA/tree)", 1.0 / 12};
    QTest::newRow("12 inches dbh") << inchesDbh << 12.0 << circleArea(1) << 1.0 << 12.0;
    const Pair basalArea{kDbh, "sq ft (BA/tree)", "feet dbh", "sq ft (BA/tree)", "feet dbh"};
    QTest::newRow("basal area of 1 sq ft") << basalArea << 1.0 << circleDiameter(1) << 1.0 << 1.0;
}

// Converted by the special factor and the chain, the result is the closed formula's; and the
// result converted back gives x again.
void TestSpecial::closedFormula() {
    QFETCH(Pair, pair);
    QFETCH(double, x);
    QFETCH(double, expected);
    QFETCH(double, kBack);
    QFETCH(double, oBack);
    Failure failure = Failure::Overflow;
    const double y = convert(pair, x, &failure);
    QCOMPARE(failure, Failure::None);
    QVERIFY2(close(y, expected), qPrintable(QString::number(y, 'g', 17)));
    const double back = convert(reversed(pair, kBack, oBack), y);
    QVERIFY2(close(back, x), qPrintable(QString::number(back, 'g', 17)));
}

void TestSpecial::zeroDiameter_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("inPrimary");
    QTest::addColumn<QString>("outPrimary");
    const char* area = "circular area";
    QTest::newRow("3") << kDbh << "feet dbh"
                       << "sq ft (BA/tree)";
    QTest::newRow("4") << kDbh << "sq ft (BA/tree)"
                       << "feet dbh";
    QTest::newRow("5") << area << "feet diameter"
                       << "sq ft (circular)";
    QTest::newRow("6") << area << "sq ft (circular)"
                       << "feet diameter";
    QTest::newRow("7") << area << "meters diameter"
                       << "sq m (circular)";
    QTest::newRow("8") << area << "sq m (circular)"
                       << "meters diameter";
    QTest::newRow("9") << area << "feet diameter"
                       << "sq m (circular)";
    QTest::newRow("10") << area << "meters diameter"
                        << "sq ft (circular)";
    QTest::newRow("11") << area << "sq ft (circular)"
                        << "meters diameter";
    QTest::newRow("12") << area << "sq m (circular)"
                        << "feet diameter";
}

// A diameter (or area) of 0 gives P = 0, and the chain gives the output addition plus the
// primary addition in the output unit (b + A * o), without a division by zero.
void TestSpecial::zeroDiameter() {
    QFETCH(QString, cls);
    QFETCH(QString, inPrimary);
    QFETCH(QString, outPrimary);
    const ConversionResult s =
        effectiveFactor(kindOf(primaryConversionKey(cls, inPrimary, outPrimary)), 0, 2);
    QCOMPARE(s.failure, Failure::None);
    QCOMPARE(s.value, 0.0);
    const Pair p{cls, inPrimary, outPrimary, inPrimary, outPrimary, 2, 3, 5, 7};
    QCOMPARE(convert(p, 0), 5 + 7 * 3.0);
}

void TestSpecial::negativeArea_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("fails");
    QTest::newRow("4") << "dbh (forestry)sq ft (ba/tree)feet dbh" << true;
    QTest::newRow("6") << "circular areasq ft (circular)feet diameter" << true;
    QTest::newRow("8") << "circular areasq m (circular)meters diameter" << true;
    QTest::newRow("11") << "circular areasq ft (circular)meters diameter" << true;
    QTest::newRow("12") << "circular areasq m (circular)feet diameter" << true;
    QTest::newRow("3 takes no root") << "dbh (forestry)feet dbhsq ft (ba/tree)" << false;
    QTest::newRow("5 takes no root") << "circular areafeet diametersq ft (circular)" << false;
    QTest::newRow("negative slope") << "circular% (slope)circ. degrees" << false;
}

void TestSpecial::negativeArea() {
    QFETCH(QString, key);
    QFETCH(bool, fails);
    const ConversionResult s = effectiveFactor(kindOf(key), -2, 1);
    QCOMPARE(s.failure, fails ? Failure::NegativeRoot : Failure::None);
    if (!fails)
        QVERIFY(std::isfinite(s.value));
}

// An overflow is an overflow, never a NaN taken for the root of a negative number.
void TestSpecial::beyondTheRangeOfADouble_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("k");
    const QString feetToArea = QStringLiteral("circular areafeet diametersq ft (circular)");
    QTest::newRow("1 E+305 miles diameter") << feetToArea << 1e305 << 5280.0;
    QTest::newRow("negative huge diameter") << feetToArea << -1e305 << 5280.0;
    QTest::newRow("area of a finite diameter") << feetToArea << 1e300 << 1.0;
    QTest::newRow("diameter of a huge area")
        << "circular areasq ft (circular)feet diameter" << 1e305 << 1e10;
    QTest::newRow("in sq m") << "circular areafeet diametersq m (circular)" << 1e308 << 10.0;
    QTest::newRow("basal area") << "dbh (forestry)feet dbhsq ft (ba/tree)" << 1e200 << 1e200;
    QTest::newRow("angle") << "circularcirc. degrees% (slope)" << 1e308 << 100.0;
}

void TestSpecial::beyondTheRangeOfADouble() {
    QFETCH(QString, key);
    QFETCH(double, x);
    QFETCH(double, k);
    const ConversionResult s = effectiveFactor(kindOf(key), x, k);
    QCOMPARE(s.failure, Failure::Overflow);
}

// A unit factor of 0 or a product that underflows leaves nothing to measure: P = 0, no NaN.
void TestSpecial::nothingToMeasure_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("k");
    const QString toArea = QStringLiteral("circular areafeet diametersq ft (circular)");
    const QString toDiameter = QStringLiteral("circular areasq ft (circular)feet diameter");
    QTest::newRow("factor 0, area") << toArea << 5.0 << 0.0;
    QTest::newRow("factor 0, diameter") << toDiameter << 5.0 << 0.0;
    QTest::newRow("underflow, area") << toArea << 1e-200 << 1e-200;
    QTest::newRow("underflow, diameter") << toDiameter << 1e-200 << 1e-200;
}

void TestSpecial::nothingToMeasure() {
    QFETCH(QString, key);
    QFETCH(double, x);
    QFETCH(double, k);
    const ConversionResult s = effectiveFactor(kindOf(key), x, k);
    QCOMPARE(s.failure, Failure::None);
    QCOMPARE(s.value, 0.0);
}

// The kinds read from unit files and the database by name (either spelling), and each kind's
// reverse; a linear conversion keeps its factor whatever the number.
void TestSpecial::kindNames() {
    for (const auto kind :
         {ConversionKind::Linear, ConversionKind::Tangent, ConversionKind::Arctangent,
          ConversionKind::CircleArea, ConversionKind::CircleDiameter, ConversionKind::Reciprocal}) {
        QCOMPARE(conversionKindNamed(conversionKindName(kind)), kind);
        QCOMPARE(reverseKind(reverseKind(kind)), kind);
    }
    QCOMPARE(conversionKindNamed(u"Circle-Area"), ConversionKind::CircleArea);
    QCOMPARE(conversionKindNamed(u"slope"), std::nullopt);
    QCOMPARE(reverseKind(ConversionKind::Tangent), ConversionKind::Arctangent);
    QCOMPARE(reverseKind(ConversionKind::CircleArea), ConversionKind::CircleDiameter);
    QCOMPARE(reverseKind(ConversionKind::Reciprocal), ConversionKind::Reciprocal);
    const ConversionResult linear = effectiveFactor({0.3048, 0, ConversionKind::Linear}, 5, 2);
    QCOMPARE(linear.value, 0.3048);
}

// A reciprocal conversion: y = K / x between the primary units, with the units' factors on
// either side; 0 has no reciprocal.
void TestSpecial::reciprocal_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("K");
    QTest::addColumn<double>("o");
    QTest::addColumn<double>("expected");
    QTest::newRow("25 km/L is 4 L/100 km") << 25.0 << 1.0 << 100.0 << 1.0 << 4.0;
    QTest::newRow("4 L/100 km is 25 km/L") << 4.0 << 1.0 << 100.0 << 1.0 << 25.0;
    QTest::newRow("input factor first") << 5.0 << 2.0 << 100.0 << 1.0 << 10.0;
    QTest::newRow("output factor last") << 5.0 << 1.0 << 100.0 << 3.0 << 60.0;
    QTest::newRow("negative") << -8.0 << 1.0 << 100.0 << 1.0 << -12.5;
}

void TestSpecial::reciprocal() {
    QFETCH(double, x);
    QFETCH(double, k);
    QFETCH(double, K);
    QFETCH(double, o);
    QFETCH(double, expected);
    const PrimaryConversion p{K, 0, ConversionKind::Reciprocal};
    const ConversionResult r = qx::engine::convert(x, {k, 0, 0, 0}, {0, 0, o, 0}, p);
    QCOMPARE(r.failure, Failure::None);
    QVERIFY2(close(r.value, expected), qPrintable(QString::number(r.value, 'g', 17)));
    const ConversionResult zero = qx::engine::convert(0, {k, 0, 0, 0}, {0, 0, o, 0}, p);
    QCOMPARE(zero.failure, Failure::NoReciprocal);
    const ConversionResult huge = qx::engine::convert(1e-320, {1e-10, 0, 0, 0}, {0, 0, o, 0}, p);
    QCOMPARE(huge.failure, Failure::NoReciprocal); // the product underflows to 0
    const ConversionResult over = qx::engine::convert(1e-300, {1, 0, 0, 0}, {0, 0, 1e300, 0}, p);
    QCOMPARE(over.failure, Failure::Overflow);
}

void TestSpecial::keyIsLowerCase() {
    QCOMPARE(primaryConversionKey("Length", "Feet", "meters"), QString("lengthfeetmeters"));
    QCOMPARE(primaryConversionKey(kDbh, "feet dbh", "sq ft (BA/tree)"),
             QString("dbh (forestry)feet dbhsq ft (ba/tree)"));
}

QTEST_APPLESS_MAIN(TestSpecial)
#include "tst_nonlinear.moc"
