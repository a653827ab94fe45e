// The Edit menu on the system clipboard, driven as a user does: the menu items, and
// Ctrl+X, Ctrl+C and Ctrl+V pressed in the number boxes.

#include "support/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>

using qx::test::ConverterWindow;

class TestClipboard : public QObject {
    Q_OBJECT

    ConverterWindow cw;

    static QClipboard* clipboard() { return QApplication::clipboard(); }
    void converted(const QString& in, const QString& out, const QString& number) {
        cw.pair(in, out);
        cw.type(number);
        cw.convert();
        QVERIFY(!cw.w->txtOutput->text().isEmpty());
    }
    void press(QWidget* box, char key) {
        box->setFocus();
        QTest::keyClick(box, key, Qt::ControlModifier);
    }

private slots:
    void init() {
        clipboard()->clear();
        QVERIFY(cw.open());
    }
    void cleanup() {
        cw.close();
        QLocale::setDefault(QLocale::c());
    }

    void copyOutputThenPasteDropsTheSeparator() {
        converted(QStringLiteral("feet"), QStringLiteral("feet"), QStringLiteral("1234.5"));
        const QString shown = cw.w->txtOutput->text();
        QVERIFY2(shown.startsWith(QStringLiteral("1,234.5")), qPrintable(shown));
        QVERIFY(cw.w->mnuEditCopyOutput->isEnabled());
        cw.w->mnuEditCopyOutput->trigger();
        QCOMPARE(clipboard()->text(), shown);
        cw.w->Edit_Menu_State();
        QVERIFY(cw.w->mnuEditPaste->isEnabled());
        cw.w->mnuEditPaste->trigger();
        QCOMPARE(cw.w->txtInputNumber->text(), QString(shown).remove(QLatin1Char(',')));
        QCOMPARE(cw.w->dblInputNumber, 1234.5);
        QCOMPARE(cw.w->txtInputNumber->cursorPosition(), cw.w->txtInputNumber->text().size());
        // The pasted number is converted as typed.
        cw.convert();
        QCOMPARE(cw.w->txtOutput->text(), shown);
    }

    void copyTakesBothSelections() {
        converted(QStringLiteral("feet"), QStringLiteral("meters"), QStringLiteral("12.5"));
        const QString output = cw.w->txtOutput->text();
        cw.w->txtInputNumber->setSelection(1, 3);
        cw.w->txtOutput->setSelection(0, 2);
        cw.w->Edit_Menu_State();
        QVERIFY(cw.w->mnuEditCopy->isEnabled());
        cw.w->mnuEditCopy->trigger();
        QCOMPARE(clipboard()->text(), QStringLiteral("2.5") + output.left(2));
        QCOMPARE(cw.w->txtInputNumber->text(), QStringLiteral("12.5"));
        QCOMPARE(cw.w->txtOutput->text(), output);
    }

    void editItemsFollowSelectionsAndOutput() {
        cw.w->Edit_Menu_State();
        QVERIFY(!cw.w->mnuEditCut->isEnabled());
        QVERIFY(!cw.w->mnuEditCopy->isEnabled());
        QVERIFY(!cw.w->mnuEditCopyOutput->isEnabled());
        QVERIFY(!cw.w->mnuEditPaste->isEnabled());
        converted(QStringLiteral("feet"), QStringLiteral("meters"), QStringLiteral("5"));
        QVERIFY(cw.w->mnuEditCopyOutput->isEnabled());
        QVERIFY(!cw.w->mnuEditCut->isEnabled());
        // A click into the output box selects it all.
        QTest::mouseClick(cw.w->txtOutput, Qt::LeftButton);
        QVERIFY(cw.w->mnuEditCut->isEnabled());
        QVERIFY(cw.w->mnuEditCopy->isEnabled());
    }

    // Ctrl+X on the selected result cuts it through the Edit menu.
    void cutFromTheOutputBox() {
        converted(QStringLiteral("feet"), QStringLiteral("meters"), QStringLiteral("5"));
        QTest::mouseClick(cw.w->txtOutput, Qt::LeftButton);
        QCOMPARE(cw.w->txtOutput->selectedText(), QStringLiteral("1.52"));
        press(cw.w->txtOutput, 'x');
        QCOMPARE(clipboard()->text(), QStringLiteral("1.52"));
        QCOMPARE(cw.w->txtOutput->text(), QString());
        QCOMPARE(cw.w->txtInputNumber->text(), QStringLiteral("5"));
        QVERIFY(!cw.w->mnuEditCopyOutput->isEnabled());
    }

    void cutAndCopyKeysInTheInputBox() {
        cw.type(QStringLiteral("123.25"));
        cw.w->txtInputNumber->setSelection(3, 3);
        press(cw.w->txtInputNumber, 'c');
        QCOMPARE(clipboard()->text(), QStringLiteral(".25"));
        QCOMPARE(cw.w->txtInputNumber->text(), QStringLiteral("123.25"));
        cw.w->txtInputNumber->setSelection(0, 2);
        press(cw.w->txtInputNumber, 'x');
        QCOMPARE(clipboard()->text(), QStringLiteral("12"));
        QCOMPARE(cw.w->txtInputNumber->text(), QStringLiteral("3.25"));
        QCOMPARE(cw.w->dblInputNumber, 3.25);
    }

    // Ctrl+V replaces the input with the clipboard's number, wherever the caret is, and
    // also when the box is empty; a text that is not a number leaves the input as it was.
    void pasteKey_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("after");
        QTest::addColumn<double>("value");
        QTest::newRow("empty box") << ""
                                   << "1,234.5"
                                   << "1234.5" << 1234.5;
        QTest::newRow("into 12") << "12"
                                 << "1,234.5"
                                 << "1234.5" << 1234.5;
        QTest::newRow("exponent") << "7"
                                  << "2.5 E+12"
                                  << "2.5 E+12" << 2.5e12;
        QTest::newRow("blanks before") << ""
                                       << "  42"
                                       << "42" << 42.0;
        QTest::newRow("abc") << "3"
                             << "abc"
                             << "3" << 3.0;
        QTest::newRow("number and words") << "3"
                                          << "9 apples"
                                          << "3" << 3.0;
        QTest::newRow("exponent as a program writes it") << ""
                                                         << "1.5e-3"
                                                         << "1.5 E-3" << 1.5e-3;
        QTest::newRow("fraction") << "8"
                                  << "3/4"
                                  << "3/4" << 3.0;
    }
    void pasteKey() {
        QFETCH(QString, before);
        QFETCH(QString, clip);
        QFETCH(QString, after);
        QFETCH(double, value);
        cw.type(before);
        clipboard()->setText(clip);
        press(cw.w->txtInputNumber, 'v');
        QCOMPARE(cw.w->txtInputNumber->text(), after);
        QCOMPARE(cw.w->dblInputNumber, value);
        QCOMPARE(cw.boxes.size(), after == before && before != clip ? 1 : 0);
        // Ctrl+V in the output box pastes into the input box too.
        cw.w->txtInputNumber->setText(before);
        press(cw.w->txtOutput, 'v');
        QCOMPARE(cw.w->txtInputNumber->text(), after);
    }

    // What the clipboard holds decides whether Paste to INPUT is offered; pasting what is
    // not a number is refused with a message, and pasting no text at all empties the input.
    void pasteEnabling_data() {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("pasted"); // the input afterwards (it was empty)
        QTest::addColumn<bool>("refused");
        QTest::newRow("abc") << "abc" << true << "" << true;
        QTest::newRow("2.5 E+12") << "2.5 E+12" << true << "2.5 E+12" << false;
        QTest::newRow("separators") << "1,234,567.125" << true << "1234567.125" << false;
        QTest::newRow("sentence") << "twelve apples" << false << "" << true;
        QTest::newRow("empty") << "" << false << "" << false;
        QTest::newRow("huge text") << QString(2'000'000, QLatin1Char('x')) << false << "" << true;
    }
    void pasteEnabling() {
        QFETCH(QString, clip);
        QFETCH(bool, enabled);
        QFETCH(QString, pasted);
        QFETCH(bool, refused);
        clipboard()->setText(clip);
        QTest::mouseClick(cw.w->txtInputNumber, Qt::LeftButton);
        QCOMPARE(cw.w->mnuEditPaste->isEnabled(), enabled);
        cw.w->mnuEditPaste_Click();
        QCOMPARE(cw.w->txtInputNumber->text(), pasted);
        QCOMPARE(cw.boxes.size(), refused ? 1 : 0);
        if (refused)
            QVERIFY(cw.boxes[0].text.size() < 200); // the text is shown cut short
    }

    void imageOnTheClipboard() {
        auto* data = new QMimeData;
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        data->setImageData(image);
        clipboard()->setMimeData(data);
        cw.type(QStringLiteral("5"));
        QTest::mouseClick(cw.w->txtInputNumber, Qt::LeftButton);
        QVERIFY(!cw.w->mnuEditPaste->isEnabled());
        press(cw.w->txtInputNumber, 'v');
        QCOMPARE(cw.w->txtInputNumber->text(), QStringLiteral("5"));
        cw.w->mnuEditPaste_Click();
        QCOMPARE(cw.w->txtInputNumber->text(), QString());
    }

    // A pasted number beyond a double shows the range message once, and the box keeps the
    // part that is within range.
    void pastedNumberBeyondRange() {
        clipboard()->setText(QString(400, QLatin1Char('9')));
        press(cw.w->txtInputNumber, 'v');
        QCOMPARE(cw.boxes.size(), 1);
        QCOMPARE(cw.boxes[0].title, QStringLiteral("Please Note:"));
        QCOMPARE(cw.w->txtInputNumber->text(), QString(308, QLatin1Char('9')));
    }

    // The Edit menu shows the state of the moment it opens, however quickly after a
    // selection was made or dropped.
    void editMenuOpensUpToDate_data() {
        QTest::addColumn<bool>("selectInput");
        QTest::addColumn<bool>("selectOutput");
        QTest::newRow("input selected") << true << false;
        QTest::newRow("output selected") << false << true;
        QTest::newRow("nothing selected") << false << false;
    }
    void editMenuOpensUpToDate() {
        QFETCH(bool, selectInput);
        QFETCH(bool, selectOutput);
        converted(QStringLiteral("feet"), QStringLiteral("meters"), QStringLiteral("12.5"));
        // The menu's state as last refreshed is the opposite of what it should show.
        if (selectInput || selectOutput) {
            cw.w->txtInputNumber->deselect();
            cw.w->txtOutput->deselect();
        } else {
            cw.w->txtInputNumber->selectAll();
        }
        cw.w->Edit_Menu_State();
        cw.w->txtInputNumber->deselect();
        if (selectInput)
            cw.w->txtInputNumber->selectAll();
        if (selectOutput)
            cw.w->txtOutput->selectAll();
        cw.w->mneEdit->popup(cw.w->mapToGlobal(QPoint(10, 10)));
        QVERIFY(QTest::qWaitForWindowExposed(cw.w->mneEdit));
        const bool selection = selectInput || selectOutput;
        QCOMPARE(cw.w->mnuEditCut->isEnabled(), selection);
        QCOMPARE(cw.w->mnuEditCopy->isEnabled(), selection);
        cw.w->mneEdit->hide();
    }

    // Pasting never changes the size of a number: a group separator goes only where it
    // groups digits in threes, a number written the other way round is read as meant, one
    // that reads neither way is refused with a message, and blanks, tabs and line ends
    // around it are dropped. The result is that of the same number typed.
    void pasteInLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("after"); // "3" (the text before) when refused
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("refused");
        QTest::newRow("German groups and comma") << "de_DE"
                                                 << "1.234,5"
                                                 << "1234,5" << 1234.5 << false;
        QTest::newRow("German groups") << "de_DE"
                                       << "1.234.567"
                                       << "1234567" << 1234567.0 << false;
        QTest::newRow("German half with a point") << "de_DE"
                                                  << "0.5"
                                                  << "0,5" << 0.5 << false;
        QTest::newRow("German pi with a point") << "de_DE"
                                                << "3.14159"
                                                << "3,14159" << 3.14159 << false;
        // (A longer text that reads neither way does not enable Paste at all.)
        QTest::newRow("German two points") << "de_DE"
                                           << "1.2."
                                           << "3" << 3.0 << true;
        QTest::newRow("English line end") << "C"
                                          << "12.5\n"
                                          << "12.5" << 12.5 << false;
        QTest::newRow("English tab and CRLF") << "C"
                                              << "\t12.5\r\n"
                                              << "12.5" << 12.5 << false;
        QTest::newRow("German line end") << "de_DE"
                                         << "12,5\r\n"
                                         << "12,5" << 12.5 << false;
    }
    void pasteInLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, clip);
        QFETCH(QString, after);
        QFETCH(double, value);
        QFETCH(bool, refused);
        QLocale::setDefault(QLocale(locale));
        cw.pair(QStringLiteral("feet"), QStringLiteral("feet"));
        cw.type(QStringLiteral("3"));
        clipboard()->setText(clip);
        press(cw.w->txtInputNumber, 'v');
        QCOMPARE(cw.boxes.size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(cw.boxes[0].title, QStringLiteral("Please Note:"));
        QCOMPARE(cw.w->txtInputNumber->text(), after);
        QCOMPARE(cw.w->dblInputNumber, value);
        cw.convert();
        const QString pastedResult = cw.w->txtOutput->text();
        cw.w->txtInputNumber->clear();
        cw.type(after);
        cw.convert();
        QCOMPARE(pastedResult, cw.w->txtOutput->text());
    }
};

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
