// The one unit record and primary-conversion row as the tables store them (every layer reads
// and writes them through these functions), and the names a batch of rows is checked against.

#include "database/takennames.h"
#include "database/unitaliases.h"
#include "database/unitrecords.h"
#include "support/fixturedb.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace qx::db;
using qx::engine::ConversionKind;
using qx::engine::PrimaryConversionRow;
using qx::engine::Unit;

class TestUnitRecords : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::optional<Connection> db;

    static Unit rods(bool user) {
        Unit u;
        u.plural = QStringLiteral("A\u030Angstro\u0308m rods"); // decomposed: stored composed
        u.singular = QStringLiteral("Ångström rod");
        u.cls = QStringLiteral("Length");
        u.primaryUnit = QStringLiteral("meters");
        u.inConversion = 1e-10 / 3;
        u.inAddition = 0.5;
        u.outConversion = 3e10;
        u.outAddition = -0.25;
        u.comments = QStringLiteral("Commas, \"quotes\";\nand a second line");
        u.user = user;
        u.aliases = {{QStringLiteral("År"), true, false}, {QStringLiteral("rod"), false, true}};
        return u;
    }

private slots:
    void init() {
        db.reset();
        QFile::remove(dir.filePath(QStringLiteral("c.mdb")));
        db.emplace(
            qx::test::createFixture(dir.filePath(QStringLiteral("c.mdb")), QStringLiteral("wren")));
    }

    // Written and read back field by field; only the user's row is read as the user's.
    void unitRoundTrip() {
        insertUnit(*db, rods(false));
        Unit mine = rods(true);
        mine.plural = QStringLiteral("my rods");
        mine.singular = QStringLiteral("my rod");
        mine.aliases = {{QStringLiteral("mr"), true, false}};
        insertUnit(*db, mine);
        const QList<Unit> users = readUserUnits(*db);
        QCOMPARE(users.size(), 1);
        const Unit& u = users.first();
        QCOMPARE(u.plural, mine.plural);
        QCOMPARE(u.singular, mine.singular);
        QCOMPARE(u.cls, mine.cls);
        QCOMPARE(u.primaryUnit, mine.primaryUnit);
        QVERIFY(!u.primary && u.user);
        QVERIFY(u.inConversion == mine.inConversion && u.inAddition == mine.inAddition &&
                u.outConversion == mine.outConversion && u.outAddition == mine.outAddition);
        QCOMPARE(u.comments, mine.comments);
        QCOMPARE(u.symbols(), QStringList{QStringLiteral("mr")}); // not the shipped row's
        // A yes/no field written as text by another program reads as the review window reads it.
        db->exec(
            QStringLiteral("UPDATE allconversions SET [Primary] = 'Yes' WHERE [user] = 'Yes'"));
        QVERIFY(readUserUnits(*db).first().primary);

        const Results all = db->query(
            QStringLiteral("SELECT * FROM allconversions WHERE [input units] = 'ångström rods'"));
        QCOMPARE(all.rowCount(), 1);
        QCOMPARE(all.text(QStringLiteral("input units")), QStringLiteral("Ångström rods"));
        QCOMPARE(all.text(QStringLiteral("User")), QStringLiteral("no"));
        QCOMPARE(all.value(QStringLiteral("Index")).toInt(), 6); // the rows before it
        QCOMPARE(all.text(QStringLiteral("USmetric")), QStringLiteral("meters"));
        // A statement of some columns: the rest keep the record's defaults; the primary unit
        // is read from USmetric where [Primary unit] is not selected.
        const Results some = db->query(QStringLiteral(
            "SELECT [input units], [USmetric] FROM allconversions WHERE [input units] = 'inches'"));
        const Unit inches = UnitReader(some).at(0);
        QCOMPARE(inches.primaryUnit, QStringLiteral("feet"));
        QVERIFY(inches.singular.isEmpty() && inches.inConversion == 1);

        QList<Unit> search{rods(false)};
        search.first().aliases.clear();
        search.first().plural = QStringLiteral("ÅNGSTRÖM RODS"); // matched ignoring case
        attachAliases(*db, search);
        QCOMPARE(search.first().aliases.size(), 2);
        QVERIFY(search.first().aliases[1].ambiguous && !search.first().aliases[1].symbol);
    }

    // A conversion that is not linear keeps its kind and scales; the reverse row of a pair
    // is of the reverse kind with the scales swapped.
    void primaryRowRoundTrip() {
        auto rows = qx::engine::pairRows(
            QStringLiteral("Trees"), QStringLiteral("inches dbh"), QStringLiteral("sq ft"),
            {2, 0, ConversionKind::CircleArea, 0.25, 4}, {3, 0}, QStringLiteral("d"));
        for (auto& r : rows) {
            r.user = true;
            insertPrimaryConversion(*db, r);
        }
        const QList<PrimaryConversionRow> back = readUserPrimaryConversions(*db);
        QCOMPARE(back.size(), 2);
        QCOMPARE(back[0].name(), QStringLiteral("Treesinches dbhsq ft"));
        QCOMPARE(back[0].conversion.kind, ConversionKind::CircleArea);
        QCOMPARE(back[1].name(), QStringLiteral("Treessq ftinches dbh"));
        QCOMPARE(back[1].conversion.kind, ConversionKind::CircleDiameter);
        QCOMPARE(back[1].conversion.factor, 3.0);
        QCOMPARE(back[1].conversion.scale, 4.0);
        QCOMPARE(back[1].conversion.reverseScale, 0.25);
        QVERIFY(back[0].user && back[1].user);
    }

    void takenNames_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("plural ignoring case beyond ASCII")
            << int(TakenNames::Plural) << "ÅNGSTRÖMS" << true;
        QTest::newRow("plural typed decomposed")
            << int(TakenNames::Plural) << "A\u030Angstro\u0308ms" << true;
        QTest::newRow("a singular is no plural") << int(TakenNames::Plural) << "foot" << false;
        QTest::newRow("singular") << int(TakenNames::Singular) << "INCH" << true;
        QTest::newRow("a plural is no singular") << int(TakenNames::Singular) << "inches" << false;
        QTest::newRow("class") << int(TakenNames::Class) << "temperature" << true;
        QTest::newRow("class left in the primary conversions")
            << int(TakenNames::Class) << "Leftover" << true;
        QTest::newRow("new class") << int(TakenNames::Class) << "Speed" << false;
    }
    void takenNames() {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(bool, taken);
        qx::test::addPrimary(*db, QStringLiteral("Leftover"), QStringLiteral("drams"),
                             QStringLiteral("drams"), 1);
        const TakenNames names(*db);
        QCOMPARE(names.taken(TakenNames::Kind(kind), name), taken);
    }

    // A unit has its primary when a primary conversion of its class starts from it; the
    // database's spelling is given. Names taken as rows are added, "(mine)" counted on.
    void primariesAndMine() {
        TakenNames names(*db);
        QCOMPARE(names.primaryUnit(QStringLiteral("LENGTH"), QStringLiteral("FEET")),
                 QStringLiteral("feet"));
        QVERIFY(!names.hasPrimary(QStringLiteral("Length"), QStringLiteral("inches")));
        QVERIFY(!names.hasPrimary(QStringLiteral("Temperature"), QStringLiteral("feet")));
        names.takePrimary(QStringLiteral("Length"), QStringLiteral("cubits"));
        QVERIFY(names.hasPrimary(QStringLiteral("length"), QStringLiteral("Cubits")));

        QCOMPARE(names.mine(TakenNames::Plural, QStringLiteral("feet")),
                 QStringLiteral("feet (mine)"));
        QCOMPARE(names.mine(TakenNames::Plural, QStringLiteral("feet")),
                 QStringLiteral("feet (mine 2)"));
        QVERIFY(names.taken(TakenNames::Plural, QStringLiteral("FEET (MINE 2)")));
        QVERIFY(!names.taken(TakenNames::Singular, QStringLiteral("feet (mine)")));
    }
};

QTEST_GUILESS_MAIN(TestUnitRecords)
#include "tst_unitrecords.moc"
