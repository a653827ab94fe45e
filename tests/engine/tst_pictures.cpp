// The format pictures of the factor lines and of the result levels.

#include "engine/numbertext.h"
#include "engine/pictures.h"

#include <QTest>
#include <cfloat>
#include <cmath>
#include <limits>

using namespace qx::engine;

namespace {
// Compares the texts written by the number formatters with expected strings, one table per
// formatter. Two further checks cover the ends of the range: results near the largest double must
// read back through numericValue as finite numbers, and infinity and NaN must give empty text. The
// locales are fixed here and passed to each call, so the expected separators do not depend on the
// settings of the machine running the tests.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);
} // namespace

// Qt Test runs a slot once per row of the slot with the same name and the ending _data, so the two
// names must stay paired. noTextForInfinityOrNaN has no table and loops over its values itself.
class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void grouped_data();
    void grouped();
    void shortScientific_data();
    void shortScientific();
    void fixed_data();
    void fixed();
    void decimalLevel_data();
    void decimalLevel();
    void scientificLevel_data();
    void scientificLevel();
    void levelOutsideRange_data();
    void levelOutsideRange();
    void largestDoubleReadsBack_data();
    void largestDoubleReadsBack();
    void noTextForInfinityOrNaN();
};

// The picture keeps one to ten decimals and sets a blank after every third one. The integer part
// is grouped by the locale.
void TestPictures::grouped_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0.3048") << 0.3048 << kEnglish << "0.304 8";
    // At ten decimals this is 3.2808398950; the last zero is dropped, which leaves nine decimals
    // in three full groups.
    QTest::newRow("3.28083989501312") << 3.28083989501312 << kEnglish << "3.280 839 895";
    QTest::newRow("10.7639104167097") << 10.7639104167097 << kEnglish << "10.763 910 416 7";
    QTest::newRow("1") << 1.0 << kEnglish << "1.0";
    // A full group at the end must not leave its blank behind: 0.304, not "0.304 ".
    QTest::newRow("three decimals, no trailing blank") << 0.304 << kEnglish << "0.304";
    QTest::newRow("interior zeros kept") << 0.3040001 << kEnglish << "0.304 000 1";
    QTest::newRow("thousands") << 1234567.5 << kEnglish << "1,234,567.5";
    QTest::newRow("smallest shown") << 0.00000001 << kEnglish << "0.000 000 01";
    // The eleventh decimal is a 5 and lifts the tenth from 0 to 1, which then stands alone as a
    // fourth group.
    QTest::newRow("rounded half up at ten decimals")
        << 0.12345678905 << kEnglish << "0.123 456 789 1";
    QTest::newRow("negative") << -0.3048 << kEnglish << "-0.304 8";
    // Point and comma follow the locale, while the decimals are still grouped by blanks.
    QTest::newRow("German separators") << 1234.3048 << kGerman << "1.234,304 8";
}

void TestPictures::grouped() {
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(formatGrouped(value, locale), expected);
}

// The mantissa has one to four decimals, and the exponent has a sign but no padding zeros, so 12e6
// gives 1.2 e+7.
void TestPictures::shortScientific_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("twelve million") << 12e6 << kEnglish << "1.2 e+7";
    QTest::newRow("0.000000001") << 1e-9 << kEnglish << "1.0 e-9";
    QTest::newRow("250 million") << 250e6 << kEnglish << "2.5 e+8";
    QTest::newRow("0.000000005") << 5e-9 << kEnglish << "5.0 e-9";
    QTest::newRow("four decimals at most") << 123456789.0 << kEnglish << "1.2346 e+8";
    // 9.99995 rounds to 10.0000 at four decimals. The mantissa has to go back to 1.0 and the
    // exponent up from 14 to 15, or the text would read 10.0 e+14.
    QTest::newRow("rounding reaches ten") << 9.99995e14 << kEnglish << "1.0 e+15";
    QTest::newRow("three digit exponent") << 3.5e-200 << kEnglish << "3.5 e-200";
    QTest::newRow("negative") << -2.5e8 << kEnglish << "-2.5 e+8";
    // Zero writes its exponent digit here, unlike formatScientificLevel, which ends in a bare
    // "e+".
    QTest::newRow("zero") << 0.0 << kEnglish << "0.0 e+0";
    QTest::newRow("German point") << 250e6 << kGerman << "2,5 e+8";
}

void TestPictures::shortScientific() {
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(formatShortScientific(value, locale), expected);
}

// The row names show the picture behind the two counts: a 0 after the point is a decimal that is
// always written, a # one written when needed. So #,##0.0## is a minimum of 1 and a maximum of 3.
void TestPictures::fixed_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("minDecimals");
    QTest::addColumn<int>("maxDecimals");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("#,##0.0## of 5/9") << 5.0 / 9 << 1 << 3 << kEnglish << "0.556";
    QTest::newRow("#,##0.0## of 1.8") << 1.8 << 1 << 3 << kEnglish << "1.8";
    // No decimal is needed for 32, yet the minimum of 1 keeps the zero.
    QTest::newRow("#,##0.0## keeps one zero") << 32.0 << 1 << 3 << kEnglish << "32.0";
    QTest::newRow("#,##0.0# of 160/9") << 160.0 / 9 << 1 << 2 << kEnglish << "17.78";
    QTest::newRow("#,##0.0# of 459.67") << 459.67 << 1 << 2 << kEnglish << "459.67";
    QTest::newRow("#,##0.0# thousands") << 1234.5 << 1 << 2 << kEnglish << "1,234.5";
    QTest::newRow("#,##0.0# German") << 1234.5 << 1 << 2 << kGerman << "1.234,5";
    // With both counts 0 the point goes as well as the decimals, and 1234.4 rounds down to 1,234.
    QTest::newRow("#,##0 has no point") << 1234.4 << 0 << 0 << kEnglish << "1,234";
}

void TestPictures::fixed() {
    QFETCH(double, value);
    QFETCH(int, minDecimals);
    QFETCH(int, maxDecimals);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(formatFixed(value, minDecimals, maxDecimals, locale), expected);
}

// A level writes one decimal fewer than its number: level 3 gives two decimals and level 1 none,
// whatever the size of the integer part.
void TestPictures::decimalLevel_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("level");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("2.345 at level 3 rounds up") << 2.345 << 3 << kEnglish << "2.35";
    // Their doubles lie below the decimal: rounding the double itself would give 2.67, 1.00.
    QTest::newRow("2.675 at level 3 rounds up") << 2.675 << 3 << kEnglish << "2.68";
    QTest::newRow("1.005 at level 3 rounds up") << 1.005 << 3 << kEnglish << "1.01";
    QTest::newRow("-2.675 at level 3 rounds away from zero") << -2.675 << 3 << kEnglish << "-2.68";
    QTest::newRow("exact half away from zero") << 0.125 << 3 << kEnglish << "0.13";
    // 1234.5 is an exact double, so this is a true tie. It goes away from zero to -1,235, not up
    // to -1,234.
    QTest::newRow("negative half away from zero") << -1234.5 << 1 << kEnglish << "-1,235";
    QTest::newRow("level 1 has no point") << 1234.0 << 1 << kEnglish << "1,234";
    QTest::newRow("thousands") << 1234567.891 << 3 << kEnglish << "1,234,567.89";
    QTest::newRow("keeps trailing zeros") << 2.5 << 4 << kEnglish << "2.500";
    QTest::newRow("0.0004 at level 3") << 0.0004 << 3 << kEnglish << "0.00";
    QTest::newRow("0.0004 at level 4") << 0.0004 << 4 << kEnglish << "0.000";
    QTest::newRow("0.0004 at level 5") << 0.0004 << 5 << kEnglish << "0.0004";
    // A value below zero keeps its minus even when its digits round to nothing. The next row's
    // -0.0 compares equal to zero and gets none.
    QTest::newRow("negative rounding to zero keeps its sign")
        << -0.0004 << 3 << kEnglish << "-0.00";
    QTest::newRow("negative zero has no sign") << -0.0 << 3 << kEnglish << "0.00";
    QTest::newRow("zero at level 4") << 0.0 << 4 << kEnglish << "0.000";
    QTest::newRow("one third at level 15") << 1.0 / 3 << 15 << kEnglish << "0.33333333333333";
    QTest::newRow("nine decimals") << 37.777777777 << 10 << kEnglish << "37.777777777";
    // Level 2 still writes one decimal here. The places beyond the fifteen significant digits are
    // filled with zeros, not with the digits of the double.
    QTest::newRow("beyond 15 digits pads zeros")
        << 1e21 << 2 << kEnglish << "1,000,000,000,000,000,000,000.0";
    // 999.996 rounds to 1000.00, so the grouping has to be done on the rounded digits for the new
    // thousand to get its comma.
    QTest::newRow("rounding carries into thousands") << 999.996 << 3 << kEnglish << "1,000.00";
    QTest::newRow("German") << 1234567.891 << 3 << kGerman << "1.234.567,89";
}

void TestPictures::decimalLevel() {
    QFETCH(double, value);
    QFETCH(int, level);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    // Wrapping the expected text in an optional makes a missing value fail the comparison too,
    // without dereferencing it.
    QCOMPARE(formatDecimalLevel(value, level, locale), std::optional<QString>(expected));
}

// The level counts the significant digits of the mantissa: 12e6 at level 3 is 1.20 e+7, trailing
// zero included.
void TestPictures::scientificLevel_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("level");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("twelve million at level 3") << 12e6 << 3 << kEnglish << "1.20 e+7";
    QTest::newRow("0.000123") << 0.000123 << 3 << kEnglish << "1.23 e-4";
    // An exponent of zero leaves just the sign, so the text ends in "e+". The digits of 5.5 are
    // padded to the level as usual.
    QTest::newRow("zero exponent writes no digit") << 5.5 << 3 << kEnglish << "5.50 e+";
    QTest::newRow("level 1 has no point") << 12e6 << 1 << kEnglish << "1 e+7";
    // At two digits 9.96 becomes 10.0, which is written as 1.0 with the exponent raised from 0 to
    // 1.
    QTest::newRow("rounding reaches ten") << 9.96 << 2 << kEnglish << "1.0 e+1";
    QTest::newRow("half away from zero") << 1.25 << 2 << kEnglish << "1.3 e+";
    QTest::newRow("negative") << -0.000123 << 3 << kEnglish << "-1.23 e-4";
    QTest::newRow("one third at level 15") << 1.0 / 3 << 15 << kEnglish << "3.33333333333333 e-1";
    // Rounded up, 1.80 e+308 would not read back: the largest double rounds toward zero.
    QTest::newRow("largest double") << 1.7976931348623157e308 << 3 << kEnglish << "1.79 e+308";
    QTest::newRow("zero") << 0.0 << 3 << kEnglish << "0.00 e+";
    QTest::newRow("German") << 12e6 << 3 << kGerman << "1,20 e+7";
}

void TestPictures::scientificLevel() {
    QFETCH(double, value);
    QFETCH(int, level);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(formatScientificLevel(value, level, locale), std::optional<QString>(expected));
}

// Valid levels run from 1 to 15; the rows take the neighbours on both sides and a negative one.
void TestPictures::levelOutsideRange_data() {
    QTest::addColumn<int>("level");
    QTest::newRow("0") << 0;
    QTest::newRow("16") << 16;
    QTest::newRow("-1") << -1;
}

void TestPictures::levelOutsideRange() {
    QFETCH(int, level);
    // The negation tests for an optional without a value. That is a different answer from the
    // empty text expected for infinity and NaN below.
    QVERIFY(!formatDecimalLevel(1.5, level, kEnglish));
    QVERIFY(!formatScientificLevel(1.5, level, kEnglish));
}

// A shown result near the largest double pastes back: the text never rounds past it.
void TestPictures::largestDoubleReadsBack_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("scientific");
    // The values lie so close to the limit that ordinary rounding would pass it: 1.7976e308 at
    // level 3 would become 1.80 e+308, which no double holds. The negative one checks that the
    // limit holds on both sides.
    for (double v : {DBL_MAX, -DBL_MAX, 1.797693134862315e308, 1.7976e308})
        for (int level : {1, 2, 3, 5, 15})
            for (bool scientific : {false, true})
                QTest::addRow("%g level %d %s", v, level, scientific ? "sci" : "dec")
                    << v << level << scientific;
}

void TestPictures::largestDoubleReadsBack() {
    QFETCH(double, value);
    QFETCH(int, level);
    QFETCH(bool, scientific);
    const auto text = scientific ? formatScientificLevel(value, level, kEnglish)
                                 : formatDecimalLevel(value, level, kEnglish);
    QVERIFY(text);
    QString plain = *text;
    // The grouping commas are taken out before the text goes to numericValue. The blank before the
    // exponent stays in, so numericValue has to read that form.
    plain.remove(u',');
    bool overflow = false;
    const double back = numericValue(plain, &overflow);
    QVERIFY2(!overflow && std::isfinite(back), qPrintable(*text));
    // Within the rounding of the level shown.
    const double digits = scientific ? level : 15;
    // The tolerance is one unit in the last digit, relative to the value. At level 3 that is
    // 10^-2: 1.79 e+308 is about 0.4 percent below the largest double and passes.
    QVERIFY2(std::fabs(back - value) <= std::fabs(value) * std::pow(10.0, 1 - digits),
             qPrintable(*text));
}

void TestPictures::noTextForInfinityOrNaN() {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double v : {inf, -inf, nan}) {
        QVERIFY(formatGrouped(v, kEnglish).isEmpty());
        QVERIFY(formatShortScientific(v, kEnglish).isEmpty());
        QVERIFY(formatFixed(v, 1, 2, kEnglish).isEmpty());
        // The two level formatters must return a present but empty text here: the level 3 is
        // valid, and it is the number that has no text. The arrow therefore reads an optional that
        // has a value.
        QVERIFY(formatDecimalLevel(v, 3, kEnglish)->isEmpty());
        QVERIFY(formatScientificLevel(v, 3, kEnglish)->isEmpty());
        QVERIFY(generalForm(v).isEmpty());
        QVERIFY(signedForm(v).isEmpty());
    }
}

// No application object is created, so a test added here cannot rely on one or on an event loop.
QTEST_APPLESS_MAIN(TestPictures)
#include "tst_pictures.moc"
