// The rows the worksheets add: a new class's six rows and a secondary unit's row, written all
// or nothing, the name checks (ignoring case beyond ASCII), names with SQL's special
// characters, and the Index count.

#include "database/connection.h"
#include "database/error.h"
#include "database/userrows.h"
#include "support/fixturedb.h"
#include "support/immutable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using namespace qx::db;
using qx::test::count;

// Checks addClass, addUnit and the name checks by calling them on a small database and reading the
// tables back with plain SQL. The fixture is built once as a template. Before each test, and each
// data row, init copies it to a new folder, so tests that write start from 6 Allconversions rows
// and 8 primaryconversion rows. Tests that only read share one open connection to the template,
// which must therefore stay unmodified. The row counts expected throughout are these starting
// numbers plus what the test added.
class TestUserRows : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // Lives as long as the test object, while dir is replaced for every test. It is declared
    // before unchanged, so the connection into this folder is destroyed before the folder is.
    QTemporaryDir templateDir;
    std::optional<Connection> unchanged; // on the template, for the checks that only read
    QString path() const { return dir->filePath(QStringLiteral("conversions.mdb")); }
    QString templatePath() const { return templateDir.filePath(QStringLiteral("fixture.mdb")); }
    const QString password = QStringLiteral("wren");

    // With no argument this opens the current test's copy; initTestCase passes the template's path
    // instead.
    Connection open(const QString& file = QString()) {
        return Connection::open(file.isEmpty() ? path() : file, password);
    }
    // The valid new class that the tests start from and then change in one respect. None of its
    // names is in the fixture, so addClass accepts it as it stands.
    static qx::engine::NewClass speed() {
        qx::engine::NewClass a;
        a.cls = QStringLiteral("Speed");
        a.first.plural = QStringLiteral("furlongs per week");
        a.first.singular = QStringLiteral("Furlong per week");
        a.first.comments = QStringLiteral("1/8 mile a week");
        a.second.plural = QStringLiteral("knots");
        a.second.singular = QStringLiteral("knot");
        a.second.comments = QStringLiteral("No definition for 'knots' has been entered.");
        // The reverse conversion undoes the forward one: y = 0.000108x + 2 gives x = y / 0.000108
        // - 2 / 0.000108, hence the factor 9259.259... and the addition -18518.518...
        a.forward.factor = 0.000108;
        a.forward.addition = 2;
        a.reverse.factor = 9259.25925925926;
        a.reverse.addition = -18518.5185185185;
        return a;
    }

private slots:
    void initTestCase() {
        qx::test::createFixture(templatePath(), password);
        unchanged = open(templatePath());
    }
    // Qt Test calls this before every test function and every data row. QFile::copy refuses to
    // overwrite an existing file, so the new folder is what lets the copy succeed each time.
    void init() {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QFile::copy(templatePath(), path()));
    }
    // Closes the shared connection while the template's folder still exists.
    void cleanupTestCase() { unchanged.reset(); }

    void newClassWritesSixRows() {
        auto c = open();
        // Taken before the save because the new rows' Index values continue from this count: with
        // 6 rows present, the two units get 6 and 7.
        const int before = count(c, QStringLiteral("SELECT count(*) FROM Allconversions"));
        QCOMPARE(addClass(c, speed()), AddOutcome::Added);

        // Ordering by rowid gives the rows in the order they were inserted, so the first unit is
        // row 0 and the second row 1, matching the lists below.
        Results units = c.query(QStringLiteral("SELECT * FROM Allconversions WHERE Class = "
                                               "'Speed' ORDER BY rowid"));
        QCOMPARE(units.rowCount(), 2);
        const QStringList plural{"furlongs per week", "knots"};
        const QStringList singular{"Furlong per week", "knot"};
        for (int i = 0; i < 2; ++i, units.moveNext()) {
            QCOMPARE(units.value("Index").toInt(), before + i);
            QCOMPARE(units.text("input units"), plural[i]);
            QCOMPARE(units.text("input unit"), singular[i]);
            // Both units of a new class are primary, so each converts to itself: factor 1,
            // addition 0. The real factors between the two are only in primaryconversion.
            for (const char* f : {"input conversion", "output conversion"})
                QCOMPARE(units.number(f), 1.0);
            for (const char* f : {"input addition", "output addition"})
                QCOMPARE(units.number(f), 0.0);
            QVERIFY(units.yesNo("Primary"));
            QCOMPARE(units.text("Primary unit"), plural[i]);
            QCOMPARE(units.text("USmetric"), plural[i]);
            QCOMPARE(units.text("User"), QStringLiteral("Yes"));
        }
        // The loop has moved past the last row, so the cursor must go back before the first unit's
        // comment can be read.
        units.moveFirst();
        QCOMPARE(units.text("Comments"), QStringLiteral("1/8 mile a week"));

        Results pc = c.query(QStringLiteral("SELECT * FROM primaryconversion WHERE Class = "
                                            "'Speed' ORDER BY rowid"));
        QCOMPARE(pc.rowCount(), 4);
        const QString f = plural[0], k = plural[1];
        // Expected order of the four primary rows: forward, reverse, then each unit to itself. The
        // factors list below runs in parallel, so only the first two entries carry the numbers
        // from speed().
        const QList<QStringList> keys{{f, k}, {k, f}, {f, f}, {k, k}};
        const QList<QPair<double, double>> factors{
            {0.000108, 2}, {9259.25925925926, -18518.5185185185}, {1, 0}, {1, 0}};
        for (int i = 0; i < 4; ++i, pc.moveNext()) {
            // The key is class, input and output joined with no separator, for example
            // "Speedfurlongs per weekknots". Different names can therefore join to the same key,
            // which the collision tests further down rely on.
            QCOMPARE(pc.text("conversion name"), "Speed" + keys[i][0] + keys[i][1]);
            QCOMPARE(pc.text("Input"), keys[i][0]);
            QCOMPARE(pc.text("Output"), keys[i][1]);
            QCOMPARE(pc.number("Conversion"), factors[i].first);
            QCOMPARE(pc.number("Addition"), factors[i].second);
            QCOMPARE(pc.text("Description"),
                     QStringLiteral("Base Speed conversion is furlongs per week <--> knots"));
            QVERIFY(pc.yesNo("User"));
        }
    }

    // Names that would change a statement if they were pasted into it are stored verbatim and
    // found again exactly.
    void oddNamesAreStoredVerbatim_data() {
        QTest::addColumn<QString>("name");
        // Each name strains something different: quotes, the bracket that ends a quoted column
        // name, a statement separator, a comment marker, LIKE wildcards, letters whose case
        // folding goes beyond ASCII, and characters that take two UTF-16 units each.
        for (const char* n : {"o'clock's", "\"quoted\"", "a]b", "x; DROP TABLE Allconversions",
                              "a -- b", "100% _x_", "ölçüleri İzmir", "𝔣𝔲𝔯𝔩𝔬𝔫𝔤𝔰"})
            QTest::newRow(n) << QString::fromUtf8(n);
        // Shows that a long name is neither cut nor refused.
        QTest::newRow("300 characters") << QString(300, u'c');
    }
    void oddNamesAreStoredVerbatim() {
        QFETCH(QString, name);
        auto c = open();
        qx::engine::NewClass a = speed();
        a.cls = name;
        // The suffixes keep the class, plural and singular distinct, so each of the three checks
        // below has its own text to find.
        a.first.plural = name + QStringLiteral(" in");
        a.first.singular = name + QStringLiteral(" i");
        QCOMPARE(addClass(c, a), AddOutcome::Added);
        QVERIFY(classTaken(c, name));
        QVERIFY(pluralTaken(c, a.first.plural));
        QVERIFY(singularTaken(c, a.first.singular));
        // The name is bound as a parameter, so the query itself needs no escaping and a match
        // means that the stored text equals the name.
        QCOMPARE(
            count(c, QStringLiteral("SELECT count(*) FROM Allconversions WHERE Class = ?"), {name}),
            2);
        QCOMPARE(c.query(QStringLiteral("SELECT [input units] FROM Allconversions WHERE Class "
                                        "= ? ORDER BY rowid"),
                         {name})
                     .valueAt(0, 0)
                     .toString(),
                 a.first.plural);
        QCOMPARE(count(c,
                       QStringLiteral("SELECT count(*) FROM primaryconversion WHERE "
                                      "[conversion name] = ?"),
                       {name + a.first.plural + a.second.plural}),
                 1);
        // The 6 fixture rows plus 2 new ones. For the DROP TABLE name it also shows that the table
        // survived.
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM Allconversions")), 8);
    }

    void takenIgnoresCase_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("plural in capitals") << "plural"
                                            << "FEET" << true;
        QTest::newRow("plural beyond ASCII") << "plural"
                                             << "ångströms" << true;
        // The letters are typed as a plain letter plus a combining mark, so the check has to
        // compose them before it compares.
        QTest::newRow("plural decomposed")
            << "plural" << QStringLiteral("a\u030Angstro\u0308ms") << true;
        QTest::newRow("plural is not a singular") << "plural"
                                                  << "foot" << false;
        QTest::newRow("singular beyond ASCII") << "singular"
                                               << "ÅNGSTRÖM" << true;
        QTest::newRow("singular is not a plural") << "singular"
                                                  << "feet" << false;
        QTest::newRow("class") << "class"
                               << "length" << true;
        QTest::newRow("new class") << "class"
                                   << "Speed" << false;
    }
    // A name typed with combining marks is stored composed, so every spelling finds it.
    void namesAreStoredComposed() {
        auto c = open();
        qx::engine::NewClass a = speed();
        a.cls = QStringLiteral("Ve\u0301locite\u0301");
        a.first.plural = QStringLiteral("A\u030Ang per week");
        QCOMPARE(addClass(c, a), AddOutcome::Added);
        // Searches with a small å for a name saved with a capital Å. The row is found because the
        // comparison ignores case, and the next checks show that the capital was kept.
        const Results r =
            c.query(QStringLiteral(
                        "SELECT [input units], Class FROM Allconversions WHERE [input units] = ?"),
                    {QStringLiteral("\u00E5ng per week")});
        QCOMPARE(r.rowCount(), 1);
        QCOMPARE(r.valueAt(0, 0).toString(), QStringLiteral("\u00C5ng per week"));
        QCOMPARE(r.valueAt(0, 1).toString(), QStringLiteral("V\u00E9locit\u00E9"));
        // COLLATE BINARY demands an exact match, so a key built from the uncomposed spelling or in
        // another case would not be counted.
        QCOMPARE(count(c,
                       QStringLiteral("SELECT count(*) FROM primaryconversion WHERE "
                                      "[conversion name] = ? COLLATE BINARY"),
                       {QStringLiteral("V\u00E9locit\u00E9\u00C5ng per weekknots")}),
                 1);
    }

    void takenIgnoresCase() {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, taken);
        Connection& c = *unchanged;
        // Every kind other than plural and singular goes to classTaken, so a misspelt kind in the
        // data would test the class check.
        const bool found = kind == "plural"     ? pluralTaken(c, name)
                           : kind == "singular" ? singularTaken(c, name)
                                                : classTaken(c, name);
        QCOMPARE(found, taken);
    }

    void singularOfTheEditedUnitDoesNotCount() {
        Connection& c = *unchanged;
        // The third argument is the plural of the unit being edited, whose own row is left out of
        // the search. "Foot" belongs to feet, so it is free when feet is edited but taken when
        // inches is.
        QVERIFY(!singularTaken(c, QStringLiteral("Foot"), QStringLiteral("feet")));
        QVERIFY(singularTaken(c, QStringLiteral("Foot"), QStringLiteral("inches")));
    }

    // The checks run again inside the transaction: a second save of the same names (a double
    // click, another copy of the program) writes nothing.
    void takenNamesWriteNothing_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("class") << "cls";
        QTest::newRow("input plural") << "inputUnits";
        QTest::newRow("output singular") << "outputUnit";
        QTest::newRow("both singulars alike") << "sameSingulars";
        QTest::newRow("a conversion key of another class") << "key";
        QTest::newRow("one key for both directions") << "bothDirections";
        QTest::newRow("a class left in the primary conversions") << "leftBehind";
    }
    void takenNamesWriteNothing() {
        QFETCH(QString, field);
        auto c = open();
        // The expected number of primaryconversion rows after the refusal; only the leftBehind
        // case, which adds a row itself, changes it.
        int primaries = 8;
        qx::engine::NewClass a = speed();
        if (field == "cls") {
            a.cls = QStringLiteral("LENGTH");
        } else if (field == "inputUnits") {
            a.first.plural = QStringLiteral("Ångströms");
        } else if (field == "outputUnit") {
            a.second.singular = QStringLiteral("INCH");
        } else if (field == "sameSingulars") {
            // Neither singular is in the database; they clash with each other, differing only in
            // case.
            a.second.singular = QStringLiteral("FURLONG PER WEEK");
        } else if (field == "key") { // "Lengthfee" + "tmeter" + "s" is "Length" + "feet" + "meters"
            a.cls = QStringLiteral("LENGTHFEE");
            a.first.plural = QStringLiteral("tmeter");
            a.second.plural = QStringLiteral("s");
        } else if (field == "bothDirections") {
            // Both directions join to the same key: "Speed" + "ab" + "abab" and "Speed" + "abab" +
            // "ab" are both "Speedababab", so the two rows could not be told apart.
            a.first.plural = QStringLiteral("ab");
            a.second.plural = QStringLiteral("abab");
        } else {
            // Puts the class into primaryconversion only, with a key the new class would not use.
            // The refusal must then come from finding the class name in that table, since
            // Allconversions has no trace of it.
            qx::test::addPrimary(c, QStringLiteral("Speed"), QStringLiteral("leagues"),
                                 QStringLiteral("leagues"), 1, 0, true);
            primaries = 9;
        }
        QCOMPARE(addClass(c, a), AddOutcome::NamesTaken);
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM Allconversions")), 6);
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM primaryconversion")), primaries);
        // The planted row is still there and would refuse the plain speed() below as well.
        if (field == "leftBehind")
            return;
        // After a refusal the same connection must still accept a valid class, so the refused save
        // may not leave a transaction open or names reserved. The repeat is then refused, and the
        // total of 8 shows it added nothing.
        QCOMPARE(addClass(c, speed()), AddOutcome::Added);
        QCOMPARE(addClass(c, speed()), AddOutcome::NamesTaken);
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM Allconversions")), 8);
    }

    void conversionKeys_data() {
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("bothDirections");
        // An empty key means that no collision was found.
        QTest::newRow("new") << "Speed"
                             << "knots"
                             << "mph"
                             << "" << false;
        // The key comes back in the spelling that was asked about, not in the stored one,
        // "Lengthfeetmeters".
        QTest::newRow("held by a row, case ignored") << "LENGTHFEE"
                                                     << "tmeter"
                                                     << "s"
                                                     << "LENGTHFEEtmeters" << false;
        // The forward key "Lengthsfeetmeter" is free, but swapping the units gives "Length" +
        // "feetmeter" + "s", which a row already holds. The key reported is the one that collides.
        QTest::newRow("the reverse key is held") << "Length"
                                                 << "s"
                                                 << "feetmeter"
                                                 << "Lengthfeetmeters" << false;
        // "ZedabABAB" and "ZedABABab" are equal once case is ignored, so the pair collides with
        // itself without any stored row. The flag tells this case apart, and the key reported is
        // the forward one.
        QTest::newRow("both directions") << "Zed"
                                         << "ab"
                                         << "ABAB"
                                         << "ZedabABAB" << true;
    }
    void conversionKeys() {
        QFETCH(QString, cls);
        QFETCH(QString, in);
        QFETCH(QString, out);
        QFETCH(QString, key);
        QFETCH(bool, bothDirections);
        const KeyCollision collision = conversionKeyCollision(*unchanged, cls, in, out);
        QCOMPARE(collision.key, key);
        QCOMPARE(collision.bothDirections, bothDirections);
    }

    void secondaryUnit() {
        auto c = open();
        qx::engine::Unit u;
        u.plural = QStringLiteral("yards");
        u.singular = QStringLiteral("yard");
        // One yard is 3 feet, and the output factor is the inverse.
        u.inConversion = 3;
        u.outConversion = 1.0 / 3;
        u.primaryUnit = QStringLiteral("feet");
        u.cls = QStringLiteral("Length");
        u.comments = QStringLiteral("3 feet");
        QCOMPARE(addUnit(c, u), AddOutcome::Added);
        Results r = c.query(QStringLiteral("SELECT * FROM Allconversions WHERE [input units] = "
                                           "'yards'"));
        QCOMPARE(r.rowCount(), 1);
        // The fixture's 6 rows come before it, so its Index is 6.
        QCOMPARE(r.value("Index").toInt(), 6);
        QCOMPARE(r.number("input conversion"), 3.0);
        QCOMPARE(r.number("output conversion"), 1.0 / 3);
        QVERIFY(!r.yesNo("Primary"));
        // A secondary unit takes its primary unit's name here, where the units of a new class each
        // take their own plural.
        QCOMPARE(r.text("USmetric"), QStringLiteral("feet"));
        QCOMPARE(r.text("User"), QStringLiteral("Yes"));
        QCOMPARE(addUnit(c, u), AddOutcome::NamesTaken);

        // A primary unit that is not one of the class (any more) gets no units.
        u.plural = QStringLiteral("chains");
        // Plural and singular are both changed to unused names, so a name clash cannot be the
        // reason for the refusal. What remains wrong is that feet, still set as the primary unit,
        // does not belong to Temperature.
        u.singular = QStringLiteral("chain");
        u.cls = QStringLiteral("Temperature");
        QCOMPARE(addUnit(c, u), AddOutcome::PrimaryMissing);
        QCOMPARE(count(c, QStringLiteral("SELECT count(*) FROM Allconversions")), 7);
    }

    // The Index is a count of the rows before the new one, also where it no longer fits the
    // 16 bits that older files gave it.
    void indexBeyondSixteenBits() {
        auto c = open();
        // Inserts 32800 filler rows, i running from 0 to 32799. With the fixture's 6 that makes
        // 32806 rows, past 32767, the largest signed 16-bit value.
        c.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < 32799) INSERT INTO Allconversions ([input units], "
                              "[User]) SELECT 'filler ' || i, 'no' FROM n"));
        QCOMPARE(addClass(c, speed()), AddOutcome::Added);
        Results r = c.query(QStringLiteral("SELECT [Index] FROM Allconversions WHERE Class = "
                                           "'Speed' ORDER BY rowid"));
        // Read as a 64-bit number so that the test itself cannot narrow the value.
        QCOMPARE(r.valueAt(0, 0).toLongLong(), 32806LL);
        QCOMPARE(r.valueAt(1, 0).toLongLong(), 32807LL);
    }

    // A file that cannot be written: the failure is reported and no row is left behind.
    void failedWriteLeavesNoRow() {
        // Taken before the connection is opened, so the save meets a file it cannot change.
        qx::test::Immutable lock(path());
        if (!lock.ok())
            QSKIP("the file cannot be made read-only here");
        auto c = open();
        // Stays 0 if addClass returns normally, so the check after the catch fails both when no
        // DbError is thrown and when one carries no error number.
        int number = 0;
        try {
            addClass(c, speed());
        } catch (const DbError& e) {
            number = e.number();
        }
        QVERIFY(number != 0);
        lock.release();
        // A second connection reads what is really in the file, independent of any state the
        // failed save left in the first one.
        auto fresh = open();
        QCOMPARE(count(fresh, QStringLiteral("SELECT count(*) FROM Allconversions")), 6);
        QCOMPARE(count(fresh, QStringLiteral("SELECT count(*) FROM primaryconversion")), 8);
    }

    void commaInNames() {
        QVERIFY(holdsComma(QStringLiteral("feet, survey")));
        QVERIFY(!holdsComma(QStringLiteral("feet (survey)")));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included after
// it because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same
// file.
QTEST_GUILESS_MAIN(TestUserRows)
#include "tst_userrows.moc"
