// The unit store: rows read once, look-ups by plural name, any name and symbol, the primary
// conversions with the failures a read of their fields meets, and staying current with what
// other connections write.

#include "database/error.h"
#include "database/unitaliases.h"
#include "database/unitstore.h"
#include "support/fixturedb.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using qx::db::Connection;
using qx::db::DbError;
using qx::db::UnitStore;

class TestUnitStore : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("conversions.mdb")); }

    // The failure number a call meets (0: none).
    template <typename F> static int failureOf(F&& f) {
        try {
            f();
        } catch (const DbError& e) {
            return e.number();
        }
        return 0;
    }

private slots:
    void init() {
        auto c = qx::test::createFixture(path(), QStringLiteral("wren"));
        qx::db::insertAliases(
            c, QStringLiteral("feet"), QStringLiteral("Length"),
            {{QStringLiteral("ft"), true, false}, {QStringLiteral("Fuß"), false, false}});
        qx::db::insertAliases(
            c, QStringLiteral("meters"), QStringLiteral("Length"),
            {{QStringLiteral("m"), true, false}, {QStringLiteral("metres"), false, false}});
        qx::db::insertAliases(c, QStringLiteral("Ångströms"), QStringLiteral("Length"),
                              {{QStringLiteral("Å"), true, false}});
        // An alias of a unit that is gone is left out.
        qx::db::insertAliases(c, QStringLiteral("rods"), QStringLiteral("Length"),
                              {{QStringLiteral("rd"), true, false}});
    }

    void lookUps_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        const QStringList feet{QStringLiteral("feet")};
        QTest::newRow("plural") << "plural"
                                << "feet" << feet;
        QTest::newRow("plural, other case")
            << "plural"
            << "ÅNGSTRÖMS" << QStringList{QStringLiteral("Ångströms")};
        QTest::newRow("no such plural") << "plural"
                                        << "rods" << QStringList();
        QTest::newRow("singular as a name") << "name"
                                            << "FOOT" << feet;
        QTest::newRow("other name, case") << "name"
                                          << "fuß" << feet;
        QTest::newRow("other name, blanks") << "name"
                                            << " metres " << QStringList{"meters"};
        QTest::newRow("symbol") << "symbol"
                                << "ft" << feet;
        QTest::newRow("symbol is case-sensitive") << "symbol"
                                                  << "FT" << QStringList();
        QTest::newRow("symbol, composed")
            << "symbol" << QStringLiteral("A\u030A") << QStringList{QStringLiteral("Ångströms")};
        QTest::newRow("a symbol is no name") << "name"
                                             << "ft" << QStringList();
        QTest::newRow("gone unit's alias") << "symbol"
                                           << "rd" << QStringList();
    }
    void lookUps() {
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        auto c = Connection::open(path(), QStringLiteral("wren"));
        UnitStore store;
        store.setConnection(&c);
        QStringList plurals;
        if (how == QLatin1String("plural")) {
            if (const auto* u = store.unit(text))
                plurals << u->unit.plural;
        } else {
            for (const auto* u :
                 how == QLatin1String("name") ? store.withName(text) : store.withSymbol(text))
                plurals << u->unit.plural;
        }
        QCOMPARE(plurals, found);
    }

    // A unit's record as its row holds it, with its symbols and other names.
    void record() {
        auto c = Connection::open(path(), QStringLiteral("wren"));
        UnitStore store;
        store.setConnection(&c);
        const auto* s = store.unit(QStringLiteral("inches"));
        QVERIFY(s);
        QCOMPARE(s->unit.singular, QStringLiteral("inch"));
        QCOMPARE(s->unit.cls, QStringLiteral("Length"));
        QCOMPARE(s->unit.primaryUnit, QStringLiteral("feet"));
        QCOMPARE(s->unit.inConversion, 1.0 / 12);
        QCOMPARE(s->unit.outConversion, 12.0);
        QVERIFY(!s->inFailure && !s->outFailure);
        const auto* feet = store.unit(QStringLiteral("feet"));
        QVERIFY(feet && feet->unit.primary);
        QCOMPARE(feet->unit.aliases.size(), 2);
        QCOMPARE(feet->unit.aliases[0].text, QStringLiteral("ft"));
        QVERIFY(feet->unit.aliases[0].symbol);
    }

    // A factor that is NULL fails the look-up of its side only, as reading the field does.
    void nullFactorFailsItsSide() {
        {
            auto c = Connection::open(path(), QStringLiteral("wren"));
            c.exec(QStringLiteral(
                "UPDATE Allconversions SET [output addition] = NULL WHERE [input units] = 'feet'"));
        }
        auto c = Connection::open(path(), QStringLiteral("wren"));
        UnitStore store;
        store.setConnection(&c);
        const auto* s = store.unit(QStringLiteral("feet"));
        QVERIFY(s);
        QVERIFY(!s->inFailure);
        QVERIFY(s->outFailure);
        QCOMPARE(s->outFailure->number(), 94);
    }

    void primaries() {
        {
            auto c = Connection::open(path(), QStringLiteral("wren"));
            c.exec(QStringLiteral("UPDATE Primaryconversion SET Addition = NULL WHERE "
                                  "[conversion name] = 'Lengthmetersmeters'"));
        }
        auto c = Connection::open(path(), QStringLiteral("wren"));
        UnitStore store;
        store.setConnection(&c);
        const auto p =
            store.primary(QStringLiteral("temperaturedegrees fahrenheitdegrees celsius"));
        QCOMPARE(p.factor, 5.0 / 9);
        QCOMPARE(p.addition, -160.0 / 9);
        QCOMPARE(p.kind, qx::engine::ConversionKind::Linear);
        QCOMPARE(failureOf([&] { store.primary(QStringLiteral("lengthfeetyards")); }),
                 qx::db::kErrNoCurrentRecord);
        QCOMPARE(failureOf([&] { store.primary(QStringLiteral("lengthmetersmeters")); }), 94);
        QCOMPARE(store.reads(), 1);
    }

    // Look-ups read the rows once while nothing is written; a write through another
    // connection is seen at the next look-up and told once.
    void currentWithTheFile() {
        auto c = Connection::open(path(), QStringLiteral("wren"));
        UnitStore store;
        store.setConnection(&c);
        QSignalSpy changed(&store, &UnitStore::rowsChanged);
        QVERIFY(store.unit(QStringLiteral("feet")));
        QVERIFY(store.unit(QStringLiteral("meters")));
        store.primary(QStringLiteral("lengthfeetmeters"));
        QCOMPARE(store.reads(), 1);
        QCOMPARE(changed.count(), 0);
        {
            auto other = Connection::open(path(), QStringLiteral("wren"));
            qx::test::addUnit(other,
                              {QStringLiteral("yards"), QStringLiteral("yard"),
                               QStringLiteral("feet"), QStringLiteral("Length"), 3, 0, 1.0 / 3, 0});
            other.exec(QStringLiteral("DELETE FROM Allconversions WHERE [input units] = 'inches'"));
        }
        QVERIFY(store.unit(QStringLiteral("yards")));
        QVERIFY(!store.unit(QStringLiteral("inches")));
        QCOMPARE(store.reads(), 2);
        QCOMPARE(changed.count(), 1);
        QVERIFY(store.unit(QStringLiteral("feet")));
        QCOMPARE(store.reads(), 2);
    }

    // A window that wrote says so: the users are told at once, the rows read at the next
    // look-up.
    void rowsWrittenTellsAtOnce() {
        auto c = Connection::open(path(), QStringLiteral("wren"));
        UnitStore store;
        store.setConnection(&c);
        QVERIFY(store.unit(QStringLiteral("feet")));
        QSignalSpy changed(&store, &UnitStore::rowsChanged);
        c.exec(QStringLiteral("UPDATE Allconversions SET [input unit] = 'ft.' WHERE "
                              "[input units] = 'feet'"));
        store.rowsWritten();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(store.unit(QStringLiteral("feet"))->unit.singular, QStringLiteral("ft."));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(store.reads(), 2);
    }

    // The finder's units: every unit in the readers' order with its symbols and other names,
    // as the table of aliases gives them.
    void searchUnitsAsTheAliasTableGivesThem() {
        auto c = Connection::open(path(), QStringLiteral("wren"));
        UnitStore store;
        store.setConnection(&c);
        const auto fromStore = store.searchUnits();
        const auto fromTable = qx::db::readSearchUnits(c);
        QCOMPARE(fromStore.size(), fromTable.size());
        for (qsizetype i = 0; i < fromTable.size(); ++i) {
            QCOMPARE(fromStore[i].plural, fromTable[i].plural);
            QCOMPARE(fromStore[i].singular, fromTable[i].singular);
            QCOMPARE(fromStore[i].symbols(), fromTable[i].symbols());
            QCOMPARE(fromStore[i].aliases.size(), fromTable[i].aliases.size());
        }
        QCOMPARE(store.reads(), 1);
    }

    void noConnectionFindsNothing() {
        UnitStore store;
        QVERIFY(!store.unit(QStringLiteral("feet")));
        QVERIFY(store.withName(QStringLiteral("feet")).isEmpty());
        QCOMPARE(failureOf([&] { store.primary(QStringLiteral("lengthfeetfeet")); }),
                 qx::db::kErrNoCurrentRecord);
    }
};

QTEST_GUILESS_MAIN(TestUnitStore)
#include "tst_unitstore.moc"
