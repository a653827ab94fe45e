// The review window's rules of edits, without the window: what reads as a number, when the
// boxes differ from the loaded unit, and what becomes of an edited grid cell.

#include "engine/unitedits.h"

#include <QtTest>

using namespace qx::engine;

class TestUnitEdits : public QObject {
    Q_OBJECT

    static Unit spans() {
        Unit u;
        u.plural = QStringLiteral("spans");
        u.singular = QStringLiteral("span");
        u.cls = QStringLiteral("Reach");
        u.primaryUnit = QStringLiteral("palms");
        u.comments = QStringLiteral("Two and a half palms");
        u.inConversion = 2.5;
        u.outConversion = 0.4;
        u.inAddition = 0;
        u.outAddition = 0;
        return u;
    }
    static EditTexts shownAsLoaded() {
        EditTexts t;
        t.unitList = QStringLiteral("spans");
        t.measureClass = QStringLiteral("Reach");
        t.single = QStringLiteral("span");
        t.definition = QStringLiteral("Two and a half palms");
        t.primaryUnit = QStringLiteral("palms");
        t.inConversion = QStringLiteral("2.5");
        t.outConversion = QStringLiteral("0.4");
        t.inAddition = t.outAddition = QStringLiteral("0");
        return t;
    }

private slots:
    void numericText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::newRow("whole") << "12" << true;
        QTest::newRow("signed decimal") << "-0.3048" << true;
        QTest::newRow("leading point") << ".5" << true;
        QTest::newRow("trailing point") << "5." << true;
        QTest::newRow("exponent") << "1.5E-05" << true;
        QTest::newRow("exponent with plus") << "+2e+3" << true;
        QTest::newRow("blanks around") << "  7 " << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("sign only") << "-" << false;
        QTest::newRow("point only") << "." << false;
        QTest::newRow("exponent without digits") << "1e" << false;
        QTest::newRow("blank inside") << "1 5" << false;
        QTest::newRow("comma") << "1,5" << false;
        QTest::newRow("fraction") << "3/4" << false;
        QTest::newRow("trailing word") << "2.5 palms" << false;
        QTest::newRow("two points") << "1.2.3" << false;
        QTest::newRow("beyond a double") << "1e309" << false;
        QTest::newRow("below a double is zero") << "1e-400" << true;
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662") << false;
        QTest::newRow("infinity") << "inf" << false;
    }
    void numericText() {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QCOMPARE(isNumericText(text), numeric);
    }

    void changes_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("changed");
        QTest::newRow("as loaded") << ""
                                   << "" << false;
        QTest::newRow("2.50 against 2.5") << "inConversion"
                                          << "2.50" << false;
        QTest::newRow("another factor") << "inConversion"
                                        << "2.6" << true;
        QTest::newRow("0.40 against 0.4") << "outConversion"
                                          << "0.40" << false;
        QTest::newRow("an addition") << "outAddition"
                                     << "1" << true;
        QTest::newRow("empty addition reads 0") << "inAddition"
                                                << "" << false;
        QTest::newRow("singular in capitals") << "single"
                                              << "Span" << true;
        QTest::newRow("definition") << "definition"
                                    << "Two palms and a half" << true;
        QTest::newRow("primary unit") << "primaryUnit"
                                      << "royal cubits" << true;
        QTest::newRow("list shows Undefined") << "unitList"
                                              << "Undefined" << false;
    }
    void changes() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, changed);
        EditTexts shown = shownAsLoaded();
        QString* target = box == "inConversion"    ? &shown.inConversion
                          : box == "outConversion" ? &shown.outConversion
                          : box == "inAddition"    ? &shown.inAddition
                          : box == "outAddition"   ? &shown.outAddition
                          : box == "single"        ? &shown.single
                          : box == "definition"    ? &shown.definition
                          : box == "primaryUnit"   ? &shown.primaryUnit
                          : box == "unitList"      ? &shown.unitList
                                                   : nullptr;
        if (target) {
            *target = text;
            if (box == "unitList")
                shown.single = QStringLiteral("a change beside it");
        }
        QCOMPARE(hasChanges(spans(), shown), changed);
    }

    void nothingLoadedIsNoChange() {
        EditTexts shown = shownAsLoaded();
        shown.single = QStringLiteral("other");
        Unit none = spans();
        none.plural.clear();
        QVERIFY(!hasChanges(none, shown));
        none = spans();
        none.singular = kUndefined;
        QVERIFY(!hasChanges(none, shown));
        QVERIFY(hasChanges(spans(), shown));
    }

    void cellEdits_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<double>("old");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("outcome");
        for (int column : {int(ColConversion), int(ColAddition)}) {
            const QByteArray c = column == ColConversion ? "factor: " : "addition: ";
            QTest::newRow(c + "same number") << column << 7.0 << "7" << int(CellEdit::Unchanged);
            QTest::newRow(c + "same number written otherwise")
                << column << 7.0 << "7.00e0" << int(CellEdit::Unchanged);
            QTest::newRow(c + "emptied") << column << 7.0 << "" << int(CellEdit::PutBack);
            QTest::newRow(c + "blanks only") << column << 7.0 << "  " << int(CellEdit::PutBack);
            QTest::newRow(c + "word") << column << 7.0 << "seven" << int(CellEdit::NotNumeric);
            QTest::newRow(c + "new number") << column << 7.0 << "7.5" << int(CellEdit::Ask);
        }
        // A factor that reads as 0 would turn every value into 0; an addition of 0 is fine.
        for (const char* zero : {"0", "0.000", "-0", "1E-400"}) {
            QTest::newRow(QByteArray("factor: ") + zero)
                << int(ColConversion) << 7.0 << zero << int(CellEdit::ZeroFactor);
            QTest::newRow(QByteArray("addition: ") + zero)
                << int(ColAddition) << 7.0 << zero << int(CellEdit::Ask);
        }
    }
    void cellEdits() {
        QFETCH(int, column);
        QFETCH(double, old);
        QFETCH(QString, text);
        QFETCH(int, outcome);
        QCOMPARE(int(judgeCellEdit(column, old, text)), outcome);
    }

    void editableCells() {
        for (int column = 0; column < 6; ++column) {
            const bool factor = column == ColConversion || column == ColAddition;
            QCOMPARE(gridCellEditable(column, true, true, true, false), factor);
            QVERIFY(!gridCellEditable(column, false, true, true, false));
            QVERIFY(!gridCellEditable(column, true, false, true, false));
            QVERIFY(!gridCellEditable(column, true, true, false, false));
            // A unit with itself stays 1 and 0.
            QVERIFY(!gridCellEditable(column, true, true, true, true));
        }
    }
};

QTEST_APPLESS_MAIN(TestUnitEdits)
#include "tst_unitedits.moc"
