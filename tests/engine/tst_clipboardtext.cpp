// The clipboard's text for Paste to INPUT, in English and in locales with a decimal comma.

#include "engine/clipboardtext.h"

#include <QTest>

using namespace qx::engine;

// Two functions are tested under a named locale: readPaste(), which returns the text to insert or
// a refusal, and pasteEnabled(), which only says whether pasting is offered. The rows centre on
// one question, whether a comma or point separates groups or marks the decimals, and the answer
// depends on the digits around it as well as on the locale.
class TestClipboardText : public QObject {
    Q_OBJECT

private slots:
    // The pasted text is written with the locale's own decimal sign and without group separators.
    void paste_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("pasted"); // empty with refused set: nothing is pasted
        QTest::addColumn<bool>("refused");
        QTest::newRow("English separators") << "en_US"
                                            << "1,234,567.5"
                                            << "1234567.5" << false;
        QTest::newRow("C locale") << "C"
                                  << "1,234.5"
                                  << "1234.5" << false;
        // Outer blanks go, but the one before the exponent stays.
        QTest::newRow("English keeps points and blanks") << "en_US"
                                                         << " 2.5 E+12"
                                                         << "2.5 E+12" << false;
        // Nothing is left once the commas are dropped, yet this is an empty result and not a
        // refusal.
        QTest::newRow("English comma-only text") << "en_US"
                                                 << ",,,"
                                                 << "" << false;
        QTest::newRow("English words stay") << "en_US"
                                            << "abc"
                                            << "abc" << false;
        QTest::newRow("English fraction") << "en_US"
                                          << "1,000/3"
                                          << "1000/3" << false;
        // One digit after the comma cannot be a group of three, so the comma is read as a decimal
        // sign and becomes a point.
        QTest::newRow("English decimal comma") << "en_US"
                                               << "1,5"
                                               << "1.5" << false;
        // Three digits follow, but four stand before the comma. A grouped number would have at
        // most three there, so this is a decimal comma too.
        QTest::newRow("English comma after four digits") << "en_US"
                                                         << "1234,567"
                                                         << "1234.567" << false;
        QTest::newRow("English two points") << "en_US"
                                            << "1.2.3"
                                            << "" << true;
        // The middle group has two digits, and the point already marks the decimals, so no reading
        // fits and the text is refused.
        QTest::newRow("English groups of two") << "en_US"
                                               << "1,23,456.5"
                                               << "" << true;
        QTest::newRow("German group") << "de_DE"
                                      << "1.524,00"
                                      << "1524,00" << false;
        // Two points, each followed by exactly three digits, can only be group separators.
        QTest::newRow("German groups, no decimals") << "de_DE"
                                                    << "1.234.567"
                                                    << "1234567" << false;
        QTest::newRow("German group then decimals") << "de_DE"
                                                    << "1.234,5"
                                                    << "1234,5" << false;
        QTest::newRow("German keeps commas") << "de_DE"
                                             << "2,5"
                                             << "2,5" << false;
        // One digit after the point rules out a group, so it is taken as a decimal point and
        // rewritten as the German comma.
        QTest::newRow("German point in a half") << "de_DE"
                                                << "0.5"
                                                << "0,5" << false;
        QTest::newRow("German point in pi") << "de_DE"
                                            << "3.14159"
                                            << "3,14159" << false;
        QTest::newRow("German negative with exponent") << "de_DE"
                                                       << "-1.5e3"
                                                       << "-1,5e3" << false;
        // Both signs occur, and the later one is the decimal sign whatever the locale: the comma
        // is dropped and the point becomes a comma.
        QTest::newRow("German English-formatted") << "de_DE"
                                                  << "1,234.5"
                                                  << "1234,5" << false;
        QTest::newRow("German two commas") << "de_DE"
                                           << "1,2,3"
                                           << "" << true;
        // The points and the comma fit neither the German nor the English pattern.
        QTest::newRow("German mixed") << "de_DE"
                                      << "1.23,4.5"
                                      << "" << true;
        // U+202F, the narrow no-break space, separates groups in French and is dropped like any
        // other group separator.
        QTest::newRow("French narrow blank")
            << "fr_FR" << QString::fromUtf8("1\u202f524,5") << "1524,5" << false;
        QTest::newRow("French point") << "fr_FR"
                                      << "12.75"
                                      << "12,75" << false;
        // The apostrophe U+2019 and the comma both separate groups in this number; the point is
        // the Swiss decimal sign and stays.
        QTest::newRow("Swiss apostrophe and comma")
            << "de_CH" << QString::fromUtf8("1\u2019234,567.5") << "1234567.5" << false;
        // Blanks, tabs and line ends around the number, as copied from a spreadsheet or a
        // terminal.
        QTest::newRow("line end after") << "en_US"
                                        << "12.5\n"
                                        << "12.5" << false;
        QTest::newRow("CRLF after") << "en_US"
                                    << "12.5\r\n"
                                    << "12.5" << false;
        QTest::newRow("tabs around") << "en_US"
                                     << "\t1,234\t"
                                     << "1234" << false;
        QTest::newRow("blanks and line ends in German") << "de_DE"
                                                        << " \r\n0,25 \n"
                                                        << "0,25" << false;
    }
    void paste() {
        QFETCH(QString, locale);
        QFETCH(QString, clip);
        QFETCH(QString, pasted);
        QFETCH(bool, refused);
        const PasteReading r = readPaste(clip, QLocale(locale));
        QCOMPARE(r.refused, refused);
        // After a refusal only the flag counts; the text is not compared.
        if (!refused)
            QCOMPARE(r.text, pasted);
    }

    // Beside numbers of any length, short texts of up to four characters enable pasting even when
    // they are not numbers. Rows that must be refused are therefore longer than that, apart from
    // the empty one.
    void enabled_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("number") << "C"
                                << "12345678.25" << true;
        QTest::newRow("separators and sign") << "C"
                                             << "  -1,234,567.125  " << true;
        // The exponent is far outside the range of a double, so the answer must not depend on the
        // value being representable.
        QTest::newRow("exponent") << "C"
                                  << "1.5e-300000" << true;
        QTest::newRow("E and three characters") << "C"
                                                << "2.5 E+12" << true;
        QTest::newRow("e and four characters") << "C"
                                               << "12 e1234" << true;
        QTest::newRow("E and five characters") << "C"
                                               << "text E12345" << false;
        QTest::newRow("three characters") << "C"
                                          << "abc" << true;
        // Four characters is the longest plain word accepted; the row with "abcde" marks the other
        // side of the limit.
        QTest::newRow("four characters") << "C"
                                         << "abcd" << true;
        QTest::newRow("five characters") << "C"
                                         << "abcde" << false;
        QTest::newRow("empty") << "C"
                               << "" << false;
        // Eight characters, so the rule for short texts cannot let it through and the second point
        // decides.
        QTest::newRow("two points") << "C"
                                    << "1.2.3456" << false;
        QTest::newRow("German number") << "de_DE"
                                       << "1.234.567,25" << true;
        QTest::newRow("German two commas") << "de_DE"
                                           << "1,2,34567" << false;
        // Five digits after the point rule out a group, so it counts as a decimal point, in line
        // with what paste() expects for the same text.
        QTest::newRow("German point as decimal") << "de_DE"
                                                 << "3.14159" << true;
        // Groups of two digits are not German groups, and two points cannot both be decimal signs.
        QTest::newRow("German points not in threes") << "de_DE"
                                                     << "1.23.45" << false;
        // The line end must be ignored before the text is judged as a number.
        QTest::newRow("number and line end") << "C"
                                             << "12345.5\r\n"
                                             << true;
    }
    void enabled() {
        QFETCH(QString, locale);
        QFETCH(QString, clip);
        QFETCH(bool, enabled);
        QCOMPARE(pasteEnabled(clip, QLocale(locale)), enabled);
    }
};

// Reading text and locales needs no application object, so none is created.
QTEST_APPLESS_MAIN(TestClipboardText)
#include "tst_clipboardtext.moc"
