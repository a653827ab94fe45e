// Export and import of the user's own units: a round trip gives the same rows, and a file
// with any problem is refused whole, naming the file and line, with nothing written.

#include "cli/commandline.h"
#include "database/carryover.h"
#include "database/userconversions.h"
#include "database/userrows.h"
#include "support/clirun.h"
#include "support/files.h"
#include "support/programfolder.h"

#include <QTextStream>
#include <QtTest>

using namespace qx::db;

using qx::test::writeFile;

namespace {

using Run = qx::test::CliRun;

Run cli(const QString& programDir, const QStringList& args) {
    return qx::test::runCli(programDir, args);
}

Connection open(const QTemporaryDir& dir) {
    return Connection::open(dir.filePath(QStringLiteral("conversions.mdb")),
                            QStringLiteral("wren"));
}

// Every user row of both tables, all fields but Index, as text.
QStringList userRows(const QTemporaryDir& dir) {
    auto c = open(dir);
    QStringList rows;
    for (const QString& sql :
         {QStringLiteral(
              "SELECT * FROM allconversions WHERE [user] = 'yes' ORDER BY [input units]"),
          QStringLiteral("SELECT * FROM primaryconversion WHERE [user] = 1 ORDER BY 1")}) {
        const Results r = c.query(sql);
        for (int i = 0; i < r.rowCount(); ++i) {
            QStringList fields;
            for (int col = 0; col < r.columnCount(); ++col)
                if (r.columnName(col).compare(QLatin1String("Index"), Qt::CaseInsensitive) != 0)
                    fields << r.columnName(col) + QLatin1Char('=') + r.valueAt(i, col).toString();
            rows << fields.join(QLatin1Char('|'));
        }
    }
    return rows;
}

} // namespace

class tst_exchange : public QObject {
    Q_OBJECT

private slots:
    void roundTrip() {
        QTemporaryDir from, into;
        QVERIFY(qx::test::copyShippedDatabase(from));
        QVERIFY(qx::test::copyShippedDatabase(into));
        {
            auto c = open(from);
            qx::engine::NewClass luminance;
            luminance.cls = QStringLiteral("Lumière");
            luminance.first.plural = QStringLiteral("glims");
            luminance.first.singular = QStringLiteral("glim");
            luminance.first.comments = QStringLiteral("One candela per square meter.\nSI.");
            luminance.second.plural = QStringLiteral("foot-glims");
            luminance.second.singular = QStringLiteral("foot-glim");
            luminance.forward.factor = 0.29186350800000002;
            luminance.forward.addition = 0.1;
            luminance.reverse.factor = 3.4262590996353905;
            luminance.reverse.addition = -1.0 / 3;
            QCOMPARE(addClass(c, luminance), AddOutcome::Added);
            qx::engine::Unit u;
            u.plural = QStringLiteral("kiloglims");
            u.singular = QStringLiteral("kiloglim");
            u.primaryUnit = QStringLiteral("glims");
            u.cls = QStringLiteral("Lumière");
            u.inConversion = 1000;
            u.outConversion = 0.001;
            QCOMPARE(addUnit(c, u), AddOutcome::Added);
            u.plural = QStringLiteral("Ångström rods");
            u.singular = QStringLiteral("Ångström rod");
            u.primaryUnit = QStringLiteral("meters");
            u.cls = QStringLiteral("Length");
            u.inConversion = 1e-10 / 3;
            u.inAddition = 0;
            u.outConversion = 3e10;
            u.comments = QStringLiteral("Commas, \"quotes\"; and -- dashes");
            QCOMPARE(addUnit(c, u), AddOutcome::Added);
        }
        const QString file = from.filePath(QStringLiteral("mine.units"));
        const Run exported = cli(from.path(), {QStringLiteral("--export"), file});
        QCOMPARE(exported.err, QString());
        QCOMPARE(
            exported.out,
            QStringLiteral("Exported 4 unit(s) and 4 primary conversion(s) to %1.\n").arg(file));
        const Run imported = cli(into.path(), {QStringLiteral("--import"), file});
        QCOMPARE(imported.err, QString());
        QCOMPARE(imported.code, 0);
        QCOMPARE(userRows(into), userRows(from));
        QCOMPARE(userRows(into).size(), 8);
        // A second import of the same file is refused: every name exists by now.
        const Run again = cli(into.path(), {QStringLiteral("--import"), file});
        QCOMPARE(again.code, 1);
        QVERIFY2(again.err.contains(QStringLiteral("exists already")), qPrintable(again.err));
        QCOMPARE(userRows(into).size(), 8);
    }

    void kindsTravel() {
        // A user's class whose primary conversion is not linear converts by its kind after an
        // import, goes out with an export and in again, and is carried into a new database;
        // deleting the user's rows takes the kind rows with them.
        QTemporaryDir from, into, carried;
        QVERIFY(qx::test::copyShippedDatabase(from));
        QVERIFY(qx::test::copyShippedDatabase(into));
        QVERIFY(qx::test::copyShippedDatabase(carried));
        const QString source = from.filePath(QStringLiteral("source.units"));
        QVERIFY(writeFile(source, "class: Thrift\n\nconvert: zogs per jar\nto: jars per 100 zogs\n"
                                  "kind: reciprocal\nfactor: 100\n\nunit: zogs per jar\n"
                                  "singular: zog per jar\nprimary: yes\n\n"
                                  "unit: jars per 100 zogs\nsingular: jar per 100 zogs\n"
                                  "primary: yes\n"));
        QCOMPARE(cli(from.path(), {QStringLiteral("--import"), source}).err, QString());
        const QStringList convert{QStringLiteral("--convert"), QStringLiteral("25"),
                                  QStringLiteral("zogs per jar"),
                                  QStringLiteral("jars per 100 zogs")};
        QCOMPARE(cli(from.path(), convert).out, QStringLiteral("4\n"));
        const Run zero =
            cli(from.path(), {QStringLiteral("--convert"), QStringLiteral("0"),
                              QStringLiteral("zogs per jar"), QStringLiteral("jars per 100 zogs")});
        QCOMPARE(zero.code, 1);
        QVERIFY2(zero.err.contains(QStringLiteral("0 has no reciprocal")), qPrintable(zero.err));

        const QString file = from.filePath(QStringLiteral("mine.units"));
        QCOMPARE(cli(from.path(), {QStringLiteral("--export"), file}).code, 0);
        QFile exported(file);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(exported.readAll());
        QVERIFY2(text.contains(QStringLiteral("kind: reciprocal\nfactor: 100\n")),
                 qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("addition")), qPrintable(text));
        QCOMPARE(cli(into.path(), {QStringLiteral("--import"), file}).err, QString());
        QCOMPARE(cli(into.path(), convert).out, QStringLiteral("4\n"));

        {
            auto old = open(from);
            auto fresh = open(carried);
            carryUserRows(old, fresh);
        }
        QCOMPARE(cli(carried.path(), convert).out, QStringLiteral("4\n"));

        auto c = open(into);
        deleteAllUserRows(c);
        const auto kinds = c.query(QStringLiteral(
            "SELECT count(*) FROM Conversionkinds WHERE [conversion name] LIKE 'thrift%'"));
        QCOMPARE(kinds.valueAt(0, 0).toInt(), 0);
    }

    void aliasesTravel() {
        // Symbols and aliases of the user's units go out with an export and come back with an
        // import, also into a database of an earlier version that has no table for them.
        QTemporaryDir from, into;
        QVERIFY(qx::test::copyShippedDatabase(from));
        QVERIFY(qx::test::copyShippedDatabase(into));
        open(into).exec(QStringLiteral("DROP TABLE Unitaliases"));
        const QString source = from.filePath(QStringLiteral("source.units"));
        QVERIFY(writeFile(source, "class: Length\n\nunit: zogs\nsingular: zog\nof: feet\n"
                                  "factor: 0.75\nsymbol: spn, SPN\nambiguous-symbol: pt\n"
                                  "alias: hand-span, hand-spans\n\nclass: Glow\n\nunit: glims\n"
                                  "singular: glim\nprimary: yes\nsymbol: gl/m², glw\n"));
        const Run first = cli(from.path(), {QStringLiteral("--import"), source});
        QCOMPARE(first.err, QString());
        const QString file = from.filePath(QStringLiteral("mine.units"));
        QCOMPARE(cli(from.path(), {QStringLiteral("--export"), file}).code, 0);
        QFile exported(file);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(exported.readAll());
        QVERIFY2(text.contains(QStringLiteral("symbol: spn, SPN\nambiguous-symbol: pt\n"
                                              "alias: hand-span, hand-spans\n")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("symbol: gl/m², glw\n")), qPrintable(text));
        const Run second = cli(into.path(), {QStringLiteral("--import"), file});
        QCOMPARE(second.err, QString());
        const auto aliases = [](const QTemporaryDir& dir) {
            QStringList rows;
            const Results r = open(dir).query(
                QStringLiteral("SELECT * FROM Unitaliases WHERE [input units] IN ('zogs', "
                               "'glims') ORDER BY rowid"));
            for (int i = 0; i < r.rowCount(); ++i) {
                QStringList fields;
                for (int col = 0; col < r.columnCount(); ++col)
                    fields << r.valueAt(i, col).toString();
                rows << fields.join(QLatin1Char('|'));
            }
            return rows;
        };
        QCOMPARE(aliases(into), aliases(from));
        QCOMPARE(aliases(into),
                 QStringList({"zogs|Length|spn|1|0", "zogs|Length|SPN|1|0", "zogs|Length|pt|1|1",
                              "zogs|Length|hand-span|0|0", "zogs|Length|hand-spans|0|0",
                              "glims|Glow|gl/m²|1|0", "glims|Glow|glw|1|0"}));
        // The imported symbol converts on the command line (this database has no shipped
        // symbols: its table was made by the import).
        const Run converted = cli(into.path(), {QStringLiteral("--convert"), QStringLiteral("4"),
                                                QStringLiteral("SPN"), QStringLiteral("feet")});
        QCOMPARE(converted.err, QString());
        QCOMPARE(converted.out, QStringLiteral("3\n"));
        // Deleting a unit deletes its symbols and aliases; so does deleting every user row.
        {
            auto c = open(into);
            QVERIFY(deleteUserUnit(c, QStringLiteral("zogs")));
        }
        QCOMPARE(aliases(into), QStringList({"glims|Glow|gl/m²|1|0", "glims|Glow|glw|1|0"}));
        {
            auto c = open(into);
            deleteAllUserRows(c);
        }
        QCOMPARE(aliases(into), QStringList());
    }

    void refusals_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("expected"); // "line: text"
        QTest::newRow("empty file") << QByteArray() << QStringLiteral(":1: no 'class:' line");
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01garbage", 11)
                                << QStringLiteral(":1: ");
        QTest::newRow("wrong format")
            << QByteArray("5 feet meters\n") << QStringLiteral(":1: expected a line");
        QTest::newRow("truncated block")
            << QByteArray("class: Length\n\nunit: spans\nsingular: span\nof: feet\n")
            << QStringLiteral(":3: unit \"spans\" has no 'factor:'");
        QTest::newRow("existing class founded again")
            << QByteArray("class: length\n\nunit: zogs\nsingular: zog\nprimary: yes\n")
            << QStringLiteral(":1: the class \"length\" exists already");
        QTest::newRow("primary unit missing")
            << QByteArray("class: Length\n\nunit: spans\nsingular: span\nof: parsnips\nfactor: 2\n")
            << QStringLiteral(":5: 'of: parsnips' names no unit");
        QTest::newRow("name taken, case beyond ASCII")
            << QByteArray("class: Length\n\nunit: PIÈZES\nsingular: zog\nof: meters\n"
                          "factor: 1e-10\n")
            << QStringLiteral(":3: a unit named \"PIÈZES\" exists already");
        QTest::newRow("comma in a name")
            << QByteArray(
                   "class: Length\n\nunit: spans, long\nsingular: span\nof: feet\nfactor: 2\n")
            << QStringLiteral(":3: the plural name \"spans, long\" holds a comma");
        QTest::newRow("second section refused, first not written")
            << QByteArray("class: Length\n\nunit: spans\nsingular: span\nof: feet\nfactor: 0.75\n"
                          "\nclass: Nowhere\n\nunit: zogs\nsingular: zog\nof: feet\nfactor: 2\n")
            << QStringLiteral(":8: the class \"Nowhere\" is not in the database");
        QTest::newRow("a later section's lines are the file's")
            << QByteArray("class: Length\n\nunit: spans\nsingular: span\nof: feet\nfactor: 0.75\n"
                          "\nclass: Temperature\n\nunit: zogs\nsingular: zog\n"
                          "of: degrees Celsius\nfactor: 2\nfactor: 3\n")
            << QStringLiteral(":14: 'factor:' is given twice in this block (first on line 13)");
        QTest::newRow("symbol of a shipped unit")
            << QByteArray("class: Length\n\nunit: zogs\nsingular: zog\nof: feet\n"
                          "factor: 0.75\nsymbol: sp, psi\n")
            << QStringLiteral(":7: the symbol \"psi\" of \"zogs\" is also claimed by "
                              "\"pounds-force per sq inch\" (in the database)");
        QTest::newRow("ambiguous symbol the shipped unit does not mark")
            << QByteArray("class: Length\n\nunit: zogs\nsingular: zog\nof: feet\n"
                          "factor: 0.75\nambiguous-symbol: ft\n")
            << QStringLiteral(":7: the symbol \"ft\" of \"zogs\" is also claimed by \"feet\"");
        QTest::newRow("a unit of one's own as a default reading")
            << QByteArray("class: Volume\n\nunit: zogs\nsingular: zog\nof: liters\n"
                          "factor: 3\nambiguous-alias: gallon\ndefault-for: gallon\n"
                          "default-reason: mine\n")
            << QStringLiteral(":8: 'default-for:' is kept for the units the program ships");
        QTest::newRow("alias that names a shipped unit")
            << QByteArray("class: Length\n\nunit: zogs\nsingular: zog\nof: feet\n"
                          "factor: 0.75\nalias: Yard\n")
            << QStringLiteral(":7: the alias \"Yard\" of \"zogs\" is the name of the unit "
                              "\"yards\" (in the database)");
    }
    void refusals() {
        QFETCH(QByteArray, content);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(qx::test::copyShippedDatabase(dir));
        const QString file = dir.filePath(QStringLiteral("in.units"));
        QVERIFY(writeFile(file, content));
        const Run r = cli(dir.path(), {QStringLiteral("--import"), file});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(file + expected), qPrintable(r.err));
        QVERIFY(r.err.contains(QStringLiteral("nothing was imported")));
        QCOMPARE(userRows(dir), QStringList());
    }

    void unreadableAndUnwritableFiles() {
        QTemporaryDir dir;
        QVERIFY(qx::test::copyShippedDatabase(dir));
        const Run missing =
            cli(dir.path(), {QStringLiteral("--import"), dir.filePath("none.units")});
        QCOMPARE(missing.code, 1);
        QVERIFY2(missing.err.contains(QStringLiteral("none.units: cannot be read")),
                 qPrintable(missing.err));
        const Run folder = cli(dir.path(), {QStringLiteral("--import"), dir.path()});
        QCOMPARE(folder.code, 1);
        const Run unwritable = cli(
            dir.path(), {QStringLiteral("--export"), QStringLiteral("/nonexistent/mine.units")});
        QCOMPARE(unwritable.code, 1);
        QVERIFY2(
            unwritable.err.contains(QStringLiteral("/nonexistent/mine.units: cannot be written")),
            qPrintable(unwritable.err));
    }
};

QTEST_GUILESS_MAIN(tst_exchange)
#include "tst_exchange.moc"
