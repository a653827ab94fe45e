// The primary conversion worksheet driven as a user drives it: typing names and factors, the
// inverse relationship, the equation and test lines, the name checks with their yellow marks,
// the confirmation, the six rows written and converting with them afterwards, and the
// failures that must keep the user's entries.

#include "engine/numbertext.h"
#include "platform/problemmark.h"
#include "support/immutable.h"
#include "worksheetfixture.h"
#include "worksheets/frmaddsecondary.h"
#include "worksheets/frmaddsimple.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>

using qx::platform::BoxAnswer;
using qx::platform::isMarkedYellow;
using qx::test::click;
using qx::test::retype;
using qx::test::type;
using qx::worksheets::frmAddSimple;

class TestAddSimple : public QObject {
    Q_OBJECT

    qx::test::WorksheetFixture f;
    frmAddSimple* w = nullptr;

    void open() {
        qx::windows::openAddSimple(*f.w);
        w = f.find<frmAddSimple>("frmAddSimple");
        QVERIFY(w);
    }
    // A complete entry: class Speed, furlongs per week -> knots.
    void fill(const QString& cls = QStringLiteral("Speed"),
              const QString& in = QStringLiteral("furlongs per week"),
              const QString& mult = QStringLiteral("0.000359"),
              const QString& out = QStringLiteral("knots")) {
        type(w->txtMeasureClass, cls);
        type(w->txtInputName, in);
        type(w->txtConversionMult, mult);
        type(w->txtOutputName, out);
    }

private slots:
    void init() {
        f.setUp();
        open();
    }
    void cleanup() { f.tearDown(); }

    void opensWithItsStartState() {
        QCOMPARE(w->windowTitle(), QStringLiteral("Add Primary Conversion Worksheet"));
        QCOMPARE(w->txtConversionAddition->text(), QStringLiteral("0"));
        QCOMPARE(w->txtInverseMult->text(), QStringLiteral("0"));
        QCOMPARE(w->txtInverseAdd->text(), QStringLiteral("0"));
        QVERIFY(w->optYes->isChecked());
        for (QWidget* c : std::initializer_list<QWidget*>{
                 w->txtInverseMult, w->txtInverseAdd, w->txtOutputInverse, w->txtInputInverse,
                 w->cmdTestConversion, w->txtInputTest, w->cmdReverse, w->cmdSave,
                 w->txtInputSingle, w->txtOutDescription})
            QVERIFY2(!c->isEnabled(), qPrintable(c->objectName()));
        // Every control carries its name, and opening again brings the same window forward.
        for (const char* name :
             {"lblEnterClass", "frmEquations", "lblConversionFactors", "lblTimesOne", "lblPlusOne",
              "lblEqualsOne", "lblInverseQuery", "lblTimesTwo", "lblPlusTwo", "lblEqualsTwo",
              "lblAdditionalInformation", "frmWorksheet", "cmdPrimary", "cmdReview", "cmdHelp",
              "cmdClear", "cmdExit"})
            QVERIFY2(w->findChild<QWidget*>(name), name);
        qx::windows::openAddSimple(*f.w);
        QCOMPARE(f.find<frmAddSimple>("frmAddSimple"), w);
    }

    void equationLinesFollowTheTyping() {
        type(w->txtInputName, QStringLiteral("feet"));
        type(w->txtConversionMult, QStringLiteral(".3048"));
        type(w->txtOutputName, QStringLiteral("meters"));
        QCOMPARE(w->lblConversionEquation->text(),
                 QStringLiteral("CONVERSION EQUATION:  (1 feet  *  .3048) + 0 = 0.3048 meters"));
        QCOMPARE(
            w->lblInverseEquation->text(),
            QStringLiteral(
                "INVERSE EQUATION:  (1 meters  *  3.28083989501312) +  0 = 3.28083989501312 feet"));
        QCOMPARE(w->lblTestConversion->text(), QStringLiteral("feet = _____ meters"));
        QCOMPARE(w->txtInputInverse->text(), QStringLiteral("feet"));
        QCOMPARE(w->txtOutputInverse->text(), QStringLiteral("meters"));
        QVERIFY(w->cmdTestConversion->isEnabled());
        QVERIFY(!w->cmdSave->isEnabled()); // no class yet
        type(w->txtMeasureClass, QStringLiteral("x"));
        QVERIFY(w->cmdSave->isEnabled());
        // An empty addition reads as 0: Save stays, Test Conversion waits for text.
        retype(w->txtConversionAddition, QString());
        QVERIFY(w->cmdSave->isEnabled());
        QVERIFY(!w->cmdTestConversion->isEnabled());
    }

    void inverseFactorsUnderYesAndNo() {
        type(w->txtConversionMult, QStringLiteral("2"));
        retype(w->txtConversionAddition, QStringLiteral("3"));
        QCOMPARE(w->txtInverseMult->text(), QStringLiteral("0.5"));
        QCOMPARE(w->txtInverseAdd->text(), QStringLiteral("-1.5"));
        retype(w->txtConversionMult, QStringLiteral("4"));
        QCOMPARE(w->txtInverseMult->text(), QStringLiteral("0.25"));
        QCOMPARE(w->txtInverseAdd->text(), QStringLiteral("-0.75"));
        QCOMPARE(w->dblInverseAddition, -0.75);
        // Multiplication 0: inverse 0 and no inverse addition, whatever the addition.
        retype(w->txtConversionMult, QStringLiteral("0"));
        QCOMPARE(w->txtInverseMult->text(), QStringLiteral("0"));
        QCOMPARE(w->txtInverseAdd->text(), QStringLiteral("0"));

        // No: the inverse row opens for typing and the forward factors leave it alone.
        w->optNo->setFocus();
        QTest::mouseClick(w->optNo, Qt::LeftButton);
        QVERIFY(w->optNo->isChecked());
        QVERIFY(w->txtInverseMult->isEnabled());
        retype(w->txtInverseMult, QStringLiteral("7"));
        retype(w->txtConversionMult, QStringLiteral("5"));
        QCOMPARE(w->txtInverseMult->text(), QStringLiteral("7"));
        QCOMPARE(w->dblInverseConversion, 7.0);
        // Yes again derives both afresh.
        QTest::mouseClick(w->optYes, Qt::LeftButton);
        QCOMPARE(w->txtInverseMult->text(), QStringLiteral("0.2"));
        QCOMPARE(w->txtInverseAdd->text(), QStringLiteral("-0.6"));
        QVERIFY(!w->txtInverseMult->isEnabled());
    }

    void spaceSwitchesTheAnswer() {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->optYes->setFocus();
        QTest::keyClick(w->optYes, Qt::Key_Space);
        QVERIFY(w->optNo->isChecked());
        QVERIFY(w->txtInverseAdd->isEnabled());
        QTest::keyClick(w->optNo, Qt::Key_Space);
        QVERIFY(w->optYes->isChecked());
    }

    // What typed keys and pasted texts do in the factor boxes.
    void factorBoxesReadTheirLeadingNumber_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("comma and slash dropped") << "1,5/2" << false << "152" << 152.0;
        QTest::newRow("letters dropped") << "1x2E3" << false << "12E3" << 12000.0;
        QTest::newRow("1E5") << "1E5" << false << "1E5" << 100000.0;
        QTest::newRow("starts with E") << "E5" << false << "E5" << 0.0;
        QTest::newRow("lone minus") << "-" << false << "-" << 0.0;
        QTest::newRow("pasted comma ends the number") << "1,5" << true << "1,5" << 1.0;
        QTest::newRow("pasted text") << "abc" << true << "abc" << 0.0;
    }
    void factorBoxesReadTheirLeadingNumber() {
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(QString, text);
        QFETCH(double, value);
        if (pasted)
            w->txtConversionMult->setText(typed);
        else
            type(w->txtConversionMult, typed);
        QCOMPARE(w->txtConversionMult->text(), text);
        QCOMPARE(w->dblConversion, value);
    }

    void namesStopAtSeventeenCharacters() {
        type(w->txtInputName, QStringLiteral("abcdefghijklmnopqr"));
        QCOMPARE(w->txtInputName->text(), QStringLiteral("abcdefghijklmnopq"));
        QCOMPARE(w->txtInputSingle->text(), QStringLiteral("abcdefghijklmnopq"));
        QTest::keyClick(w->txtInputName, Qt::Key_Backspace);
        type(w->txtInputName, QStringLiteral("ZZ"));
        QCOMPARE(w->txtInputName->text(), QStringLiteral("abcdefghijklmnopZ"));
        QCOMPARE(w->strInputUnits, QStringLiteral("abcdefghijklmnopz"));
        retype(w->txtInputName, QStringLiteral("Ångström rods"));
        QCOMPARE(w->txtInputName->text(), QStringLiteral("Ångström rods"));
        // The class box has no limit.
        type(w->txtMeasureClass, QString(40, u'c'));
        QCOMPARE(w->txtMeasureClass->text().size(), 40);
    }

    void enterMovesOn_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("input name") << "txtInputName"
                                    << "txtConversionMult";
        QTest::newRow("multiplication") << "txtConversionMult"
                                        << "txtConversionAddition";
        QTest::newRow("addition") << "txtConversionAddition"
                                  << "txtOutputName";
        QTest::newRow("output name") << "txtOutputName"
                                     << "optYes";
        QTest::newRow("input singular") << "txtInputSingle"
                                        << "txtInDescription";
    }
    void enterMovesOn() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        type(w->txtInputName, QStringLiteral("a"));
        type(w->txtOutputName, QStringLiteral("b"));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* box = w->findChild<QWidget*>(from);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
    }

    void tabMovesThroughTheWorksheetInReadingOrder() {
        fill();
        QTest::mouseClick(w->optNo, Qt::LeftButton);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->txtMeasureClass->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"txtMeasureClass",
                                       "txtInputName",
                                       "txtConversionMult",
                                       "txtConversionAddition",
                                       "txtOutputName",
                                       "optNo",
                                       "txtInverseMult",
                                       "txtInverseAdd",
                                       "txtInputTest",
                                       "cmdTestConversion",
                                       "cmdReverse",
                                       "txtInputSingle",
                                       "txtInDescription",
                                       "txtOutputSingle",
                                       "txtOutDescription",
                                       "cmdPrimary",
                                       "cmdReview",
                                       "cmdHelp",
                                       "cmdClear",
                                       "cmdSave",
                                       "cmdExit"}));
    }

    void selectOnFocus() {
        type(w->txtConversionMult, QStringLiteral("123"));
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->txtInputName->setFocus();
        w->txtConversionMult->setFocus();
        QTRY_COMPARE(w->txtConversionMult->selectedText(), QStringLiteral("123"));
    }

    void testConversion() {
        fill(QStringLiteral("Speed"), QStringLiteral("feet"), QStringLiteral("0.3048"),
             QStringLiteral("meters"));
        click(w->cmdTestConversion); // empty box: 1
        QCOMPARE(w->txtInputTest->text(), QStringLiteral("1"));
        QCOMPARE(w->lblTestConversion->text(), QStringLiteral("feet = 0.3048 meters"));
        retype(w->txtInputTest, QStringLiteral("2.50"));
        QTest::keyClick(w->txtInputTest, Qt::Key_Return);
        QCOMPARE(w->txtInputTest->text(), QStringLiteral("2.5"));
        QCOMPARE(w->lblTestConversion->text(), QStringLiteral("feet = 0.762 meters"));

        click(w->cmdReverse);
        QCOMPARE(w->lblTestConversion->text(), QStringLiteral("meters = _____ feet"));
        retype(w->txtInputTest, QStringLiteral("1"));
        click(w->cmdTestConversion);
        QCOMPARE(w->lblTestConversion->text(), QStringLiteral("meters = 3.2808399 feet"));
        click(w->cmdReverse);
        QCOMPARE(w->lblTestConversion->text(), QStringLiteral("feet = _____ meters"));
        click(w->cmdTestConversion);
        QCOMPARE(w->lblTestConversion->text(), QStringLiteral("feet = 0.3048 meters"));
    }

    void testResultPictures_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << "0"
                              << "0.0 e+";
        QTest::newRow("100,000,000") << "1E8"
                                     << "100,000,000.0";
        QTest::newRow("above") << "250000000"
                               << "2.5 e+8";
        QTest::newRow("tiny") << "2E-10"
                              << "2.0 e-10";
    }
    void testResultPictures() {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        fill(QStringLiteral("Speed"), QStringLiteral("a"), QStringLiteral("1"),
             QStringLiteral("b"));
        type(w->txtInputTest, value);
        click(w->cmdTestConversion);
        QCOMPARE(w->lblTestConversion->text(), QStringLiteral("a = ") + shown + " b");
    }

    // Values beyond the double range: the range message, the last character taken back in a
    // factor box, nothing changed by a test.
    void overflow() {
        fill(QStringLiteral("Speed"), QStringLiteral("a"), QStringLiteral("1"),
             QStringLiteral("b"));
        retype(w->txtConversionMult, QStringLiteral("1e309"));
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.boxes[0].title, QStringLiteral("Please Note:"));
        QCOMPARE(f.boxes[0].text,
                 QStringLiteral("Values must be between -1.79 E+308 and 179 E+308"));
        QCOMPARE(w->txtConversionMult->text(), QStringLiteral("1e30"));
        QCOMPARE(w->dblConversion, 1e30);

        // 1E308 + 1E308 in the equation line.
        retype(w->txtConversionMult, QStringLiteral("1e308"));
        f.boxes.clear();
        retype(w->txtConversionAddition, QStringLiteral("1e308"));
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(w->txtConversionAddition->text(), QStringLiteral("1e30"));

        // 1E308 x 10 in a test.
        retype(w->txtConversionMult, QStringLiteral("10"));
        retype(w->txtConversionAddition, QStringLiteral("0"));
        click(w->cmdTestConversion);
        const QString line = w->lblTestConversion->text();
        f.boxes.clear();
        retype(w->txtInputTest, QStringLiteral("1e308"));
        click(w->cmdTestConversion);
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.boxes[0].title, QStringLiteral("Please Note:"));
        QCOMPARE(w->lblTestConversion->text(), line);
        QCOMPARE(w->txtInputTest->text(), QStringLiteral("1e308"));
    }

    void saveWritesSixRowsAndConverts() {
        fill(QStringLiteral("Speed"), QStringLiteral("Furlongs per week"),
             QStringLiteral("0.000359"), QStringLiteral("knots"));
        type(w->txtInputSingle, QString()); // the singular follows the plural
        retype(w->txtOutputSingle, QStringLiteral("Knot"));
        type(w->txtInDescription, QStringLiteral("220 yards in 14 days"));
        const int before = f.units();
        click(w->cmdSave);
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.boxes[0].title, QStringLiteral("Confirmation"));
        QCOMPARE(f.boxes[0].text, QStringLiteral("Add Primary Conversion to database?"));
        QCOMPARE(f.units(), before + 2);
        QCOMPARE(f.primaries(), 12);
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Allconversions WHERE "
                                        "[input units] = 'furlongs per week' AND "
                                        "[input unit] = 'furlongs per week' AND [Comments] "
                                        "= '220 yards in 14 days'")),
                 1);
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Allconversions WHERE "
                                        "[input unit] = 'Knot' AND [Comments] = 'No definition "
                                        "for ''knots'' has been entered.'")),
                 1);
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Primaryconversion WHERE Class = "
                                        "'Speed' AND Conversion = 1 AND Addition = 0")),
                 2);
        // The worksheet is empty again, Yes selected, and the converter window is asked to
        // re-read its lists.
        QVERIFY(w->txtInputName->text().isEmpty());
        QVERIFY(w->txtMeasureClass->text().isEmpty());
        QVERIFY(w->optYes->isChecked());
        QVERIFY(!w->cmdSave->isEnabled());

        f.refillConverter();
        QVERIFY(f.w->dbcUnitClass->findText(QStringLiteral("Speed")) >= 0);
        f.convert(QStringLiteral("furlongs per week"), QStringLiteral("knots"),
                  QStringLiteral("1000"));
        QCOMPARE(f.w->dblResult, 1000 * 0.000359);
        f.convert(QStringLiteral("knots"), QStringLiteral("furlongs per week"),
                  QStringLiteral("0.359"));
        QVERIFY(qFuzzyCompare(f.w->dblResult, 1000.0));
        QVERIFY(f.boxes.size() == 1);
    }

    // The checks of a save: each refused name is painted yellow and named in one message;
    // nothing is written, the entries stay, and editing a box takes its mark away.
    void namesAreChecked_data() {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("inSingular");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QString>("line");
        QTest::newRow("existing class")
            << "LENGTH"
            << "rods"
            << "poles"
            << "" << QStringList{"txtMeasureClass"}
            << "MEASUREMENT CLASS:  'LENGTH' already exists in the database.";
        QTest::newRow("Feet and feet") << "Speed"
                                       << "Rods"
                                       << "rods"
                                       << "" << QStringList{"txtInputName", "txtOutputName"}
                                       << "INPUT UNIT NAME = OUTPUT UNIT NAME:  They need to be "
                                          "different.";
        QTest::newRow("existing plural in capitals")
            << "Speed"
            << "FEET"
            << "rods"
            << "rod" << QStringList{"txtInputName"}
            << "INPUT UNIT NAME:  'feet' already exists in the database.";
        QTest::newRow("existing plural beyond ASCII")
            << "Speed"
            << "rods"
            << "ÅNGSTRÖMS"
            << "" << QStringList{"txtOutputName"}
            << "OUTPUT UNIT NAME:  'ångströms' already exists in the database.";
        QTest::newRow("empty singular is the plural, found among singulars")
            << "Speed"
            << "Foot"
            << "rods"
            << "" << QStringList{"txtInputSingle"}
            << "INPUT UNIT NAME - SINGULAR:  'foot' already exists in the database.";
        QTest::newRow("singular beyond ASCII")
            << "Speed"
            << "rods"
            << "poles"
            << "ÅNGSTRÖM" << QStringList{"txtInputSingle"}
            << "INPUT UNIT NAME - SINGULAR:  'ÅNGSTRÖM' already exists in the database.";
        QTest::newRow("comma in a plural")
            << "Speed"
            << "rods, survey"
            << "poles"
            << "rod" << QStringList{"txtInputName"}
            << "INPUT UNIT NAME:  'rods, survey' cannot hold a comma.";
        QTest::newRow("two new units with one singular")
            << "Speed"
            << "glasses"
            << "glass"
            << "Glass" << QStringList{"txtInputSingle", "txtOutputSingle"}
            << "INPUT UNIT NAME - SINGULAR = OUTPUT UNIT NAME - SINGULAR:  They need to be "
               "different.";
        QTest::newRow("a conversion key of another class")
            << "Lengthfee"
            << "tmeter"
            << "s"
            << "" << QStringList{"txtMeasureClass", "txtInputName", "txtOutputName"}
            << "CONVERSION NAME:  'Lengthfeetmeters' (class and unit names run together) "
               "already exists in the database.";
        QTest::newRow("one conversion key for both directions")
            << "Zed"
            << "ab"
            << "ABAB"
            << "" << QStringList{"txtMeasureClass", "txtInputName", "txtOutputName"}
            << "CONVERSION NAME:  'Zedababab' (class and unit names run together) would name "
               "both directions.";
        QTest::newRow("existing plural padded with blanks")
            << "Speed"
            << " feet  "
            << "rods"
            << "rod" << QStringList{"txtInputName"}
            << "INPUT UNIT NAME:  'feet' already exists in the database.";
        QTest::newRow("existing class padded with blanks")
            << "  Length "
            << "rods"
            << "poles"
            << "" << QStringList{"txtMeasureClass"}
            << "MEASUREMENT CLASS:  'Length' already exists in the database.";
        QTest::newRow("comma in the class")
            << "Speed, slow"
            << "rods"
            << "poles"
            << "" << QStringList{"txtMeasureClass"}
            << "MEASUREMENT CLASS:  'Speed, slow' cannot hold a comma.";
    }
    void namesAreChecked() {
        QFETCH(QString, cls);
        QFETCH(QString, in);
        QFETCH(QString, out);
        QFETCH(QString, inSingular);
        QFETCH(QStringList, marked);
        QFETCH(QString, line);
        fill(cls, in, QStringLiteral("2"), out);
        if (!inSingular.isEmpty())
            retype(w->txtInputSingle, inSingular);
        else
            retype(w->txtInputSingle, QString());
        const int before = f.units();
        click(w->cmdSave);
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.boxes[0].title, QStringLiteral("Problem With Names:"));
        QVERIFY2(f.boxes[0].text.startsWith(line + "\n\nNames cannot be duplicated"),
                 qPrintable(f.boxes[0].text));
        QVERIFY(f.boxes[0].text.endsWith("'Secondary Conversion' worksheet."));
        for (const char* name : {"txtMeasureClass", "txtInputName", "txtOutputName",
                                 "txtInputSingle", "txtOutputSingle"})
            QCOMPARE(isMarkedYellow(w->findChild<QWidget*>(name)),
                     marked.contains(QLatin1String(name)));
        QCOMPARE(f.units(), before);
        QCOMPARE(w->txtMeasureClass->text(), cls);
        auto* first = w->findChild<QLineEdit*>(marked[0]);
        type(first, QStringLiteral("x"));
        QVERIFY(!isMarkedYellow(first));
    }

    void allRefusalsInOneMessage() {
        fill(QStringLiteral("Length"), QStringLiteral("feet"), QStringLiteral("2"),
             QStringLiteral("Meters"));
        retype(w->txtInputSingle, QStringLiteral("Foot"));
        retype(w->txtOutputSingle, QStringLiteral("METER"));
        click(w->cmdSave);
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.boxes[0].text.section('\n', 0, 4),
                 QStringLiteral("INPUT UNIT NAME:  'feet' already exists in the database.\n"
                                "OUTPUT UNIT NAME:  'meters' already exists in the database.\n"
                                "INPUT UNIT NAME - SINGULAR:  'Foot' already exists in the "
                                "database.\n"
                                "OUTPUT UNIT NAME - SINGULAR:  'METER' already exists in the "
                                "database.\n"
                                "MEASUREMENT CLASS:  'Length' already exists in the database."));
    }

    // Blanks before and after a name are not part of it; a name of blanks only is none.
    void blanksAroundNamesAreDropped() {
        fill(QStringLiteral("  Speed "), QStringLiteral(" furlongs "), QStringLiteral("2"),
             QStringLiteral("knots "));
        retype(w->txtOutputSingle, QStringLiteral("   "));
        QCOMPARE(w->lblTestConversion->text(), QStringLiteral("furlongs = _____ knots"));
        click(w->cmdSave);
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.boxes[0].title, QStringLiteral("Confirmation"));
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Allconversions WHERE Class = "
                                        "'Speed' COLLATE BINARY AND [input units] IN "
                                        "('furlongs', 'knots') AND [input unit] = [input units] "
                                        "COLLATE BINARY")),
                 2);
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Primaryconversion WHERE "
                                        "[conversion name] = 'Speedfurlongsknots' COLLATE BINARY")),
                 1);

        for (QLineEdit* blank : {w->txtMeasureClass, w->txtInputName, w->txtOutputName}) {
            click(w->cmdClear);
            fill(QStringLiteral("Distance"), QStringLiteral("leagues"), QStringLiteral("3"),
                 QStringLiteral("miles"));
            QVERIFY(w->cmdSave->isEnabled());
            retype(blank, QStringLiteral("   "));
            QVERIFY2(!w->cmdSave->isEnabled(), qPrintable(blank->objectName()));
        }
    }

    // A factor of 0 would turn every value into 0 (and has no inverse): it is refused, in
    // the multiplication and, under No, in the inverse multiplication.
    void factorOfZeroIsRefused_data() {
        QTest::addColumn<bool>("inverse");
        QTest::addColumn<QString>("typed");
        for (bool inverse : {false, true})
            for (const char* zero : {"0", "0.000", "-0", "1E-400"})
                QTest::newRow(QByteArray(inverse ? "inverse " : "") + zero)
                    << inverse << QString::fromLatin1(zero);
    }
    void factorOfZeroIsRefused() {
        QFETCH(bool, inverse);
        QFETCH(QString, typed);
        fill();
        QLineEdit* box = w->txtConversionMult;
        if (inverse) {
            QTest::mouseClick(w->optNo, Qt::LeftButton);
            box = w->txtInverseMult;
        }
        retype(box, typed);
        QVERIFY(w->cmdSave->isEnabled());
        click(w->cmdSave);
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.boxes[0].title, QStringLiteral("Problem With Data"));
        QCOMPARE(f.boxes[0].text,
                 (inverse ? QStringLiteral("INVERSE MULTIPLICATION:  '")
                          : QStringLiteral("MULTIPLICATION:  '")) +
                     typed +
                     QStringLiteral("' reads as 0.\n\nA unit with a factor of 0 would turn "
                                    "every value into 0,\nso please enter a factor other than "
                                    "0."));
        QVERIFY(isMarkedYellow(box));
        QCOMPARE(f.units(), 6);
        QCOMPARE(f.primaries(), 8);
        QCOMPARE(w->txtInputName->text(), QStringLiteral("furlongs per week"));
    }

    // Under Yes the inverse pair is stored exact: the double nearest 1 / multiplication, and
    // the addition that goes with it. The boxes show them rounded.
    void derivedInverseIsStoredExact_data() {
        QTest::addColumn<QString>("mult");
        QTest::addColumn<QString>("add");
        QTest::newRow("3") << "3"
                           << "0";
        QTest::newRow("Celsius to Fahrenheit") << "1.8"
                                               << "32";
        QTest::newRow("0.3048") << "0.3048"
                                << "-7";
    }
    void derivedInverseIsStoredExact() {
        QFETCH(QString, mult);
        QFETCH(QString, add);
        fill(QStringLiteral("Speed"), QStringLiteral("a"), mult, QStringLiteral("b"));
        retype(w->txtConversionAddition, add);
        const double m = mult.toDouble(), a = add.toDouble();
        QCOMPARE(w->txtInverseMult->text(), qx::engine::generalForm(1 / m));
        click(w->cmdSave);
        auto c = qx::db::Connection::open(f.dbPath(), QStringLiteral("wren"));
        auto r = c.query(QStringLiteral("SELECT Conversion, Addition FROM Primaryconversion "
                                        "WHERE [conversion name] = 'Speedba'"));
        QCOMPARE(r.rowCount(), 1);
        const double inverse = r.valueAt(0, 0).toDouble();
        const double inverseAddition = r.valueAt(0, 1).toDouble();
        QVERIFY2(inverse == 1 / m, qPrintable(QString::number(inverse, 'g', 17)));
        QVERIFY2(inverseAddition == -(1 / m * a) || (a == 0 && inverseAddition == 0),
                 qPrintable(QString::number(inverseAddition, 'g', 17)));
        // There and back again.
        if (a == 0) {
            f.refillConverter();
            f.convert(QStringLiteral("b"), QStringLiteral("a"), mult);
            QVERIFY2(f.w->dblResult == 1.0, qPrintable(QString::number(f.w->dblResult, 'g', 17)));
        }
    }

    // A number of hundreds of digits pasted into a factor box: one message, then the box
    // holds the longest start of it that a double can hold.
    void pastedHugeNumberShowsOneMessage() {
        fill();
        QString digits;
        while (digits.size() < 400)
            digits += QStringLiteral("1234567890");
        QApplication::clipboard()->setText(digits);
        w->txtConversionMult->selectAll();
        w->txtConversionMult->paste();
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.boxes[0].title, QStringLiteral("Please Note:"));
        QCOMPARE(w->txtConversionMult->text(), digits.left(309));
        QCOMPARE(w->dblConversion, digits.left(309).toDouble());
        QCOMPARE(w->txtInverseMult->text(), qx::engine::generalForm(1 / w->dblConversion));
    }

    // Save and Clear choose Yes in code; tabbing through the form afterwards passes the
    // Yes/No pair without changing the choice.
    void tabLeavesTheAnswerAlone_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("after Clear") << false;
        QTest::newRow("after Save") << true;
    }
    void tabLeavesTheAnswerAlone() {
        QFETCH(bool, save);
        fill();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->optYes->setFocus();
        QTest::keyClick(w->optYes, Qt::Key_Space); // No, as a user chooses it
        QVERIFY(w->optNo->isChecked());
        QVERIFY(w->optNo->hasFocus());
        click(save ? w->cmdSave : w->cmdClear);
        QVERIFY(w->optYes->isChecked());
        QCOMPARE(f.units(), save ? 8 : 6);
        fill(QStringLiteral("Distance"), QStringLiteral("leagues"), QStringLiteral("3"),
             QStringLiteral("miles"));
        w->txtOutputName->setFocus();
        QStringList visited;
        for (int i = 0; i < 25; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
            QVERIFY2(w->optYes->isChecked(), qPrintable(visited.join(u' ')));
        }
        QVERIFY(visited.contains(QStringLiteral("optYes")));
        QVERIFY(!visited.contains(QStringLiteral("optNo")));
        for (int i = 0; i < 25; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QVERIFY(w->optYes->isChecked());
        }
        QCOMPARE(w->txtInverseMult->text(), QStringLiteral("0.333333333333333"));
        // Space still switches the answer.
        w->optYes->setFocus();
        QTest::keyClick(w->optYes, Qt::Key_Space);
        QVERIFY(w->optNo->isChecked());
    }

    void declinedConfirmationWritesNothing() {
        fill();
        f.answers = {BoxAnswer::No};
        const int before = f.units();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        click(w->cmdSave);
        QCOMPARE(f.units(), before);
        QCOMPARE(QApplication::focusWidget(), w->txtMeasureClass);
        QCOMPARE(w->txtInputName->text(), QStringLiteral("furlongs per week"));
        QVERIFY(!f.w->bNeedsRefill);
    }

    // A second press of Save while the first one asks (or queued behind it) adds nothing.
    void pressingSaveTwiceAddsOneClass() {
        fill();
        int clicks = 0;
        f.whileOpen = [this, &clicks](const qx::platform::BoxRequest&) {
            if (clicks++ == 0)
                click(w->cmdSave);
        };
        click(w->cmdSave);
        click(w->cmdSave);
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Allconversions WHERE Class = "
                                        "'Speed'")),
                 2);
        QCOMPARE(f.primaries(), 12);
    }

    // The file became read-only after the worksheet opened: the save is reported as failed,
    // nothing is written and the entries stay for another try.
    void failedSaveKeepsTheEntries() {
        fill();
        {
            qx::test::Immutable lock(f.dbPath());
            if (!lock.ok())
                QSKIP("the file cannot be made read-only here");
            click(w->cmdSave);
        }
        QCOMPARE(f.boxes.size(), 2);
        QCOMPARE(f.boxes[1].title, QStringLiteral("Unexpected Problem"));
        QVERIFY(f.boxes[1].text.startsWith(QStringLiteral("Nothing was added to the database.")));
        QCOMPARE(f.units(), 6);
        QCOMPARE(f.primaries(), 8);
        QCOMPARE(w->txtInputName->text(), QStringLiteral("furlongs per week"));
        QVERIFY(w->cmdSave->isEnabled());
        QVERIFY(!f.w->bNeedsRefill);
        click(w->cmdSave); // and again, now that the file can be written
        QCOMPARE(f.units(), 8);
    }

    void oddNamesAreStoredVerbatim() {
        const QString cls =
            QStringLiteral("x'; DROP TABLE \"Allconversions\" -- 100%_") + QString(260, u'z');
        fill(cls, QStringLiteral("o'clocks]"), QStringLiteral("3"), QStringLiteral("ölçü_%"));
        click(w->cmdSave);
        QCOMPARE(
            f.count(QStringLiteral("SELECT count(*) FROM Allconversions WHERE Class = ?"), {cls}),
            2);
        QCOMPARE(f.count(QStringLiteral("SELECT count(*) FROM Primaryconversion WHERE "
                                        "[conversion name] = ?"),
                         {cls + QStringLiteral("o'clocks]ölçü_%")}),
                 1);
    }

    void clearEmptiesTheWorksheet() {
        fill();
        w->optNo->setChecked(true);
        retype(w->txtInverseMult, QStringLiteral("9"));
        click(w->cmdClear);
        for (QLineEdit* b : {w->txtMeasureClass, w->txtInputName, w->txtOutputName,
                             w->txtConversionMult, w->txtInputSingle, w->txtOutputSingle})
            QVERIFY(b->text().isEmpty());
        QCOMPARE(w->txtConversionAddition->text(), QStringLiteral("0"));
        QVERIFY(w->optYes->isChecked());
        QCOMPARE(w->txtInverseMult->text(), QStringLiteral("0")); // derived from the cleared
        QVERIFY(w->strMeasureClass.isEmpty());
        QVERIFY(!w->cmdSave->isEnabled());
    }

    void exitAsksWhileThereIsSomethingToSave() {
        fill();
        f.answers = {BoxAnswer::No};
        click(w->cmdExit);
        QCOMPARE(f.boxes.size(), 1);
        QCOMPARE(f.boxes[0].text, QStringLiteral("Exit without saving conversion data?"));
        QVERIFY(w->isVisible());
        QPointer<frmAddSimple> guard(w);
        click(w->cmdExit); // Yes
        QTRY_VERIFY(guard.isNull());
        // Opening again starts from the load; with nothing to save Exit closes at once.
        open();
        QVERIFY(w->txtInputName->text().isEmpty());
        guard = w;
        click(w->cmdExit);
        QCOMPARE(f.boxes.size(), 2);
        QTRY_VERIFY(guard.isNull());
    }

    // With QX_SHOTS set to a folder, the filled-in worksheet and its refused names are saved
    // there as pictures to look at.
    void pictures() {
        const QString shots = qEnvironmentVariable("QX_SHOTS");
        if (shots.isEmpty())
            QSKIP("QX_SHOTS is not set");
        fill(QStringLiteral("Temperature"), QStringLiteral("Degrees Rankine"),
             QStringLiteral("0.5555555556"), QStringLiteral("Kelvins"));
        retype(w->txtConversionAddition, QStringLiteral("0"));
        type(w->txtInDescription, QStringLiteral("Absolute scale with Fahrenheit degrees."));
        retype(w->txtInputTest, QStringLiteral("491.67"));
        click(w->cmdTestConversion);
        QVERIFY(w->grab().save(shots + QStringLiteral("/addsimple-filled.png")));
        retype(w->txtOutputName, QStringLiteral("Feet"));
        retype(w->txtInputSingle, QStringLiteral("ÅNGSTRÖM, old"));
        click(w->cmdSave);
        QVERIFY(isMarkedYellow(w->txtMeasureClass));
        QVERIFY(w->grab().save(shots + QStringLiteral("/addsimple-names.png")));
        QCOMPARE(f.boxes.last().title, QStringLiteral("Problem With Names:"));
        QMessageBox box(QMessageBox::Warning, f.boxes.last().title, f.boxes.last().text,
                        QMessageBox::Ok, w);
        box.show();
        QVERIFY(box.grab().save(shots + QStringLiteral("/addsimple-names-box.png")));
    }

    void secondaryButtonOpensTheOtherWorksheet() {
        click(w->cmdPrimary);
        QVERIFY(f.find<QWidget>("frmAddSecondary"));
    }
};

QTEST_MAIN(TestAddSimple)
#include "tst_addsimple.moc"
