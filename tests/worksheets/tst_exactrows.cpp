// The worksheets keep the exact values of the numbers typed into them: a unit or class saved
// converts exactly afterwards, in the exact chain and beside the converter window's output.

#include "database/connection.h"
#include "exact/answer.h"
#include "exact/stored.h"
#include "worksheetfixture.h"
#include "worksheets/frmaddsecondary.h"
#include "worksheets/frmaddsimple.h"

#include <QLabel>

using qx::test::click;
using qx::test::retype;
using qx::test::type;
using qx::test::WorksheetFixture;

class TestExactRows : public QObject {
    Q_OBJECT

    WorksheetFixture f;

    QString exactly(const QString& from, const QString& to, const char* value) {
        auto c = qx::db::Connection::open(f.dbPath(), QStringLiteral("wren"));
        const auto r = qx::exact::convertStored(
            c, from, to, *qx::exact::Real::parse(QString::fromLatin1(value)));
        if (!r || !r->ok())
            return QStringLiteral("not exact");
        const auto a = qx::exact::exactAnswer(r->value);
        return a.mark() + u' ' + a.text;
    }

private slots:
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void secondaryUnit_data() {
        QTest::addColumn<QString>("mult");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("forward"); // 1 blorp in feet
        QTest::addColumn<QString>("back");    // 1 foot in blorps
        QTest::newRow("derived reciprocal") << "3"
                                            << "0"
                                            << "exactly 3"
                                            << "exactly 1/3 = 0.(3)";
        QTest::newRow("decimal") << "0.1"
                                 << "0"
                                 << "exactly 0.1"
                                 << "exactly 10";
        QTest::newRow("with an addition") << "1.8"
                                          << "32"
                                          << "exactly 33.8"
                                          << "exactly -155/9 = -17.(2)";
    }
    void secondaryUnit() {
        QFETCH(QString, mult);
        QFETCH(QString, add);
        QFETCH(QString, forward);
        QFETCH(QString, back);
        qx::windows::openAddSecondary(*f.w);
        auto* w = f.find<qx::worksheets::frmAddSecondary>("frmAddSecondary");
        QVERIFY(w);
        WorksheetFixture::choose(w->dbcMeasureClass, QStringLiteral("Length"));
        WorksheetFixture::choose(w->dbcOutputName, QStringLiteral("feet"));
        type(w->txtInputName, QStringLiteral("blorps"));
        type(w->txtConversionMult, mult);
        retype(w->txtConversionAddition, add);
        click(w->cmdSave);
        QCOMPARE(f.boxes.size(), 1); // the confirmation
        QCOMPARE(exactly(QStringLiteral("blorps"), QStringLiteral("feet"), "1"), forward);
        QCOMPARE(exactly(QStringLiteral("feet"), QStringLiteral("blorps"), "1"), back);
        // Beside the window's output box too.
        f.refillConverter();
        f.convert(QStringLiteral("feet"), QStringLiteral("blorps"), QStringLiteral("1"));
        QCOMPARE(f.w->lblExactness->toolTip(), back);
    }

    void primaryClass() {
        qx::windows::openAddSimple(*f.w);
        auto* w = f.find<qx::worksheets::frmAddSimple>("frmAddSimple");
        QVERIFY(w);
        type(w->txtMeasureClass, QStringLiteral("Thrift"));
        type(w->txtInputName, QStringLiteral("zogs"));
        type(w->txtConversionMult, QStringLiteral(".25"));
        type(w->txtOutputName, QStringLiteral("zigs"));
        click(w->cmdSave);
        QCOMPARE(exactly(QStringLiteral("zogs"), QStringLiteral("zigs"), "7"), "exactly 1.75");
        QCOMPARE(exactly(QStringLiteral("zigs"), QStringLiteral("zogs"), "1"), "exactly 4");
        QCOMPARE(exactly(QStringLiteral("zogs"), QStringLiteral("zogs"), "1/3"),
                 "exactly 1/3 = 0.(3)");
    }

    // The fixture's own rows were written without exact values: only their doubles are known.
    void rowsWithoutExactValues() {
        QCOMPARE(exactly(QStringLiteral("feet"), QStringLiteral("meters"), "1"), "not exact");
    }
};

QTEST_MAIN(TestExactRows)
#include "tst_exactrows.moc"
