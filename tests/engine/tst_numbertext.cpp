// Reading and writing number text, and the fractions typed into the input box.

#include "engine/numbertext.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace qx::engine;

// Checks the text-to-number and number-to-text functions as tables of rows, each row holding an
// input and the exact result expected. Reading skips blanks and stops at the first character that
// cannot continue a number, writing gives at most 15 significant digits, and a typed fraction
// yields both a value and its written form. The read-back case chains the two directions, writing
// a value and reading it again, so a change to either side can break it. The last case repeats
// reading and fractions with an explicit locale. The test methods share no state, so their order
// does not matter.
class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    // QTest finds these slots by name: the one ending in _data runs first and supplies the rows,
    // then its partner runs once for each row. Renaming one of a pair without the other separates
    // the test from its rows.
    void numericValue_data();
    void numericValue();
    void numericValueOverflow_data();
    void numericValueOverflow();
    void generalForm_data();
    void generalForm();
    void generalFormReadsBack_data();
    void generalFormReadsBack();
    void signedForm_data();
    void signedForm();
    void resolveFraction_data();
    void resolveFraction();
    void inTheLocale_data();
    void inTheLocale();
};

void TestNumberText::numericValue_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("integer") << "12" << 12.0;
    QTest::newRow("negative decimal") << "-0.25" << -0.25;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("exponent with blank") << "1.5 E+12" << 1.5e12;
    QTest::newRow("negative exponent") << "-3 E-4" << -3e-4;
    QTest::newRow("lower-case e") << "2e3" << 2000.0;
    QTest::newRow("exponent without sign") << "2E3" << 2000.0;
    // Blanks are dropped before the digits are joined, so " 1 2 . 5 " becomes "12.5".
    QTest::newRow("blanks anywhere") << " 1 2 . 5 " << 12.5;
    QTest::newRow("blank inside exponent") << "5 E+ 3" << 5000.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("minus alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("E alone") << "E" << 0.0;
    // An exponent counts only after a mantissa with digits. "E5" has none, so it reads as 0 and
    // not as 1E5.
    QTest::newRow("E then digits") << "E5" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("fraction stops at slash") << "3/4" << 3.0;
    // With the blank gone the text is "13/4", and reading stops at the slash with 13. Mixed
    // numbers therefore have to go through resolveFraction, where the blank separates whole part
    // and numerator.
    QTest::newRow("mixed number reads blanks away") << "1 3/4" << 13.0;
    // An exponent without digits is ignored and the mantissa stands, so a number still being typed
    // keeps its value.
    QTest::newRow("unfinished exponent") << "5 E+" << 5.0;
    QTest::newRow("unfinished exponent sign") << "5 E-" << 5.0;
    QTest::newRow("second point ends") << "1.2.3" << 1.2;
    QTest::newRow("comma ends") << "1,5" << 1.0;
    QTest::newRow("trailing text") << "42 feet" << 42.0;
    QTest::newRow("double sign") << "--5" << 0.0;
    QTest::newRow("largest double")
        << "1.7976931348623157E+308" << std::numeric_limits<double>::max();
    // Underflow is not reported as a failure: the result is 0 and the overflow flag must still
    // come back false.
    QTest::newRow("too small reads 0") << "1 E-400" << 0.0;
    QTest::newRow("many leading zeros") << "0000.000100" << 0.0001;
    QTest::newRow("non-ASCII ends") << "5\u00b0" << 5.0;
}

void TestNumberText::numericValue() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    // Starts as the opposite of what is expected, so the test passes only if numericValue writes
    // the flag on success too.
    bool overflow = true;
    // QCOMPARE allows doubles a small relative difference, but next to an expected 0 no difference
    // passes, so the rows that read as nothing need exactly 0.
    QCOMPARE(qx::engine::numericValue(text, &overflow), expected);
    QVERIFY(!overflow);
}

void TestNumberText::numericValueOverflow_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("1 E+309") << "1 E+309" << inf;
    QTest::newRow("negative") << "-2E+308" << -inf;
    // The exponent itself has 20 digits and exceeds even an unsigned 64-bit integer. It must still
    // count as huge and positive, not wrap round to some smaller exponent.
    QTest::newRow("huge exponent") << "1E99999999999999999999" << inf;
    // Overflow can also come from the mantissa alone: 400 nines are nearly 1E+400 without any
    // exponent being written.
    QTest::newRow("400 digits") << QString(400, u'9') << inf;
}

void TestNumberText::numericValueOverflow() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    bool overflow = false;
    QCOMPARE(qx::engine::numericValue(text, &overflow), expected);
    QVERIFY(overflow);
}

void TestNumberText::generalForm_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one third") << 1.0 / 3 << "0.333333333333333";
    QTest::newRow("one and a half") << 1.5 << "1.5";
    QTest::newRow("integer") << 2000.0 << "2000";
    QTest::newRow("negative below one") << -0.5 << "-0.5";
    QTest::newRow("zero") << 0.0 << "0";
    // The sign of a negative zero is dropped, so "-0" is never the expected text.
    QTest::newRow("negative zero") << -0.0 << "0";
    // The plain form ends where the integer part would need more than 15 digits: 123456789012345
    // has 15, while 1E+15 has 16 and takes an exponent.
    QTest::newRow("15 digits stay plain") << 123456789012345.0 << "123456789012345";
    QTest::newRow("1E+15 switches") << 1e15 << "1E+15";
    QTest::newRow("1E+20") << 1e20 << "1E+20";
    QTest::newRow("0.0001 stays plain") << 0.0001 << "0.0001";
    // Below 0.0001 the exponent form takes over, with the exponent padded to two digits; 1.25E-300
    // shows that it grows to three when needed.
    QTest::newRow("1.5E-05") << 1.5e-5 << "1.5E-05";
    QTest::newRow("three digit exponent") << 1.25e-300 << "1.25E-300";
    // The sum in binary is about 0.30000000000000004. Cut to 15 significant digits it is
    // 0.300000000000000, and the trailing zeros are dropped.
    QTest::newRow("rounded to 15 digits") << 0.1 + 0.2 << "0.3";
    QTest::newRow("reverse of 0.3048") << 1 / 0.3048 << "3.28083989501312";
    // Rounded to 15 digits the largest double would read back as infinity.
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max() << "1.79769313486231E+308";
    QTest::newRow("largest negative")
        << -std::numeric_limits<double>::max() << "-1.79769313486231E+308";
}

void TestNumberText::generalForm() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(qx::engine::generalForm(value), expected);
}

// What is written back reads as the same number to 15 digits.
void TestNumberText::generalFormReadsBack_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("pi") << 3.14159265358979;
    QTest::newRow("small") << 6.02214076e-23;
    QTest::newRow("large negative") << -9.87654321e123;
    QTest::newRow("largest") << 1.79769313486231e308;
    QTest::newRow("largest double") << std::numeric_limits<double>::max();
    // The sixteenth digit is a 5, so ordinary rounding would give 1.79769313486232E+308, which is
    // past the largest double. Values just below the maximum need the same care as the maximum
    // itself.
    QTest::newRow("half way to the largest") << 1.797693134862315e308;
}

void TestNumberText::generalFormReadsBack() {
    QFETCH(double, value);
    bool overflow = false;
    const double back = qx::engine::numericValue(qx::engine::generalForm(value), &overflow);
    QVERIFY(!overflow);
    // Fifteen significant digits leave a relative error below 1e-14 even when the last digit is
    // cut off instead of rounded, as happens near the largest double. A tighter bound would reject
    // such rows.
    QVERIFY2(std::fabs(back - value) <= std::fabs(value) * 1e-14,
             qPrintable(qx::engine::generalForm(value)));
}

void TestNumberText::signedForm_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // A number that is not negative gets a blank where the minus would stand, and the zero before
    // the point is left out: 0.3048 becomes " .3048" and -0.5 becomes "-.5".
    QTest::newRow("0.3048") << 0.3048 << " .3048";
    QTest::newRow("-0.5") << -0.5 << "-.5";
    QTest::newRow("2") << 2.0 << " 2";
    QTest::newRow("0") << 0.0 << " 0";
    QTest::newRow("-12.5") << -12.5 << "-12.5";
    QTest::newRow("exponent") << 1e20 << " 1E+20";
}

void TestNumberText::signedForm() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(qx::engine::signedForm(value), expected);
}

void TestNumberText::resolveFraction_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isFraction");
    QTest::addColumn<int>("failure");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("written");
    const int none = int(Failure::None);
    const int byZero = int(Failure::DivisionByZero);
    // Without a slash nothing is resolved: isFraction is false and value stays 0 although the text
    // reads as 12.5, so a caller must look at isFraction before using value.
    QTest::newRow("no slash") << "12.5" << false << none << 0.0 << "";
    QTest::newRow("three quarters") << "3/4" << true << none << 0.75 << "0.75";
    QTest::newRow("one third") << "1/3" << true << none << 1.0 / 3 << "0.333333333333333";
    QTest::newRow("mixed") << "1 1/2" << true << none << 1.5 << "1.5";
    QTest::newRow("mixed, blanks around") << "  2  3/4 " << true << none << 2.75 << "2.75";
    // The sign covers the whole mixed number: -(1 + 1/2) is -1.5, whereas adding the half to -1
    // would give -0.5.
    QTest::newRow("negative mixed") << "-1 1/2" << true << none << -1.5 << "-1.5";
    // The whole part is -0, which does not compare as less than zero, so the minus has to be taken
    // from the sign and not from a comparison.
    QTest::newRow("negative mixed below one") << "-0 1/2" << true << none << -0.5 << "-0.5";
    QTest::newRow("negative fraction") << "-3/4" << true << none << -0.75 << "-0.75";
    QTest::newRow("blanks around slash") << "3 / 4" << true << none << 0.75 << "0.75";
    // The blank here belongs to the exponent and does not start a mixed number: the head is 1 E+3,
    // and 1000 / 2 is 500.
    QTest::newRow("exponent head") << "1 E+3/2" << true << none << 500.0 << "500";
    // What follows the first slash is "2/2", which reads as 2 because a number ends at a slash.
    // The result is 8 / 2 = 4, not 2.
    QTest::newRow("split at first slash") << "8/2/2" << true << none << 4.0 << "4";
    QTest::newRow("empty head") << "/4" << true << none << 0.0 << "0";
    QTest::newRow("zero denominator") << "3/0" << true << byZero << 0.0 << "";
    QTest::newRow("zero as decimal") << "3/0.0" << true << byZero << 0.0 << "";
    // An empty denominator reads as 0 and so fails like a written zero. On failure isFraction
    // stays true, value is 0 and the text is empty.
    QTest::newRow("empty denominator") << "3/" << true << byZero << 0.0 << "";
    QTest::newRow("mixed over zero") << "1 1/0" << true << byZero << 0.0 << "";
    QTest::newRow("largest double over one")
        << "1.7976931348623157e308/1" << true << none << std::numeric_limits<double>::max()
        << "1.79769313486231E+308";
    // Both parts are ordinary doubles and only the quotient, 1E+600, is out of range, so the check
    // must follow the division.
    QTest::newRow("quotient too large")
        << "1 E+300/1 E-300" << true << int(Failure::Overflow) << 0.0 << "";
}

void TestNumberText::resolveFraction() {
    QFETCH(QString, text);
    QFETCH(bool, isFraction);
    QFETCH(int, failure);
    QFETCH(double, value);
    QFETCH(QString, written);
    const FractionValue f = qx::engine::resolveFraction(text);
    QCOMPARE(f.isFraction, isFraction);
    QCOMPARE(int(f.failure), failure);
    QCOMPARE(f.value, value);
    QCOMPARE(f.text, written);
}

// Reading and writing back with the locale's decimal separator; English as everywhere else.
void TestNumberText::inTheLocale_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("fraction"); // the text a fraction is written back as
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German decimal comma") << german << "2,5" << 2.5 << "";
    // Group separators are not accepted when reading: in German the point ends the number, leaving
    // 1 and not 1524.
    QTest::newRow("German point ends") << german << "1.524,00" << 1.0 << "";
    QTest::newRow("German exponent") << german << "-1,5 E-3" << -0.0015 << "";
    QTest::newRow("German fraction") << german << "1/4" << 1.0 << "0,25";
    // One text, two readings: numericValue drops the blank and reads 11,5 up to the slash, while
    // resolveFraction computes 1 + 1.5 / 2 = 1.75 and writes it with a comma.
    QTest::newRow("German mixed number") << german << "1 1,5/2" << 11.5 << "1,75";
    QTest::newRow("English point") << english << "2.5" << 2.5 << "";
    QTest::newRow("English comma ends") << english << "2,5" << 2.0 << "";
    QTest::newRow("English fraction") << english << "1/4" << 1.0 << "0.25";
}

void TestNumberText::inTheLocale() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QString, fraction);
    QCOMPARE(qx::engine::numericValue(text, locale), value);
    const FractionValue f = qx::engine::resolveFraction(text, locale);
    QCOMPARE(f.text, fraction);
}

// Supplies a main without an application object, so code under test that needs one would call for
// another macro. The moc include after it is required because the Q_OBJECT class is defined in
// this source file.
QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
