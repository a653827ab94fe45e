// The secondary conversion worksheet driven as a user drives it: the class and primary-unit
// lists following each other, the primary unit's singular and definition, the checks of the
// new unit's names, the row written and converting with it afterwards.

#include "database/userrows.h"
#include "engine/numbertext.h"
#include "platform/problemmark.h"
#include "worksheetfixture.h"
#include "worksheets/frmaddsecondary.h"
#include "worksheets/frmaddsimple.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

using qx::platform::BoxAnswer;
using qx::platform::isMarkedYellow;
using qx::test::click;
using qx::test::retype;
using qx::test::type;
using qx::test::WorksheetFixture;
using qx::worksheets::frmAddSecondary;

class TestAddSecondary : public QObject {
    Q_OBJECT

    WorksheetFixture f;
    frmAddSecondary* w = nullptr;

    void open() {
        qx::windows::openAddSecondary(*f.w);
        w = f.find<frmAddSecondary>("frmAddSecondary");
        QVERIFY(w);
    }
    static QStringList entries(const QComboBox* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }

private slots:
    void init() {
        f.setUp();
        // A primary unit with conversions but without its own unit row.
        auto c = qx::db::Connection::open(f.dbPath(), QStringLiteral("wren"));
        qx::test::addPrimary(c, QStringLiteral("Length"), QStringLiteral("rods"),
                             QStringLiteral("rods"), 1);
        open();
    }
    void cleanup() { f.tearDown(); }

    void opensWithBothListsAndNothingChosen() {
        QCOMPARE(w->windowTitle(), QStringLiteral("Add Secondary Conversion Worksheet"));
        QCOMPARE(entries(w->dbcMeasureClass), (QStringList{"Length", "Temperature"}));
        QCOMPARE(entries(w->dbcOutputName),
                 (QStringList{"degrees Celsius", "degrees Fahrenheit", "feet", "meters", "rods"}));
        QVERIFY(w->dbcMeasureClass->text().isEmpty());
        QVERIFY(w->dbcOutputName->text().isEmpty());
        QCOMPARE(w->txtConversionAddition->text(), QStringLiteral("0"));
        QVERIFY(w->txtOutputSingle->isReadOnly());
        QCOMPARE(w->cmdPrimary->text(), QStringLiteral("Primary &Conversion"));
        QVERIFY(!w->cmdSave->isEnabled());
    }

    void pickingAPrimaryUnitFillsItsClass() {
        WorksheetFixture::choose(w->dbcOutputName, QStringLiteral("meters"));
        QCOMPARE(w->dbcMeasureClass->text(), QStringLiteral("Length"));
        QCOMPARE(entries(w->dbcOutputName), (QStringList{"feet", "meters", "rods"}));
        QCOMPARE(w->dbcOutputName->text(), QStringLiteral("meters"));
        QCOMPARE(w->txtOutputSingle->text(), QStringLiteral("meter"));
        QCOMPARE(w->txtOutputInverse->text(), QStringLiteral("meters"));
        QCOMPARE(w->strMeasureClass, QStringLiteral("Length"));
    }

    void pickingAClassProposesOrKeepsAPrimaryUnit() {
        WorksheetFixture::choose(w->dbcOutputName, QStringLiteral("meters"));
        // Another class: its first primary unit in name order, with its singular.
        WorksheetFixture::choose(w->dbcMeasureClass, QStringLiteral("Temperature"));
        QCOMPARE(w->dbcOutputName->text(), QStringLiteral("degrees Celsius"));
        QCOMPARE(w->txtOutputSingle->text(), QStringLiteral("degree Celsius"));
        QCOMPARE(w->txtOutputInverse->text(), QStringLiteral("degrees Celsius"));
        // The class of the chosen unit again: the unit stays.
        WorksheetFixture::choose(w->dbcOutputName, QStringLiteral("degrees Fahrenheit"));
        WorksheetFixture::choose(w->dbcMeasureClass, QStringLiteral("Temperature"));
        QCOMPARE(w->dbcOutputName->text(), QStringLiteral("degrees Fahrenheit"));
        QCOMPARE(w->strMeasureClass, QStringLiteral("Temperature"));
    }

    void primaryUnitWithoutItsRow() {
        WorksheetFixture::choose(w->dbcOutputName, QStringLiteral("rods"));
        QCOMPARE(w->txtOutputSingle->text(), QStringLiteral("rods"));
        QCOMPARE(w->txtOutDescription->toPlainText(),
                 QStringLiteral("Record for 'rods' is missing from the Measurement Unit "
                                "database.  Conversion Factors still exist, however, so "
                                "secondary units can still be converted to it."));
        type(w->txtInputName, QStringLiteral("chains"));
        type(w->txtConversionMult, QStringLiteral("4"));
        click(w->cmdSave);
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Allconversions WHERE "
                                        "[input units] = 'chains' AND USmetric = 'rods'")),
                 1);
    }

    void saveWritesOneRowThatConverts() {
        WorksheetFixture::choose(w->dbcMeasureClass, QStringLiteral("Length"));
        WorksheetFixture::choose(w->dbcOutputName, QStringLiteral("feet"));
        type(w->txtInputName, QStringLiteral("Yards"));
        type(w->txtConversionMult, QStringLiteral("3"));
        QCOMPARE(w->txtInverseMult->text(), QStringLiteral("0.333333333333333"));
        QCOMPARE(w->lblConversionEquation->text(),
                 QStringLiteral("CONVERSION EQUATION:  (1 Yards  *  3) + 0 = 3 feet"));
        click(w->cmdTestConversion);
        QCOMPARE(w->lblTestConversion->text(), QStringLiteral("yards = 3.0 feet"));
        type(w->txtInDescription, QStringLiteral("three feet"));
        const int before = f.units();
        click(w->cmdSave);
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.boxes[0].title, QStringLiteral("Confirmation"));
        QCOMPARE(f.boxes[0].text, QStringLiteral("Add 'yards' to database?"));
        QCOMPARE(f.units(), before + 1);
        QCOMPARE(f.primaries(), 9); // no primary conversion is written
        QCOMPARE(
            f.count(
                QStringLiteral(
                    "SELECT count(*) FROM Allconversions WHERE [input units] = 'yards' AND "
                    "[input unit] = 'yards' AND [input conversion] = 3 AND [input addition] = 0 "
                    "AND [output conversion] = ? AND [output addition] = 0 AND "
                    "[Primary] = 0 AND [Primary unit] = 'feet' AND USmetric = 'feet' AND Class = "
                    "'Length' AND Comments = 'three feet' AND [User] = 'Yes' AND [Index] = ?"),
                {1.0 / 3, before}),
            1);

        // Cleared: every primary unit listed again, nothing chosen, the focus in the class list.
        QVERIFY(w->dbcMeasureClass->text().isEmpty());
        QVERIFY(w->dbcOutputName->text().isEmpty());
        QCOMPARE(w->dbcOutputName->count(), 5);
        QVERIFY(w->txtInputName->text().isEmpty());

        // The converter window converts the new unit, also against the other primary unit.
        f.refillConverter();
        f.convert(QStringLiteral("yards"), QStringLiteral("meters"), QStringLiteral("1"));
        QCOMPARE(f.w->dblResult, 3 * 0.3048);
        f.convert(QStringLiteral("inches"), QStringLiteral("yards"), QStringLiteral("36"));
        QVERIFY(qFuzzyCompare(f.w->dblResult, 1.0));
        // The inverse is stored exact (the box shows it rounded): 3 feet are one yard.
        f.convert(QStringLiteral("feet"), QStringLiteral("yards"), QStringLiteral("3"));
        QVERIFY2(f.w->dblResult == 1.0, qPrintable(QString::number(f.w->dblResult, 'g', 17)));
        QCOMPARE(f.boxes.size(), 1);
    }

    void newUnitsNamesAreChecked_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("singular");
        QTest::addColumn<QString>("lines");
        QTest::newRow("the primary unit's own name")
            << "FEET"
            << ""
            << "INPUT UNIT NAME:  'feet' already exists in the database.\n"
               "INPUT UNIT NAME = OUTPUT UNIT NAME:  They need to be different.\n";
        QTest::newRow("existing singular beyond ASCII")
            << "rods"
            << "ÅNGSTRÖM"
            << "INPUT UNIT NAME - SINGULAR:  'ÅNGSTRÖM' already exists in the database.\n";
        QTest::newRow("an existing plural padded with blanks")
            << "  inches "
            << ""
            << "INPUT UNIT NAME:  'inches' already exists in the database.\n";
        QTest::newRow("an existing singular padded with blanks")
            << "rods"
            << " inch "
            << "INPUT UNIT NAME - SINGULAR:  'inch' already exists in the database.\n";
        QTest::newRow("comma") << "rods, old"
                               << "rod"
                               << "INPUT UNIT NAME:  'rods, old' cannot hold a comma.\n";
    }
    void newUnitsNamesAreChecked() {
        QFETCH(QString, in);
        QFETCH(QString, singular);
        QFETCH(QString, lines);
        WorksheetFixture::choose(w->dbcOutputName, QStringLiteral("feet"));
        type(w->txtInputName, in);
        type(w->txtConversionMult, QStringLiteral("2"));
        if (!singular.isEmpty())
            retype(w->txtInputSingle, singular);
        const int before = f.units();
        click(w->cmdSave);
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.boxes[0].title, QStringLiteral("Problem With Names:"));
        QCOMPARE(f.boxes[0].text,
                 lines + "\nNames cannot be duplicated in the database without confusing the "
                         "conversion\ncalculations, so please rename the highlighted items.  If "
                         "you wish to build\na new Primary conversion, please do so on the "
                         "'Primary Conversion' worksheet.");
        QCOMPARE(isMarkedYellow(w->txtInputName), singular.isEmpty() || in.contains(','));
        QCOMPARE(isMarkedYellow(w->txtInputSingle), !singular.isEmpty() && !in.contains(','));
        QVERIFY(!isMarkedYellow(w->txtOutputSingle)); // the primary unit's names are not checked
        QCOMPARE(f.units(), before);
    }

    // The new unit converts, both ways, exactly as its equation and test line show:
    // value x multiplication + addition = primary units.
    void convertsAsItsTestLineShows_data() {
        QTest::addColumn<QString>("mult");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("factor 2, addition 10") << "2"
                                               << "10"
                                               << "5"
                                               << "20.0";
        QTest::newRow("factor 1.8, addition 32") << "1.8"
                                                 << "32"
                                                 << "100"
                                                 << "212.0";
        QTest::newRow("factor 0.5, addition -3") << "0.5"
                                                 << "-3"
                                                 << "7"
                                                 << "0.5";
        QTest::newRow("factor 3, addition 1") << "3"
                                              << "1"
                                              << "2.5"
                                              << "8.5";
        QTest::newRow("factor 1, addition 10") << "1"
                                               << "10"
                                               << "5"
                                               << "15.0";
    }
    void convertsAsItsTestLineShows() {
        QFETCH(QString, mult);
        QFETCH(QString, add);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        WorksheetFixture::choose(w->dbcOutputName, QStringLiteral("meters"));
        type(w->txtInputName, QStringLiteral("blorps"));
        type(w->txtConversionMult, mult);
        retype(w->txtConversionAddition, add);
        type(w->txtInputTest, value);
        click(w->cmdTestConversion);
        QCOMPARE(w->lblTestConversion->text(), "blorps = " + shown + " meters");
        const double tested = w->dblTestResult;
        click(w->cmdSave);
        QCOMPARE(f.boxes.size(), 1); // the confirmation

        f.refillConverter();
        f.convert(QStringLiteral("blorps"), QStringLiteral("meters"), value);
        QVERIFY2(qFuzzyCompare(f.w->dblResult, tested),
                 qPrintable(QString::number(f.w->dblResult, 'g', 17)));
        f.convert(QStringLiteral("meters"), QStringLiteral("blorps"),
                  qx::engine::generalForm(tested));
        QVERIFY2(qFuzzyCompare(f.w->dblResult, value.toDouble()),
                 qPrintable(QString::number(f.w->dblResult, 'g', 17)));
        QCOMPARE(f.boxes.size(), 1);
    }

    // A factor of 0 would turn every value into 0: refused, and nothing is written.
    void factorOfZeroIsRefused_data() {
        QTest::addColumn<QString>("typed");
        for (const char* zero : {"0", "0.000", "-0", "1E-400"})
            QTest::newRow(zero) << QString::fromLatin1(zero);
    }
    void factorOfZeroIsRefused() {
        QFETCH(QString, typed);
        WorksheetFixture::choose(w->dbcOutputName, QStringLiteral("feet"));
        type(w->txtInputName, QStringLiteral("nothings"));
        type(w->txtConversionMult, typed);
        QVERIFY(w->cmdSave->isEnabled());
        const int before = f.units();
        click(w->cmdSave);
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.boxes[0].title, QStringLiteral("Problem With Data"));
        QVERIFY2(f.boxes[0].text.startsWith("MULTIPLICATION:  '" + typed + "' reads as 0.\n"),
                 qPrintable(f.boxes[0].text));
        QVERIFY(isMarkedYellow(w->txtConversionMult));
        QCOMPARE(f.units(), before);
    }

    // Classes and primary units added while the window is open appear when it is next active.
    void activationReadsTheListsAgain() {
        WorksheetFixture::choose(w->dbcOutputName, QStringLiteral("feet"));
        {
            auto c = qx::db::Connection::open(f.dbPath(), QStringLiteral("wren"));
            qx::engine::NewClass a;
            a.cls = QStringLiteral("Speed");
            a.first.plural = QStringLiteral("knots");
            a.first.singular = QStringLiteral("knot");
            a.second.plural = QStringLiteral("mph");
            a.second.singular = QStringLiteral("mile per hour");
            a.forward.factor = 1.15078;
            a.reverse.factor = 1 / 1.15078;
            QCOMPARE(qx::db::addClass(c, a), qx::db::AddOutcome::Added);
        }
        w->Form_Activate();
        QCOMPARE(entries(w->dbcMeasureClass), (QStringList{"Length", "Speed", "Temperature"}));
        QCOMPARE(w->dbcOutputName->text(), QStringLiteral("feet")); // the choice stays
        WorksheetFixture::choose(w->dbcMeasureClass, QStringLiteral("Speed"));
        QCOMPARE(w->dbcOutputName->text(), QStringLiteral("knots"));
        QCOMPARE(w->txtOutputSingle->text(), QStringLiteral("knot"));
    }

    // With QX_SHOTS set to a folder, the filled-in worksheet is saved there as a picture.
    void pictures() {
        const QString shots = qEnvironmentVariable("QX_SHOTS");
        if (shots.isEmpty())
            QSKIP("QX_SHOTS is not set");
        WorksheetFixture::choose(w->dbcOutputName, QStringLiteral("degrees Celsius"));
        type(w->txtInputName, QStringLiteral("Degrees Réaumur"));
        type(w->txtConversionMult, QStringLiteral("1.25"));
        type(w->txtInDescription, QStringLiteral("Water freezes at 0 and boils at 80."));
        type(w->txtInputTest, QStringLiteral("80"));
        click(w->cmdTestConversion);
        QCOMPARE(w->lblTestConversion->text(),
                 QStringLiteral("degrees réaumur = 100.0 degrees celsius"));
        QVERIFY(w->grab().save(shots + QStringLiteral("/addsecondary-filled.png")));
    }

    void primaryButtonOpensThePrimaryWorksheet() {
        click(w->cmdPrimary);
        QVERIFY(f.find<QWidget>("frmAddSimple"));
    }
};

QTEST_MAIN(TestAddSecondary)
#include "tst_addsecondary.moc"
