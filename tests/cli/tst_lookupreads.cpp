// One --convert of two unit texts reads only the rows of those units through the look-up
// indexes, and answers exactly as a batch line does, which reads the whole catalogue: the
// same result, the same note or problem. What a conversion read is counted by SQLite itself
// (the rows stepped through in full scans of tables, qx::db::fullScanSteps).

#include "converter/startup.h"
#include "database/connection.h"
#include "database/lookupindexes.h"
#include "database/schema.h"
#include "database/settings.h"
#include "support/clirun.h"
#include "support/programfolder.h"

#include <QtTest>

class tst_lookupreads : public QObject {
    Q_OBJECT

    QTemporaryDir shipped_;
    int units_ = 0; // rows of Allconversions

    struct Answer {
        qx::test::CliRun run;
        qint64 scanned = 0; // rows stepped through in full scans of tables
    };
    static Answer convert(const QString& dir, const QStringList& args) {
        const qint64 before = qx::db::fullScanSteps();
        Answer a{qx::test::runCli(dir, QStringList{QStringLiteral("--convert")} + args), 0};
        a.scanned = qx::db::fullScanSteps() - before;
        return a;
    }
    // The same conversion as the one line of a batch, with the line number taken out of what
    // it says on standard error.
    static qx::test::CliRun asBatchLine(const QString& dir, const QStringList& args) {
        qx::test::CliRun r = qx::test::runCli(dir, {QStringLiteral("--convert"), "-"},
                                              args.join(QLatin1Char('\t')) + QLatin1Char('\n'));
        r.err.replace(QStringLiteral("quantix: line 1: "), QStringLiteral("quantix: "));
        if (r.code != 0)
            r.out.clear(); // a failed line leaves its empty line
        return r;
    }
    static qx::db::Connection openDatabase(const QString& dir) {
        return qx::db::Connection::open(QDir(dir).filePath(QStringLiteral("conversions.mdb")),
                                        qx::db::Settings::load(dir).password);
    }

    // The texts of one conversion, found as written in every way the rules allow.
    static void pairs() {
        QTest::addColumn<QStringList>("args");
        const auto row = [](const char* name, QStringList args) { QTest::newRow(name) << args; };
        row("plural names", {"5", "feet", "meters"});
        row("singular names in another case", {"212", "DEGREE FAHRENHEIT", "degree celsius"});
        row("symbols as written", {"5", "ft", "m"});
        row("other names ignoring case", {"1", "METRE", "Feet"});
        row("a name beyond ASCII in another case", {"1", "CHŌ (JAPANESE)", "m"});
        row("another name beyond ASCII in another case", {"100", "ÅNGSTRÖMS", "nm"});
        row("micro sign for Greek mu", {"1", "µm", "\u03BCm"});
        row("blanks inside a symbol", {"1", "sq   ft", "in2"});
        row("an ambiguous text settled by the other side's class", {"72", "pt", "in"});
        row("the same text in the other class", {"1", "pt", "mm"});
        row("a default reading, said in a note", {"1", "gallon", "L"});
        row("ambiguous on both sides", {"1", "pt", "gal"});
        row("units of different classes", {"5", "feet", "degrees Celsius"});
        row("a special pair", {"100", "% (slope)", "circ. degrees"});
        row("an exact result", {"0.1", "ft", "in"});
    }

private slots:
    void initTestCase() {
        QVERIFY(qx::test::copyShippedDatabase(shipped_));
        auto db = openDatabase(shipped_.path());
        units_ =
            db.query(QStringLiteral("SELECT count(*) FROM allconversions")).valueAt(0, 0).toInt();
        QVERIFY(units_ > 1000);
    }

    // The generated database carries the indexes.
    void shippedDatabaseHasIndexes() {
        auto db = openDatabase(shipped_.path());
        QVERIFY(qx::db::hasLookupIndexes(db));
    }

    void readsOnlyItsRows_data() { pairs(); }
    void readsOnlyItsRows() {
        QFETCH(QStringList, args);
        const Answer one = convert(shipped_.path(), args);
        const qx::test::CliRun whole = asBatchLine(shipped_.path(), args);
        QCOMPARE(one.run.out, whole.out);
        QCOMPARE(one.run.err, whole.err);
        QCOMPARE(one.run.code, whole.code);
        // Only the file's list of tables is ever read whole (a few dozen rows), never a table
        // of units, names or conversions.
        QVERIFY2(one.scanned < 100, qPrintable(QString::number(one.scanned)));
    }

    // A text that names nothing as written (a near-miss, a mistyped name, a symbol in another
    // case) is looked up in the whole catalogue, and answered as a batch line answers it.
    void otherTextsReadTheWholeCatalogue_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("near-miss") << QStringList{"1", "light year", "km"};
        QTest::newRow("near-miss on the right") << QStringList{"1", "km", "light year"};
        QTest::newRow("mistyped, with suggestions") << QStringList{"5", "feat", "meters"};
        QTest::newRow("symbol in another case") << QStringList{"1", "Pm", "m"};
        QTest::newRow("unknown on both sides") << QStringList{"1", "qqqqqqqq", "zzzzzz"};
        QTest::newRow("a quantity") << QStringList{"5 ft 7 in", "cm"};
    }
    void otherTextsReadTheWholeCatalogue() {
        QFETCH(QStringList, args);
        const Answer one = convert(shipped_.path(), args);
        if (args.size() == 3) {
            const qx::test::CliRun whole = asBatchLine(shipped_.path(), args);
            QCOMPARE(one.run.out, whole.out);
            QCOMPARE(one.run.err, whole.err);
            QCOMPARE(one.run.code, whole.code);
        }
        QVERIFY2(one.scanned >= units_, qPrintable(QString::number(one.scanned)));
    }

    // Without the indexes (a database of an earlier version) every answer is the same, the
    // tables being read whole; opening it for writing adds them.
    void withoutIndexesAnswersAlike_data() { pairs(); }
    void withoutIndexesAnswersAlike() {
        QFETCH(QStringList, args);
        QTemporaryDir old;
        QVERIFY(qx::test::copyShippedDatabase(old));
        {
            auto db = openDatabase(old.path());
            for (const auto& index : qx::db::kLookupIndexes)
                db.exec(QStringLiteral("DROP INDEX %1").arg(QString::fromLatin1(index.name)));
            QVERIFY(!qx::db::hasLookupIndexes(db));
        }
        const Answer without = convert(old.path(), args);
        const Answer with = convert(shipped_.path(), args);
        QCOMPARE(without.run.out, with.run.out);
        QCOMPARE(without.run.err, with.run.err);
        QCOMPARE(without.run.code, with.run.code);
        QVERIFY(without.scanned >= units_);
    }

    // A database of an earlier version gets the indexes when the program opens it for
    // writing: at the window's start.
    void olderDatabaseGetsIndexesAtStart() {
        QTemporaryDir old;
        QVERIFY(qx::test::copyShippedDatabase(old));
        {
            auto db = openDatabase(old.path());
            for (const auto& index : qx::db::kLookupIndexes)
                db.exec(QStringLiteral("DROP INDEX %1").arg(QString::fromLatin1(index.name)));
        }
        auto check = qx::converter::checkDatabase(old.path());
        QVERIFY(check.ok());
        QVERIFY(qx::db::hasLookupIndexes(*check.connection));
        const Answer after = convert(old.path(), {"5", "ft", "m"});
        QCOMPARE(after.run.out, QStringLiteral("1.524\n"));
        QVERIFY(after.scanned < 100);
    }
};

QTEST_GUILESS_MAIN(tst_lookupreads)
#include "tst_lookupreads.moc"
