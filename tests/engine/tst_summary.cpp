// The summary panel's texts and visibility, and the unit captions beside the boxes.

#include "engine/summary.h"

#include <QTest>

using namespace qx::engine;

Q_DECLARE_METATYPE(UnitPair)

class TestSummary : public QObject {
    Q_OBJECT

private slots:
    void classText_data();
    void classText();
    void unitText_data();
    void unitText();
    void caption();
    void layout_data();
    void layout();
    void degreeCaption_data();
    void degreeCaption();
    void inputUnitsCaption_data();
    void inputUnitsCaption();
};

void TestSummary::classText_data() {
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << ""
                           << "Undefined";
    QTest::newRow("lower case") << "length"
                                << "Length";
    QTest::newRow("dbh (Forestry) unchanged") << "dbh (Forestry)"
                                              << "dbh (Forestry)";
    QTest::newRow("dbh (forestry) from a unit") << "dbh (forestry)"
                                                << "Dbh (forestry)";
    QTest::newRow("already capital") << "Area"
                                     << "Area";
}

void TestSummary::classText() {
    QFETCH(QString, cls);
    QFETCH(QString, expected);
    QCOMPARE(summaryClassText(cls), expected);
}

void TestSummary::unitText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << ""
                           << "Undefined";
    QTest::newRow("capital first") << "feet"
                                   << "Feet";
    QTest::newRow("degrees") << "degrees Celsius"
                             << "\u00b0 Celsius";
    QTest::newRow("degrees in capitals") << "DEGREES Rankine"
                                         << "\u00b0 Rankine";
    QTest::newRow("hundredweight") << "hundredweights (long)"
                                   << "Cwts (long)";
    QTest::newRow("Hundredweight") << "Hundredweight"
                                   << "Cwt";
    QTest::newRow("slope") << "% (slope)"
                           << "% (slope)";
    QTest::newRow("degree alone is no degrees") << "degree days"
                                                << "Degree days";
}

void TestSummary::unitText() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(summaryUnitText(name), expected);
}

void TestSummary::caption() {
    QCOMPARE(summaryCaption("", "", ""),
             QString(" Measurement Class:  Undefined\n  Input:  Undefined -- Output:  Undefined"));
    QCOMPARE(summaryCaption("temperature", "degrees Celsius", "kelvin"),
             QString(" Measurement Class:  Temperature\n  Input:  \u00b0 Celsius -- Output:  "
                     "Kelvin"));
}

void TestSummary::layout_data() {
    QTest::addColumn<UnitPair>("units");
    QTest::addColumn<bool>("convertError");
    QTest::addColumn<bool>("factorsBefore");
    QTest::addColumn<bool>("errorBefore");
    QTest::addColumn<bool>("factors");
    QTest::addColumn<bool>("error");

    UnitPair pair;
    pair.currentClass = "Length";
    pair.inputUnits = "feet";
    pair.outputUnits = "meters";
    pair.inputMeasure = pair.outputMeasure = "length";
    pair.inputConversion = pair.outputConversion = 1;

    QTest::newRow("start: nothing chosen")
        << UnitPair() << false << false << false << false << false;
    QTest::newRow("a complete pair shows the factors")
        << pair << false << false << true << true << false;
    QTest::newRow("after a failed Convert the factors stay hidden")
        << pair << true << false << true << false << true;
    UnitPair differ = pair;
    differ.outputMeasure = "area";
    QTest::newRow("differing classes") << differ << false << true << false << false << false;
    UnitPair otherClass = pair;
    otherClass.currentClass = "area";
    QTest::newRow("class in force is not the units'")
        << otherClass << false << true << false << false << false;
    UnitPair noOutput = pair;
    noOutput.outputUnits.clear();
    QTest::newRow("no output unit") << noOutput << false << true << false << false << false;
    UnitPair noClass = pair;
    noClass.currentClass.clear();
    QTest::newRow("no class") << noClass << false << true << false << false << false;
    UnitPair zero = pair;
    zero.outputConversion = 0;
    QTest::newRow("a unit factor of 0") << zero << false << true << false << false << false;
}

void TestSummary::layout() {
    QFETCH(UnitPair, units);
    QFETCH(bool, convertError);
    QFETCH(bool, factorsBefore);
    QFETCH(bool, errorBefore);
    QFETCH(bool, factors);
    QFETCH(bool, error);
    const SummaryLayout l = summaryLayout(units, convertError, factorsBefore, errorBefore);
    QCOMPARE(l.factorsVisible, factors);
    QCOMPARE(l.computeFactors, factors);
    QCOMPARE(l.errorVisible, error);
    QCOMPARE(l.caption, summaryCaption(units.currentClass, units.inputUnits, units.outputUnits));
}

void TestSummary::degreeCaption_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("emptyText");
    QTest::addColumn<QString>("expected");
    QTest::newRow("degrees Fahrenheit") << "degrees Fahrenheit"
                                        << "Input"
                                        << "\u00b0 Fahrenheit";
    QTest::newRow("capitals") << "Degrees Celsius"
                              << "Input"
                              << "\u00b0 Celsius";
    QTest::newRow("degree alone") << "degree"
                                  << "Input"
                                  << "\u00b0 ";
    QTest::newRow("leading blanks removed") << "degrees   Rankine"
                                            << "Output"
                                            << "\u00b0 Rankine";
    QTest::newRow("other names unchanged") << "feet"
                                           << "Input"
                                           << "feet";
    QTest::newRow("empty input") << ""
                                 << "Input"
                                 << "Input";
    QTest::newRow("empty output") << ""
                                  << "Output"
                                  << "Output";
}

void TestSummary::degreeCaption() {
    QFETCH(QString, name);
    QFETCH(QString, emptyText);
    QFETCH(QString, expected);
    QCOMPARE(qx::engine::degreeCaption(name, emptyText), expected);
}

void TestSummary::inputUnitsCaption_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("plural");
    QTest::addColumn<QString>("singular");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1 degree Celsius") << 1.0 << "degrees Celsius"
                                      << "degree Celsius"
                                      << "\u00b0 Celsius";
    QTest::newRow("2 degrees Celsius") << 2.0 << "degrees Celsius"
                                       << "degree Celsius"
                                       << "\u00b0 Celsius";
    QTest::newRow("1 foot") << 1.0 << "feet"
                            << "foot"
                            << "foot";
    QTest::newRow("1.5 feet") << 1.5 << "feet"
                              << "foot"
                              << "feet";
    QTest::newRow("0 feet") << 0.0 << "feet"
                            << "foot"
                            << "feet";
}

void TestSummary::inputUnitsCaption() {
    QFETCH(double, value);
    QFETCH(QString, plural);
    QFETCH(QString, singular);
    QFETCH(QString, expected);
    QCOMPARE(qx::engine::inputUnitsCaption(value, plural, singular), expected);
}

QTEST_APPLESS_MAIN(TestSummary)
#include "tst_summary.moc"
