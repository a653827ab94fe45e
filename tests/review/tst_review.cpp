// The review window driven as a user does: choosing and typing units, editing the boxes
// and the grid, saving, leaving and deleting, on a small database with the user's own rows
// beside rows that came with the database.

#include "converter/frmquantix.h"
#include "database/connection.h"
#include "database/userrows.h"
#include "platform/boundlist.h"
#include "platform/messagebox.h"
#include "review/frmallconversions.h"
#include "review/primarygridmodel.h"
#include "review/unitnamelist.h"
#include "support/fixturedb.h"
#include "support/immutable.h"
#include "support/windowfixture.h"
#include "worksheets/frmaddsimple.h"
#include "worksheets/open.h"

#include <QCryptographicHash>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using qx::platform::BoxAnswer;
using qx::platform::BoxButtons;
using qx::platform::BoxIcon;
using qx::platform::BoxRequest;
using qx::review::frmAllconversions;
using qx::test::ConverterWindow;
using qx::test::count;

namespace {
const QString kPassword = QStringLiteral("wren");
// The title the window takes when the user has no units of their own. It is compared after opening
// on such a database and again after the last unit is deleted, so both paths must give the same
// words.
const QString kNone = QStringLiteral("Review User Conversions:  NONE ENTERED");

// The user's own rows: two units in a shipped class, a class of two primary units founded on
// the primary worksheet with a unit built on it, and a primary unit added to a shipped class
// (its primary conversions are the user's, the class's others are not).
void addUserRows(qx::db::Connection& c) {
    using qx::test::FixtureUnit;
    // The rows below go in under this one transaction, which the commit at the end closes. A row
    // added to the fixture has to stand before that commit. Several tests count on the totals: six
    // units and seven primary conversions.
    qx::db::Transaction transaction(c);
    const QString yes = QStringLiteral("Yes");
    const QString L = QStringLiteral("Length"), R = QStringLiteral("Reach"),
                  T = QStringLiteral("Temperature");
    // Takes the factor into the primary unit, then the factor back out. The two literal zeros
    // after them are the additions, so the fixture's units are pure multiples, and each unit is
    // marked as the user's with "Yes".
    auto unit = [&](const char* plural, const char* singular, const char* primaryUnit,
                    const QString& cls, double in, double out, bool primary, const char* def) {
        FixtureUnit u{QString::fromUtf8(plural),
                      QString::fromUtf8(singular),
                      QString::fromUtf8(primaryUnit),
                      cls,
                      in,
                      0,
                      out,
                      0,
                      primary,
                      QString::fromUtf8(def),
                      yes};
        qx::test::addUnit(c, u);
    };
    // One chain is 20.1168 meters, so the factor back is 1 / 20.1168. This and the furlong hang on
    // primary units that came with the database, which makes them secondary units of a shipped
    // class.
    unit("chains", "chain", "meters", L, 20.1168, 1 / 20.1168, false, "Gunter's chain");
    unit("furlongs", "furlong", "feet", L, 660, 1.0 / 660, false, "An eighth of a mile");
    unit("royal cubits", "royal cubit", "royal cubits", R, 1, 1, true, "Egyptian royal cubit");
    unit("palms", "palm", "palms", R, 1, 1, true, "A seventh of a royal cubit");
    // The secondary unit of the user's own class: 2.5 palms to a span, and 1 / 2.5 = 0.4 spans to
    // a palm. The tests of the number boxes start from this 2.5.
    unit("spans", "span", "palms", R, 2.5, 0.4, false, "Two and a half palms");
    unit("degrees Rankine", "degree Rankine", "degrees Rankine", T, 1, 1, true, "Absolute F");
    const QString cubits = QStringLiteral("royal cubits"), palms = QStringLiteral("palms"),
                  rankine = QStringLiteral("degrees Rankine"),
                  celsius = QStringLiteral("degrees Celsius");
    // A class with two primary units needs four rows, one for every ordered pair, including each
    // unit with itself at factor 1 and addition 0. A value times the factor plus the addition
    // gives the output: 1 royal cubit is 1 x 7 + 0 = 7 palms.
    qx::test::addPrimary(c, R, cubits, palms, 7, 0, true);
    qx::test::addPrimary(c, R, palms, cubits, 1.0 / 7, 0, true);
    qx::test::addPrimary(c, R, cubits, cubits, 1, 0, true);
    qx::test::addPrimary(c, R, palms, palms, 1, 0, true);
    // Here the addition matters. 0 degrees Celsius gives 0 x 1.8 + 491.67 = 491.67 degrees
    // Rankine, and back 491.67 x 5 / 9 - 273.15 = 0. These three rows sit in a shipped class
    // beside rows that are not the user's.
    qx::test::addPrimary(c, T, celsius, rankine, 1.8, 491.67, true);
    qx::test::addPrimary(c, T, rankine, celsius, 5.0 / 9, -273.15, true);
    qx::test::addPrimary(c, T, rankine, rankine, 1, 0, true);
    transaction.commit();
}

// A digest of every row that came with the database, in both tables.
QByteArray shippedDigest(qx::db::Connection& c) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The test for NULL is needed because in SQL a comparison with NULL is neither true nor false,
    // so NOT leaves such a row out. Ordering by rowid makes the digest depend on the contents and
    // not on the order in which the database happens to return rows.
    for (const QString& sql :
         {QStringLiteral("SELECT rowid, * FROM Allconversions WHERE NOT ([User] = 'yes') "
                         "OR [User] IS NULL ORDER BY rowid"),
          QStringLiteral("SELECT rowid, * FROM Primaryconversion WHERE NOT ([User] = 1) "
                         "OR [User] IS NULL ORDER BY rowid")}) {
        auto r = c.query(sql);
        // The number of rows goes in ahead of the rows themselves, so a missing row changes the
        // digest even before its values do. The bar after each value keeps neighbouring columns
        // apart: "ab" and "c" do not hash like "a" and "bc".
        hash.addData(QByteArray::number(r.rowCount()));
        for (int row = 0; row < r.rowCount(); ++row)
            for (int column = 0; column < r.columnCount(); ++column)
                hash.addData((r.valueAt(row, column).toString() + QLatin1Char('|')).toUtf8());
    }
    return hash.result();
}

} // namespace

// Each test starts from a fresh fixture made in init, opens the review window from the converter's
// menu and works its widgets directly. Message boxes do not wait for a user: cw.boxes records what
// was asked, and cw.answers supplies the replies in turn. Once those are used up a question is
// answered so that the action goes ahead, which is why many tests click Delete or Save without
// setting an answer.
class TestReview : public QObject {
    Q_OBJECT

    ConverterWindow cw;
    // A guarded pointer: it turns null when the window is destroyed. The tests of Exit and the
    // check in cleanup rely on that to see that the window is really gone and not merely hidden.
    QPointer<frmAllconversions> w;

    // The test's own connection: the fixture's, kept open (each opening derives the key anew).
    std::optional<qx::db::Connection> connection;
    // Opens the database when first needed and then keeps returning the same connection. After
    // connection.reset() the next call opens whatever file cw.dbPath() names by then, which is how
    // a test moves to another database. A reference obtained earlier must not be used after the
    // reset.
    qx::db::Connection& db() {
        if (!connection)
            connection.emplace(qx::db::Connection::open(cw.dbPath(), kPassword));
        return *connection;
    }
    // Rows carry "Yes" while the query asks for 'yes', so the count relies on the column comparing
    // without regard to case. The fixture gives 6.
    int userUnits() {
        auto& c = db();
        return count(c, QStringLiteral("SELECT count(*) FROM Allconversions WHERE User = 'yes'"));
    }
    // In this table the mark of a user row is the number 1, not the text used for units. The
    // fixture gives 7: four rows for Reach and three for Temperature.
    int userPrimaries() {
        auto& c = db();
        return count(c, QStringLiteral("SELECT count(*) FROM Primaryconversion WHERE User = 1"));
    }
    // Gives the first column of the first row, or an invalid QVariant when the query finds
    // nothing. The invalid value converts to an empty string or 0, so a comparison with a real
    // name or factor fails when the row is missing.
    QVariant field(const QString& sql, const QVariantList& params = {}) {
        auto& c = db();
        auto r = c.query(sql, params);
        return r.isEmpty() ? QVariant() : r.valueAt(0, 0);
    }

    // The converter window on the test folder, and the review window opened from its menu.
    void open() {
        // The window is reached through the menu action, as a user would, and then looked up by
        // object name among the converter window's children. That parentage is also why closing
        // the converter window takes the review window with it.
        QVERIFY(cw.reopen());
        cw.w->mnuAddReview->trigger();
        w = cw.w->findChild<frmAllconversions*>(QStringLiteral("frmAllconversions"));
        QVERIFY(w);
        QVERIFY(w->isVisible());
    }
    // The match ignores case and covers the whole text. Setting the index from code does not emit
    // activated, which Qt keeps for a choice made by the user, so the signal is sent by hand;
    // without it the window would not be told that a unit was picked.
    void choose(const QString& unit) {
        const int i = w->DBUnitName->findText(unit, Qt::MatchFixedString);
        QVERIFY2(i >= 0, qPrintable(unit));
        w->DBUnitName->setCurrentIndex(i);
        emit w->DBUnitName->activated(i);
    }
    // Types into a box as the user does: select all, type, leave it for the next box.
    void retype(QLineEdit* box, const QString& text) {
        // Selecting the old text first lets the new text replace it. An empty text needs the
        // Delete key, since typing no characters would send no key and leave the box as it was.
        box->setFocus();
        box->selectAll();
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (text.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Delete);
        } else if (ascii) {
            QTest::keyClicks(box, text);
        } else { // letters beyond ASCII arrive as from an input method
            // insert replaces the selection but sends no key event. The End key after it changes
            // nothing in the text and gives the box the key press that typed letters would have
            // brought.
            box->insert(text);
            QTest::keyClick(box, Qt::Key_End);
        }
    }
    // Takes the focus away from whichever box has it, so that the box runs its checks on being
    // left. The target depends on where the focus is now, because setting the focus on the box
    // that already holds it would not count as leaving.
    void leave() {
        w->txtUnitSingle->hasFocus() ? w->txtDefinition->setFocus() : w->txtUnitSingle->setFocus();
    }
    // The titles stand in the order in which the boxes came up, so comparing the whole list checks
    // both which questions were asked and that no others were.
    QStringList titles() const {
        QStringList t;
        for (const auto& b : cw.boxes)
            t << b.title;
        return t;
    }
    // Finds a grid row by its input and output units, so the tests do not depend on the order of
    // the rows. Column 2 is the factor and column 3 the addition. When no row matches, the index
    // returned is invalid, and callers that need the row check for that.
    QModelIndex cell(const QString& in, const QString& out, int column) {
        auto* m = w->gridModel();
        for (int row = 0; row < m->rowCount(); ++row)
            if (m->value(row, 0).toString() == in && m->value(row, 1).toString() == out)
                return m->index(row, column);
        return {};
    }
    // Starts editing a grid cell with F2; false when the grid refuses.
    bool editCell(const QModelIndex& index) {
        // An item view creates its editor as a child of its viewport, so finding a visible line
        // edit there shows that editing has begun. For a cell that is not editable F2 creates none
        // and the result is false.
        w->grdDataGrid->setFocus();
        w->grdDataGrid->setCurrentIndex(index);
        QTest::keyClick(w->grdDataGrid, Qt::Key_F2);
        auto* editor = w->grdDataGrid->viewport()->findChild<QLineEdit*>();
        return editor && editor->isVisible();
    }
    // Needs an editor that editCell has just opened. The Delete key clears it first, so that an
    // empty text really leaves the cell empty, and Return asks the grid to commit.
    void typeIntoCell(const QString& text) {
        auto* editor = w->grdDataGrid->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the grid commits the edit on its next turn
    }
    // Converts in the converter window: the result before formatting.
    double convert(const QString& in, const QString& out, const QString& number) {
        // The result is read from the converter's number and not from its formatted text, so
        // rounding for display plays no part. After units or factors have changed, the converter's
        // Form_Activate has to run first, since that is where it reads them again.
        cw.w->dbcInputUnits->setTextAndChoose(in);
        cw.w->dbcOutputUnits->setTextAndChoose(out);
        cw.w->txtInputNumber->clear();
        QTest::keyClicks(cw.w->txtInputNumber, number);
        QTest::mouseClick(cw.w->cmdConvert, Qt::LeftButton);
        return cw.w->dblResult;
    }
    // Saves a picture of the window when the environment variable names a folder and otherwise
    // does nothing. No test outcome depends on it.
    void shot(const QString& name) {
        const QString folder = qEnvironmentVariable("QUANTIX_SHOTS");
        if (!folder.isEmpty())
            w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

private slots:
    // The C locale fixes the decimal point, so "2.5" reads and prints alike on every machine. The
    // connection the fixture hands back is kept for the whole test and filled with the user's rows
    // before any window opens.
    void init() {
        QLocale::setDefault(QLocale::c());
        connection.emplace(cw.fixtureFolder());
        addUserRows(*connection);
    }
    // The windows close before the test's connection is dropped. The check comes last because it
    // is the closing of the converter window that has to destroy the review window, if the test
    // has not already done so.
    void cleanup() {
        cw.close();
        connection.reset();
        QVERIFY(w.isNull()); // the review window goes with the converter window
    }

    // Without units, what remains decides one button: leftover primary conversions of the user's
    // keep "All User Units" enabled, because there is still something for it to delete.
    void emptyState_data() {
        QTest::addColumn<bool>("primariesLeft");
        QTest::newRow("nothing entered") << false;
        QTest::newRow("user primary conversions left") << true;
    }
    void emptyState() {
        QFETCH(bool, primariesLeft);
        {
            auto& c = db();
            c.exec(QStringLiteral("DELETE FROM Allconversions WHERE User = 'yes'"));
            if (!primariesLeft)
                c.exec(QStringLiteral("DELETE FROM Primaryconversion WHERE User = 1"));
        }
        open();
        // Activation is called directly, so the test does not depend on the window manager giving
        // the window the focus. Opening and activating an empty window must not raise a message
        // box.
        w->Form_Activate();
        QVERIFY(cw.boxes.isEmpty());
        QCOMPARE(w->windowTitle(), kNone);
        QCOMPARE(w->frmPrimary->title(),
                 QStringLiteral("Primary Conversions for All Measurement Classes:"));
        // The list holds both the boxes and the labels beside them. The object name is passed
        // along so that a failure tells which widget was still enabled.
        for (QWidget* c : std::initializer_list<QWidget*>{
                 w->DBUnitName, w->txtUnitSingle, w->txtInConversion, w->txtOutConversion,
                 w->txtInAddition, w->txtOutAddition, w->dbcPrimary, w->txtDefinition,
                 w->txtMeasureClass, w->lblUnit, w->lblUSMetric, w->lblComments})
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        QCOMPARE(w->DBUnitName->text(), QString());
        QCOMPARE(w->txtUnitSingle->text(), QString());
        QCOMPARE(w->txtMeasureClass->text(), QString());
        QVERIFY(!w->cmdSaveChanges->isEnabled());
        QVERIFY(!w->cmdDelete->isEnabled());
        // With no unit loaded the button has this caption. Once a unit is chosen the caption
        // becomes its name in single quotes, as the later tests check.
        QCOMPARE(w->cmdDelete->text(), QStringLiteral("Undefined"));
        QCOMPARE(w->cmdClear->isEnabled(), primariesLeft);
        QVERIFY(w->cmdExit->isEnabled() && w->cmdHelp->isEnabled() && w->cmdPrimary->isEnabled());
        // The grid shows the primary conversions of every class, none of them editable.
        auto* m = w->gridModel();
        // The fixture's 8 shipped rows, plus the user's 7 when those were left in place: 8 + 7 =
        // 15.
        QCOMPARE(m->rowCount(), primariesLeft ? 15 : 8);
        for (int row = 0; row < m->rowCount(); ++row)
            for (int column = 0; column < 4; ++column)
                QVERIFY(!(m->flags(m->index(row, column)) & Qt::ItemIsEditable));
        // The model has two columns more than the four the user sees. They stay hidden in the
        // grid.
        QVERIFY(w->grdDataGrid->isColumnHidden(4) && w->grdDataGrid->isColumnHidden(5));
        shot(QStringLiteral("review-empty"));
    }

    void choosingAUnitFillsTheWindow() {
        open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Review/Edit User Conversions"));
        QCOMPARE(w->DBUnitName->count(), 6);
        // The list is sorted by name, so chains comes first although the fixture's order of
        // insertion is not what decides it elsewhere. Before a choice is made Delete stays
        // disabled, while "All User Units" is already enabled.
        QCOMPARE(w->DBUnitName->itemText(0), QStringLiteral("chains"));
        QVERIFY(w->cmdClear->isEnabled());
        QVERIFY(!w->cmdDelete->isEnabled());
        choose(QStringLiteral("furlongs"));
        QCOMPARE(w->txtUnitSingle->text(), QStringLiteral("furlong"));
        QCOMPARE(w->txtInConversion->text(), QStringLiteral("660"));
        // Shown with 15 significant digits: 1 / 660 is 0.0015151515..., and its fifteenth digit
        // rounds up to 2. The stored number has more digits than the box, so the shown text is not
        // the exact value.
        QCOMPARE(w->txtOutConversion->text(), QStringLiteral("0.00151515151515152"));
        QCOMPARE(w->txtInAddition->text(), QStringLiteral("0"));
        QCOMPARE(w->txtMeasureClass->text(), QStringLiteral("Length"));
        QCOMPARE(w->dbcPrimary->text(), QStringLiteral("feet"));
        QCOMPARE(w->dbcPrimary->count(), 2); // the primary units of Length
        QCOMPARE(w->txtDefinition->toPlainText(), QStringLiteral("An eighth of a mile"));
        QCOMPARE(w->cmdDelete->text(), QStringLiteral("'furlongs'"));
        QVERIFY(w->cmdDelete->isEnabled());
        QVERIFY(!w->cmdSaveChanges->isEnabled());
        QCOMPARE(w->frmPrimary->title(), QStringLiteral("Primary Conversions for Length units:"));
        // Length has two primary units, feet and meters, and the grid lists every ordered pair of
        // them: 2 x 2 = 4 rows.
        QCOMPARE(w->gridModel()->rowCount(), 4);
        QCOMPARE(w->lblUSMetric->palette().color(QPalette::WindowText), QColor(Qt::black));
        // A primary unit colours the label of its primary unit green.
        choose(QStringLiteral("palms"));
        QCOMPARE(w->lblUSMetric->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(w->frmPrimary->title(), QStringLiteral("Primary Conversions for Reach units:"));
        // This reads what the grid displays, through data, where other tests read the number
        // behind it through value. A factor of 7 must appear without decimals.
        QCOMPARE(w->gridModel()->data(cell("royal cubits", "palms", 2)).toString(),
                 QStringLiteral("7"));
        QVERIFY(cw.boxes.isEmpty());
        shot(QStringLiteral("review-primary-unit"));
    }

    // Each key typed into the unit list loads the unit named by the text before that key,
    // or the current row again when no unit has that name.
    void typingIntoTheUnitList() {
        open();
        auto* edit = w->DBUnitName->lineEdit();
        edit->setFocus();
        // After the last key the lookup has used "furlong", the text before the "s". That is a
        // singular and no unit's name in the list, so the first row is loaded again and the button
        // too shows the text one key behind. Return adds no letter, so its lookup sees the full
        // "furlongs".
        QTest::keyClicks(edit, QStringLiteral("furlongs"));
        QCOMPARE(edit->text(), QStringLiteral("furlongs"));
        QCOMPARE(w->txtUnitSingle->text(), QStringLiteral("chain")); // the first row
        QCOMPARE(w->cmdDelete->text(), QStringLiteral("'furlong'"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(w->txtUnitSingle->text(), QStringLiteral("furlong"));
        QCOMPARE(w->cmdDelete->text(), QStringLiteral("'furlongs'"));
        // Case is ignored; the text typed stands on the button.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("PALMS"));
        QCOMPARE(w->txtUnitSingle->text(), QStringLiteral("furlong")); // "PALM": no unit
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(w->txtUnitSingle->text(), QStringLiteral("palm"));
        QCOMPARE(w->txtMeasureClass->text(), QStringLiteral("Reach"));
        // A key in the list drops the edits and shows the current unit again.
        retype(w->txtUnitSingle, QStringLiteral("handbreadth"));
        QVERIFY(w->cmdSaveChanges->isEnabled());
        edit->setFocus();
        // Puts the cursor at the end without selecting, so the next key is added to the text and
        // does not replace it. The lookup then uses "PALMS", the text before the X, and finds the
        // same unit again.
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_X);
        QCOMPARE(w->txtUnitSingle->text(), QStringLiteral("palm"));
        QVERIFY(!w->cmdSaveChanges->isEnabled());
        QCOMPARE(w->cmdDelete->text(), QStringLiteral("'PALMS'"));
        QVERIFY(cw.boxes.isEmpty());
    }

    // Together the rows describe when a cell may be edited: the chosen unit is a primary unit, the
    // row is the user's, the column is the factor or the addition, and the two units of the row
    // differ. The first case fails on the first condition alone, since its row is the user's but
    // spans is not a primary unit.
    void gridCellsEditable_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("editable");
        QTest::newRow("secondary unit: factor") << "spans"
                                                << "royal cubits"
                                                << "palms" << 2 << false;
        QTest::newRow("secondary unit in a shipped class") << "chains"
                                                           << "feet"
                                                           << "meters" << 2 << false;
        QTest::newRow("user primary unit: factor") << "palms"
                                                   << "royal cubits"
                                                   << "palms" << 2 << true;
        QTest::newRow("user primary unit: addition") << "royal cubits"
                                                     << "palms"
                                                     << "royal cubits" << 3 << true;
        QTest::newRow("user primary unit: input unit") << "palms"
                                                       << "royal cubits"
                                                       << "palms" << 0 << false;
        QTest::newRow("user primary unit: output unit") << "palms"
                                                        << "palms"
                                                        << "palms" << 1 << false;
        // A unit converted to itself must keep factor 1 and addition 0, so neither number can be
        // edited even though the row belongs to the user.
        QTest::newRow("user primary unit with itself: factor") << "palms"
                                                               << "palms"
                                                               << "palms" << 2 << false;
        QTest::newRow("user primary unit with itself: addition") << "royal cubits"
                                                                 << "royal cubits"
                                                                 << "royal cubits" << 3 << false;
        QTest::newRow("user row of a shipped class") << "degrees Rankine"
                                                     << "degrees Celsius"
                                                     << "degrees Rankine" << 3 << true;
        // Same class and same chosen unit as the case before it, but this conversion came with the
        // database, so it is refused. What counts is the owner of the row, not that of the class.
        QTest::newRow("shipped row beside it") << "degrees Rankine"
                                               << "degrees Celsius"
                                               << "degrees Fahrenheit" << 2 << false;
    }
    void gridCellsEditable() {
        QFETCH(QString, unit);
        QFETCH(QString, in);
        QFETCH(QString, out);
        QFETCH(int, column);
        QFETCH(bool, editable);
        open();
        choose(unit);
        const QModelIndex index = cell(in, out, column);
        QVERIFY(index.isValid());
        QCOMPARE(editCell(index), editable);
    }

    // Each case gives the text typed, the replies to the boxes, the titles expected, the factor
    // stored afterwards and the text of the complaint, if any. The factor starts at 1.8, so a case
    // that ends with 1.8 stored nothing new.
    void gridCellStore_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<BoxAnswer>>("given");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("problem");
        const QString data = QStringLiteral("Problem With Data"),
                      saving = QStringLiteral("Saving Changes to Database");
        QTest::newRow("a new number, OK") << "1.8000001" << QList<BoxAnswer>{BoxAnswer::Ok}
                                          << QStringList{saving} << 1.8000001 << QString();
        QTest::newRow("a new number, Cancel") << "2" << QList<BoxAnswer>{BoxAnswer::Cancel}
                                              << QStringList{saving} << 1.8 << QString();
        // The number is compared, not the text. "1.80" equals the stored 1.8, so there is nothing
        // to save and no question is asked.
        QTest::newRow("the same number")
            << "1.80" << QList<BoxAnswer>{} << QStringList{} << 1.8 << QString();
        QTest::newRow("emptied") << "" << QList<BoxAnswer>{} << QStringList{} << 1.8 << QString();
        QTest::newRow("not a number")
            << "1.8x" << QList<BoxAnswer>{} << QStringList{data} << 1.8
            << QStringLiteral("This is a numeric field.  Non-numeric values can't be entered.");
        // Four ways to write a factor that reads as 0. "1E-400" is smaller than the smallest
        // double and becomes 0 on reading, so the check has to look at the number that results and
        // not at the characters typed. The message repeats the text as it was typed.
        for (const char* zero : {"0", "0.000", "-0", "1E-400"})
            QTest::newRow(zero) << zero << QList<BoxAnswer>{} << QStringList{data} << 1.8
                                << QStringLiteral("'%1' reads as 0.  A unit with a factor of 0 "
                                                  "would turn every value into 0,\nso please "
                                                  "enter a factor other than 0.")
                                       .arg(QLatin1String(zero));
    }
    void gridCellStore() {
        QFETCH(QString, typed);
        QFETCH(QList<BoxAnswer>, given);
        QFETCH(QStringList, asked);
        QFETCH(double, stored);
        QFETCH(QString, problem);
        open();
        choose(QStringLiteral("degrees Rankine"));
        // The reply has to be in place before the cell is committed, since the question comes up
        // inside typeIntoCell.
        cw.answers = given;
        const QModelIndex index = cell("degrees Celsius", "degrees Rankine", 2);
        QVERIFY(editCell(index));
        typeIntoCell(typed);
        QCOMPARE(titles(), asked);
        if (!problem.isEmpty())
            QCOMPARE(cw.boxes[0].text, problem);
        // The database and the grid are checked separately. After a Cancel or a refusal both must
        // still hold the old factor, otherwise the grid would show a number that was never stored.
        const double inDatabase =
            field(QStringLiteral("SELECT Conversion FROM Primaryconversion WHERE [conversion "
                                 "name] = 'Temperaturedegrees Celsiusdegrees Rankine'"))
                .toDouble();
        QCOMPARE(inDatabase, stored);
        QCOMPARE(w->gridModel()->value(index.row(), 2).toDouble(), stored);
        // The converter window is asked to read its units again only when the factor really
        // changed.
        QCOMPARE(cw.w->bNeedsRefill, stored != 1.8);
        // The addition beside it and the shipped rows stay as they were.
        QCOMPARE(w->gridModel()->value(index.row(), 3).toDouble(), 491.67);
    }

    // A message box runs an event loop of its own; the window may become active again in it
    // (the window manager hands the focus back as the box closes) and read its rows again. The
    // cell being stored, and the editor committing it, must outlive that: the store finishes
    // on the row it asked about, and the grid shows the rows read afterwards.
    void gridStoreOutlivesAnActivationDuringItsBoxes_data() {
        QTest::addColumn<bool>("writable");
        QTest::newRow("saved") << true;
        QTest::newRow("the database cannot be written") << false;
    }
    void gridStoreOutlivesAnActivationDuringItsBoxes() {
        QFETCH(bool, writable);
        open();
        choose(QStringLiteral("degrees Rankine"));
        // This responder takes the place of the scripted answers, so it has to add each request to
        // cw.boxes itself for titles() to work. The activation is queued with no delay and so runs
        // inside the nested loop, while the store is still waiting for its answer. The loop ends
        // after 20 milliseconds.
        qx::platform::setBoxResponder([this](const BoxRequest& r) {
            cw.boxes << r;
            QTimer::singleShot(0, w, [this] { w->Form_Activate(); });
            QEventLoop loop; // as the box's own loop, which also deletes what was let go in it
            QTimer::singleShot(20, &loop, &QEventLoop::quit);
            loop.exec();
            return BoxAnswer::Ok;
        });
        // Held in an optional so that the protection can be ended in the middle of the test. When
        // the file system cannot make the file unwritable the case is skipped, because the store
        // would then succeed and prove nothing.
        std::optional<qx::test::Immutable> readOnly;
        if (!writable) {
            readOnly.emplace(cw.dbPath());
            if (!readOnly->ok())
                QSKIP("this file system cannot make a file unwritable");
        }
        const QModelIndex index = cell("degrees Celsius", "degrees Rankine", 2);
        QVERIFY(editCell(index));
        typeIntoCell(QStringLiteral("1.9"));
        // Closing the editor may take some turns of the event loop, so this waits and tries again
        // until no visible editor is left in the grid.
        QTRY_VERIFY(!w->grdDataGrid->viewport()->findChild<QLineEdit*>() ||
                    !w->grdDataGrid->viewport()->findChild<QLineEdit*>()->isVisible());
        readOnly.reset();
        const double expected = writable ? 1.9 : 1.8;
        QCOMPARE(titles().first(), QStringLiteral("Saving Changes to Database"));
        // A store that works asks its one question. One that fails asks the same question first
        // and then reports the problem in a second box.
        QCOMPARE(titles().size(), writable ? 1 : 2);
        QCOMPARE(field(QStringLiteral("SELECT Conversion FROM Primaryconversion WHERE "
                                      "[conversion name] = 'Temperaturedegrees Celsiusdegrees "
                                      "Rankine'"))
                     .toDouble(),
                 expected);
        // The cell is looked up again by its units, because the activation read the rows anew and
        // an index taken before that need not be valid any longer.
        const QModelIndex after = cell("degrees Celsius", "degrees Rankine", 2);
        QVERIFY(after.isValid());
        QCOMPARE(w->gridModel()->value(after.row(), 2).toDouble(), expected);
    }

    // Editing one direction of a primary conversion makes the reverse its exact inverse, in
    // the grid and in the database, so both directions convert alike.
    void reverseFollowsAnEditedConversion() {
        open();
        choose(QStringLiteral("royal cubits"));
        QVERIFY(editCell(cell("royal cubits", "palms", 2)));
        typeIntoCell(QStringLiteral("8"));
        // The closed editor is only marked for deletion. Removing it now keeps the next search in
        // the viewport from finding the old line edit instead of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the old editor
        QVERIFY(editCell(cell("royal cubits", "palms", 3)));
        typeIntoCell(QStringLiteral("2"));
        QCOMPARE(titles(), QStringList(2, QStringLiteral("Saving Changes to Database")));
        const QString reverse = QStringLiteral("SELECT %1 FROM Primaryconversion WHERE "
                                               "[conversion name] = 'Reachpalmsroyal cubits'");
        // Written with == because QCOMPARE allows doubles a small relative difference, and here
        // the reverse has to be the exact inverse. From palms = cubits x 8 + 2 follows cubits =
        // palms x 1/8 - 2/8, so the addition is -0.25.
        QVERIFY(field(reverse.arg("Conversion")).toDouble() == 1.0 / 8);
        QVERIFY(field(reverse.arg("Addition")).toDouble() == -(1.0 / 8 * 2));
        auto* m = w->gridModel();
        QVERIFY(m->value(cell("palms", "royal cubits", 2).row(), 2).toDouble() == 1.0 / 8);
        QVERIFY(m->value(cell("palms", "royal cubits", 3).row(), 3).toDouble() == -0.25);
        // The units with themselves stay 1 and 0.
        QCOMPARE(field(QStringLiteral("SELECT count(*) FROM Primaryconversion WHERE Class = "
                                      "'Reach' AND Input = Output AND Conversion = 1 AND "
                                      "Addition = 0"))
                     .toInt(),
                 2);
        // There and back in the converter window.
        QVERIFY(cw.w->bNeedsRefill);
        // Lets the converter act on the request to refill, so that it converts with the edited
        // numbers: 1 x 8 + 2 = 10 palms, and back 10 / 8 - 0.25 = 1 royal cubit exactly.
        cw.w->Form_Activate();
        QCOMPARE(convert(QStringLiteral("royal cubits"), QStringLiteral("palms"), "1"), 10.0);
        QVERIFY(convert(QStringLiteral("palms"), QStringLiteral("royal cubits"), "10") == 1.0);
    }

    void numberBoxes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownAfterLeaving");
        QTest::addColumn<bool>("saveEnabled");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("problem");
        const QString numeric =
            QStringLiteral("This is a numeric field.  Non-numeric values won't work.");
        // Another spelling of the same number is no change: the text stays as typed and Save
        // Changes stays disabled. Only a different number, such as 2.6, enables it.
        QTest::newRow("2.50 against 2.5") << "2.50"
                                          << "2.50" << false << false << QString();
        QTest::newRow("2.5e0 against 2.5") << "2.5e0"
                                           << "2.5e0" << false << false << QString();
        QTest::newRow("another number") << "2.6"
                                        << "2.6" << true << false << QString();
        QTest::newRow("blanks around a number") << " 2.6 "
                                                << " 2.6 " << true << false << QString();
        QTest::newRow("emptied: the loaded value comes back")
            << ""
            << "2.5" << false << false << QString();
        QTest::newRow("not a number") << "2.6 palms"
                                      << "2.5" << false << true << numeric;
        QTest::newRow("a comma") << "2,6"
                                 << "2.5" << false << true << numeric;
        // The text has the form of a number but is too large for a double, so it is refused with
        // the same message as text that is no number at all.
        QTest::newRow("beyond a double") << "1e999"
                                         << "2.5" << false << true << numeric;
        // The same four spellings of zero as for the grid, with the same message, so a box and a
        // grid cell hold to one rule. The box goes back to 2.5 and Save Changes stays disabled.
        for (const char* zero : {"0", "0.000", "-0", "1E-400"})
            QTest::newRow(zero) << zero << "2.5" << false << true
                                << QStringLiteral("'%1' reads as 0.  A unit with a factor of 0 "
                                                  "would turn every value into 0,\nso please "
                                                  "enter a factor other than 0.")
                                       .arg(QLatin1String(zero));
    }
    void numberBoxes() {
        QFETCH(QString, typed);
        QFETCH(QString, shownAfterLeaving);
        QFETCH(bool, saveEnabled);
        QFETCH(bool, refused);
        QFETCH(QString, problem);
        open();
        // The focus has to move for real here: a box learns that it was left, and hasFocus becomes
        // true, only in the active window. The other tests that leave a box wait in the same way.
        QVERIFY(QTest::qWaitForWindowActive(w));
        choose(QStringLiteral("spans"));
        QCOMPARE(w->txtInConversion->text(), QStringLiteral("2.5"));
        retype(w->txtInConversion, typed);
        // Moving to the next box is what starts the check of the one just typed into. After a
        // refusal the focus must be back in the first box, although this line sent it on.
        w->txtOutConversion->setFocus();
        QCOMPARE(w->txtInConversion->text(), shownAfterLeaving);
        QCOMPARE(w->cmdSaveChanges->isEnabled(), saveEnabled);
        if (refused) {
            QCOMPARE(titles(), QStringList{QStringLiteral("Problem With Data")});
            QCOMPARE(cw.boxes[0].text, problem);
            QCOMPARE(cw.boxes[0].icon, BoxIcon::Exclamation);
            QVERIFY(w->txtInConversion->hasFocus()); // back into the box
        } else {
            QVERIFY(cw.boxes.isEmpty());
        }
    }

    void nameBoxesGetTheirTextBack() {
        open();
        QVERIFY(QTest::qWaitForWindowActive(w));
        choose(QStringLiteral("chains"));
        // The definition is a multi-line editor, so retype, which takes a line edit, cannot be
        // used for it.
        w->txtDefinition->setFocus();
        w->txtDefinition->selectAll();
        QTest::keyClick(w->txtDefinition, Qt::Key_Delete);
        QCOMPARE(w->txtDefinition->toPlainText(), QString());
        QVERIFY(w->cmdSaveChanges->isEnabled());
        w->txtUnitSingle->setFocus();
        // An emptied box gets the loaded text back when it is left, not while the user is still
        // typing. Save Changes is therefore enabled for as long as the box is empty, and is
        // disabled again once both texts have returned.
        QCOMPARE(w->txtDefinition->toPlainText(), QStringLiteral("Gunter's chain"));
        retype(w->txtUnitSingle, {});
        w->txtInConversion->setFocus();
        QCOMPARE(w->txtUnitSingle->text(), QStringLiteral("chain"));
        QVERIFY(!w->cmdSaveChanges->isEnabled());
        // Case counts in a name: "Chain" is a change.
        retype(w->txtUnitSingle, QStringLiteral("Chain"));
        QVERIFY(w->cmdSaveChanges->isEnabled());
        // Cancel drops every edit.
        w->cmdCancel->click();
        QCOMPARE(w->txtUnitSingle->text(), QStringLiteral("chain"));
        QVERIFY(!w->cmdSaveChanges->isEnabled());
        QVERIFY(cw.boxes.isEmpty());
    }

    void saveChanges() {
        open();
        QVERIFY(QTest::qWaitForWindowActive(w));
        choose(QStringLiteral("spans"));
        retype(w->txtUnitSingle, QStringLiteral("hand span"));
        // The unit moves from palms to royal cubits, so its factors have to change with it: 2.5
        // palms / 7 = 0.35714285714285715 royal cubits, and back 1 / 0.357142857... = 2.8.
        retype(w->txtInConversion, QStringLiteral("0.35714285714285715"));
        retype(w->txtOutConversion, QStringLiteral("2.8"));
        w->dbcPrimary->setTextAndChoose(QStringLiteral("royal cubits"));
        w->txtDefinition->setFocus();
        w->txtDefinition->selectAll();
        QTest::keyClicks(w->txtDefinition, QStringLiteral("From thumb to little finger"));
        QVERIFY(w->cmdSaveChanges->isEnabled());
        // Another window of the program comes and goes: the edits stay.
        w->Form_Activate();
        QCOMPARE(w->txtUnitSingle->text(), QStringLiteral("hand span"));
        QVERIFY(w->cmdSaveChanges->isEnabled());

        // No leaves the row as it was, puts the focus in the box for the singular name and asks
        // for no refill. The edits are still in the boxes, so the second click below saves them
        // without retyping.
        cw.answers = {BoxAnswer::No};
        w->cmdSaveChanges->click();
        QCOMPARE(titles(), QStringList{QStringLiteral("Confirmation")});
        QCOMPARE(cw.boxes[0].text,
                 QStringLiteral("Are you sure you want to save these changes to 'spans'?"));
        QCOMPARE(cw.boxes[0].buttons, BoxButtons::YesNo);
        QVERIFY(w->txtUnitSingle->hasFocus());
        QCOMPARE(field(QStringLiteral("SELECT [input unit] FROM Allconversions WHERE "
                                      "[input units] = 'spans'"))
                     .toString(),
                 QStringLiteral("span"));
        QVERIFY(!cw.w->bNeedsRefill);

        // Clearing the record makes titles() show just the second question. The one scripted reply
        // has been used, so this time the save goes ahead.
        cw.boxes.clear();
        w->cmdSaveChanges->click();
        QCOMPARE(titles(), QStringList{QStringLiteral("Confirmation")});
        QVERIFY(!w->cmdSaveChanges->isEnabled());
        QVERIFY(cw.w->bNeedsRefill);
        auto& c = db();
        auto r = c.query(QStringLiteral("SELECT * FROM Allconversions WHERE [input units] = ?"),
                         {QStringLiteral("spans")});
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.text(QStringLiteral("input unit")), QStringLiteral("hand span"));
        QCOMPARE(r.number(QStringLiteral("input conversion")), 0.35714285714285715);
        QCOMPARE(r.number(QStringLiteral("output conversion")), 2.8);
        QCOMPARE(r.number(QStringLiteral("input addition")), 0.0);
        // Choosing another primary unit writes its name to both of these columns. They have to
        // agree after a save.
        QCOMPARE(r.text(QStringLiteral("Primary unit")), QStringLiteral("royal cubits"));
        QCOMPARE(r.text(QStringLiteral("USmetric")), QStringLiteral("royal cubits"));
        QCOMPARE(r.text(QStringLiteral("Comments")), QStringLiteral("From thumb to little finger"));
        QCOMPARE(r.text(QStringLiteral("User")), QStringLiteral("Yes"));
        // The name in the list, the owner mark and the class are not among the things this save
        // changes; the row is still found as 'spans' and still belongs to Reach.
        QCOMPARE(r.text(QStringLiteral("Class")), QStringLiteral("Reach"));
        // The unit as it was loaded stays the reference until it is chosen again: the next
        // key in a box enables Save Changes again; Cancel reloads the stored row.
        QTest::keyClick(w->txtUnitSingle, Qt::Key_End);
        QVERIFY(w->cmdSaveChanges->isEnabled());
        w->cmdCancel->click();
        QCOMPARE(w->txtUnitSingle->text(), QStringLiteral("hand span"));
        QCOMPARE(w->dbcPrimary->text(), QStringLiteral("royal cubits"));
        QVERIFY(!w->cmdSaveChanges->isEnabled());
    }

    // The input conversion and addition read as the worksheet that added the unit shows
    // them, value x conversion + addition = primary units, and convert that way.
    void inputAdditionReadsAsTheWorksheetShowsIt() {
        open();
        QVERIFY(QTest::qWaitForWindowActive(w));
        choose(QStringLiteral("spans"));
        retype(w->txtInAddition, QStringLiteral("10"));
        leave();
        w->cmdSaveChanges->click();
        QCOMPARE(titles(), QStringList{QStringLiteral("Confirmation")});
        // The stored addition is applied before the factor, while the box shows the one applied
        // after it. The shown 10 is therefore stored as 10 / 2.5 = 4, and loading multiplies it
        // back: 4 x 2.5 = 10.
        QVERIFY(field(QStringLiteral("SELECT [input addition] FROM Allconversions WHERE "
                                     "[input units] = 'spans'"))
                    .toDouble() == 10 / 2.5);
        w->cmdCancel->click(); // reloads the stored row
        QCOMPARE(w->txtInConversion->text(), QStringLiteral("2.5"));
        QCOMPARE(w->txtInAddition->text(), QStringLiteral("10"));
        QVERIFY(!w->cmdSaveChanges->isEnabled());
        cw.w->Form_Activate();
        // In the form shown, 1 x 2.5 + 10 = 12.5 and 4 x 2.5 + 10 = 20. In the stored form it is
        // the same: (1 + 4) x 2.5 and (4 + 4) x 2.5.
        QCOMPARE(convert(QStringLiteral("spans"), QStringLiteral("palms"), "1"), 12.5);
        QCOMPARE(convert(QStringLiteral("spans"), QStringLiteral("palms"), "4"), 20.0);
    }

    // The last unit of a class of the user's goes with the class's primary conversions, so
    // that founding the class again starts afresh.
    void foundingAClassAgainAfterDeletingItsUnits_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("the same names") << "blorps"
                                        << "snarks";
        QTest::newRow("other names") << "glorps"
                                     << "gnarks";
    }
    void foundingAClassAgainAfterDeletingItsUnits() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        const QString blorps = QStringLiteral("Blorps");
        const QString classRows =
            QStringLiteral("SELECT count(*) FROM Primaryconversion WHERE Class = 'Blorps'");
        {
            // The class is founded through the database layer with a factor of 4 and its inverse
            // 0.25. That adds two primary units and the four primary conversions between them.
            qx::engine::NewClass a;
            a.cls = blorps;
            a.first.plural = a.first.singular = QStringLiteral("blorps");
            a.second.plural = a.second.singular = QStringLiteral("snarks");
            a.forward.factor = 4;
            a.reverse.factor = 0.25;
            QCOMPARE(qx::db::addClass(db(), a), qx::db::AddOutcome::Added);
        }
        open();
        for (const char* unit : {"blorps", "snarks"}) {
            choose(QString::fromLatin1(unit));
            // Checked before each deletion, so on the second round it shows that removing blorps
            // left all four rows in place while snarks still existed. Only deleting the last unit
            // takes them to 0.
            QCOMPARE(field(classRows).toInt(), 4);
            w->cmdDelete->click();
        }
        QCOMPARE(field(classRows).toInt(), 0);
        QCOMPARE(userPrimaries(), 7); // the other classes keep theirs

        qx::windows::openAddSimple(*cw.w);
        auto* sheet = cw.w->findChild<qx::worksheets::frmAddSimple*>();
        QVERIFY(sheet);
        QTest::keyClicks(sheet->txtMeasureClass, blorps);
        QTest::keyClicks(sheet->txtInputName, in);
        // A factor other than the first one. If a row of the old class had survived, 10 would
        // convert to 40 under the same names; the fresh class has to give 10 x 3 = 30, and 3 / 3 =
        // 1 the other way.
        QTest::keyClicks(sheet->txtConversionMult, QStringLiteral("3"));
        QTest::keyClicks(sheet->txtOutputName, out);
        sheet->cmdSave->click();
        // The two deletions have already left their questions in the record, so only the last
        // title belongs to the worksheet.
        QCOMPARE(titles().last(), QStringLiteral("Confirmation"));
        QCOMPARE(field(classRows).toInt(), 4);
        cw.w->Form_Activate();
        QCOMPARE(convert(in, out, "10"), 30.0);
        QCOMPARE(convert(out, in, "3"), 1.0);
    }

    // A singular is compared with the singulars of the other units, without regard to case or to
    // blanks around it. The unit's own name does not stand in its way, and a plural of another
    // unit is allowed. A name with a comma or with nothing but blanks is refused as well.
    void namesStayUnique_data() {
        QTest::addColumn<QString>("singular");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a shipped unit's singular") << "foot" << true;
        QTest::newRow("in capitals") << "FOOT" << true;
        // Checks that case is ignored for letters outside A to Z too, which SQLite's built-in
        // comparison does not do. The text also takes the other path through retype, being
        // inserted and not typed key by key.
        QTest::newRow("case beyond ASCII") << QStringLiteral("ångström") << true;
        QTest::newRow("another user unit's singular") << "palm" << true;
        QTest::newRow("a comma") << "span, hand" << true;
        QTest::newRow("only blanks") << "   " << true;
        QTest::newRow("a shipped unit's singular padded with blanks") << " foot  " << true;
        QTest::newRow("its own name in capitals") << "SPAN" << false;
        QTest::newRow("another unit's plural") << "feet" << false;
        QTest::newRow("its own name padded with blanks") << "  SPAN " << false;
    }
    void namesStayUnique() {
        QFETCH(QString, singular);
        QFETCH(bool, refused);
        open();
        choose(QStringLiteral("spans"));
        retype(w->txtUnitSingle, singular);
        // The name is not judged while it is typed. Save Changes is enabled for bad names too, and
        // the check runs on the click.
        QVERIFY(w->cmdSaveChanges->isEnabled());
        w->cmdSaveChanges->click();
        const QString stored = field(QStringLiteral("SELECT [input unit] FROM Allconversions "
                                                    "WHERE [input units] = 'spans'"))
                                   .toString();
        if (refused) {
            // The names are checked before the user is asked to confirm, so a refusal shows this
            // box alone. The edit stays in place and Save Changes stays enabled, so the user can
            // correct the name and try again.
            QCOMPARE(titles(), QStringList{QStringLiteral("Problem With Names:")});
            QVERIFY(cw.boxes[0].text.startsWith(QStringLiteral("UNIT NAME - SINGULAR:  ")));
            QCOMPARE(stored, QStringLiteral("span"));
            QVERIFY(w->cmdSaveChanges->isEnabled());
            QVERIFY(!cw.w->bNeedsRefill);
        } else {
            QCOMPARE(titles(), QStringList{QStringLiteral("Confirmation")});
            QCOMPARE(stored, singular.trimmed()); // blanks around a name are no part of it
        }
    }

    void exitAsksOnlyAboutChanges() {
        open();
        QPointer<frmAllconversions> first = w;
        cw.w->mnuAddReview->trigger(); // opening again brings the same window forward
        QCOMPARE(cw.w->findChildren<frmAllconversions*>().size(), 1);
        choose(QStringLiteral("chains"));
        retype(w->txtUnitSingle, QStringLiteral("Gunter's chain"));
        // Answering No keeps the window open with its edits and leads the user to Save Changes.
        // With the reply used up, the second click on Exit is answered so that the window closes
        // without saving.
        cw.answers = {BoxAnswer::No};
        w->cmdExit->click();
        QCOMPARE(titles(), QStringList{QStringLiteral("Confirm Exit")});
        QCOMPARE(cw.boxes[0].text, QStringLiteral("Exit without saving changes?"));
        QVERIFY(w->isVisible());
        // Some platforms give a test run no focus window at all, and hasFocus cannot be true
        // there. The check of the focus counts only where there is one.
        QVERIFY(w->cmdSaveChanges->hasFocus() || !QGuiApplication::focusWindow());
        w->cmdExit->click();
        // The window is destroyed on a later turn of the event loop, so the test waits for the
        // pointer to become null.
        QTRY_VERIFY(first.isNull());
        QCOMPARE(userUnits(), 6);
        // Without changes Exit asks nothing; the next opening loads afresh.
        cw.w->mnuAddReview->trigger();
        w = cw.w->findChild<frmAllconversions*>();
        QVERIFY(w && w != first);
        cw.boxes.clear();
        w->cmdExit->click();
        QVERIFY(cw.boxes.isEmpty());
        QTRY_VERIFY(w.isNull());
    }

    void deletingTheOnlyUnit() {
        {
            auto& c = db();
            // Leaves chains as the one unit and no primary conversions of the user's, so that a
            // single deletion must bring the window to its empty state with "All User Units"
            // disabled too.
            c.exec(QStringLiteral("DELETE FROM Allconversions WHERE User = 'yes' AND "
                                  "[input units] <> 'chains'"));
            c.exec(QStringLiteral("DELETE FROM Primaryconversion WHERE User = 1"));
        }
        open();
        choose(QStringLiteral("chains"));
        w->cmdDelete->click();
        QCOMPARE(titles(), QStringList{QStringLiteral("Confirm Deletion of 'chains'")});
        QCOMPARE(cw.boxes[0].text, QStringLiteral("Are you sure you want to delete 'chains'?"));
        QCOMPARE(cw.boxes[0].icon, BoxIcon::None);
        QCOMPARE(userUnits(), 0);
        QCOMPARE(w->windowTitle(), kNone);
        QVERIFY(!w->txtUnitSingle->isEnabled());
        QCOMPARE(w->DBUnitName->count(), 0);
        QVERIFY(!w->cmdClear->isEnabled() && !w->cmdDelete->isEnabled());
        QVERIFY(cw.w->bNeedsRefill);
        // No unit was chosen in the converter window, so the deletion touches nothing it shows. It
        // is asked to refill its lists but not to clear its choice.
        QVERIFY(!cw.w->bNeedsClear);
    }

    // Deleting twice in a row: the second question names the unit loaded after the first
    // deletion, and that unit goes. The user's primary conversions of a class that still has
    // units stay (a primary unit added to a shipped class leaves its conversions) until "All
    // User Units", which stays enabled while they exist; those of a class whose last unit
    // went, go with it.
    void deletingOneByOne() {
        open();
        choose(QStringLiteral("chains"));
        cw.answers = {BoxAnswer::No};
        w->cmdDelete->click();
        QCOMPARE(userUnits(), 6);
        // The refill is requested even though the answer was No and all six units are still there.
        QVERIFY(cw.w->bNeedsRefill);
        w->cmdDelete->click();
        // The next unit in the list is loaded by itself after the deletion. The list, the button
        // and the boxes must all name it, because the next click on Delete acts on it without a
        // new choice.
        QCOMPARE(w->DBUnitName->text(), QStringLiteral("degrees Rankine"));
        QCOMPARE(w->cmdDelete->text(), QStringLiteral("'degrees Rankine'"));
        QCOMPARE(w->txtUnitSingle->text(), QStringLiteral("degree Rankine"));
        w->cmdDelete->click();
        QCOMPARE(cw.boxes.last().text,
                 QStringLiteral("Are you sure you want to delete 'degrees Rankine'?"));
        QCOMPARE(field(QStringLiteral("SELECT group_concat([input units], ',') FROM (SELECT "
                                      "[input units] FROM Allconversions WHERE User = 'yes' "
                                      "ORDER BY 1)"))
                     .toString(),
                 QStringLiteral("furlongs,palms,royal cubits,spans"));
        // Still all seven: Temperature has lost the user's unit but keeps its shipped ones, so the
        // three conversions with degrees Rankine stay.
        QCOMPARE(userPrimaries(), 7);
        QVERIFY(w->cmdClear->isEnabled());
        for (int i = 0; i < 4; ++i)
            w->cmdDelete->click();
        QCOMPARE(userUnits(), 0);
        // The four conversions of Reach went with its last unit, so 7 - 4 = 3 are left.
        QCOMPARE(userPrimaries(), 3); // Temperature's; Reach lost its last unit
        QCOMPARE(w->windowTitle(), kNone);
        QVERIFY(!w->cmdClear->isEnabled()); // until the window is next activated
        w->Form_Activate();
        QVERIFY(w->cmdClear->isEnabled());
        QCOMPARE(w->windowTitle(), kNone);
        // One question that was answered No, two deletions checked one by one and four in the
        // loop: 1 + 2 + 4 = 7 questions, and no other box.
        QCOMPARE(cw.boxes.size(), 7);
    }

    // The converter window is asked to clear its choice when it shows a unit that goes.
    void converterSelection_data() {
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<bool>("clears");
        QTest::newRow("the input unit") << "furlongs" << true;
        QTest::newRow("the output unit") << "chains" << true;
        QTest::newRow("another unit") << "spans" << false;
    }
    void converterSelection() {
        QFETCH(QString, deleted);
        QFETCH(bool, clears);
        open();
        cw.w->dbcInputUnits->setTextAndChoose(QStringLiteral("furlongs"));
        cw.w->dbcOutputUnits->setTextAndChoose(QStringLiteral("chains"));
        QCOMPARE(cw.w->strUserInputUnits, QStringLiteral("furlongs"));
        // Starts from a known state, so that the value read after the deletion was set by the
        // deletion.
        cw.w->bNeedsClear = false;
        choose(deleted);
        w->cmdDelete->click();
        QCOMPARE(cw.w->bNeedsClear, clears);
        QVERIFY(cw.w->bNeedsRefill);
        // A second deletion of another unit leaves the request standing, and so does a visit
        // to another window and back.
        choose(QStringLiteral("palms"));
        w->cmdDelete->click();
        QCOMPARE(cw.w->bNeedsClear, clears);
        w->Form_Activate();
        QCOMPARE(cw.w->bNeedsClear, clears);
        // The converter window acts on it when it is next activated.
        cw.w->Form_Activate();
        QCOMPARE(cw.w->dbcInputUnits->text().isEmpty(), clears);
        QCOMPARE(cw.w->strUserInputUnits.isEmpty(), clears);
        QCOMPARE(cw.w->dbcOutputUnits->text().isEmpty(), clears);
        QCOMPARE(cw.w->dbcInputUnits->findText(deleted, Qt::MatchFixedString), -1);
        QVERIFY(!cw.w->bNeedsClear && !cw.w->bNeedsRefill);
    }

    void noToAllUserUnits() {
        open();
        cw.w->dbcInputUnits->setTextAndChoose(QStringLiteral("palms"));
        QCOMPARE(cw.w->strUserInputUnits, QStringLiteral("palms"));
        choose(QStringLiteral("palms"));
        cw.answers = {BoxAnswer::No};
        w->cmdClear->click();
        QCOMPARE(titles(), QStringList{QStringLiteral("Confirmation")});
        QCOMPARE(cw.boxes[0].text,
                 QStringLiteral("CAUTION:  Deletions are permanent!\r\nAre you "
                                "sure you want to clear all User-entered units?"));
        QCOMPARE(cw.boxes[0].icon, BoxIcon::None);
        // The request to clear is made before the user has agreed, so it stands after a No as
        // well. The units, the primary conversions and the unit on show are all unchanged.
        QVERIFY(cw.w->bNeedsClear);
        QCOMPARE(userUnits(), 6);
        QCOMPARE(userPrimaries(), 7);
        QCOMPARE(w->txtUnitSingle->text(), QStringLiteral("palm"));
        // Nothing went, yet the converter window clears its choice when next activated.
        cw.w->Form_Activate();
        QCOMPARE(cw.w->dbcInputUnits->text(), QString());
        QCOMPARE(cw.w->strUserInputUnits, QString());
        QVERIFY(cw.w->dbcInputUnits->findText(QStringLiteral("palms"), Qt::MatchFixedString) >= 0);
    }

    // "All User Units" on the shipped database with the user's rows in both tables: every one
    // of them goes, every shipped row stays as it was.
    void allUserUnitsLeaveShippedRows() {
        // The connection to the fixture has to go before the folder changes. As long as it exists,
        // db() returns it and the test would work on the old file.
        connection.reset();
        QVERIFY(cw.shippedFolder());
        QByteArray before;
        int shippedUnits = 0;
        {
            auto& c = db();
            // Taken before the user's rows are added. The digest leaves user rows out, so it can
            // be compared directly with the one taken after the deletion.
            before = shippedDigest(c);
            shippedUnits = count(c, QStringLiteral("SELECT count(*) FROM Allconversions"));
            QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM Allconversions WHERE "
                                             "User = 'yes'")),
                     0);
            addUserRows(c);
        }
        open();
        QCOMPARE(w->DBUnitName->count(), 6);
        choose(QStringLiteral("royal cubits"));
        w->cmdClear->click();
        QCOMPARE(titles(), QStringList{QStringLiteral("Confirmation")});
        QCOMPARE(userUnits(), 0);
        QCOMPARE(userPrimaries(), 0);
        auto& c = db();
        // The digest shows that no shipped row was changed, removed or added in either table. The
        // plain count after it also covers the user's rows: had one been left behind, the total
        // would be higher than at the start.
        QCOMPARE(shippedDigest(c), before);
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM Allconversions")), shippedUnits);
        QCOMPARE(w->windowTitle(), kNone);
        QVERIFY(!w->cmdClear->isEnabled());
        QVERIFY(cw.w->bNeedsClear && cw.w->bNeedsRefill);
        QVERIFY(w->cmdExit->hasFocus() || !QGuiApplication::focusWindow());
    }

    // A database that cannot be written any more: the deletion is reported, every row stays.
    void failingDeletion_data() {
        QTest::addColumn<bool>("all");
        QTest::newRow("one unit") << false;
        QTest::newRow("all user units") << true;
    }
    void failingDeletion() {
        QFETCH(bool, all);
        open();
        choose(QStringLiteral("furlongs"));
        // Cleared first, so that finding it still false at the end shows that the failed deletion
        // asked for no refill.
        cw.w->bNeedsRefill = false;
        {
            // The file is unwritable only within this block. Opening the window and choosing the
            // unit come before it, and the checks of the rows after it, so the click is the only
            // step that meets the protected file.
            qx::test::Immutable readOnly(cw.dbPath());
            if (!readOnly.ok())
                QSKIP("the file cannot be made read-only here");
            (all ? w->cmdClear : w->cmdDelete)->click();
        }
        // The question comes first and is answered so that the deletion is tried; the report of
        // the failure follows. A failed deletion must not go by without that second box.
        QCOMPARE(titles(), (QStringList{all ? QStringLiteral("Confirmation")
                                            : QStringLiteral("Confirm Deletion of 'furlongs'"),
                                        QStringLiteral("Unexpected Problem")}));
        const BoxRequest& problem = cw.boxes[1];
        QCOMPARE(problem.icon, BoxIcon::Critical);
        QCOMPARE(problem.buttons, BoxButtons::Ok);
        // Only the start of the message is fixed. The whole text is printed if the check fails,
        // since what follows may tell the cause.
        QVERIFY2(problem.text.startsWith(QStringLiteral("ERROR:  Quantix databaseProblem #8.  ")),
                 qPrintable(problem.text));
        QCOMPARE(userUnits(), 6);
        QCOMPARE(userPrimaries(), 7);
        // The window still shows the unit; nothing was reported as done.
        QCOMPARE(w->txtUnitSingle->text(), QStringLiteral("furlong"));
        QCOMPARE(w->DBUnitName->count(), 6);
        QVERIFY(!cw.w->bNeedsRefill);
        QCOMPARE(w->windowTitle(), QStringLiteral("Review/Edit User Conversions"));
    }
};

// Supplies main with an application object and runs the private slots as tests, each with the rows
// of its _data function where there is one, and init and cleanup around every row. The moc file is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestReview)
#include "tst_review.moc"
