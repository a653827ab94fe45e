// Result formatting of the output box: levels, automatic style, zero results, widening,
// the decimal controls and the temperature truncation.

#include "engine/resultformat.h"

#include <QTest>

using namespace qx::engine;

namespace {
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);
using Focus = DecimalControls::Focus;
} // namespace

Q_DECLARE_METATYPE(OutputStyle)
Q_DECLARE_METATYPE(Focus)

class TestResultFormat : public QObject {
    Q_OBJECT

private slots:
    void calcDecimals_data();
    void calcDecimals();
    void checkDecimals_data();
    void checkDecimals();
    void formatOutput_data();
    void formatOutput();
    void truncation_data();
    void truncation();
    void showsZero_data();
    void showsZero();
    void completeExponent_data();
    void completeExponent();

    void automaticStyleStaysScientific();
    void decreaseAfterWidening();
    void pressesBeyondTheLimits_data();
    void pressesBeyondTheLimits();
    void fractionInputGivesLevelFifteen();
    void optionClicksReshow();
    void temperatureDoesNotDriftOnReshow();
    void temperatureOverflow();
};

void TestResultFormat::calcDecimals_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("level");
    QTest::newRow("2.50 gives two decimals") << "2.50" << 3;
    QTest::newRow("2.5 gives one") << "2.5" << 2;
    QTest::newRow("7 gives two") << "7" << 3;
    QTest::newRow("1 gives two") << "1" << 3;
    QTest::newRow("empty gives two") << "" << 3;
    QTest::newRow("1.0 gives one") << "1.0" << 2;
    QTest::newRow("leading point") << ".5" << 2;
    QTest::newRow("written-back 1/3") << "0.333333333333333" << 16;
    QTest::newRow("exponent without point") << "3 E+2" << 3;
    QTest::newRow("exponent counts after point") << "1.5 E+2" << 6;
    QTest::newRow("first point counts") << "1.2.3" << 4;
    QTest::newRow("300 decimals do not overflow") << "0." + QString(300, u'1') << 301;
}

void TestResultFormat::calcDecimals() {
    QFETCH(QString, input);
    QFETCH(int, level);
    QCOMPARE(qx::engine::calcDecimals(input), level);
    QCOMPARE(qx::engine::calcDecimals(input, kEnglish), level);
    // The same text in German, with the decimal comma.
    QString german = input;
    german.replace(u'.', u',');
    QCOMPARE(qx::engine::calcDecimals(german, QLocale(QLocale::German, QLocale::Germany)), level);
}

void TestResultFormat::checkDecimals_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("converting");
    QTest::addColumn<int>("levelAfter");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<bool>("minus");
    QTest::addColumn<Focus>("focus");
    QTest::newRow("middle") << 3 << false << 3 << true << true << Focus::None;
    QTest::newRow("2") << 2 << false << 2 << true << true << Focus::None;
    QTest::newRow("14") << 14 << false << 14 << true << true << Focus::None;
    QTest::newRow("15 moves focus to minus") << 15 << false << 15 << false << true << Focus::Minus;
    QTest::newRow("16 back to 15") << 16 << false << 15 << false << true << Focus::Minus;
    QTest::newRow("16 while converting") << 16 << true << 15 << false << true << Focus::None;
    QTest::newRow("1 moves focus to plus") << 1 << false << 1 << true << false << Focus::Plus;
    QTest::newRow("0 back to 1") << 0 << false << 1 << true << false << Focus::Plus;
    QTest::newRow("0 while converting") << 0 << true << 1 << true << false << Focus::None;
    QTest::newRow("301") << 301 << true << 15 << false << true << Focus::None;
}

void TestResultFormat::checkDecimals() {
    QFETCH(int, level);
    QFETCH(bool, converting);
    QFETCH(int, levelAfter);
    QFETCH(bool, plus);
    QFETCH(bool, minus);
    QFETCH(Focus, focus);
    OutputState s;
    s.decimals = level;
    const DecimalControls c = qx::engine::checkDecimals(s, converting);
    QCOMPARE(s.decimals, levelAfter);
    QCOMPARE(c.plusEnabled, plus);
    QCOMPARE(c.minusEnabled, minus);
    QCOMPARE(c.focus, focus);
}

void TestResultFormat::formatOutput_data() {
    QTest::addColumn<double>("result");
    QTest::addColumn<QString>("currentClass");
    QTest::addColumn<OutputStyle>("style");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("levelAfter");
    QTest::addColumn<OutputStyle>("styleAfter");
    QTest::addColumn<double>("resultAfter");

    const auto U = OutputStyle::Undefined;
    const auto D = OutputStyle::Decimal;
    const auto S = OutputStyle::Scientific;
    QTest::newRow("in range stays automatic")
        << 2.345 << "length" << U << 3 << false << kEnglish << "2.35" << 3 << U << 2.345;
    QTest::newRow("twelve million turns scientific")
        << 12e6 << "length" << U << 3 << false << kEnglish << "1.20 e+7" << 3 << S << 12e6;
    QTest::newRow("1E7 is still decimal")
        << 1e7 << "length" << U << 3 << false << kEnglish << "10,000,000.00" << 3 << U << 1e7;
    QTest::newRow("-1E7 is still decimal")
        << -1e7 << "length" << U << 3 << false << kEnglish << "-10,000,000.00" << 3 << U << -1e7;
    QTest::newRow("1E-8 is decimal and widens")
        << 1e-8 << "length" << U << 3 << false << kEnglish << "0.00000001" << 9 << U << 1e-8;
    QTest::newRow("below 1E-8 is scientific")
        << -5e-9 << "length" << U << 3 << false << kEnglish << "-5.00 e-9" << 3 << S << -5e-9;
    QTest::newRow("scientific, exponent 0 completed")
        << 5.0 << "length" << S << 3 << false << kEnglish << "5.00 e+0" << 3 << S << 5.0;
    QTest::newRow("5.5 in scientific style")
        << 5.5 << "length" << S << 3 << false << kEnglish << "5.50 e+0" << 3 << S << 5.5;
    QTest::newRow("decimal style keeps large values decimal")
        << 12e6 << "length" << D << 3 << false << kEnglish << "12,000,000.00" << 3 << D << 12e6;
    QTest::newRow("zero in automatic style")
        << 0.0 << "length" << U << 3 << false << kEnglish << "0.000" << 4 << D << 0.0;
    QTest::newRow("zero in scientific style")
        << 0.0 << "length" << S << 7 << false << kEnglish << "0.000" << 4 << D << 0.0;
    QTest::newRow("0.0004 widens to level 5")
        << 0.0004 << "length" << U << 3 << false << kEnglish << "0.0004" << 5 << U << 0.0004;
    QTest::newRow("negative -0.0004 widens")
        << -0.0004 << "length" << D << 3 << false << kEnglish << "-0.0004" << 5 << D << -0.0004;
    QTest::newRow("kept decimals do not widen")
        << 0.0004 << "length" << U << 3 << true << kEnglish << "0.00" << 3 << U << 0.0004;
    QTest::newRow("widening stops at 15") << 1e-20 << "length" << D << 3 << false << kEnglish
                                          << "0.00000000000000" << 15 << D << 1e-20;
    QTest::newRow("widening with a decimal comma")
        << 0.0004 << "length" << U << 3 << false << kGerman << "0,0004" << 5 << U << 0.0004;
    QTest::newRow("temperature cut to 9 decimals")
        << 37.77777777777778 << "temperature" << D << 15 << false << kEnglish << "37.77777777700000"
        << 15 << D << 37.777777777;
    QTest::newRow("temperature in any case")
        << -37.77777777777778 << "Temperature" << D << 15 << false << kEnglish
        << "-37.77777777700000" << 15 << D << -37.777777777;
    QTest::newRow("other classes are not cut")
        << 37.77777777777778 << "length" << D << 15 << false << kEnglish << "37.77777777777780"
        << 15 << D << 37.77777777777778;
    QTest::newRow("temperature below a nano-degree is zero")
        << 4e-10 << "temperature" << U << 3 << false << kEnglish << "0.000" << 4 << D << 0.0;
}

void TestResultFormat::formatOutput() {
    QFETCH(double, result);
    QFETCH(QString, currentClass);
    QFETCH(OutputStyle, style);
    QFETCH(int, level);
    QFETCH(bool, keep);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(int, levelAfter);
    QFETCH(OutputStyle, styleAfter);
    QFETCH(double, resultAfter);
    OutputState s;
    s.result = result;
    s.style = style;
    s.scientificSelected = style == OutputStyle::Scientific;
    s.decimals = level;
    s.keepDecimals = keep;
    QCOMPARE(qx::engine::formatOutput(s, currentClass, locale), Failure::None);
    QCOMPARE(s.text, text);
    QCOMPARE(s.decimals, levelAfter);
    QCOMPARE(s.style, styleAfter);
    QCOMPARE(s.scientificSelected, styleAfter == OutputStyle::Scientific);
    QCOMPARE(s.result, resultAfter);
}

void TestResultFormat::truncation_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("37.77777777777778") << 37.77777777777778 << 37.777777777;
    QTest::newRow("toward zero") << -37.77777777777778 << -37.777777777;
    QTest::newRow("already on a step") << 129.118774665 << 129.118774665;
    QTest::newRow("just below a step in the double") << 129.11877466505007 << 129.118774665;
    QTest::newRow("whole degrees") << 100.0 << 100.0;
    QTest::newRow("below a nano-degree") << 4e-10 << 0.0;
    QTest::newRow("large") << 1e200 << 1e200;
}

void TestResultFormat::truncation() {
    QFETCH(double, value);
    QFETCH(double, expected);
    bool overflow = true;
    const double once = truncateToNineDecimals(value, &overflow);
    QVERIFY(!overflow);
    QCOMPARE(once, expected);
    QCOMPARE(truncateToNineDecimals(once), once);
}

void TestResultFormat::showsZero_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("zero");
    QTest::newRow("0.00") << "0.00" << kEnglish << true;
    QTest::newRow("-0.00") << "-0.00" << kEnglish << true;
    QTest::newRow("0.0004") << "0.0004" << kEnglish << false;
    QTest::newRow("thousands") << "1,000.00" << kEnglish << false;
    QTest::newRow("German 0,00") << "0,00" << kGerman << true;
    QTest::newRow("German 0,0004") << "0,0004" << kGerman << false;
    QTest::newRow("German thousands") << "1.234,00" << kGerman << false;
    QTest::newRow("scientific") << "1.00 e-9" << kEnglish << false;
    QTest::newRow("empty") << "" << kEnglish << true;
}

void TestResultFormat::showsZero() {
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(bool, zero);
    QCOMPARE(qx::engine::showsZero(text, locale), zero);
}

void TestResultFormat::completeExponent_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero exponent") << "5.50 e+"
                                   << "5.50 e+0";
    QTest::newRow("exponent present") << "5.50 e+7"
                                      << "5.50 e+7";
    QTest::newRow("negative sign is never empty") << "5.50 e-"
                                                  << "5.50 e-";
    QTest::newRow("empty") << ""
                           << "";
}

void TestResultFormat::completeExponent() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(qx::engine::completeExponent(text), expected);
}

// Twelve million in automatic style selects Scientific for good: 5 then shows as 5.00 e+0.
void TestResultFormat::automaticStyleStaysScientific() {
    OutputState s;
    s.result = 12e6;
    QCOMPARE(qx::engine::formatOutput(s, "length", kEnglish), Failure::None);
    QCOMPARE(s.text, QString("1.20 e+7"));
    QVERIFY(s.scientificSelected);
    s.keepDecimals = false;
    s.text.clear(); // a new input empties the output box
    s.result = 5;
    qx::engine::formatOutput(s, "length", kEnglish);
    QCOMPARE(s.text, QString("5.00 e+0"));
    QCOMPARE(s.style, OutputStyle::Scientific);
}

// Result 0.0004 after input 1: widened to 0.0004; Decrease widens back once, then stays.
void TestResultFormat::decreaseAfterWidening() {
    OutputState s;
    s.decimals = qx::engine::calcDecimals("1");
    qx::engine::checkDecimals(s, true);
    s.result = 0.0004;
    qx::engine::formatOutput(s, "length", kEnglish);
    s.keepDecimals = false;
    QCOMPARE(s.text, QString("0.0004"));
    QCOMPARE(s.decimals, 5);

    DecimalChange c = changeDecimals(s, -1, "length", kEnglish);
    QCOMPARE(c.failure, Failure::None);
    QCOMPARE(s.text, QString("0.0004"));
    QCOMPARE(s.decimals, 5);
    QVERIFY(s.userDecimals);
    QVERIFY(s.keepDecimals);
    QVERIFY(c.controls.plusEnabled && c.controls.minusEnabled);

    c = changeDecimals(s, -1, "length", kEnglish);
    QCOMPARE(s.text, QString("0.000"));
    QCOMPARE(s.decimals, 4);
    QCOMPARE(c.controls.focus, Focus::None);
}

void TestResultFormat::pressesBeyondTheLimits_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<bool>("minus");
    QTest::addColumn<Focus>("focus");
    QTest::newRow("increase at 15") << 15 << +1 << false << true << Focus::Minus;
    QTest::newRow("decrease at 1") << 1 << -1 << true << false << Focus::Plus;
}

// A press beyond the limit leaves the output as it was and brings the level back.
void TestResultFormat::pressesBeyondTheLimits() {
    QFETCH(int, level);
    QFETCH(int, delta);
    QFETCH(bool, plus);
    QFETCH(bool, minus);
    QFETCH(Focus, focus);
    OutputState s;
    s.style = OutputStyle::Decimal;
    s.decimals = level;
    s.result = 1234.5678;
    qx::engine::formatOutput(s, "length", kEnglish);
    const QString shown = s.text;
    QCOMPARE(s.decimals, level);
    const DecimalChange c = changeDecimals(s, delta, "length", kEnglish);
    QCOMPARE(s.text, shown);
    QCOMPARE(s.decimals, level);
    QCOMPARE(c.controls.plusEnabled, plus);
    QCOMPARE(c.controls.minusEnabled, minus);
    QCOMPARE(c.controls.focus, focus);
}

// 1/3 is written back as 0.333333333333333: level 16, kept at 15, without moving the focus.
void TestResultFormat::fractionInputGivesLevelFifteen() {
    OutputState s;
    s.decimals = qx::engine::calcDecimals("0.333333333333333");
    const DecimalControls c = qx::engine::checkDecimals(s, true);
    QCOMPARE(s.decimals, 15);
    QVERIFY(!c.plusEnabled);
    QCOMPARE(c.focus, Focus::None);
    s.result = 1.0 / 3;
    qx::engine::formatOutput(s, "length", kEnglish);
    QCOMPARE(s.text, QString("0.33333333333333"));
}

void TestResultFormat::optionClicksReshow() {
    OutputState s;
    QCOMPARE(chooseStyle(s, OutputStyle::Scientific, "length", kEnglish), Failure::None);
    QVERIFY(s.text.isEmpty()); // nothing shown yet: only the style is recorded
    QCOMPARE(s.style, OutputStyle::Scientific);
    s.result = 12e6;
    qx::engine::formatOutput(s, "length", kEnglish);
    QCOMPARE(s.text, QString("1.20 e+7"));
    chooseStyle(s, OutputStyle::Decimal, "length", kEnglish);
    QCOMPARE(s.text, QString("12,000,000.00"));
    QVERIFY(!s.scientificSelected);
    chooseStyle(s, OutputStyle::Scientific, "length", kEnglish);
    QCOMPARE(s.text, QString("1.20 e+7"));
    QVERIFY(s.scientificSelected);
}

// Every re-show of a temperature cuts it again; the shown value must not creep down.
void TestResultFormat::temperatureDoesNotDriftOnReshow() {
    OutputState s;
    s.style = OutputStyle::Decimal;
    s.decimals = 10;
    s.result = 129.11877466505007;
    qx::engine::formatOutput(s, "temperature", kEnglish);
    QCOMPARE(s.text, QString("129.118774665"));
    for (int i = 0; i < 5; ++i) {
        changeDecimals(s, +1, "temperature", kEnglish);
        changeDecimals(s, -1, "temperature", kEnglish);
    }
    QCOMPARE(s.text, QString("129.118774665"));
    QCOMPARE(s.result, 129.118774665);
}

void TestResultFormat::temperatureOverflow() {
    OutputState s;
    s.text = QStringLiteral("old");
    s.result = 1e300;
    QCOMPARE(qx::engine::formatOutput(s, "temperature", kEnglish), Failure::Overflow);
    QCOMPARE(s.text, QString("old"));
    bool overflow = false;
    truncateToNineDecimals(-1e300, &overflow);
    QVERIFY(overflow);
}

QTEST_APPLESS_MAIN(TestResultFormat)
#include "tst_resultformat.moc"
