// The rule for a text pasted or dropped into a number box: the converter's input box takes a
// number in any of the forms it is typed in and writes it as typing gives it; a worksheet's
// factor box takes a decimal number with an optional exponent. Anything else is refused.

#include "engine/keyfilter.h"
#include "engine/pasterule.h"
#include "engine/worksheetmath.h"

#include <QtTest>

using namespace qx::engine;

// Feeds pasted texts to pasteIntoInput and pasteIntoFactorBox and compares the outcome with a
// table of expected box texts and refusals. Refusal and text are compared first. The text that was
// taken then goes through the key filter one character at a time, so pasting cannot let in what
// typing would reject. The input box is checked per locale, the factor box without one.
// PasteRefusal is declared as a metatype because the test tables carry it as a column and QFETCH
// reads it back by type.
Q_DECLARE_METATYPE(PasteRefusal)

class TestPasteRule : public QObject {
    Q_OBJECT

private slots:
    void input_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text"); // the box's text when taken
        QTest::addColumn<PasteRefusal>("refusal");
        const auto none = PasteRefusal::None, words = PasteRefusal::NotANumber,
                   separators = PasteRefusal::Separators;
        QTest::newRow("decimal") << "C"
                                 << "-0.25"
                                 << "-0.25" << none;
        QTest::newRow("plus sign dropped") << "C"
                                           << "+5"
                                           << "5" << none;
        // Surrounding blanks, the line end and the grouping commas all go, so " 1,234,567.5\n"
        // becomes 1234567.5.
        QTest::newRow("grouped") << "C"
                                 << " 1,234,567.5\n"
                                 << "1234567.5" << none;
        // The exponent is rewritten with a blank before a capital E and an explicit sign: 1.5e12
        // becomes 1.5 E+12. The next row already has that form and must come through unchanged.
        QTest::newRow("exponent") << "C"
                                  << "1.5e12"
                                  << "1.5 E+12" << none;
        QTest::newRow("exponent as written") << "C"
                                             << "2.5 E-3"
                                             << "2.5 E-3" << none;
        QTest::newRow("fraction") << "C"
                                  << "3 / 4"
                                  << "3/4" << none;
        QTest::newRow("mixed number") << "C"
                                      << "1 3/4"
                                      << "1 3/4" << none;
        QTest::newRow("negative mixed number") << "C"
                                               << "-1 1/2"
                                               << "-1 1/2" << none;
        QTest::newRow("German") << "de_DE"
                                << "1.234,5"
                                << "1234,5" << none;
        // The point that groups thousands in 1.234,5 is the decimal point in 0.5, where a single
        // digit follows it, and it is written as the locale's comma.
        QTest::newRow("German, point") << "de_DE"
                                       << "0.5"
                                       << "0,5" << none;
        // Blank text is not refused. It gives an empty text with None, so an empty text alone does
        // not tell a refusal; the refusal field does.
        QTest::newRow("nothing") << "C"
                                 << "  "
                                 << "" << none;
        QTest::newRow("word") << "C"
                              << "abc"
                              << "" << words;
        QTest::newRow("number and word") << "C"
                                         << "9 apples"
                                         << "" << words;
        QTest::newRow("letters after") << "C"
                                       << "12abc"
                                       << "" << words;
        // A blank between digits is accepted before a fraction, as in 1 3/4, but 1 2 is not joined
        // into 12.
        QTest::newRow("two numbers") << "C"
                                     << "1 2"
                                     << "" << words;
        QTest::newRow("range") << "C"
                               << "5-3"
                               << "" << words;
        // The part before a fraction must be a whole number, so 1.5 3/4 is refused although 1.5
        // and 3/4 would each pass.
        QTest::newRow("decimal whole part") << "C"
                                            << "1.5 3/4"
                                            << "" << words;
        QTest::newRow("exponent alone") << "C"
                                        << "E5"
                                        << "" << words;
        QTest::newRow("sign alone") << "C"
                                    << "-"
                                    << "" << words;
        // Digits and points alone, but no reading of the points makes a number; this gives
        // Separators and not NotANumber.
        QTest::newRow("two points") << "C"
                                    << "1.2.3"
                                    << "" << separators;
    }
    void input() {
        QFETCH(QString, locale);
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(PasteRefusal, refusal);
        const PastedNumber r = pasteIntoInput(pasted, QLocale(locale));
        QCOMPARE(r.refusal, refusal);
        QCOMPARE(r.text, text);
        // What is taken is what the key filter lets the user type.
        InputBox box;
        // The box returned for one character is the input for the next, so the filter judges each
        // key in the state the earlier ones left. A refused row has an empty text: the loop does
        // not run and the untouched box must be empty too.
        for (QChar c : r.text)
            box = filterKey(box, c.unicode(), QLocale(locale)).box;
        QCOMPARE(box.text, r.text);
    }

    // There is no locale column, because pasteIntoFactorBox takes the text alone and has to tell
    // point and comma apart from the text itself.
    void factorBox_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<PasteRefusal>("refusal");
        const auto none = PasteRefusal::None, words = PasteRefusal::NotANumber;
        QTest::newRow("decimal") << "0.3048"
                                 << "0.3048" << none;
        // A lone comma before four digits is the decimal separator, while in the next row the
        // comma of 1,234.5 groups because a point follows it. Both come out with a point.
        QTest::newRow("decimal comma") << "0,3048"
                                       << "0.3048" << none;
        QTest::newRow("grouped") << "1,234.5"
                                 << "1234.5" << none;
        // Unlike the input box, the factor box closes up the exponent: " -1.5 E-3 " becomes
        // -1.5E-3, without the blank before the E.
        QTest::newRow("exponent") << " -1.5 E-3 "
                                  << "-1.5E-3" << none;
        QTest::newRow("fraction") << "3/4"
                                  << "" << words;
        QTest::newRow("unit") << "5 kg"
                              << "" << words;
        QTest::newRow("word") << "twelve"
                              << "" << words;
    }
    void factorBox() {
        QFETCH(QString, pasted);
        QFETCH(QString, text);
        QFETCH(PasteRefusal, refusal);
        const PastedNumber r = pasteIntoFactorBox(pasted);
        QCOMPARE(r.refusal, refusal);
        QCOMPARE(r.text, text);
        // onlyNumbers sees one character without any box state and returns 0 for a key it rejects.
        // This proves which characters the text uses, not their order.
        for (QChar c : r.text)
            QVERIFY(onlyNumbers(c.unicode()) != 0);
    }
};

QTEST_MAIN(TestPasteRule)
#include "tst_pasterule.moc"
