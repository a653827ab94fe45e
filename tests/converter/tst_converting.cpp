// Converting in the converter window, driven as a user does: choosing units, typing or
// keying a number, pressing Convert, and reading the output box, the labels and the summary.

#include "converter/frmquantix.h"
#include "platform/boundlist.h"
#include "platform/messagebox.h"
#include "platform/problemmark.h"
#include "support/choose.h"
#include "support/fixturedb.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cmath>

using qx::platform::BoundList;
using qx::platform::isMarkedYellow;
using qx::test::choose;
using qx::test::ConverterWindow;

// The test drives the converter window of its fixture: w, boxes and the user's steps.
class TestConverting : public QObject, ConverterWindow {
    Q_OBJECT

    void clearInput() {
        w->txtInputNumber->selectAll();
        QTest::keyClick(w->txtInputNumber, Qt::Key_Backspace);
    }

private slots:
    void init() { QVERIFY(open()); }
    void cleanup() { close(); }

    void conversions_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("result");
        QTest::addColumn<QString>("shown");
        QTest::newRow("212 F to C") << "degrees Fahrenheit"
                                    << "degrees Celsius"
                                    << "212" << 100.0 << "100.00";
        QTest::newRow("100 C to F") << "degrees Celsius"
                                    << "degrees Fahrenheit"
                                    << "100" << 212.0 << "212.00";
        QTest::newRow("0 K to C") << "kelvin"
                                  << "degrees Celsius"
                                  << "0" << -273.15 << "-273.15";
        QTest::newRow("45 degrees to slope") << "circ. degrees"
                                             << "% (slope)"
                                             << "45" << 100.0 << "100.00";
        QTest::newRow("100 slope to degrees") << "% (slope)"
                                              << "circ. degrees"
                                              << "100" << 45.0 << "45.00";
        QTest::newRow("2 ft diameter to circle") << "feet diameter"
                                                 << "sq ft (circular)"
                                                 << "2" << 3.14159265358979 << "3.14";
        QTest::newRow("circle to ft diameter") << "sq ft (circular)"
                                               << "feet diameter"
                                               << "3.14159265358979" << 2.0 << "2.00000000000000";
        QTest::newRow("24 in diameter to circle") << "inches diameter"
                                                  << "sq ft (circular)"
                                                  << "24" << 3.14159265358979 << "3.14";
        QTest::newRow("diameter 0") << "feet diameter"
                                    << "sq ft (circular)"
                                    << "0" << 0.0 << "0.000";
        QTest::newRow("feet dbh to basal area") << "feet dbh"
                                                << "sq ft (BA/tree)"
                                                << "1" << 3.14159265358979 / 4 << "0.79";
        QTest::newRow("mixed number") << "feet"
                                      << "inches"
                                      << "1 1/2" << 18.0 << "18.0";
        QTest::newRow("feet to meters") << "feet"
                                        << "meters"
                                        << "1" << 0.3048 << "0.30";
        // Classes with one primary unit, where every pair goes through it.
        QTest::newRow("1 MB to MiB") << "megabytes"
                                     << "mebibytes"
                                     << "1" << 1e6 / 1048576 << "0.95";
        QTest::newRow("3000 rpm to Hz") << "revolutions per minute"
                                        << "hertz"
                                        << "3000" << 50.0 << "50.00";
        QTest::newRow("a rise of 4 C to F") << "degrees Celsius (difference)"
                                            << "degrees Fahrenheit (difference)"
                                            << "4" << 7.2 << "7.20";
        // A reciprocal pair: 1 mpg (US) is exactly 100 * 3.785411784 / 1.609344 L/100 km.
        QTest::newRow("30 mpg to L/100 km") << "miles per gallon (US)"
                                            << "liters per 100 kilometers"
                                            << "30" << 100 * 3.785411784 / 1.609344 / 30 << "7.84";
        QTest::newRow("5 L/100 km to km/L") << "liters per 100 kilometers"
                                            << "kilometers per liter"
                                            << "5" << 20.0 << "20.00";
        QTest::newRow("2 cups flour to grams") << "cups of all-purpose flour (spooned)"
                                               << "grams"
                                               << "2" << 8.5 * 28.349523125 << "240.97";
    }
    void conversions() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QFETCH(QString, typed);
        QFETCH(double, result);
        QFETCH(QString, shown);
        pair(in, out);
        type(typed);
        convert();
        QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes[0].text));
        QVERIFY2(std::abs(w->dblResult - result) <= 1e-9 * std::max(1.0, std::abs(result)),
                 qPrintable(QString::number(w->dblResult, 'g', 17)));
        QCOMPARE(w->txtOutput->text(), shown);
        QVERIFY(w->lblError->isHidden());
        QVERIFY(!w->lblConversionFactors->isHidden());
        QVERIFY(w->mnuFilePrint->isEnabled());
    }

    void fractionsAreWrittenBack() {
        pair(QStringLiteral("feet"), QStringLiteral("feet"));
        type(QStringLiteral("1 1/2"));
        convert();
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("1.5"));
        QCOMPARE(w->dblInputNumber, 1.5);
        clearInput();
        type(QStringLiteral("-1 1/2"));
        convert();
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("-1.5"));
        QCOMPARE(w->dblResult, -1.5);
        clearInput();
        type(QStringLiteral("1/3"));
        convert();
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("0.333333333333333"));
        QCOMPARE(w->bytDecimals, 15);
        QCOMPARE(w->txtOutput->text(), QStringLiteral("0.33333333333333"));
    }

    void emptyInputBecomesOneWithTheSingularName() {
        pair(QStringLiteral("feet"), QStringLiteral("meters"));
        convert();
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("1"));
        QCOMPARE(w->lblInputUnits->text(), QStringLiteral("foot"));
        clearInput();
        pair(QStringLiteral("degrees Celsius"), QStringLiteral("degrees Fahrenheit"));
        QCOMPARE(w->lblInputUnits->text(), QStringLiteral("\u00b0 Celsius"));
        type(QStringLiteral("1"));
        convert();
        QCOMPARE(w->lblInputUnits->text(), QStringLiteral("\u00b0 Celsius"));
        QCOMPARE(w->txtOutput->text(), QStringLiteral("33.80"));
    }

    void problemsShowInTheErrorLabel_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>(
            "yellow"); // i input list, o output list, c class list, n input box
        QTest::newRow("no units") << ""
                                  << ""
                                  << ""
                                  << "Problem!  Need some measurement units!"
                                  << "io";
        QTest::newRow("no output unit") << "feet"
                                        << ""
                                        << "5"
                                        << "Problem!  Need input AND output units!"
                                        << "o";
        QTest::newRow("no input unit") << ""
                                       << "meters"
                                       << "5"
                                       << "Problem!  Need input AND output units!"
                                       << "i";
        QTest::newRow("two classes") << "feet"
                                     << "kelvin"
                                     << "5"
                                     << "Problem!  Differing measurement classes!"
                                     << "ioc";
        QTest::newRow("division by zero") << "feet"
                                          << "meters"
                                          << "3/0"
                                          << "Problem!  Input Number has division by 0!"
                                          << "n";
        QTest::newRow("reciprocal of 0") << "miles per gallon (US)"
                                         << "liters per 100 kilometers"
                                         << "0"
                                         << "Problem!  Input Number 0 has no reciprocal!"
                                         << "n";
        QTest::newRow("reciprocal of a fraction that is 0") << "liters per 100 kilometers"
                                                            << "kilometers per liter"
                                                            << "0/4"
                                                            << "Problem!  Input Number 0 has "
                                                               "no reciprocal!"
                                                            << "n";
        QTest::newRow("both problems")
            << ""
            << ""
            << "3/0"
            << "Problem!  Need some measurement units!\nProblem!  Input Number has division by 0!"
            << "ion";
    }
    void problemsShowInTheErrorLabel() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, yellow);
        if (!in.isEmpty())
            choose(w->dbcInputUnits, in);
        if (!out.isEmpty())
            choose(w->dbcOutputUnits, out);
        type(typed);
        convert();
        QCOMPARE(w->lblError->text(), message);
        QVERIFY(!w->lblError->isHidden());
        QVERIFY(w->lblConversionFactors->isHidden());
        QVERIFY(w->txtOutput->text().isEmpty());
        QCOMPARE(w->dblResult, 0.0);
        QCOMPARE(isMarkedYellow(w->dbcInputUnits), yellow.contains(QLatin1Char('i')));
        QCOMPARE(isMarkedYellow(w->dbcOutputUnits), yellow.contains(QLatin1Char('o')));
        QCOMPARE(isMarkedYellow(w->dbcUnitClass), yellow.contains(QLatin1Char('c')));
        QCOMPARE(isMarkedYellow(w->txtInputNumber), yellow.contains(QLatin1Char('n')));
        QVERIFY(!w->cmdSigDigPlus->isEnabled());
        QVERIFY(boxes.isEmpty());
        // Changing the input takes its mark away.
        type(QStringLiteral("1"));
        QVERIFY(!isMarkedYellow(w->txtInputNumber));
    }

    // A fraction of the largest double is written back as a number that reads back, and
    // the conversion uses that number.
    void fractionNearTheLargestDouble() {
        pair(QStringLiteral("feet"), QStringLiteral("meters"));
        type(QStringLiteral("1.7976931348623157e308/1"));
        convert();
        QVERIFY2(boxes.isEmpty(), boxes.isEmpty() ? "" : qPrintable(boxes[0].text));
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("1.79769313486231E+308"));
        QCOMPARE(w->dblInputNumber, 1.79769313486231e308);
        QCOMPARE(w->dblResult, 1.79769313486231e308 * 0.3048);
        QVERIFY(!w->txtOutput->text().isEmpty());
    }

    void resultBeyondTheRangeOfADouble_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("keys");
        QTest::newRow("linear") << "light-years"
                                << "meters"
                                << "1e308";
        // The diameter in feet is already beyond a double: no NaN taken for a negative root.
        QTest::newRow("circle of a huge diameter") << "miles diameter"
                                                   << "sq ft (circular)"
                                                   << "1e305";
        QTest::newRow("circle whose area overflows") << "feet diameter"
                                                     << "sq ft (circular)"
                                                     << "1e300";
    }
    void resultBeyondTheRangeOfADouble() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, keys);
        pair(from, to);
        type(keys);
        convert();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Can't Calculate!"));
        QCOMPARE(boxes[0].text, QStringLiteral("Number is too large to calculate!\r\n"
                                               "Result must be between -1.79 E+308 and 179 E+308"));
        QCOMPARE(boxes[0].icon, qx::platform::BoxIcon::Exclamation);
        QVERIFY(w->txtInputNumber->text().isEmpty());
        QVERIFY(w->txtInputNumber->hasFocus() || QApplication::focusWidget() == nullptr);
    }

    void negativeCircleAreaIsAProblem() {
        pair(QStringLiteral("sq ft (circular)"), QStringLiteral("feet diameter"));
        type(QStringLiteral("-4"));
        convert();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Problem:"));
        QVERIFY(boxes[0].text.startsWith(QStringLiteral("some kind of error:  ")));
    }

    void typingBeyondTheRangeIsRefused() {
        type(QStringLiteral("1e309"));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Please Note:"));
        QCOMPARE(boxes[0].text, QStringLiteral("Values must be between -1.79 E+308 and 179 E+308"));
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("1 E+30"));
    }

    void keyFilterInTheBox_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("e starts an exponent") << ""
                                              << "5e3"
                                              << "5 E+3";
        QTest::newRow("minus starts an exponent") << ""
                                                  << "5-3"
                                                  << "5 E-3";
        QTest::newRow("minus into an exponent changes the sign") << "5 E-3"
                                                                 << "-"
                                                                 << "-5 E-3";
        QTest::newRow("plus into an exponent is refused") << "5 E+3"
                                                          << "+"
                                                          << "5 E+3";
        QTest::newRow("a point into an empty box is refused") << ""
                                                              << "."
                                                              << "";
        QTest::newRow("letters are refused") << ""
                                             << "1a2"
                                             << "12";
        QTest::newRow("second slash refused") << ""
                                              << "1/2/3"
                                              << "1/23";
        QTest::newRow("leading minus") << ""
                                       << "-4"
                                       << "-4";
    }
    void keyFilterInTheBox() {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        w->txtInputNumber->setText(start);
        w->txtInputNumber->setCursorPosition(int(start.size()));
        type(keys);
        QCOMPARE(w->txtInputNumber->text(), text);
    }

    void keypadButtons() {
        QTest::mouseClick(w->cmdDecimal, Qt::LeftButton);
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("."));
        QVERIFY(!w->cmdDecimal->isEnabled());
        QTest::mouseClick(w->cmdFive, Qt::LeftButton);
        QVERIFY(w->cmdEPlus->isEnabled());
        QVERIFY(w->cmdSlash->isEnabled());
        QTest::mouseClick(w->cmdEPlus, Qt::LeftButton);
        QTest::mouseClick(w->cmdTwo, Qt::LeftButton);
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral(".5 E+2"));
        QCOMPARE(w->dblInputNumber, 50.0);
        QTest::mouseClick(w->cmdChangeSign, Qt::LeftButton);
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("-.5 E+2"));
        QTest::mouseClick(w->cmdCorrect, Qt::LeftButton);
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("-.5 E+"));
        QTest::mouseClick(w->cmdCorrect, Qt::LeftButton);
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("-.5"));
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(w->cmdCorrect, Qt::LeftButton);
        QVERIFY(w->txtInputNumber->text().isEmpty());
        QVERIFY(!w->cmdCorrect->isEnabled());
        QCOMPARE(w->dblInputNumber, 1.0);
    }

    void automaticStyleAndDecimals() {
        pair(QStringLiteral("feet"), QStringLiteral("feet"));
        type(QStringLiteral("12000000"));
        convert();
        QCOMPARE(w->txtOutput->text(), QStringLiteral("1.20 e+7"));
        QVERIFY(w->optScientific->isChecked());
        QCOMPARE(w->strOutputStyle, QStringLiteral("scientific"));
        clearInput();
        type(QStringLiteral("5"));
        convert();
        QCOMPARE(w->txtOutput->text(), QStringLiteral("5.00 e+0"));
        // The user picks Decimal and changes the decimals.
        QTest::mouseClick(w->optDecimal, Qt::LeftButton);
        QCOMPARE(w->txtOutput->text(), QStringLiteral("5.00"));
        QTest::mouseClick(w->cmdSigDigPlus, Qt::LeftButton);
        QCOMPARE(w->txtOutput->text(), QStringLiteral("5.000"));
        QTest::mouseClick(w->lblSigDigMinus, Qt::LeftButton);
        QCOMPARE(w->txtOutput->text(), QStringLiteral("5.00"));
        QVERIFY(w->booUserDecimals);
    }

    void smallResultsWiden() {
        {
            auto c = qx::db::Connection::open(dir->filePath(QStringLiteral("conversions.mdb")),
                                              QStringLiteral("wren"));
            qx::test::addUnit(c,
                              {QStringLiteral("test slivers"), QStringLiteral("test sliver"),
                               QStringLiteral("feet"), QStringLiteral("Length"), 0.0004, 0, 2500});
        }
        reopen();
        pair(QStringLiteral("test slivers"), QStringLiteral("feet"));
        type(QStringLiteral("1"));
        convert();
        QCOMPARE(w->txtOutput->text(), QStringLiteral("0.0004"));
        QCOMPARE(w->bytDecimals, 5);
        // The first Decrease still widens (the keep flag is set after the re-show) ...
        QTest::mouseClick(w->cmdSigDigMinus, Qt::LeftButton);
        QCOMPARE(w->txtOutput->text(), QStringLiteral("0.0004"));
        // ... the second stays at zero.
        QTest::mouseClick(w->cmdSigDigMinus, Qt::LeftButton);
        QCOMPARE(w->txtOutput->text(), QStringLiteral("0.000"));
    }

    void aNegativeResultKeepsItsSign() {
        pair(QStringLiteral("meters"), QStringLiteral("meters"));
        type(QStringLiteral("-0.0004"));
        convert();
        QCOMPARE(w->txtOutput->text(), QStringLiteral("-0.0004"));
        QTest::mouseClick(w->cmdSigDigMinus, Qt::LeftButton);
        QTest::mouseClick(w->cmdSigDigMinus, Qt::LeftButton);
        QCOMPARE(w->txtOutput->text(), QStringLiteral("-0.000"));
    }

    // In a locale with a decimal comma the box takes what the window writes: typed "," and
    // "." and the keypad's point all give the comma, and the number is read with it.
    void numbersInTheUsersLocale() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        reopen();
        pair(QStringLiteral("feet"), QStringLiteral("meters"));
        type(QStringLiteral("2,5"));
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("2,5"));
        QCOMPARE(w->dblInputNumber, 2.5);
        QVERIFY(!w->cmdDecimal->isEnabled());
        convert();
        QCOMPARE(w->dblResult, 2.5 * 0.3048);
        QCOMPARE(w->txtOutput->text(), QStringLiteral("0,8"));
        clearInput();
        type(QStringLiteral("10000.5"));
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("10000,5"));
        convert();
        QCOMPARE(w->txtOutput->text(), QStringLiteral("3.048,2"));
        clearInput();
        QTest::mouseClick(w->cmdTwo, Qt::LeftButton);
        QTest::mouseClick(w->cmdDecimal, Qt::LeftButton);
        QTest::mouseClick(w->cmdFive, Qt::LeftButton);
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("2,5"));
        // A fraction is written back with the comma.
        clearInput();
        type(QStringLiteral("1 1/4"));
        convert();
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("1,25"));
        QCOMPARE(w->dblResult, 1.25 * 0.3048);
        QVERIFY(boxes.isEmpty());
    }

    void temperatureIsCutToNineDecimals() {
        pair(QStringLiteral("degrees Fahrenheit"), QStringLiteral("degrees Celsius"));
        type(QStringLiteral("100"));
        convert();
        QCOMPARE(w->dblResult, 37.777777777);
        QCOMPARE(w->txtOutput->text(), QStringLiteral("37.78"));
    }

    void factorLines_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("lines");
        QTest::newRow("feet meters") << "feet"
                                     << "meters"
                                     << "1 foot = 0.304 8 meters\n1 meter = 3.280 839 895 feet";
        QTest::newRow("celsius fahrenheit")
            << "degrees Celsius"
            << "degrees Fahrenheit"
            << "1\u00b0 Celsius = 1.8\u00b0 Fahrenheit ( + 32.0\u00b0 F)\n"
               "1\u00b0 Fahrenheit = 0.556\u00b0 Celsius ( - 17.78\u00b0 C)";
    }
    void factorLines() {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QFETCH(QString, lines);
        pair(in, out);
        // The factors show as soon as both units of one class are chosen.
        QVERIFY(!w->lblConversionFactors->isHidden());
        QCOMPARE(w->lblConversionFactors->text(), lines);
        QCOMPARE(w->strFactorsText, lines);
    }

    // A reciprocal pair: one unit of either side is the same number of the other, 1 mpg (US)
    // being 100 * 3.785411784 / 1.609344 = 235.2145833... L/100 km. Lines too long for the
    // panel end in an ellipsis, with the whole text as the tool tip.
    void reciprocalFactorLines() {
        pair(QStringLiteral("miles per gallon (US)"), QStringLiteral("liters per 100 kilometers"));
        const QString lines =
            QStringLiteral("1 mile per gallon (US) = 235.214 583 333 3 liters per 100 kilometers\n"
                           "1 liter per 100 kilometers = 235.214 583 333 3 miles per gallon (US)");
        QCOMPARE(w->strFactorsText, lines);
        QVERIFY(!w->lblConversionFactors->isHidden());
        QVERIFY2(w->lblConversionFactors->text().startsWith(
                     QStringLiteral("1 mile per gallon (US) = 235.214 583 333 3 ")),
                 qPrintable(w->lblConversionFactors->text()));
        if (w->lblConversionFactors->text() != lines)
            QCOMPARE(w->lblConversionFactors->toolTip(), lines);
        // Converting the factor back gives one unit: the lines say the truth both ways.
        pair(QStringLiteral("kilometers per liter"), QStringLiteral("liters per 100 kilometers"));
        QCOMPARE(w->strFactorsText,
                 QStringLiteral("1 kilometer per liter = 100.0 liters per 100 kilometers\n"
                                "1 liter per 100 kilometers = 100.0 kilometers per liter"));
        type(QStringLiteral("100"));
        convert();
        QCOMPARE(w->dblResult, 1.0);
    }

    void summaryPanelTexts() {
        pair(QStringLiteral("kelvin"), QStringLiteral("degrees Rankine"));
        QVERIFY(!w->lblConversionFactors->text().contains(QLatin1Char('(')));
        QCOMPARE(
            w->lblResultBox->text(),
            QStringLiteral(
                " Measurement Class:  Temperature\n  Input:  Kelvin -- Output:  \u00b0 Rankine"));
        pair(QStringLiteral("hundredweights (short)"), QStringLiteral("pounds"));
        QVERIFY2(w->lblResultBox->text().contains(QStringLiteral("Input:  Cwts (short)")),
                 qPrintable(w->lblResultBox->text()));
        QVERIFY(w->lblConversionFactors->text().startsWith(
            QStringLiteral("1 cwt (short) = 100.0 pounds")));
        pair(QStringLiteral("sq chains (Ramden)"), QStringLiteral("sq links (Gunter)"));
        const QString first = w->lblConversionFactors->text().section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(first.startsWith(QStringLiteral("1 sq chn (Ram.) = ")), qPrintable(first));
        QVERIFY2(first.endsWith(QStringLiteral("sq links (Gunt.)")), qPrintable(first));
        // A pair of two classes shows no factors.
        choose(w->dbcOutputUnits, QStringLiteral("feet"));
        QVERIFY(w->lblConversionFactors->isHidden());
    }

    void aUnitRemovedMeanwhileIsReportedNotFatal() {
        {
            auto c = qx::db::Connection::open(dir->filePath(QStringLiteral("conversions.mdb")),
                                              QStringLiteral("wren"));
            c.exec(QStringLiteral("DELETE FROM Allconversions WHERE [input units] = 'furlongs'"));
        }
        choose(w->dbcInputUnits, QStringLiteral("furlongs"));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Problem:"));
        QVERIFY2(boxes[0].text.startsWith(QStringLiteral("some kind of error:  3021")),
                 qPrintable(boxes[0].text));
    }

    // A unit whose record fails to load (row deleted meanwhile, or a NULL factor) counts as
    // not chosen: nothing is computed with the factors of the unit chosen before it.
    void aFailedLoadClearsThatSide_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("inputSide");
        QTest::newRow("input row deleted")
            << "DELETE FROM Allconversions WHERE [input units] = 'furlongs'" << true;
        QTest::newRow("input factor NULL")
            << "UPDATE Allconversions SET [input conversion] = NULL WHERE [input units] = "
               "'furlongs'"
            << true;
        QTest::newRow("output factor NULL")
            << "UPDATE Allconversions SET [output conversion] = NULL WHERE [input units] = "
               "'furlongs'"
            << false;
    }
    void aFailedLoadClearsThatSide() {
        QFETCH(QString, statement);
        QFETCH(bool, inputSide);
        pair(QStringLiteral("feet"), QStringLiteral("meters"));
        type(QStringLiteral("5"));
        convert();
        QCOMPARE(w->txtOutput->text(), QStringLiteral("1.52"));
        {
            auto c = qx::db::Connection::open(dir->filePath(QStringLiteral("conversions.mdb")),
                                              QStringLiteral("wren"));
            c.exec(statement);
        }
        BoundList* list = inputSide ? w->dbcInputUnits : w->dbcOutputUnits;
        choose(list, QStringLiteral("furlongs"));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Problem:"));
        QCOMPARE(list->text(), QString());
        if (inputSide) {
            QVERIFY(w->strUserInputUnits.isEmpty() && w->strUserInputMeasure.isEmpty());
            QCOMPARE(w->dblUserInputConversion, 0.0);
            QCOMPARE(w->lblInputUnits->text(), QStringLiteral("Input"));
        } else {
            QVERIFY(w->strUserOutputUnits.isEmpty() && w->strUserOutputMeasure.isEmpty());
            QCOMPARE(w->dblUserOutputConversion, 0.0);
            QCOMPARE(w->lblOutputNumber->text(), QStringLiteral("Output"));
        }
        QVERIFY(!w->cmdReverse->isEnabled() && !w->cmdSaveOne->isEnabled());
        QVERIFY(w->lblConversionFactors->isHidden());
        convert();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(w->lblError->text(), QStringLiteral("Problem!  Need input AND output units!"));
        QVERIFY(w->txtOutput->text().isEmpty());
        QCOMPARE(w->dblResult, 0.0);
    }

    void longUnitNamesStayReadable() {
        pair(QStringLiteral("kilograms-force per sq centimeter"),
             QStringLiteral("pounds-force per sq inch"));
        // The caption keeps the whole name in a smaller font rather than cutting it off.
        QCOMPARE(w->lblInputUnits->text(), QStringLiteral("kilograms-force per sq centimeter"));
        QVERIFY(w->lblInputUnits->font().pointSizeF() < 9.75);
        const QFontMetrics fm(w->lblInputUnits->font());
        QVERIFY(fm.boundingRect(QRect(0, 0, w->lblInputUnits->width(), 1000), Qt::TextWordWrap,
                                w->lblInputUnits->text())
                    .height() <= w->lblInputUnits->height());
        // A summary line too long even in the smallest font ends in an ellipsis and the whole
        // text is the tool tip.
        QVERIFY(w->lblResultBox->toolTip().contains(QStringLiteral("Pounds-force per sq inch")));
        QVERIFY(w->lblResultBox->text().contains(QChar(0x2026)));
        // Short names go back to the normal size.
        pair(QStringLiteral("feet"), QStringLiteral("meters"));
        QCOMPARE(w->lblInputUnits->font().pointSizeF(), 9.75);
        QVERIFY(w->lblResultBox->toolTip().isEmpty());
    }

    void classChoiceNarrowsTheLists() {
        choose(w->dbcInputUnits, QStringLiteral("feet"));
        choose(w->dbcOutputUnits, QStringLiteral("kelvin"));
        type(QStringLiteral("3"));
        choose(w->dbcUnitClass, QStringLiteral("Temperature"));
        QCOMPARE(w->dbcInputUnits->count(), w->dbcOutputUnits->count());
        for (int i = 0; i < w->dbcInputUnits->count(); ++i)
            QVERIFY(w->dbcInputUnits->itemText(i) != QLatin1String("feet"));
        // The input unit is of another class and goes; the output unit stays.
        QCOMPARE(w->dbcInputUnits->text(), QString());
        QCOMPARE(w->lblInputUnits->text(), QStringLiteral("Input"));
        QVERIFY(w->strUserInputUnits.isEmpty());
        QCOMPARE(w->dbcOutputUnits->text(), QStringLiteral("kelvin"));
        QCOMPARE(w->strUserOutputUnitsSingle, QStringLiteral("kelvin"));
        QVERIFY(!w->cmdReverse->isEnabled());
        choose(w->dbcInputUnits, QStringLiteral("degrees Celsius"));
        QVERIFY(w->cmdReverse->isEnabled() && w->cmdSaveOne->isEnabled());
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("3"));
    }

    void classChoiceThatDropsThePairDisablesSaving() {
        pair(QStringLiteral("feet"), QStringLiteral("meters"));
        QVERIFY(w->cmdSaveOne->isEnabled() && w->cmdSaveTwo->isEnabled() &&
                w->cmdReverse->isEnabled());
        choose(w->dbcUnitClass, QStringLiteral("Temperature"));
        QVERIFY(w->dbcInputUnits->text().isEmpty() && w->dbcOutputUnits->text().isEmpty());
        QVERIFY(!w->cmdSaveOne->isEnabled());
        QVERIFY(!w->cmdSaveTwo->isEnabled());
        QVERIFY(!w->cmdReverse->isEnabled());
        // A class that keeps both units keeps the pair.
        pair(QStringLiteral("degrees Celsius"), QStringLiteral("kelvin"));
        choose(w->dbcUnitClass, QStringLiteral("Temperature"));
        QVERIFY(w->cmdSaveOne->isEnabled() && w->cmdReverse->isEnabled());
    }

    void reverseSwapsTheUnits() {
        pair(QStringLiteral("feet"), QStringLiteral("meters"));
        type(QStringLiteral("10"));
        convert();
        QVERIFY(!w->txtOutput->text().isEmpty());
        QTest::mouseClick(w->cmdReverse, Qt::LeftButton);
        QCOMPARE(w->dbcInputUnits->text(), QStringLiteral("meters"));
        QCOMPARE(w->dbcOutputUnits->text(), QStringLiteral("feet"));
        QCOMPARE(w->strUserInputUnitsSingle, QStringLiteral("meter"));
        QCOMPARE(w->dblUserOutputConversion, 1.0);
        QVERIFY(w->txtOutput->text().isEmpty());
        QCOMPARE(w->txtInputNumber->text(), QStringLiteral("10"));
        convert();
        QVERIFY(std::abs(w->dblResult - 10 / 0.3048) < 1e-9);
    }

    void rightClickShowsTheDefinition() {
        QString shown;
        int opened = 0;
        w->showOutDefinition = [&shown](const QString& t) { shown = t; };
        w->openOutDefinitionWindow = [&opened] { ++opened; };
        QTest::mouseClick(w->dbcOutputUnits, Qt::RightButton);
        QCOMPARE(opened, 1);
        QCOMPARE(shown, QStringLiteral("No Output Units selected..."));
        QVERIFY(w->booKeepOutOutput);
        // With a unit chosen its definition shows, and the output box keeps its result.
        pair(QStringLiteral("feet"), QStringLiteral("meters"));
        type(QStringLiteral("2"));
        convert();
        const QString result = w->txtOutput->text();
        QTest::mouseClick(w->dbcOutputUnits, Qt::RightButton);
        QCOMPARE(shown, w->strUserOutputMemo);
        QVERIFY(shown.contains(QStringLiteral("Source:")));
        QCOMPARE(w->txtOutput->text(), result);
    }

    void everyUnitConvertsToItself() {
        const QStringList names = [this] {
            QStringList n;
            for (int i = 0; i < w->dbcInputUnits->count(); ++i)
                n << w->dbcInputUnits->itemText(i);
            return n;
        }();
        QVERIFY(names.size() >= 1000);
        // A mixed unit shows the result in its parts.
        const QHash<QString, QString> inParts{{"feet and inches", "7 ft 3.00 in"},
                                              {"yards feet and inches", "7 yd 0 ft 9.00 in"},
                                              {"pounds and ounces", "7 lb 4.00 oz"},
                                              {"stones and pounds", "7 st 3.50 lb"},
                                              {"hours minutes and seconds", "7 h 15 min 0.00 s"},
                                              {"circ. degrees minutes and seconds", "7° 15′ 0.00″"},
                                              {"gallons and quarts (US)", "7 gal 1.00 qt"}};
        type(QStringLiteral("7.25"));
        for (const QString& name : names) {
            pair(name, name);
            convert();
            QVERIFY2(boxes.isEmpty(), qPrintable(name));
            QVERIFY2(std::abs(w->dblResult - 7.25) <= 1e-12 * 7.25, qPrintable(name));
            QCOMPARE(w->txtOutput->text(), inParts.value(name, QStringLiteral("7.25")));
        }
    }
};

QTEST_MAIN(TestConverting)
#include "tst_converting.moc"
