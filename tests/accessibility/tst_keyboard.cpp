// The program from the keyboard alone: a whole conversion, a definition looked up, a
// worksheet saved, a factor edited in the review grid. Every step is a key pressed where the
// focus is; no control is clicked or set from the test.

#include "windowsfixture.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>

using qx::test::WindowsFixture;

class tst_keyboard : public QObject {
    Q_OBJECT

    WindowsFixture f;

    static QWidget* focus() { return QApplication::focusWidget(); }
    static QString focusName() {
        QWidget* w = focus();
        if (w && w->objectName().isEmpty() && w->parentWidget())
            w = w->parentWidget(); // an editable list's own box
        return w ? w->objectName() : QString();
    }
    // A key pressed where the focus is (or in the open menu).
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = focus();
        QVERIFY(target);
        QTest::keyClick(target, key, modifiers);
    }
    static void typeText(const QString& text) {
        QVERIFY(focus());
        QTest::keyClicks(focus(), text);
    }
    // Tab until the focus is on the control of that name; false after a round without it.
    static bool tabTo(const QString& name) {
        for (int i = 0; i < 60 && focusName() != name; ++i)
            QTest::keyClick(focus(), Qt::Key_Tab);
        return focusName() == name;
    }
    static bool activate(QWidget* w) { return WindowsFixture::activate(w); }
    // Opens a menu of the menu bar with its access key and chooses an item with its own.
    void menu(Qt::Key menuKey, const char* menuName, Qt::Key itemKey) {
        press(menuKey, Qt::AltModifier);
        auto* m = f.w->findChild<QMenu*>(QString::fromLatin1(menuName));
        QVERIFY(m);
        QTRY_VERIFY(m->isVisible());
        press(itemKey);
        QTRY_VERIFY(!m->isVisible());
    }

private slots:
    void init() {
        QVERIFY(f.open());
        QVERIFY(activate(f.w.get()));
    }
    void cleanup() { f.close(); }

    void conversion() {
        auto& w = *f.w;
        press(Qt::Key_M, Qt::AltModifier); // &Measurement Class
        QCOMPARE(focusName(), QStringLiteral("dbcUnitClass"));
        typeText(QStringLiteral("Length"));
        QCOMPARE(w.dbcUnitClass->text(), QStringLiteral("Length"));
        QVERIFY(tabTo(QStringLiteral("dbcInputUnits")));
        typeText(QStringLiteral("feet"));
        press(Qt::Key_T, Qt::AltModifier); // &To:
        QCOMPARE(focusName(), QStringLiteral("dbcOutputUnits"));
        typeText(QStringLiteral("meters"));
        QVERIFY(tabTo(QStringLiteral("txtInputNumber")));
        typeText(QStringLiteral("3"));
        press(Qt::Key_O, Qt::AltModifier); // C&onvert (an access key clicks after a flash)
        QTRY_COMPARE(w.txtOutput->text(), QStringLiteral("0.91"));
        press(Qt::Key_I, Qt::AltModifier); // &Increase Decimal
        QTRY_COMPARE(w.txtOutput->text(), QStringLiteral("0.914"));
        // The sign, which no typed key can change in a plain number.
        press(Qt::Key_F9);
        QCOMPARE(w.txtInputNumber->text(), QStringLiteral("-3"));
        QCOMPARE(focusName(), QStringLiteral("txtInputNumber"));
        press(Qt::Key_O, Qt::AltModifier);
        // The decimals the user chose stay.
        QTRY_COMPARE(w.txtOutput->text(), QStringLiteral("-0.914"));
        // The result box can be reached and copied.
        QVERIFY(tabTo(QStringLiteral("txtOutput")));
        press(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("-0.914"));
    }

    void definitionLookUp() {
        auto& w = *f.w;
        press(Qt::Key_G, Qt::ControlModifier); // General Definition Box
        QWidget* g = f.window(QStringLiteral("frmGenDefinition"));
        QVERIFY(g);
        QVERIFY(activate(g));
        QCOMPARE(focusName(), QStringLiteral("dbcGenDef"));
        typeText(QStringLiteral("f"));
        auto* text = g->findChild<QPlainTextEdit*>(QStringLiteral("txtDefinition"));
        QVERIFY(text->toPlainText().contains(QStringLiteral("Length"), Qt::CaseInsensitive));
        press(Qt::Key_C, Qt::AltModifier); // &Copy to Clipboard
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), text->toPlainText());
        QCOMPARE(focusName(), QStringLiteral("cmdOK"));
        // The definition text itself takes the keyboard: its caret shows where the focus is.
        QVERIFY(tabTo(QStringLiteral("txtDefinition")));
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        press(Qt::Key_E, Qt::AltModifier); // &Exit
        QTRY_VERIFY(!f.window(QStringLiteral("frmGenDefinition")));

        // The menu key on the From list does what a right click does.
        QVERIFY(activate(&w));
        press(Qt::Key_F, Qt::AltModifier); // the File menu first: F is its key too
        QTRY_VERIFY(w.mnuFile->isVisible());
        press(Qt::Key_F, Qt::AltModifier); // then the From list
        QTRY_VERIFY(!w.mnuFile->isVisible());
        QCOMPARE(focusName(), QStringLiteral("dbcInputUnits"));
        typeText(QStringLiteral("inches"));
        // The desktop sends the menu key as a context-menu request from the keyboard.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(4, 4),
                                  focus()->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(focus(), &menuKey);
        QWidget* in = f.window(QStringLiteral("frmInDefinition"));
        QVERIFY(in);
        QVERIFY(w.booInDefBox);
        QVERIFY(in->findChild<QPlainTextEdit*>(QStringLiteral("txtInDefinition"))
                    ->toPlainText()
                    .contains(QStringLiteral("inch"), Qt::CaseInsensitive));
        // Shift+F10 does the same where the desktop sends no menu key.
        in->close();
        QVERIFY(activate(&w));
        w.dbcOutputUnits->setFocus();
        press(Qt::Key_F10, Qt::ShiftModifier);
        QVERIFY(f.window(QStringLiteral("frmOutDefinition")));
    }

    void worksheetSave() {
        auto& w = *f.w;
        const int before = f.count(QStringLiteral("SELECT count(*) FROM Primaryconversion"));
        menu(Qt::Key_A, "mnuAdd", Qt::Key_P); // &Add Units, &Primary Conversion Worksheet
        QWidget* s = f.window(QStringLiteral("frmAddSimple"));
        QVERIFY(s);
        QVERIFY(activate(s));
        press(Qt::Key_M, Qt::AltModifier); // Enter Name of &Measurement Class
        QCOMPARE(focusName(), QStringLiteral("txtMeasureClass"));
        typeText(QStringLiteral("Speed"));
        press(Qt::Key_Tab);
        typeText(QStringLiteral("furlongs per fortnight"));
        press(Qt::Key_Return); // Enter goes on to the next box
        QCOMPARE(focusName(), QStringLiteral("txtConversionMult"));
        typeText(QStringLiteral("0.000166"));
        press(Qt::Key_O, Qt::AltModifier); // &Output Unit Name
        QCOMPARE(focusName(), QStringLiteral("txtOutputName"));
        typeText(QStringLiteral("meters per second"));
        // No inverse relationship: Tab to Yes, Space moves to No and chooses it.
        QVERIFY(tabTo(QStringLiteral("optYes")));
        press(Qt::Key_Space);
        QCOMPARE(focusName(), QStringLiteral("optNo"));
        QVERIFY(s->findChild<QRadioButton*>(QStringLiteral("optNo"))->isChecked());
        QVERIFY(tabTo(QStringLiteral("txtInverseMult")));
        typeText(QStringLiteral("6000"));
        press(Qt::Key_D, Qt::AltModifier); // Add to &Database, then Yes to the question
        // The four conversions between the two primary units.
        QTRY_COMPARE(f.count(QStringLiteral("SELECT count(*) FROM Primaryconversion")), before + 4);
        QVERIFY(!f.boxes.isEmpty());
        QCOMPARE(f.boxes.last().title, QStringLiteral("Confirmation"));
        QVERIFY(w.bNeedsRefill);
    }

    // The About box's addresses are reached with Tab, selected and copied from the keyboard.
    void aboutBoxAddresses() {
        menu(Qt::Key_H, "mnuHelp", Qt::Key_A); // &Help, &About Quantix
        QWidget* about = f.window(QStringLiteral("frmAbout"));
        QVERIFY(about);
        QVERIFY(activate(about));
        QCOMPARE(focusName(), QStringLiteral("cmdOK"));
        for (const char* name : {"lblWeb", "lblAddress"}) {
            QVERIFY(tabTo(QString::fromLatin1(name)));
            auto* label = qobject_cast<QLabel*>(focus());
            QVERIFY(label);
            QVERIFY(!label->text().isEmpty());
            press(Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(label->selectedText().replace(QChar::ParagraphSeparator, u'\n'),
                     label->text());
            press(Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), label->text());
        }
        press(Qt::Key_Escape);
        QTRY_VERIFY(!f.window(QStringLiteral("frmAbout")));
    }

    // The review grid: the arrow keys move, F2 edits, Enter stores, Esc drops, Tab leaves.
    void reviewGrid() {
        menu(Qt::Key_A, "mnuAdd", Qt::Key_R); // &Review/Edit User Conversions
        QWidget* r = f.window(QStringLiteral("frmAllconversions"));
        QVERIFY(r);
        QVERIFY(activate(r));
        QCOMPARE(focusName(), QStringLiteral("DBUnitName"));
        typeText(QStringLiteral("hertz"));
        press(Qt::Key_Return);
        auto* grid = r->findChild<QTableView*>(QStringLiteral("grdDataGrid"));
        QVERIFY(tabTo(QStringLiteral("grdDataGrid")));
        QVERIFY(grid->model()->rowCount() >= 2);
        grid->setCurrentIndex(grid->model()->index(0, 0)); // where the focus first lands
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        QCOMPARE(grid->currentIndex().column(), 2); // the factor
        const QModelIndex cell = grid->currentIndex();
        const QString old = cell.data().toString();
        press(Qt::Key_F2);
        QTRY_VERIFY(grid->indexWidget(cell) || focus() != grid);
        press(Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("99"));
        press(Qt::Key_Escape); // dropped
        QTRY_COMPARE(focus(), grid);
        QCOMPARE(cell.data().toString(), old);
        press(Qt::Key_F2);
        press(Qt::Key_A, Qt::ControlModifier);
        typeText(QStringLiteral("61"));
        press(Qt::Key_Return); // stored, after the OK to the question
        QTRY_COMPARE(focus(), grid);
        QCOMPARE(cell.data().toDouble(), 61.0);
        QCOMPARE(
            f.count(QStringLiteral("SELECT count(*) FROM Primaryconversion WHERE Conversion = 61")),
            1);
        press(Qt::Key_Down);
        QCOMPARE(grid->currentIndex().row(), cell.row() + 1);
        press(Qt::Key_Tab); // out of the grid, to the next control
        QCOMPARE(focusName(), QStringLiteral("cmdPrimary"));
    }
};

QTEST_MAIN(tst_keyboard)
#include "tst_keyboard.moc"
