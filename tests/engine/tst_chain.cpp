// The conversion chain: evaluation order, additions, the slope kinds, and a unit converted to
// itself.

#include "engine/conversion.h"

#include <QTest>
#include <cmath>

using namespace qx::engine;

// ConversionKind is a column type below, so it must be known to Qt's meta-type system before
// addColumn and QFETCH can carry it in a QVariant. The macro has to stand at global scope, outside
// any namespace.
Q_DECLARE_METATYPE(ConversionKind)

class TestChain : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: chain_data() fills the table once, then chain() runs once for
    // each row. A data slot without the exact _data suffix would no longer feed its test.
    void chain_data();
    void chain();
    void unitToItself_data();
    void unitToItself();
};

// Rows must stream their values in the order of the addColumn calls. A linear row expects ((x +
// inAdd) * k * p + a) * o + outAdd, where k and inAdd belong to the input unit, p and a to the
// pair of primary units, o and outAdd to the output unit.
void TestChain::chain_data() {
    QTest::addColumn<QString>("inUnits");
    QTest::addColumn<QString>("outUnits");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("inAdd");
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("o");
    QTest::addColumn<double>("outAdd");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::addColumn<ConversionKind>("kind");
    const QString slope = QStringLiteral("% (slope)");
    // 212 * 5/9 - 160/9 = 1060/9 - 160/9 = 100.
    QTest::newRow("212 to 100 by 5/9 and -160/9")
        << "degrees Fahrenheit"
        << "degrees Celsius" << 1.0 << 0.0 << 5.0 / 9 << -160.0 / 9 << 1.0 << 0.0 << 212.0 << 100.0
        << ConversionKind::Linear;
    QTest::newRow("100 to 212 by 1.8 and 32")
        << "degrees Celsius"
        << "degrees Fahrenheit" << 1.0 << 0.0 << 1.8 << 32.0 << 1.0 << 0.0 << 100.0 << 212.0
        << ConversionKind::Linear;
    // (5 + 10) * 2 = 30; multiplying before adding would give 20.
    QTest::newRow("input addition before the factor")
        << "odd"
        << "feet" << 2.0 << 10.0 << 1.0 << 0.0 << 1.0 << 0.0 << 5.0 << 30.0
        << ConversionKind::Linear;
    // The primary addition is a value in the output's primary unit: the output factor scales it.
    QTest::newRow("primary addition scaled by the output factor")
        << "feet"
        << "inches" << 1.0 << 0.0 << 1.0 << 5.0 << 12.0 << 0.0 << 1.0 << 72.0
        << ConversionKind::Linear;
    QTest::newRow("212 F to Reaumur (o 4/5)")
        << "degrees Fahrenheit"
        << "degrees Reaumur" << 1.0 << 0.0 << 5.0 / 9 << -160.0 / 9 << 0.8 << 0.0 << 212.0 << 80.0
        << ConversionKind::Linear;
    // 212 F is first 100 in the primary unit, then 100 * 21/40 + 7.5 = 60.
    QTest::newRow("212 F to Romer (o 21/40, b 7.5)")
        << "degrees Fahrenheit"
        << "degrees Romer" << 1.0 << 0.0 << 5.0 / 9 << -160.0 / 9 << 21.0 / 40 << 7.5 << 212.0
        << 60.0 << ConversionKind::Linear;
    QTest::newRow("212 F to Delisle (o -3/2, b 150)")
        << "degrees Fahrenheit"
        << "degrees Delisle" << 1.0 << 0.0 << 5.0 / 9 << -160.0 / 9 << -1.5 << 150.0 << 212.0 << 0.0
        << ConversionKind::Linear;
    // The input addition turns 671.67 into 212, which becomes 100 and then 100 * 0.33 = 33.
    QTest::newRow("Rankine to Newton (a -459.67, o 33/100)")
        << "degrees Rankine"
        << "degrees Newton" << 1.0 << -459.67 << 5.0 / 9 << -160.0 / 9 << 0.33 << 0.0 << 671.67
        << 33.0 << ConversionKind::Linear;
    // 2 * 12 + 3 = 27; adding 3 before the output factor would give 60.
    QTest::newRow("output addition after the output factor")
        << "feet"
        << "odd" << 1.0 << 0.0 << 1.0 << 0.0 << 12.0 << 3.0 << 2.0 << 27.0
        << ConversionKind::Linear;
    QTest::newRow("kelvin to degrees Fahrenheit")
        << "kelvin"
        << "degrees Fahrenheit" << 1.0 << -273.15 << 1.8 << 32.0 << 1.0 << 0.0 << 273.15 << 32.0
        << ConversionKind::Linear;
    // Both additions and the output factor are set to values that would show if they were used:
    // the linear formula would give ((45 + 3) * 100 + 9) * 5 + 4 = 24049 instead of 100.
    QTest::newRow("tangent: the slope is the result, no output factor or addition")
        << "circ. degrees" << slope << 1.0 << 3.0 << 100.0 << 9.0 << 5.0 << 4.0 << 45.0 << 100.0
        << ConversionKind::Tangent;
    // 91.5 is 45 * 2 + 1 + 0.5, so here the primary addition is not scaled by the output factor,
    // unlike in a linear row; scaling it would give 92.5. The input factor 7 and addition 3 leave
    // no trace.
    QTest::newRow("arctangent: the slope as typed, input factors skipped")
        << slope << "grads" << 7.0 << 3.0 << 45.0 << 1.0 << 2.0 << 0.5 << 100.0 << 91.5
        << ConversionKind::Arctangent;
    QTest::newRow("both in % (slope): normal chain")
        << slope << slope << 1.0 << 0.0 << 1.0 << 0.0 << 1.0 << 0.0 << 12.5 << 12.5
        << ConversionKind::Linear;
    // The unit name looks like a slope, yet the result is 1 * 2 * 3 = 6, because the kind passed
    // in selects the formula.
    QTest::newRow("names play no part: linear") << "% (Slope)"
                                                << "grads" << 2.0 << 0.0 << 3.0 << 0.0 << 1.0 << 0.0
                                                << 1.0 << 6.0 << ConversionKind::Linear;
}

void TestChain::chain() {
    QFETCH(QString, inUnits);
    QFETCH(QString, outUnits);
    Q_UNUSED(inUnits); // the rows name their units for the reader only
    Q_UNUSED(outUnits);
    QFETCH(double, k);
    QFETCH(double, inAdd);
    QFETCH(double, p);
    QFETCH(double, a);
    QFETCH(double, o);
    QFETCH(double, outAdd);
    QFETCH(double, x);
    QFETCH(double, expected);
    QFETCH(ConversionKind, kind);
    // Each side gets just the half of its factors that its role needs, and the other half is 0.
    // Reading the wrong half would therefore spoil the result instead of passing unnoticed.
    const ConversionResult c = convert(x, {k, inAdd, 0, 0}, {0, 0, o, outAdd}, {p, a, kind});
    QCOMPARE(c.failure, Failure::None);
    const double r = c.value;
    // The tolerance is relative for expected values above 1 and absolute below that. The Delisle
    // row expects exactly 0, where a purely relative tolerance would allow no rounding error at
    // all.
    QVERIFY2(std::fabs(r - expected) <= 1e-12 * std::max(1.0, std::fabs(expected)),
             qPrintable(QString::number(r, 'g', 17)));
}

// In each row the output factor is the reciprocal of the input factor and the output addition is
// the negated input addition, so the two halves undo each other. A new row must keep to this or x
// cannot come back.
void TestChain::unitToItself_data() {
    QTest::addColumn<double>("inConversion");
    QTest::addColumn<double>("inAddition");
    QTest::addColumn<double>("outConversion");
    QTest::addColumn<double>("outAddition");
    QTest::addColumn<double>("x");
    QTest::newRow("primary unit") << 1.0 << 0.0 << 1.0 << 0.0 << 7.25;
    QTest::newRow("inches of feet") << 1.0 / 12 << 0.0 << 12.0 << 0.0 << 7.25;
    QTest::newRow("miles of feet") << 5280.0 << 0.0 << 1.0 / 5280 << 0.0 << 0.003;
    QTest::newRow("nautical miles of meters") << 1852.0 << 0.0 << 1.0 / 1852 << 0.0 << 1e6;
    QTest::newRow("kelvin") << 1.0 << -273.15 << 1.0 << 273.15 << 300.0;
    QTest::newRow("degrees Rankine") << 1.0 << -459.67 << 1.0 << 459.67 << -40.0;
    // (5 - 273150) * 0.001 = -273.145, then -273.145 * 1000 + 273150 = 5. The small input passes
    // through a number about 50,000 times its size, which costs it digits.
    QTest::newRow("scaled offset unit") << 0.001 << -273150.0 << 1000.0 << 273150.0 << 5.0;
}

// The same unit on both sides: the self row of its primary unit (factor 1, addition 0) is used
// and the input comes back.
void TestChain::unitToItself() {
    QFETCH(double, inConversion);
    QFETCH(double, inAddition);
    QFETCH(double, outConversion);
    QFETCH(double, outAddition);
    QFETCH(double, x);
    const double r = convert(x, {inConversion, inAddition, 0, 0},
                             {0, 0, outConversion, outAddition}, {1, 0, ConversionKind::Linear})
                         .value;
    // Wider than the tolerance in chain() because of the offset rows: near 273150 neighbouring
    // doubles are about 6e-11 apart, more than the 5e-12 that a relative 1e-12 would allow for x =
    // 5.
    QVERIFY2(std::fabs(r - x) <= 1e-9 * std::max(1.0, std::fabs(x)),
             qPrintable(QString::number(r, 'g', 17)));
}

// Supplies main() without creating an application object. The moc include has to follow the class,
// since the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(TestChain)
#include "tst_chain.moc"
