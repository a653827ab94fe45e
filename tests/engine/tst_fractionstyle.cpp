// The Fraction output style: nearest whole number and fraction with its residual, the
// denominator stepped by Increase/Decrease Decimal, and a zero result kept in the style.

#include "engine/resultformat.h"

#include <QTest>

using namespace qx::engine;

class TestFractionStyle : public QObject {
    Q_OBJECT

private slots:
    void shows_data() {
        QTest::addColumn<double>("result");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("residual");
        QTest::newRow("170 cm in inches") << 170 / 2.54 << 16 << "66 15/16" << 66.9375 - 170 / 2.54;
        QTest::newRow("10 mm in 64ths") << 10 / 25.4 << 64 << "25/64" << 25.0 / 64 - 10 / 25.4;
        QTest::newRow("exact half") << 6.5 << 16 << "6 1/2" << 0.0;
        QTest::newRow("negative") << -2.5 << 8 << "-2 1/2" << 0.0;
        QTest::newRow("rounds to a whole") << 11.99 << 16 << "12" << 0.01;
        QTest::newRow("zero") << 0.0 << 16 << "0" << 0.0;
        QTest::newRow("beyond 15 digits: general form") << 1e20 << 16 << "1E+20" << 0.0;
    }
    void shows() {
        QFETCH(double, result);
        QFETCH(int, denominator);
        QFETCH(QString, text);
        QFETCH(double, residual);
        OutputState s;
        s.result = result;
        s.style = OutputStyle::Fraction;
        s.denominator = denominator;
        QCOMPARE(formatOutput(s, QStringLiteral("Length")), Failure::None);
        QCOMPARE(s.text, text);
        QVERIFY2(std::fabs(s.residual - residual) < 1e-12,
                 qPrintable(QString::number(s.residual, 'g', 17)));
        QCOMPARE(s.style, OutputStyle::Fraction); // a zero result stays in the style
    }

    void stepsTheDenominator() {
        OutputState s;
        s.result = 170 / 2.54;
        s.text = QStringLiteral("66.93");
        QCOMPARE(chooseStyle(s, OutputStyle::Fraction, QStringLiteral("Length")), Failure::None);
        QCOMPARE(s.text, QStringLiteral("66 15/16"));
        const int level = s.decimals;
        // 30/32 is 15/16 again.
        const QStringList up{"66 15/16", "66 15/16", "66 59/64", "66 119/128"};
        for (int i = 1; i < up.size(); ++i) {
            const DecimalChange c = changeDecimals(s, +1, QStringLiteral("Length"));
            QCOMPARE(s.text, up[i]);
            QCOMPARE(c.controls.plusEnabled, s.denominator < 128);
            QVERIFY(c.controls.minusEnabled);
        }
        QCOMPARE(s.denominator, 128);
        for (int i = 0; i < 7; ++i)
            changeDecimals(s, -1, QStringLiteral("Length"));
        QCOMPARE(s.denominator, 2);
        QCOMPARE(s.text, QStringLiteral("67"));
        QVERIFY(!changeDecimals(s, -1, QStringLiteral("Length")).controls.minusEnabled);
        QCOMPARE(s.decimals, level); // the decimal level is the decimal styles' own
        // Back to Decimal: the level shows again.
        QCOMPARE(chooseStyle(s, OutputStyle::Decimal, QStringLiteral("Length")), Failure::None);
        QCOMPARE(s.text, QStringLiteral("66.93"));
    }
};

QTEST_APPLESS_MAIN(TestFractionStyle)
#include "tst_fractionstyle.moc"
