// Number entry: the key filter, the keypad buttons and the change handling of the input box.

#include "engine/keyfilter.h"

#include <QTest>

using namespace qx::engine;

// Drives number entry on plain values: an InputBox holds text, caret and selection, and the box
// that one call returns is fed into the next. filterKey handles typed keys, the keypad functions
// edit at the end of the text, and inputChanged reads the text, cuts a number that is too large
// and tells which further input is possible. The filter judges keys and not the value, so 1 E+309
// passes it and is caught by inputChanged. Where a locale is given, both steps need the same one.
Q_DECLARE_METATYPE(KeyOutcome)

namespace {

// Types keys one after the other as the window does: each result becomes the box.
KeyResult typeKeys(InputBox box, const QString& keys) {
    // With no keys to type, the box comes back as it was and the outcome is Refused.
    KeyResult r{box, KeyOutcome::Refused};
    for (QChar key : keys) {
        // The outcome of earlier keys is overwritten, so a test row can state just that of its
        // last key.
        r = filterKey(box, key.unicode());
        box = r.box;
    }
    return r;
}

InputBox atEnd(const QString& text) {
    return InputBox{text, int(text.size()), 0};
}

} // namespace

// QTest calls a slot once for each row of the slot with the same name plus _data. The two slots
// without such a partner, append and typingBeyondTheRange, run once.
class TestKeyFilter : public QObject {
    Q_OBJECT

private slots:
    void filter_data();
    void filter();
    void keypadBackspace_data();
    void keypadBackspace();
    void changeSign_data();
    void changeSign();
    void append();
    void inputChanged_data();
    void inputChanged();
    void typingBeyondTheRange();
    void localeDecimalSeparator_data();
    void localeDecimalSeparator();
};

void TestKeyFilter::filter_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<KeyOutcome>("lastOutcome");
    // Refused does not mean that the box is unchanged. It is also the outcome when the filter has
    // rewritten the text itself, as it does for E, for a change of sign or for the first digit of
    // an exponent.
    const auto typed = KeyOutcome::Typed;
    const auto refused = KeyOutcome::Refused;
    const auto clip = KeyOutcome::Clipboard;

    QTest::newRow("5 e 3") << "" << 0 << 0 << "5e3"
                           << "5 E+3" << 5 << refused;
    // After a digit a minus starts an exponent, so 5 and - give "5 E-", and the 3 then goes in as
    // an ordinary digit.
    QTest::newRow("5 - 3") << "" << 0 << 0 << "5-3"
                           << "5 E-3" << 5 << typed;
    QTest::newRow("5 + 3") << "" << 0 << 0 << "5+3"
                           << "5 E+3" << 5 << typed;
    // With an exponent already in the text, the minus changes the sign of the whole number and
    // leaves the one after E alone. The caret moves from 5 to 6 along with the end of the text.
    QTest::newRow("- into 5 E-3") << "5 E-3" << 5 << 0 << "-"
                                  << "-5 E-3" << 6 << refused;
    QTest::newRow("- into 5 E+3") << "5 E+3" << 5 << 0 << "-"
                                  << "-5 E+3" << 6 << refused;
    QTest::newRow("- twice toggles the sign") << "5 E-3" << 5 << 0 << "--"
                                              << "5 E-3" << 5 << refused;
    // Unlike the minus, a plus has nothing to toggle, so it is dropped once there is an exponent.
    QTest::newRow("+ into 5 E+3 refused") << "5 E+3" << 5 << 0 << "+"
                                          << "5 E+3" << 5 << refused;
    QTest::newRow("+ into 5 E-3 refused") << "5 E-3" << 5 << 0 << "+"
                                          << "5 E-3" << 5 << refused;
    QTest::newRow("leading minus") << "" << 0 << 0 << "-12"
                                   << "-12" << 3 << typed;
    // A typed point is refused while the box is empty, though the keypad's appendCharacter accepts
    // it there.
    QTest::newRow("point into empty refused") << "" << 0 << 0 << "."
                                              << "" << 0 << refused;
    QTest::newRow("point after minus refused") << "-" << 1 << 0 << "."
                                               << "-" << 1 << refused;
    // The filter does not count points; it lets the second one through like the first.
    QTest::newRow("second point passes") << "" << 0 << 0 << "1.2.3"
                                         << "1.2.3" << 5 << typed;
    // The keypad's Backspace differs here: it does clear a lone minus.
    QTest::newRow("Backspace on - refused") << "-" << 1 << 0 << "\b"
                                            << "-" << 1 << refused;
    QTest::newRow("Backspace") << "123" << 3 << 0 << "\b"
                               << "12" << 2 << typed;
    QTest::newRow("Backspace at the caret") << "123" << 1 << 0 << "\b"
                                            << "23" << 0 << typed;
    // Deleting the selection leaves 145 with the caret at 1; the Backspace then takes the 1 as
    // well, which gives 45 and caret 0.
    QTest::newRow("Backspace removes selection and one more") << "12345" << 1 << 2 << "\b"
                                                              << "45" << 0 << typed;
    QTest::newRow("E after a blank") << "5 " << 2 << 0 << "E"
                                     << "5 E" << 3 << refused;
    QTest::newRow("second E refused") << "5 " << 2 << 0 << "EE"
                                      << "5 E" << 3 << refused;
    // The first digit after a bare E puts a + in front of itself, so the exponent gets a sign
    // without one being typed.
    QTest::newRow("digit after E gets +") << "5 " << 2 << 0 << "E7"
                                          << "5 E+7" << 5 << refused;
    QTest::newRow("lower-case e") << "5" << 1 << 0 << "e"
                                  << "5 E" << 3 << refused;
    // Blanks at the end are cut before " E" is added, so one blank stands before the E however
    // many were typed.
    QTest::newRow("E drops trailing blanks") << "5   " << 4 << 0 << "e"
                                             << "5 E" << 3 << refused;
    QTest::newRow("E on empty refused") << "" << 0 << 0 << "E"
                                        << "" << 0 << refused;
    QTest::newRow("+ on empty refused") << "" << 0 << 0 << "+"
                                        << "" << 0 << refused;
    QTest::newRow("Enter does nothing") << "12" << 2 << 0 << "\r"
                                        << "12" << 2 << refused;
    QTest::newRow("letters refused") << "12" << 2 << 0 << "x"
                                     << "12" << 2 << refused;
    QTest::newRow("comma refused") << "12" << 2 << 0 << ","
                                   << "12" << 2 << refused;
    // One blank and one slash are enough for a mixed number such as 1 1/2; the next two rows
    // refuse a second of either.
    QTest::newRow("mixed number") << "1" << 1 << 0 << " 1/2"
                                  << "1 1/2" << 5 << typed;
    QTest::newRow("second slash refused") << "1/2" << 3 << 0 << "/"
                                          << "1/2" << 3 << refused;
    QTest::newRow("second blank refused") << "1 1" << 3 << 0 << " "
                                          << "1 1" << 3 << refused;
    QTest::newRow("digit into the middle") << "15" << 1 << 0 << "2"
                                           << "125" << 2 << typed;
    QTest::newRow("typing over a selection") << "123" << 0 << 3 << "9"
                                             << "9" << 1 << typed;
    // The selection is deleted before the key is judged, so the x removes the 2 although it is not
    // accepted itself.
    QTest::newRow("refused key still deletes the selection") << "123" << 1 << 1 << "x"
                                                             << "13" << 1 << refused;
    // The same order of steps matters here: once the selected minus is gone, the point meets an
    // empty box and is refused.
    QTest::newRow("refused point deletes a selected minus") << "-" << 0 << 1 << "."
                                                            << "" << 0 << refused;
    QTest::newRow("1 E+309 passes the filter") << "" << 0 << 0 << "1e309"
                                               << "1 E+309" << 7 << typed;
    QTest::newRow("Ctrl+V on empty refused") << "" << 0 << 0 << "\x16"
                                             << "" << 0 << refused;
    // For a paste the filter removes the selected text and leaves the rest to the caller. Copy and
    // cut, in the next two rows, must leave text and selection in place, or there would be nothing
    // to take to the clipboard.
    QTest::newRow("Ctrl+V replaces the selection") << "12" << 0 << 2 << "\x16"
                                                   << "" << 0 << clip;
    QTest::newRow("Ctrl+C keeps the selection") << "12" << 0 << 2 << "\x03"
                                                << "12" << 0 << clip;
    QTest::newRow("Ctrl+X keeps the selection to cut") << "12" << 0 << 2 << "\x18"
                                                       << "12" << 0 << clip;
}

void TestKeyFilter::filter() {
    QFETCH(QString, start);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(KeyOutcome, lastOutcome);
    const KeyResult r = typeKeys(InputBox{start, selStart, selLength}, keys);
    QCOMPARE(r.box.text, text);
    QCOMPARE(r.box.selStart, caret);
    QCOMPARE(r.outcome, lastOutcome);
    // Outside the clipboard keys the selection has to be gone, even after a refused key. Copy and
    // cut must keep its length, and for a paste it is not compared.
    if (lastOutcome != KeyOutcome::Clipboard)
        QCOMPARE(r.box.selLength, 0);
    else if (keys != "\x16")
        QCOMPARE(r.box.selLength, selLength);
}

void TestKeyFilter::keypadBackspace_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("text");
    QTest::newRow("2 E+3") << "2 E+3" << 5 << 0 << "2 E+";
    // The sign, the E and the blank before it go in one step, so no half exponent such as "2 E" is
    // left. The next two rows show the same for a small e and for an E without a blank.
    QTest::newRow("2 E+") << "2 E+" << 4 << 0 << "2";
    QTest::newRow("2 e-") << "2 e-" << 4 << 0 << "2";
    QTest::newRow("2E-") << "2E-" << 3 << 0 << "2";
    QTest::newRow("last character") << "12" << 2 << 0 << "1";
    QTest::newRow("minus alone") << "-" << 1 << 0 << "";
    QTest::newRow("empty") << "" << 0 << 0 << "";
    // The selected 12 goes first and then the last character left, the 3. In the next row 1234
    // becomes 134 and then 13: the extra character comes from the end of the text, not from the
    // caret.
    QTest::newRow("selection and one more") << "123" << 0 << 2 << "";
    QTest::newRow("selection in the middle") << "1234" << 1 << 1 << "13";
}

void TestKeyFilter::keypadBackspace() {
    QFETCH(QString, start);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, text);
    // The qualified name is needed because inside the class the slot of the same name hides the
    // engine function. The same goes for changeSign and inputChanged.
    const InputBox b = qx::engine::keypadBackspace(InputBox{start, selStart, selLength});
    QCOMPARE(b.text, text);
    QCOMPARE(b.selStart, int(text.size()));
    QCOMPARE(b.selLength, 0);
}

void TestKeyFilter::changeSign_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("text");
    QTest::newRow("positive") << "5"
                              << "-5";
    QTest::newRow("negative") << "-5"
                              << "5";
    // On an empty box the button enters a minus to begin a negative number, and pressing it again
    // takes the minus away.
    QTest::newRow("empty") << ""
                           << "-";
    QTest::newRow("minus alone") << "-"
                                 << "";
    QTest::newRow("exponent sign untouched") << "5 E-3"
                                             << "-5 E-3";
}

void TestKeyFilter::changeSign() {
    QFETCH(QString, start);
    QFETCH(QString, text);
    // The caret starts at 0, so the check on it shows that it has moved to the end.
    const InputBox b = qx::engine::changeSign(InputBox{start, 0, 0});
    QCOMPARE(b.text, text);
    QCOMPARE(b.selStart, int(text.size()));
}

void TestKeyFilter::append() {
    // Digits, "." and "/" replace a selection and go to the end, not to the caret.
    InputBox b = appendCharacter(InputBox{"12", 0, 1}, u'3');
    // The selected 1 is deleted, which leaves 2, and the 3 is added behind it.
    QCOMPARE(b.text, QString("23"));
    QCOMPARE(b.selStart, 2);
    QCOMPARE(appendCharacter(atEnd(""), u'.').text, QString("."));
    QCOMPARE(appendCharacter(InputBox{"45", 0, 0}, u'/').text, QString("45/"));
    // E+ and E- leave a selected part in the text.
    b = appendExponent(InputBox{"12", 0, 1}, false);
    // The selected 1 stays, and " E+" goes to the end. The flag picks the sign: false gives E+,
    // true gives E-.
    QCOMPARE(b.text, QString("12 E+"));
    QCOMPARE(b.selStart, 5);
    QCOMPARE(b.selLength, 0);
    QCOMPARE(appendExponent(atEnd("3"), true).text, QString("3 E-"));
}

void TestKeyFilter::inputChanged_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("rangeMessage");
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<bool>("exponents");
    QTest::addColumn<bool>("decimal");
    QTest::addColumn<bool>("slash");
    // An empty box counts as the number 1 but not as correct input.
    QTest::newRow("empty") << ""
                           << "" << false << 1.0 << false << false << true << false;
    // A lone minus reads as 0 and still counts as correct, and so does the lone point in the next
    // row. Exponents stay off as long as the number is 0.
    QTest::newRow("minus") << "-"
                           << "-" << false << 0.0 << true << false << true << false;
    QTest::newRow("point") << "."
                           << "." << false << 0.0 << true << false << false << true;
    QTest::newRow("zero") << "0"
                          << "0" << false << 0.0 << true << false << true << true;
    QTest::newRow("number") << "12"
                            << "12" << false << 12.0 << true << true << true << true;
    QTest::newRow("decimal") << "1.5"
                             << "1.5" << false << 1.5 << true << true << false << true;
    // Reading stops at the slash, so the number is 3 and not 0.75. A decimal point may still
    // follow, but no exponent and no second slash.
    QTest::newRow("fraction") << "3/4"
                              << "3/4" << false << 3.0 << true << false << true << false;
    QTest::newRow("exponent") << "5 E+3"
                              << "5 E+3" << false << 5000.0 << true << false << false << false;
    // The blanks are removed from the text itself, so textChanged is set although the number is in
    // range.
    QTest::newRow("leading blanks") << "  12"
                                    << "12" << false << 12.0 << true << true << true << true;
    // The last character is cut, since 1 E+309 does not fit a double and 1 E+30 does. The number
    // is read from the shortened text.
    QTest::newRow("1 E+309") << "1 E+309"
                             << "1 E+30" << true << 1e30 << true << false << false << false;
    QTest::newRow("-1 E+309") << "-1 E+309"
                              << "-1 E+30" << true << -1e30 << true << false << false << false;
    // One cut is not always enough: 1E+4000 becomes 1E+400, which is still too large, and then
    // 1E+40.
    QTest::newRow("pasted 1E+4000") << "1E+4000"
                                    << "1E+40" << true << 1e40 << true << false << false << false;
    // Just below the largest double, about 1.797e308, so the text is left alone.
    QTest::newRow("largest double")
        << "1.79 E+308"
        << "1.79 E+308" << false << 1.79e308 << true << false << false << false;
}

void TestKeyFilter::inputChanged() {
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(bool, rangeMessage);
    QFETCH(double, number);
    QFETCH(bool, correct);
    QFETCH(bool, exponents);
    QFETCH(bool, decimal);
    QFETCH(bool, slash);
    const EntryChange c = qx::engine::inputChanged(text);
    QCOMPARE(c.text, after);
    // The flag has to say exactly whether the text differs, because typingBeyondTheRange puts the
    // text back into the box just when it is set.
    QCOMPARE(c.textChanged, after != text);
    QCOMPARE(c.rangeMessage, rangeMessage);
    QCOMPARE(c.inputNumber, number);
    QCOMPARE(c.enabling.correct, correct);
    QCOMPARE(c.enabling.exponents, exponents);
    QCOMPARE(c.enabling.decimal, decimal);
    QCOMPARE(c.enabling.slash, slash);
}

// Typing 1 E+309 key by key: the range message comes with the last 9 and leaves 1 E+30.
void TestKeyFilter::typingBeyondTheRange() {
    InputBox box;
    int messages = 0;
    for (QChar key : QString("1e309")) {
        box = filterKey(box, key.unicode()).box;
        const EntryChange c = qx::engine::inputChanged(box.text);
        if (c.rangeMessage)
            ++messages;
        // Without this step the box would keep 1 E+309, as the filter has already let the last 9
        // in.
        if (c.textChanged)
            box = atEnd(c.text);
    }
    QCOMPARE(messages, 1);
    QCOMPARE(box.text, QString("1 E+30"));
    QCOMPARE(kRangeMessage, QString("Values must be between -1.79 E+308 and 179 E+308"));
}

// Typed "." and the locale's decimal separator both give the separator, and the text is read
// with it; in English a typed "," is refused as before.
void TestKeyFilter::localeDecimalSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<bool>("decimal");
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German comma") << german << "2,5"
                                  << "2,5" << 2.5 << false;
    QTest::newRow("German point gives the comma") << german << "2.5"
                                                  << "2,5" << 2.5 << false;
    // The comma follows the rule for the point: it is refused in an empty box, so the 5 alone
    // remains.
    QTest::newRow("German no comma first") << german << ",5"
                                           << "5" << 5.0 << true;
    QTest::newRow("German exponent") << german << "1,5e3"
                                     << "1,5 E+3" << 1500.0 << false;
    QTest::newRow("English point") << english << "2.5"
                                   << "2.5" << 2.5 << false;
    // The comma is dropped and the digits around it close up, which makes the number 25 and leaves
    // the decimal separator still available.
    QTest::newRow("English comma refused") << english << "2,5"
                                           << "25" << 25.0 << true;
}

void TestKeyFilter::localeDecimalSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(bool, decimal);
    InputBox box;
    for (QChar key : keys)
        box = filterKey(box, key.unicode(), locale).box;
    QCOMPARE(box.text, text);
    // The text is read in the locale it was typed in, since "2,5" is 2.5 just where the comma is
    // the decimal separator.
    const EntryChange c = qx::engine::inputChanged(box.text, locale);
    QCOMPARE(c.inputNumber, number);
    QCOMPARE(c.enabling.decimal, decimal);
}

QTEST_APPLESS_MAIN(TestKeyFilter)
#include "tst_keyfilter.moc"
