// The worksheets' pure logic: the number-box key filter, the name-length limit, the inverse
// factors, the two equation lines and the test result's two pictures.

#include "engine/numbertext.h"
#include "engine/worksheetmath.h"

#include <QTest>
#include <cmath>

using namespace qx::engine;

class TestWorksheetMath : public QObject {
    Q_OBJECT

private slots:
    void onlyNumbers_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("kept");
        for (char c : QByteArray("0123456789+-.Ee"))
            QTest::newRow(QByteArray(1, c).constData()) << int(c) << true;
        QTest::newRow("backspace") << 8 << true;
        QTest::newRow("comma") << int(',') << false;
        QTest::newRow("slash") << int('/') << false;
        QTest::newRow("letter") << int('a') << false;
        QTest::newRow("blank") << int(' ') << false;
        QTest::newRow("enter") << 13 << false;
        QTest::newRow("ctrl+v") << 22 << false;
        QTest::newRow("tab") << 9 << false;
        QTest::newRow("a-ring") << 0xe5 << false;
    }
    void onlyNumbers() {
        QFETCH(int, code);
        QFETCH(bool, kept);
        QCOMPARE(qx::engine::onlyNumbers(code), kept ? code : 0);
    }

    void nameKeyLimit_data() {
        QTest::addColumn<int>("characters");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("17th character") << 16 << false << int('a') << true;
        QTest::newRow("18th character") << 17 << false << int('a') << false;
        QTest::newRow("over a selection") << 17 << true << int('a') << true;
        QTest::newRow("backspace when full") << 17 << false << 8 << true;
        QTest::newRow("enter when full") << 30 << false << 13 << true;
    }
    void nameKeyLimit() {
        QFETCH(int, characters);
        QFETCH(bool, selection);
        QFETCH(int, code);
        QFETCH(bool, allowed);
        QCOMPARE(nameKeyAllowed(characters, selection, code), allowed);
    }

    // The inverse pair under Yes, computed from the multiplication as it is shown (15
    // significant digits), the way the worksheet writes and reads it back.
    void inverseFactors_data() {
        QTest::addColumn<double>("conversion");
        QTest::addColumn<double>("addition");
        QTest::addColumn<QString>("inverse");
        QTest::addColumn<QString>("inverseAdd");
        QTest::newRow("2 and 3") << 2.0 << 3.0 << "0.5"
                                 << "-1.5";
        QTest::newRow("4 and 3") << 4.0 << 3.0 << "0.25"
                                 << "-0.75";
        QTest::newRow("multiplication 0") << 0.0 << 3.0 << "0"
                                          << "0";
        QTest::newRow("feet to meters") << 0.3048 << 0.0 << "3.28083989501312"
                                        << "0";
        QTest::newRow("Celsius to Fahrenheit") << 1.8 << 32.0 << "0.555555555555556"
                                               << "-17.7777777777778";
    }
    void inverseFactors() {
        QFETCH(double, conversion);
        QFETCH(double, addition);
        QFETCH(QString, inverse);
        QFETCH(QString, inverseAdd);
        const QString shown = generalForm(inverseMultiplication(conversion));
        QCOMPARE(shown, inverse);
        QCOMPARE(generalForm(inverseAddition(numericValue(shown), addition)), inverseAdd);
    }

    void equations_data() {
        QTest::addColumn<double>("conversion");
        QTest::addColumn<double>("addition");
        QTest::addColumn<QString>("forward");
        QTest::addColumn<QString>("inverse");
        QTest::newRow("feet to meters")
            << 0.3048 << 0.0 << "CONVERSION EQUATION:  (1 feet  *  .3048) + 0 = 0.3048 meters"
            << "INVERSE EQUATION:  (1 meters  *  3.28083989501312) +  0 = 3.28083989501312 feet";
        QTest::newRow("negative addition")
            << 1.8 << -32.0 << "CONVERSION EQUATION:  (1 feet  *  1.8) - 32 = -30.2 meters"
            << "INVERSE EQUATION:  (1 meters  *  1.8) -  32 = -30.2 feet";
        QTest::newRow("negative factor below one")
            << -0.5 << 0.25 << "CONVERSION EQUATION:  (1 feet  * -.5) + 0.25 = -0.25 meters"
            << "INVERSE EQUATION:  (1 meters  * -.5) +  .25 = -0.25 feet";
        QTest::newRow("empty boxes")
            << 0.0 << 0.0 << "CONVERSION EQUATION:  (1 feet  *  0) + 0 = 0 meters"
            << "INVERSE EQUATION:  (1 meters  *  0) +  0 = 0 feet";
    }
    void equations() {
        QFETCH(double, conversion);
        QFETCH(double, addition);
        QFETCH(QString, forward);
        QFETCH(QString, inverse);
        const QString feet = QStringLiteral("feet"), meters = QStringLiteral("meters");
        QCOMPARE(conversionEquation(feet, conversion, addition, meters).value(), forward);
        // The inverse line of the first row uses the derived pair; the others reuse the
        // forward numbers to show the signed form of the addition.
        const bool derived = QByteArray(QTest::currentDataTag()) == "feet to meters";
        const double ic = derived ? numericValue(generalForm(1 / conversion)) : conversion;
        const double ia = derived ? 0 : addition;
        QCOMPARE(inverseEquation(meters, ic, ia, feet).value(), inverse);
    }

    void equationBeyondTheDoubleRangeHasNoText() {
        QVERIFY(!conversionEquation("a", 1e308, 1e308, "b").has_value());
        QVERIFY(!inverseEquation("b", -1e308, -1e308, "a").has_value());
        QVERIFY(!std::isfinite(inverseMultiplication(1e-320)));
    }

    void testResult_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0.0 e+";
        QTest::newRow("exactly 100 million") << 1e8 << "100,000,000.0";
        QTest::newRow("above 100 million") << 2.5e8 << "2.5 e+8";
        QTest::newRow("below 1E-9") << 2.5e-10 << "2.5 e-10";
        QTest::newRow("negative large") << -123456789.0 << "-1.2346 e+8";
        QTest::newRow("feet") << 0.6096 << "0.6096";
        QTest::newRow("one decimal at least") << 2.0 << "2.0";
        QTest::newRow("eight decimals at most") << 1.0 / 3 << "0.33333333";
        QTest::newRow("thousands") << -1234.5 << "-1,234.5";
    }
    void testResult() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(testResultText(value, QLocale(QLocale::English, QLocale::UnitedStates)), text);
    }
};

QTEST_APPLESS_MAIN(TestWorksheetMath)
#include "tst_worksheetmath.moc"
