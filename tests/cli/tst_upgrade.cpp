// Carrying the user's own rows into a newly installed database: names the new version ships
// itself are carried as "name (mine)" and everything defined against them follows; a damaged
// older database leaves both files as they were. The last test installs twice with CMake.

#include "cli/commandline.h"
#include "database/carryover.h"
#include "database/unitaliases.h"
#include "database/userrows.h"
#include "support/files.h"
#include "support/fixturedb.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextStream>
#include <QtTest>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace qx::db;

using qx::test::checksum;

namespace {

const QString kPassword = QStringLiteral("wren");

// The older database: a class the user founded (Brightness: nits and foot-lamberts, with
// kilonits defined against nits) and units added to the shipped Length class.
void addUserRows(Connection& c) {
    qx::engine::NewClass brightness;
    brightness.cls = QStringLiteral("Brightness");
    brightness.first.plural = QStringLiteral("nits");
    brightness.first.singular = QStringLiteral("nit");
    brightness.second.plural = QStringLiteral("foot-lamberts");
    brightness.second.singular = QStringLiteral("foot-lambert");
    brightness.forward.factor = 0.291863508;
    brightness.reverse.factor = 3.42625909;
    QCOMPARE(addClass(c, brightness), AddOutcome::Added);
    auto unit = [&](const char* plural, const char* singular, const char* primary, const char* cls,
                    double factor) {
        qx::engine::Unit u;
        u.plural = QString::fromUtf8(plural);
        u.singular = QString::fromUtf8(singular);
        u.primaryUnit = QString::fromUtf8(primary);
        u.cls = QString::fromUtf8(cls);
        u.inConversion = factor;
        u.outConversion = 1 / factor;
        u.comments = QStringLiteral("mine");
        QCOMPARE(addUnit(c, u), AddOutcome::Added);
    };
    unit("kilonits", "kilonit", "nits", "Brightness", 1000);
    unit("cubits", "cubit", "feet", "Length", 1.5);
    unit("spans", "span", "feet", "Length", 0.75);
}

// The newer database ships a Brightness class with nits, and cubits in Length.
void addNewShippedRows(Connection& c) {
    qx::test::addUnit(c, {QStringLiteral("cubits"), QStringLiteral("cubit"), QStringLiteral("feet"),
                          QStringLiteral("Length"), 1.5, 0, 1 / 1.5, 0});
    qx::test::addUnit(c, {QStringLiteral("nits"), QStringLiteral("nit"), QStringLiteral("nits"),
                          QStringLiteral("Brightness"), 1, 0, 1, 0, true});
    qx::test::addPrimary(c, QStringLiteral("Brightness"), QStringLiteral("nits"),
                         QStringLiteral("nits"), 1);
}

QString runCli(const QStringList& args, const QString& programDir, int* code) {
    QString inText, outText, errText;
    QTextStream in(&inText), out(&outText), err(&errText);
    *code = qx::cli::run(args, programDir, in, out, err);
    out.flush();
    err.flush();
    return outText + errText;
}

} // namespace

class tst_upgrade : public QObject {
    Q_OBJECT

private slots:
    // The saved defaults as the program writes them, and as a hand-edited file the converter
    // window reads the same: no blank after a comma, the second default on a line of its own.
    void carriesAndRenames_data() {
        QTest::addColumn<QByteArray>("defaultsText");
        QTest::newRow("as written")
            << QByteArray("Length, cubits, feet, Brightness, kilonits, nits\r\n");
        QTest::newRow("edited by hand")
            << QByteArray("Length,cubits,feet\nBrightness,kilonits,nits\n");
    }
    void carriesAndRenames() {
        QFETCH(QByteArray, defaultsText);
        QTemporaryDir dir;
        const QString oldPath = dir.filePath(QStringLiteral("old.mdb"));
        {
            auto old = qx::test::createFixture(oldPath, kPassword);
            addUserRows(old);
        }
        {
            auto fresh =
                qx::test::createFixture(dir.filePath(QStringLiteral("conversions.mdb")), kPassword);
            addNewShippedRows(fresh);
        }
        QFile defaults(dir.filePath(QStringLiteral("conv_def.txt")));
        QVERIFY(defaults.open(QIODevice::WriteOnly));
        defaults.write(defaultsText);
        defaults.close();

        int code = -1;
        const QString report =
            runCli({QStringLiteral("--upgrade-from"), oldPath}, dir.path(), &code);
        QCOMPARE(code, 0);
        QVERIFY2(report.contains(QStringLiteral("Carried 5 unit(s) and 4 primary conversion(s)")),
                 qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("\"cubits\" -> \"cubits (mine)\"")),
                 qPrintable(report));
        QVERIFY(report.contains(QStringLiteral("\"nits\" -> \"nits (mine)\"")));
        QVERIFY(report.contains(QStringLiteral("class \"Brightness\" -> \"Brightness (mine)\"")));

        auto c = Connection::open(dir.filePath(QStringLiteral("conversions.mdb")), kPassword);
        // Units defined against a renamed unit follow it; shipped rows are untouched.
        auto kilonits = c.query(QStringLiteral("SELECT [primary unit], [class], [user] FROM "
                                               "allconversions WHERE [input units] = 'kilonits'"));
        kilonits.moveFirst();
        QCOMPARE(kilonits.text(QStringLiteral("primary unit")), QStringLiteral("nits (mine)"));
        QCOMPARE(kilonits.text(QStringLiteral("class")), QStringLiteral("Brightness (mine)"));
        auto shipped = c.query(QStringLiteral("SELECT [user] FROM allconversions WHERE "
                                              "[input units] IN ('cubits', 'nits')"));
        QCOMPARE(shipped.rowCount(), 2);
        auto keys = c.query(QStringLiteral("SELECT [conversion name] FROM primaryconversion "
                                           "WHERE [user] = 1 ORDER BY 1"));
        QCOMPARE(keys.rowCount(), 4);
        QCOMPARE(keys.valueAt(0, 0).toString(),
                 QStringLiteral("Brightness (mine)foot-lambertsfoot-lamberts"));
        // The renamed class's rows are all described by its first pair, as a new class's are.
        auto described = c.query(QStringLiteral("SELECT DISTINCT [Description] FROM "
                                                "primaryconversion WHERE [user] = 1"));
        QCOMPARE(described.rowCount(), 1);
        QCOMPARE(described.valueAt(0, 0).toString(),
                 QStringLiteral("Base Brightness (mine) conversion is nits (mine) <--> "
                                "foot-lamberts"));

        // The carried units convert as before, by their new names.
        QCOMPARE(runCli({"--convert", "2", "kilonits", "foot-lamberts"}, dir.path(), &code),
                 QStringLiteral("583.727016\n"));
        QCOMPARE(runCli({"--convert", "2", "cubits (mine)", "spans"}, dir.path(), &code),
                 QStringLiteral("4\n"));

        // The saved defaults follow the renamed names.
        QVERIFY(defaults.open(QIODevice::ReadOnly));
        QCOMPARE(defaults.readAll(),
                 QByteArray(
                     "Length, cubits (mine), feet, Brightness (mine), kilonits, nits (mine)\r\n"));
    }

    // The user's symbols and aliases follow their units, renamed ones too; one the new version
    // uses for another unit (a shipped symbol, a unit's name) stays behind and is reported.
    void carriesSymbolsAndAliases() {
        QTemporaryDir dir;
        const QString oldPath = dir.filePath(QStringLiteral("old.mdb"));
        const auto symbol = [](const char* t, bool ambiguous = false) {
            return qx::engine::UnitAlias{QString::fromUtf8(t), true, ambiguous};
        };
        {
            auto old = qx::test::createFixture(oldPath, kPassword);
            addUserRows(old);
            insertAliases(old, QStringLiteral("spans"), QStringLiteral("Length"),
                          {symbol("spn"),
                           symbol("ft"),
                           {QStringLiteral("hand-span"), false, false},
                           symbol("pt", true)});
            insertAliases(old, QStringLiteral("cubits"), QStringLiteral("Length"), {symbol("cbt")});
            insertAliases(old, QStringLiteral("kilonits"), QStringLiteral("Brightness"),
                          {{QStringLiteral("NIT"), false, false}, symbol("knt")});
        }
        {
            auto fresh =
                qx::test::createFixture(dir.filePath(QStringLiteral("conversions.mdb")), kPassword);
            addNewShippedRows(fresh);
            insertAliases(fresh, QStringLiteral("feet"), QStringLiteral("Length"), {symbol("ft")});
            insertAliases(fresh, QStringLiteral("points"), QStringLiteral("Length"),
                          {symbol("pt", true)});
        }
        int code = -1;
        const QString report =
            runCli({QStringLiteral("--upgrade-from"), oldPath}, dir.path(), &code);
        QCOMPARE(code, 0);
        QVERIFY2(report.contains(QStringLiteral("not carried: the symbol \"ft\" of \"spans\"")),
                 qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("not carried: the alias \"NIT\" of \"kilonits\"")),
                 qPrintable(report));
        auto c = Connection::open(dir.filePath(QStringLiteral("conversions.mdb")), kPassword);
        QStringList carried;
        for (const AliasRow& a : readAliases(c))
            carried << a.unit + QLatin1Char('|') + a.alias.text;
        QCOMPARE(carried, QStringList({"feet|ft", "points|pt", "kilonits|knt", "cubits (mine)|cbt",
                                       "spans|spn", "spans|hand-span", "spans|pt"}));
        QCOMPARE(runCli({"--convert", "2", "cbt", "spn"}, dir.path(), &code),
                 QStringLiteral("4\n"));
    }

    // conv_def.txt is read as the converter window reads it: the first MiB of a regular
    // file. A FIFO (which would block for ever), a device without end, or a folder is left
    // alone; the report says what was carried, written as soon as it is done.
    void defaultsOnlyFromARegularFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << QStringLiteral("fifo");
        QTest::newRow("device") << QStringLiteral("device");
        QTest::newRow("folder") << QStringLiteral("folder");
        QTest::newRow("over a MiB") << QStringLiteral("large");
    }
    void defaultsOnlyFromARegularFile() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString oldPath = dir.filePath(QStringLiteral("old.mdb"));
        {
            auto old = qx::test::createFixture(oldPath, kPassword);
            addUserRows(old);
        }
        {
            auto fresh =
                qx::test::createFixture(dir.filePath(QStringLiteral("conversions.mdb")), kPassword);
            addNewShippedRows(fresh);
        }
        const QString defaults = dir.filePath(QStringLiteral("conv_def.txt"));
        const QByteArray line = "Length, cubits, feet, Brightness, kilonits, nits\r\n";
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(defaults).constData(), 0600), 0);
        else if (kind == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), defaults));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("conv_def.txt")));
        else
            QVERIFY(qx::test::writeFile(defaults, line + QByteArray(3 << 20, ' ')));

        QTemporaryFile reportFile;
        QVERIFY(reportFile.open());
        auto done = std::async(std::launch::async, [&] {
            QString inText, errText;
            QTextStream in(&inText), err(&errText);
            QTextStream out(&reportFile);
            const int code =
                qx::cli::run({QStringLiteral("--upgrade-from"), oldPath}, dir.path(), in, out, err);
            // What the report holds before the stream is flushed or closed here.
            return std::make_pair(code, qx::test::readFile(reportFile.fileName()));
        });
        if (done.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            // Release the reader: open the FIFO's other end and close it.
            const int fd = ::open(QFile::encodeName(defaults).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            done.wait();
            QFAIL("the upgrade waited for conv_def.txt");
        }
        const auto [code, report] = done.get();
        QCOMPARE(code, 0);
        QVERIFY2(report.contains("Carried 5 unit(s) and 4 primary conversion(s)"),
                 report.constData());
        const QFileInfo after(defaults);
        if (kind == QLatin1String("large")) {
            QVERIFY2(report.contains("saved defaults updated"), report.constData());
            QCOMPARE(qx::test::readFile(defaults),
                     QByteArray("Length, cubits (mine), feet, Brightness (mine), kilonits, "
                                "nits (mine)\r\n"));
        } else {
            QVERIFY2(!report.contains("conv_def.txt"), report.constData());
            QCOMPARE(after.isDir(), kind == QLatin1String("folder"));
            QCOMPARE(after.isSymLink(), kind == QLatin1String("device"));
            QCOMPARE(after.isFile(), false);
        }
    }

    void damagedOldDatabaseChangesNothing() {
        QTemporaryDir dir;
        const QString oldPath = dir.filePath(QStringLiteral("old.mdb"));
        QFile junk(oldPath);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(8192, '\x5a'));
        junk.close();
        const QString newPath = dir.filePath(QStringLiteral("conversions.mdb"));
        qx::test::createFixture(newPath, kPassword);
        const QByteArray oldSum = checksum(oldPath), newSum = checksum(newPath);

        int code = -1;
        const QString report =
            runCli({QStringLiteral("--upgrade-from"), oldPath}, dir.path(), &code);
        QCOMPARE(code, 1);
        QVERIFY2(report.contains(QStringLiteral("could not be read")) &&
                     report.contains(QStringLiteral("left as it is")),
                 qPrintable(report));
        QCOMPARE(checksum(oldPath), oldSum);
        QCOMPARE(checksum(newPath), newSum);
    }

    // Installing over an older folder keeps its database as a backup, carries the user's
    // units, keeps conv_def.txt, and writes the desktop entry and icons.
    void installTwice() {
        QTemporaryDir prefix;
        auto install = [&] {
            QProcess p;
            p.setProcessChannelMode(QProcess::MergedChannels);
            p.start(QStringLiteral(QUANTIX_CMAKE_COMMAND),
                    {QStringLiteral("--install"), QStringLiteral(QUANTIX_BINARY_DIR),
                     QStringLiteral("--prefix"), prefix.path()});
            p.waitForFinished(300000);
            const QString output = QString::fromUtf8(p.readAll());
            return std::make_pair(p.exitCode(), output);
        };
        auto [first, firstOutput] = install();
        QVERIFY2(first == 0, qPrintable(firstOutput));
        const QString folder = prefix.filePath(QStringLiteral("quantix"));
        const QString db = folder + QStringLiteral("/conversions.mdb");
        {
            auto c = Connection::open(db, kPassword);
            qx::engine::Unit u;
            u.plural = QStringLiteral("broomsticks");
            u.singular = QStringLiteral("broomstick");
            u.primaryUnit = QStringLiteral("meters");
            u.cls = QStringLiteral("Length");
            u.inConversion = 1.7018;
            u.outConversion = 1 / 1.7018;
            QCOMPARE(addUnit(c, u), AddOutcome::Added);
        }
        QFile defaults(folder + QStringLiteral("/conv_def.txt"));
        QVERIFY(defaults.open(QIODevice::WriteOnly));
        defaults.write("Length, broomsticks, feet, Undefined, Undefined, Undefined\r\n");
        defaults.close();

        auto [second, secondOutput] = install();
        QVERIFY2(second == 0, qPrintable(secondOutput));
        QVERIFY2(secondOutput.contains(QStringLiteral("Carried 1 unit(s)")),
                 qPrintable(secondOutput));
        const QStringList backups =
            QDir(folder).entryList({QStringLiteral("conversions-*.mdb.bak")}, QDir::Files);
        QCOMPARE(backups.size(), 1);
        int code = -1;
        QCOMPARE(runCli({"--convert", "1", "broomstick", "meters"}, folder, &code),
                 QStringLiteral("1.7018\n"));
        QVERIFY(defaults.open(QIODevice::ReadOnly));
        QCOMPARE(defaults.readAll(),
                 QByteArray("Length, broomsticks, feet, Undefined, Undefined, Undefined\r\n"));

        const QString entry = prefix.filePath(QStringLiteral("share/applications/quantix.desktop"));
        QFile desktop(entry);
        QVERIFY(desktop.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(desktop.readAll());
        QVERIFY2(text.contains(QStringLiteral("Exec=\"%1/quantix\"").arg(folder)),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("GenericName=Unit Converter")));
        for (const char* icon : {"16x16", "48x48", "64x64", "256x256"})
            QVERIFY(QFile::exists(
                prefix.filePath(QStringLiteral("share/icons/hicolor/%1/apps/quantix.png")
                                    .arg(QLatin1String(icon)))));
        QVERIFY(QFile::exists(
            prefix.filePath(QStringLiteral("share/icons/hicolor/scalable/apps/quantix.svg"))));
        const QString validate =
            QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (!validate.isEmpty()) {
            QProcess v;
            v.setProcessChannelMode(QProcess::MergedChannels);
            v.start(validate, {entry});
            v.waitForFinished(30000);
            QVERIFY2(v.exitCode() == 0, qPrintable(QString::fromUtf8(v.readAll())));
        }
    }
};

QTEST_GUILESS_MAIN(tst_upgrade)
#include "tst_upgrade.moc"
