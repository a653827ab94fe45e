// The clipboard's text for Paste to INPUT, in English and in locales with a decimal comma.

#include "engine/clipboardtext.h"

#include <QTest>

using namespace qx::engine;

class TestClipboardText : public QObject {
    Q_OBJECT

private slots:
    void paste_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("pasted");
        QTest::newRow("English separators") << "en_US"
                                            << "1,234,567.5"
                                            << "1234567.5";
        QTest::newRow("C locale") << "C"
                                  << "1,234.5"
                                  << "1234.5";
        QTest::newRow("English keeps points and blanks") << "en_US"
                                                         << " 2.5 E+12"
                                                         << " 2.5 E+12";
        QTest::newRow("English comma-only text") << "en_US"
                                                 << ",,,"
                                                 << "";
        QTest::newRow("German group") << "de_DE"
                                      << "1.524,00"
                                      << "1524,00";
        QTest::newRow("German keeps commas") << "de_DE"
                                             << "2,5"
                                             << "2,5";
        QTest::newRow("French narrow blank")
            << "fr_FR" << QString::fromUtf8("1\u202f524,5") << "1524,5";
        QTest::newRow("Swiss apostrophe and comma")
            << "de_CH" << QString::fromUtf8("1\u2019234,567.5") << "1234567.5";
    }
    void paste() {
        QFETCH(QString, locale);
        QFETCH(QString, clip);
        QFETCH(QString, pasted);
        QCOMPARE(pasteText(clip, QLocale(locale)), pasted);
    }

    void enabled_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("number") << "C"
                                << "12345678.25" << true;
        QTest::newRow("separators and sign") << "C"
                                             << "  -1,234,567.125  " << true;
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
        QTest::newRow("four characters") << "C"
                                         << "abcd" << true;
        QTest::newRow("five characters") << "C"
                                         << "abcde" << false;
        QTest::newRow("empty") << "C"
                               << "" << false;
        QTest::newRow("two points") << "C"
                                    << "1.2.3456" << false;
        QTest::newRow("German number") << "de_DE"
                                       << "1.234.567,25" << true;
        QTest::newRow("German two commas") << "de_DE"
                                           << "1,2,34567" << false;
    }
    void enabled() {
        QFETCH(QString, locale);
        QFETCH(QString, clip);
        QFETCH(bool, enabled);
        QCOMPARE(pasteEnabled(clip, QLocale(locale)), enabled);
    }
};

QTEST_APPLESS_MAIN(TestClipboardText)
#include "tst_clipboardtext.moc"
