// The current conversion outside the window: the factor in force follows the input text's
// value (not the number converted), a failed step leaves what the previous one set, and a
// side cleared keeps its definition.

#include "engine/currentconversion.h"
#include "engine/nonlinear.h"

#include <QTest>

using namespace qx::engine;

namespace {

Unit unit(const QString& plural, const QString& primary, double k, double o) {
    Unit u;
    u.plural = plural;
    u.singular = plural;
    u.cls = QStringLiteral("Circular Area");
    u.primaryUnit = primary;
    u.inConversion = k;
    u.outConversion = o;
    u.comments = QStringLiteral("definition of ") + plural;
    return u;
}

// Feet diameter to square feet (circular): the area of the circle.
CurrentConversion circle(const QString& text) {
    CurrentConversion c;
    c.currentClass = QStringLiteral("Circular Area");
    c.input.take(unit(QStringLiteral("feet diameter"), QStringLiteral("feet diameter"), 1, 1));
    c.output.take(
        unit(QStringLiteral("sq ft (circular)"), QStringLiteral("sq ft (circular)"), 1, 1));
    c.setInputText(text, QLocale::c());
    c.inputNumber = text.isEmpty() ? 1 : c.textValue;
    return c;
}

PrimaryConversion kind(ConversionKind k) {
    PrimaryConversion p;
    p.kind = k;
    return p;
}

} // namespace

class TestCurrentConversion : public QObject {
    Q_OBJECT

private slots:
    void sideRecord() {
        ConversionSide side;
        QCOMPARE(side.unit.inConversion, 0.0);
        side.take(unit(QStringLiteral("Feet Diameter"), QStringLiteral("feet diameter"), 1, 1));
        QCOMPARE(side.measure, QStringLiteral("circular area"));
        side.clear();
        QVERIFY(side.unit.plural.isEmpty() && side.unit.primaryUnit.isEmpty() &&
                side.measure.isEmpty());
        QCOMPARE(side.unit.inConversion, 0.0);
        QCOMPARE(side.unit.outAddition, 0.0);
        QCOMPARE(side.unit.comments, QStringLiteral("definition of Feet Diameter"));
    }

    // The factor in force is computed from the value of the text: an empty box gives 0 (the
    // x = 0 rule) although the number converted is then 1.
    void factorInForce_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("factor");
        QTest::newRow("2 feet") << "2" << kRoundedPi / 2;
        QTest::newRow("empty box") << "" << 0.0;
        QTest::newRow("0 feet") << "0" << 0.0;
    }
    void factorInForce() {
        QFETCH(QString, text);
        QFETCH(double, factor);
        CurrentConversion c = circle(text);
        QCOMPARE(c.primaryKey(), QStringLiteral("circular areafeet diametersq ft (circular)"));
        QCOMPARE(c.applyPrimary(c.primaryKey(), kind(ConversionKind::CircleArea)), Failure::None);
        QCOMPARE(c.conversionName, c.primaryKey());
        QCOMPARE(c.primaryFactor, factor);
        QCOMPARE(c.primaryInForce().factor, factor);
        QCOMPARE(c.primaryInForce().kind, ConversionKind::CircleArea);
    }

    void chainRuns() {
        CurrentConversion c = circle(QStringLiteral("2"));
        QCOMPARE(c.applyPrimary(c.primaryKey(), kind(ConversionKind::CircleArea)), Failure::None);
        QCOMPARE(c.run(), Failure::None);
        QCOMPARE(c.result, kRoundedPi);
        QCOMPARE(c.calcFactors(), Failure::None);
        QVERIFY(!c.factors.forwardText.isEmpty());
    }

    // A failed step keeps what the previous one set: the stored row and its addition after a
    // failed factor, the last result after a failed chain.
    void failuresKeepThePreviousValues() {
        CurrentConversion c = circle(QStringLiteral("-4"));
        PrimaryConversion stored = kind(ConversionKind::CircleDiameter);
        stored.factor = 7;
        stored.addition = 3;
        QCOMPARE(c.applyPrimary(QStringLiteral("key"), stored), Failure::NegativeRoot);
        QCOMPARE(c.conversionName, QStringLiteral("key"));
        QCOMPARE(c.primaryFactor, 7.0);
        QCOMPARE(c.primaryAddition, 3.0);

        c = circle(QStringLiteral("1"));
        c.output.unit.outConversion = 1e300;
        QCOMPARE(c.applyPrimary(c.primaryKey(), kind(ConversionKind::Linear)), Failure::None);
        c.result = 42;
        c.inputNumber = 1e300;
        QCOMPARE(c.run(), Failure::Overflow);
        QCOMPARE(c.failure, Failure::Overflow);
        QCOMPARE(c.result, 42.0);
    }
};

QTEST_APPLESS_MAIN(TestCurrentConversion)
#include "tst_currentconversion.moc"
