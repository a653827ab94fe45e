// The database layer: opening and its error numbers, snapshot results, case-insensitive
// look-ups beyond ASCII, names with quote characters, writes and transactions.

#include "database/connection.h"
#include "database/datasource.h"
#include "database/error.h"
#include "database/readerorder.h"
#include "database/statements.h"
#include "engine/nonlinear.h"
#include "support/fixturedb.h"
#include "support/immutable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace qx::db;

class TestDatabase : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("conversions.mdb")); }
    const QString password = QStringLiteral("wren");

    static int errorNumber(const std::function<void()>& f) {
        try {
            f();
        } catch (const DbError& e) {
            return e.number();
        }
        return 0;
    }

private slots:
    void init() {
        QFile::remove(path());
        qx::test::createFixture(path(), password);
    }

    void openFailuresCarryTheirNumbers_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("number");
        QTest::newRow("missing file") << "missing" << kErrFileNotFound;
        QTest::newRow("not a database") << "garbage" << kErrUnrecognizedFormat;
        QTest::newRow("wrong password") << "password" << kErrUnrecognizedFormat;
        QTest::newRow("empty file") << "empty" << kErrUnrecognizedFormat;
    }
    void openFailuresCarryTheirNumbers() {
        QFETCH(QString, setup);
        QFETCH(int, number);
        QString pw = password;
        if (setup == QLatin1String("missing")) {
            QFile::remove(path());
        } else if (setup == QLatin1String("garbage") || setup == QLatin1String("empty")) {
            QFile f(path());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            if (setup == QLatin1String("garbage"))
                f.write(QByteArray(4096, 'x'));
        } else {
            pw = QStringLiteral("not-the-password");
        }
        QCOMPARE(errorNumber([&] { Connection::open(path(), pw); }), number);
        // A failed open never creates the file.
        if (setup == QLatin1String("missing"))
            QVERIFY(!QFile::exists(path()));
    }

    // Opening a database that is open already gives a connection of its own: what one
    // writes the other reads at once. A wrong password is refused all the same, a file that
    // cannot be written any more is opened read-only, and a file put in the place of the
    // open one is the one read.
    void reopeningAnOpenDatabase() {
        auto first = Connection::open(path(), password);
        auto second = Connection::open(path(), password);
        QVERIFY(second.handle() != first.handle());
        second.exec(QStringLiteral("CREATE TABLE shared_check (x)"));
        second.exec(QStringLiteral("INSERT INTO shared_check VALUES (1)"));
        QCOMPARE(first.query(QStringLiteral("SELECT count(*) AS n FROM shared_check"))
                     .number(QStringLiteral("n")),
                 1.0);
        QCOMPARE(errorNumber([&] { Connection::open(path(), QStringLiteral("not-the-password")); }),
                 kErrUnrecognizedFormat);
        {
            qx::test::Immutable readOnly(path());
            if (readOnly.ok()) {
                auto fresh = Connection::open(path(), password);
                QCOMPARE(errorNumber([&] {
                             fresh.exec(QStringLiteral("DELETE FROM shared_check"));
                         }) & 0xff,
                         8); // SQLITE_READONLY
            }
        }

        const QString other = dir.filePath(QStringLiteral("other.mdb"));
        qx::test::createFixture(other, password);
        QVERIFY(QFile::rename(path(), dir.filePath(QStringLiteral("before.mdb"))));
        QVERIFY(QFile::rename(other, path()));
        auto third = Connection::open(path(), password);
        QVERIFY(errorNumber([&] { third.query(QStringLiteral("SELECT x FROM shared_check")); }) !=
                0);
        QFile::remove(dir.filePath(QStringLiteral("before.mdb")));
    }

    void aFolderInPlaceOfTheFileIsAnotherFailure() {
        QFile::remove(path());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("conversions.mdb")));
        int n = errorNumber([&] { Connection::open(path(), password).checkWritable(); });
        QVERIFY(n != 0 && n != kErrFileNotFound && n != kErrUnrecognizedFormat);
        QDir(dir.path()).rmdir(QStringLiteral("conversions.mdb"));
    }

    void emptyResultHasNoCurrentRecord() {
        auto c = Connection::open(path(), password);
        Results r = c.query(sql::kUnitByPlural, {QStringLiteral("no such unit")});
        QCOMPARE(r.rowCount(), 0);
        QCOMPARE(errorNumber([&] { r.value(QStringLiteral("input unit")); }), kErrNoCurrentRecord);
        QCOMPARE(errorNumber([&] { r.moveFirst(); }), kErrNoCurrentRecord);
        QCOMPARE(errorNumber([&] { r.moveLast(); }), kErrNoCurrentRecord);
        QCOMPARE(errorNumber([&] { r.number(QStringLiteral("input conversion")); }),
                 kErrNoCurrentRecord);
    }

    void fieldsByNameIgnoreCaseAndMovesWork() {
        auto c = Connection::open(path(), password);
        Results r = c.query(sql::kAllUnitsSelect + sql::kAllUnitsOrder);
        QCOMPARE(r.rowCount(), 6);
        QCOMPARE(r.text(QStringLiteral("INPUT UNITS")), QStringLiteral("Ångströms"));
        r.moveLast();
        QCOMPARE(r.text(QStringLiteral("input Units")), QStringLiteral("meters"));
        r.moveFirst();
        QCOMPARE(r.text(QStringLiteral("Class")), QStringLiteral("Length"));
    }

    void orderIgnoresCase() {
        auto c = Connection::open(path(), password);
        qx::test::addUnit(c, {QStringLiteral("Barleycorns"), QStringLiteral("barleycorn"),
                              QStringLiteral("feet"), QStringLiteral("Length"), 1.0 / 36});
        Results r = c.query(sql::kAllUnitsSelect + sql::kAllUnitsOrder);
        QStringList names;
        for (int i = 0; i < r.rowCount(); ++i)
            names << r.valueAt(i, 0).toString();
        QCOMPARE(names, QStringList({"Ångströms", "Barleycorns", "degrees Celsius",
                                     "degrees Fahrenheit", "feet", "inches", "meters"}));
    }

    // Lists are in the order a reader expects: letters with accents among their base letters
    // (the accent a secondary difference), case ignored, in the unit and class lists alike.
    void listsInReadersOrder() {
        auto c = Connection::open(path(), password);
        const QString length = QStringLiteral("Length"), epochs = QStringLiteral("Époques");
        const QStringList names{"myriagrams",   "mẫu (Northern Vietnam)",
                                "gunthas",      "gō (Japanese)",
                                "pixels (CSS)", "pièzes",
                                "Pieds",        "piezes"};
        for (const QString& name : names)
            qx::test::addUnit(
                c, {name, name + QStringLiteral(" one"), QStringLiteral("feet"), length, 2});
        qx::test::addUnit(c, {QStringLiteral("eras"), QStringLiteral("era"), QStringLiteral("eras"),
                              epochs, 1, 0, 1, 0, true});
        auto column = [](const Results& r) {
            QStringList names;
            for (int i = 0; i < r.rowCount(); ++i)
                names << r.valueAt(i, 0).toString();
            return names;
        };
        const QStringList expected{"Ångströms", "feet",       "gō (Japanese)",
                                   "gunthas",   "inches",     "mẫu (Northern Vietnam)",
                                   "meters",    "myriagrams", "Pieds",
                                   "piezes",    "pièzes",     "pixels (CSS)"};
        QCOMPARE(column(c.query(sql::kClassUnits, {length})), expected);
        QCOMPARE(column(c.query(sql::kDistinctClasses)),
                 QStringList({"Époques", "Length", "Temperature"}));
        const QStringList all = column(c.query(sql::kAllUnitsSelect + sql::kAllUnitsOrder));
        QCOMPARE(all.indexOf("gō (Japanese)") + 1, all.indexOf("gunthas"));
        QCOMPARE(all.indexOf("eras") + 1, all.indexOf("feet"));
        // Equality stays exact apart from case: an accent makes another name.
        QCOMPARE(c.query(sql::kUnitByPlural, {QStringLiteral("PIEZES")})
                     .text(QStringLiteral("input units")),
                 QStringLiteral("piezes"));
    }

    void compareForReaders_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("accent is secondary") << "pièzes"
                                             << "pixels" << -1;
        QTest::newRow("accent after plain") << "piezes"
                                            << "pièzes" << -1;
        QTest::newRow("case ignored first") << "Pieds"
                                            << "piezes" << -1;
        QTest::newRow("capital accent") << "Époques"
                                        << "Weight/Mass" << -1;
        QTest::newRow("case only: a total order") << "Feet"
                                                  << "feet" << -1;
        QTest::newRow("same") << "feet"
                              << "feet" << 0;
    }
    void compareForReaders() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const int ab = qx::db::compareForReaders(a, b, english);
        const int ba = qx::db::compareForReaders(b, a, english);
        QCOMPARE((ab > 0) - (ab < 0), sign);
        QCOMPARE((ba > 0) - (ba < 0), -sign);
    }

    // Sorting more distinct names than the collation keeps makes its store of keys grow (and
    // start afresh) between the two look-ups of one comparison: every comparison must still
    // read live keys, and the order must be the readers' order throughout.
    void sortingManyNamesKeepsTheReadersOrder() {
        auto c = Connection::open(path(), password);
        c.exec(QStringLiteral("CREATE TEMP TABLE names (name TEXT)"));
        c.exec(QStringLiteral("CREATE TEMP TABLE n (i INTEGER)"));
        const qsizetype count = kReaderOrderKeys + 3000;
        c.exec(QStringLiteral("WITH RECURSIVE seq(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM seq "
                              "WHERE i < ?) INSERT INTO names SELECT CASE i % 4 WHEN 0 THEN "
                              "'Époques ' WHEN 1 THEN 'eons ' WHEN 2 THEN 'Ères ' ELSE 'ÉONS ' "
                              "END || (i * 7919 % ?) FROM seq"),
               {count, count});
        const Results r =
            c.query(QStringLiteral("SELECT name FROM names ORDER BY name COLLATE READER"));
        QStringList sorted;
        for (int row = 0, rows = r.rowCount(); row < rows; ++row)
            sorted << r.valueAt(row, 0).toString();
        QCOMPARE(sorted.size(), count);
        for (qsizetype i = 1; i < sorted.size(); i += 97)
            QVERIFY2(qx::db::compareForReaders(sorted[i - 1], sorted[i]) <= 0,
                     qPrintable(sorted[i - 1] + QStringLiteral(" before ") + sorted[i]));
    }

    void lookUpsIgnoreCaseBeyondAscii_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("stored");
        QTest::newRow("ascii upper") << "FEET"
                                     << "feet";
        QTest::newRow("mixed") << "Degrees celsius"
                               << "degrees Celsius";
        QTest::newRow("beyond ascii") << "ångströms"
                                      << "Ångströms";
        QTest::newRow("beyond ascii upper") << "ÅNGSTRÖMS"
                                            << "Ångströms";
        // The same name to a reader: A followed by a combining ring above.
        QTest::newRow("decomposed") << QStringLiteral("A\u030Angstro\u0308ms") << "Ångströms";
        QTest::newRow("decomposed lower") << QStringLiteral("a\u030Angstro\u0308ms") << "Ångströms";
    }
    void lookUpsIgnoreCaseBeyondAscii() {
        QFETCH(QString, asked);
        QFETCH(QString, stored);
        auto c = Connection::open(path(), password);
        Results r = c.query(sql::kUnitByPlural, {asked});
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.text(QStringLiteral("input units")), stored);
        Results names = c.query(sql::kAllUnitNames);
        QVERIFY(names.findFirst(sql::kFindPlural, asked));
        QVERIFY(!names.noMatch());
        QCOMPARE(names.text(QStringLiteral("input units")), stored);
    }

    void primaryKeyFoundInLowerCase() {
        auto c = Connection::open(path(), password);
        Results r = c.query(sql::kPrimaryByKey,
                            {QStringLiteral("temperaturedegrees celsiusdegrees fahrenheit")});
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.number(QStringLiteral("Conversion")), 1.8);
        QCOMPARE(r.number(QStringLiteral("addition")), 32.0);
    }

    // "İ" lower-cases to two characters; the key and the database must fold it alike.
    void primaryKeyFoundForEveryLetter_data() {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("dotted capital I") << "İzmir ölçüleri"
                                          << "Arşın"
                                          << "Endaze";
        QTest::newRow("final sigma") << "ΜΈΤΡΑ ΜΉΚΟΥΣ"
                                     << "πόδες"
                                     << "ΠΉΧΕΙΣ";
        QTest::newRow("kelvin sign") << "Heat"
                                     << "\u212Aelvins"
                                     << "units";
        QTest::newRow("beyond the BMP") << "\U00010400 class"
                                        << "\U00010428 feet"
                                        << "meters";
    }
    void primaryKeyFoundForEveryLetter() {
        QFETCH(QString, cls);
        QFETCH(QString, from);
        QFETCH(QString, to);
        auto c = Connection::open(path(), password);
        qx::test::addPrimary(c, cls, from, to, 2.5);
        Results r = c.query(sql::kPrimaryByKey, {qx::engine::primaryConversionKey(cls, from, to)});
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.number(QStringLiteral("Conversion")), 2.5);
    }

    void findWithoutMatchKeepsTheCurrentRow() {
        auto c = Connection::open(path(), password);
        Results r = c.query(sql::kAllUnitNames);
        QVERIFY(r.findFirst(sql::kFindPlural, QStringLiteral("inches")));
        QVERIFY(!r.findFirst(sql::kFindPlural, QStringLiteral("furlongs")));
        QVERIFY(r.noMatch());
        QCOMPARE(r.text(QStringLiteral("input units")), QStringLiteral("inches"));
    }

    void namesWithQuoteCharactersRoundTrip_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("double quote") << "12\" rulers";
        QTest::newRow("single quote") << "miner's inches";
        QTest::newRow("bracket") << "cubits] (royal)";
        QTest::newRow("semicolon and comment") << "x\"; DELETE FROM allconversions; --";
        QTest::newRow("or true") << "' OR '1'='1";
    }
    void namesWithQuoteCharactersRoundTrip() {
        QFETCH(QString, name);
        auto c = Connection::open(path(), password);
        qx::test::addUnit(c,
                          {name, name + QStringLiteral(" (one)"), QStringLiteral("feet"), name, 2});
        Results r = c.query(sql::kUnitByPlural, {name});
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.text(QStringLiteral("input units")), name);
        QCOMPARE(c.query(sql::kClassUnits, {name}).rowCount(), 1);
        QCOMPARE(c.query(sql::kUnitBySingular, {name + QStringLiteral(" (one)")}).rowCount(), 1);
        // Nothing else is selected and nothing was removed.
        QCOMPARE(c.query(sql::kAllUnitNames).rowCount(), 7);
        Results names = c.query(sql::kAllUnitNames);
        QVERIFY(names.findFirst(sql::kFindPlural, name));
    }

    void transactionRollsBackUnlessCommitted() {
        auto c = Connection::open(path(), password);
        {
            Transaction t(c);
            qx::test::addPrimary(c, QStringLiteral("X"), QStringLiteral("a"), QStringLiteral("b"),
                                 2);
        }
        QCOMPARE(c.query(sql::kPrimaryByKey, {QStringLiteral("xab")}).rowCount(), 0);
        {
            Transaction t(c);
            qx::test::addPrimary(c, QStringLiteral("X"), QStringLiteral("a"), QStringLiteral("b"),
                                 2);
            t.commit();
        }
        QCOMPARE(c.query(sql::kPrimaryByKey, {QStringLiteral("xab")}).rowCount(), 1);
    }

    void dataSourceStatementCanBeReplaced() {
        auto c = Connection::open(path(), password);
        DataSource s;
        s.setConnection(&c);
        s.setStatement(sql::kDistinctClasses);
        s.refresh();
        QCOMPARE(s.results().rowCount(), 2);
        s.setStatement(sql::kClassUnits, {QStringLiteral("length")});
        s.refresh();
        QCOMPARE(s.results().rowCount(), 4);
    }

    void writableCheckPassesOnAWritableFile() {
        auto c = Connection::open(path(), password);
        c.checkWritable();
        QCOMPARE(c.query(sql::kAllUnitNames).rowCount(), 6);
    }
};

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
