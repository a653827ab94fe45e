// The user's data folder where the program folder is read-only: the choice of folder, the
// first copy, a unit imported into the user's copy, a newer shipped database taken up with
// the user's unit carried and a backup kept, a damaged copy that is never overwritten, and
// a writable program folder that keeps everything beside the program; a shipped database
// rebuilt with the same rows that is not taken for a new one.
//
// The real program runs on a copy of the program folder with a fresh HOME. The copy is made
// read-only; root may write it all the same, so as root the program runs as "nobody".

#include "converter/frmquantix.h"
#include "converter/startup.h"
#include "database/datafolder.h"
#include "database/settings.h"
#include "database/shippedcontents.h"
#include "database/userdatabase.h"
#include "platform/boundlist.h"
#include "platform/messagebox.h"
#include "support/files.h"
#include "support/fixturedb.h"
#include "support/programfolder.h"
#include "support/toplevels.h"

#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QtTest>
#include <unistd.h>

using namespace qx::db;

using qx::test::checksum;
using qx::test::readFile;
using qx::test::writeFile;

namespace {

const QString kPassword = QStringLiteral("wren");
constexpr uid_t kNobody = 65534;

// Every file under a folder with its checksum: a folder that must not change.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> out;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        out.insert(name, checksum(QDir(folder).filePath(name)));
    return out;
}

// A copy of the program folder (the program and its libraries, its database and settings)
// and a fresh HOME, in a temporary folder every user may enter.
struct Installation {
    QTemporaryDir root;
    QString program, home;
    bool asNobody = false;

    ~Installation() {
        if (!program.isEmpty())
            setProgramWritable(true); // so that the temporary folder can be removed
    }

    bool make(bool readOnly, const QString& settings = {}) {
        if (!root.isValid())
            return false;
        QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::ExeOther);
        program = root.filePath(QStringLiteral("program"));
        home = root.filePath(QStringLiteral("home"));
        const QDir built(QStringLiteral(QUANTIX_PROGRAM_DIR));
        if (!QDir().mkpath(program) || !QDir().mkpath(home))
            return false;
        for (const char* name : {"quantix", "libquantix-commandline.so", "libquantix-window.so",
                                 "conversions.mdb", "quantix.ini"})
            if (!QFile::copy(built.filePath(QLatin1String(name)),
                             QDir(program).filePath(QLatin1String(name))))
                return false;
        if (!settings.isEmpty()) {
            QFile ini(QDir(program).filePath(QStringLiteral("quantix.ini")));
            QFile::setPermissions(ini.fileName(), QFile::ReadOwner | QFile::WriteOwner);
            if (!ini.open(QIODevice::Append) || ini.write(settings.toUtf8()) < 0)
                return false;
        }
        asNobody = readOnly && ::geteuid() == 0;
        if (asNobody && ::chown(QFile::encodeName(home).constData(), kNobody, kNobody) != 0)
            return false;
        if (readOnly)
            setProgramWritable(false);
        return true;
    }

    void setProgramWritable(bool writable) {
        const QFileDevice::Permissions read =
            QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const QFileDevice::Permissions exe = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        const QFileDevice::Permissions write =
            writable ? QFileDevice::Permissions(QFile::WriteOwner) : QFileDevice::Permissions();
        for (const QString& name : QDir(program).entryList(QDir::Files))
            QFile::setPermissions(
                QDir(program).filePath(name),
                read | write |
                    (name == QLatin1String("quantix") ? exe : QFileDevice::Permissions()));
        QFile::setPermissions(program, read | exe | write);
    }

    QString dataFolder() const { return home + QStringLiteral("/.local/share/quantix"); }
    QString userDatabase() const { return dataFolder() + QStringLiteral("/conversions.mdb"); }
    QString shipped() const { return program + QStringLiteral("/conversions.mdb"); }

    struct Run {
        int code = -1;
        QString out, err;
    };
    // The real program with a fresh environment: HOME set, no XDG_DATA_HOME.
    Run run(const QStringList& args) const {
        QProcessEnvironment env;
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        const auto system = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"})
            if (system.contains(QLatin1String(name)))
                env.insert(QLatin1String(name), system.value(QLatin1String(name)));
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(home);
        const QString exe = QDir(program).filePath(QStringLiteral("quantix"));
        if (asNobody)
            p.start(QStringLiteral("setpriv"),
                    QStringList{QStringLiteral("--reuid=%1").arg(kNobody),
                                QStringLiteral("--regid=%1").arg(kNobody),
                                QStringLiteral("--clear-groups"), QStringLiteral("--"), exe} +
                        args);
        else
            p.start(exe, args);
        Run r;
        if (!p.waitForFinished(120000))
            return r;
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    // A newer shipped database: the shipped one with a unit of its own, written under
    // another name and renamed into place, as a package upgrade does.
    void shipNewer(const QString& plural, const QString& singular, double metres) {
        setProgramWritable(true);
        const QString next = program + QStringLiteral("/conversions.next");
        QVERIFY(QFile::copy(shipped(), next));
        QFile::setPermissions(next, QFile::ReadOwner | QFile::WriteOwner);
        {
            auto c = Connection::open(next, kPassword);
            qx::test::addUnit(c, {plural, singular, QStringLiteral("meters"),
                                  QStringLiteral("Length"), metres, 0, 1 / metres, 0});
        }
        QVERIFY(::rename(QFile::encodeName(next).constData(),
                         QFile::encodeName(shipped()).constData()) == 0);
        setProgramWritable(false);
    }
};

const QByteArray kBroomsticks = "class: Length\n\nunit: broomsticks\nsingular: broomstick\n"
                                "of: meters\nfactor: 1.7018\n";

} // namespace

class tst_datafolder : public QObject {
    Q_OBJECT

    const QByteArray savedXdg_ = qgetenv("XDG_DATA_HOME");

private slots:

    void cleanup() {
        qx::test::deleteTopLevelWindows();
        qx::platform::setBoxResponder({});
        if (savedXdg_.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedXdg_);
    }

    // Writability and the "[Data] Folder=user" setting decide; the user's folder follows
    // XDG_DATA_HOME, or HOME without it.
    void choosesTheFolder_data() {
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("xdg");
        QTest::addColumn<bool>("user");
        QTest::newRow("writable") << true << QString() << true << false;
        QTest::newRow("read-only") << false << QString() << true << true;
        QTest::newRow("read-only, HOME only") << false << QString() << false << true;
        QTest::newRow("writable, setting user") << true << QStringLiteral("user") << true << true;
        QTest::newRow("writable, setting in capitals")
            << true << QStringLiteral("USER") << false << true;
        QTest::newRow("writable, other setting")
            << true << QStringLiteral("program") << true << false;
        QTest::newRow("read-only, other setting")
            << false << QStringLiteral("program") << true << true;
    }
    void choosesTheFolder() {
        QFETCH(bool, writable);
        QFETCH(QString, setting);
        QFETCH(bool, xdg);
        QFETCH(bool, user);
        QTemporaryDir program, home;
        if (!setting.isEmpty()) {
            QSettings ini(program.filePath(Settings::fileName()), QSettings::IniFormat);
            ini.setValue(QStringLiteral("Data/Folder"), setting);
        }
        const QByteArray oldHome = qgetenv("HOME"), oldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        if (xdg)
            qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("xdg"))));
        else
            qunsetenv("XDG_DATA_HOME");
        const QString chosen = dataFolder(program.path(), writable);
        qputenv("HOME", oldHome);
        if (oldXdg.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", oldXdg);
        const QString expected = !user
                                     ? program.path()
                                     : home.filePath(xdg ? QStringLiteral("xdg/quantix")
                                                         : QStringLiteral(".local/share/quantix"));
        QCOMPARE(chosen, expected);
    }

    void writableFolderIsSeen() {
        QTemporaryDir dir;
        QVERIFY(isFolderWritable(dir.path()));
        QVERIFY(!isFolderWritable(dir.filePath(QStringLiteral("missing"))));
        if (::geteuid() != 0) {
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            QVERIFY(!isFolderWritable(dir.path()));
            QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    // The whole life of a user's copy beside a read-only program folder, through the real
    // program's command line.
    void readOnlyProgramFolder() {
        Installation inst;
        QVERIFY(inst.make(true));
        const auto programBefore = snapshot(inst.program);

        // First start: the user's copy is made; nothing half-copied stays beside it.
        auto r = inst.run({QStringLiteral("--list")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(r.out.contains(QStringLiteral("Length\n")));
        QCOMPARE(r.err, QString());
        QCOMPARE(checksum(inst.userDatabase()), checksum(inst.shipped()));
        QCOMPARE(QDir(inst.dataFolder()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("conversions.mdb"), shippedStampFileName()}));

        // A unit imported lands in the user's copy and converts.
        const QString units = inst.home + QStringLiteral("/mine.units");
        QVERIFY(writeFile(units, kBroomsticks));
        if (inst.asNobody)
            QVERIFY(::chown(QFile::encodeName(units).constData(), kNobody, kNobody) == 0);
        r = inst.run({QStringLiteral("--import"), units});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        r = inst.run({QStringLiteral("--convert"), QStringLiteral("2"),
                      QStringLiteral("broomsticks"), QStringLiteral("meters")});
        QCOMPARE(r.out, QStringLiteral("3.4036\n"));
        QCOMPARE(snapshot(inst.program), programBefore);

        // The saved defaults name the unit; the next version ships a unit of that name.
        const QString defaults = inst.dataFolder() + QStringLiteral("/conv_def.txt");
        QVERIFY(writeFile(defaults,
                          "Length, broomsticks, meters, Undefined, Undefined, Undefined\r\n"));
        if (inst.asNobody)
            QVERIFY(::chown(QFile::encodeName(defaults).constData(), kNobody, kNobody) == 0);
        const QByteArray before = checksum(inst.userDatabase());
        inst.shipNewer(QStringLiteral("broomsticks"), QStringLiteral("broomstick"), 1.5);
        r = inst.run({QStringLiteral("--convert"), QStringLiteral("2"),
                      QStringLiteral("broomsticks (mine)"), QStringLiteral("meters")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QCOMPARE(r.out, QStringLiteral("3.4036\n"));
        QVERIFY2(r.err.contains(QStringLiteral("carried into it: 1 unit(s)")), qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("\"broomsticks\" -> \"broomsticks (mine)\"")),
                 qPrintable(r.err));
        const QStringList backups =
            QDir(inst.dataFolder()).entryList({QStringLiteral("conversions-*.mdb.bak")});
        QCOMPARE(backups.size(), 1);
        QVERIFY(r.err.contains(backups[0]));
        QCOMPARE(checksum(inst.dataFolder() + QLatin1Char('/') + backups[0]), before);
        QCOMPARE(readFile(defaults),
                 QByteArray("Length, broomsticks (mine), meters, Undefined, Undefined, "
                            "Undefined\r\n"));
        // The shipped unit is there too; the next start has nothing to say.
        r = inst.run({QStringLiteral("--convert"), QStringLiteral("2"),
                      QStringLiteral("broomsticks"), QStringLiteral("meters")});
        QCOMPARE(r.out, QStringLiteral("3\n"));
        QCOMPARE(r.err, QString());
        QCOMPARE(QDir(inst.dataFolder()).entryList({QStringLiteral("*.new")}), QStringList());
    }

    // A damaged user copy: the start-up message, and the file stays as it is, whether or
    // not a newer shipped database waits to be taken up.
    void damagedCopyIsNeverOverwritten_data() {
        QTest::addColumn<bool>("newerShipped");
        QTest::newRow("same shipped database") << false;
        QTest::newRow("newer shipped database") << true;
    }
    void damagedCopyIsNeverOverwritten() {
        QFETCH(bool, newerShipped);
        Installation inst;
        QVERIFY(inst.make(true));
        auto r = inst.run({QStringLiteral("--list")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QFile junk(inst.userDatabase());
        QVERIFY(junk.open(QIODevice::ReadWrite));
        QVERIFY(junk.seek(16)); // past the salt: every page the first statement reads
        junk.write(QByteArray(8192, '\x5a'));
        junk.close();
        const QByteArray damaged = checksum(inst.userDatabase());
        if (newerShipped)
            inst.shipNewer(QStringLiteral("smoots"), QStringLiteral("smoot"), 1.7018);

        for (int start = 0; start < 2; ++start) {
            r = inst.run({QStringLiteral("--list")});
            QCOMPARE(r.code, 1);
            QVERIFY2(r.err.contains(QStringLiteral("could not be read")), qPrintable(r.err));
            QVERIFY2(r.err.contains(inst.dataFolder()), qPrintable(r.err));
            QCOMPARE(r.err.contains(QStringLiteral("could not be carried")), newerShipped);
            QCOMPARE(checksum(inst.userDatabase()), damaged);
        }
        QCOMPARE(QDir(inst.dataFolder())
                     .entryList({QStringLiteral("*.bak"), QStringLiteral("*.new")}, QDir::Files),
                 QStringList());
    }

    // The shipped database changes on the disk; the next start takes it up only where it
    // holds other rows. A rebuild from the same sources (a file that differs byte for byte)
    // and a touched file are the database the copy came from. A record of an earlier
    // version (the file's size, time and checksum) is read too: its own file is still the
    // same database, any other file is taken up with the user's unit carried.
    void shippedDatabaseTakenUpOnlyWhenItsRowsChange_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("earlierRecord");
        QTest::addColumn<bool>("takenUp");
        const QString rebuild = QStringLiteral("rebuild"), touch = QStringLiteral("touch"),
                      unit = QStringLiteral("unit");
        QTest::newRow("rebuilt from the same sources") << rebuild << false << false;
        QTest::newRow("touched") << touch << false << false;
        QTest::newRow("a unit more") << unit << false << true;
        QTest::newRow("earlier record, touched") << touch << true << false;
        QTest::newRow("earlier record, rebuilt") << rebuild << true << true;
        QTest::newRow("earlier record, a unit more") << unit << true << true;
    }
    void shippedDatabaseTakenUpOnlyWhenItsRowsChange() {
        QFETCH(QString, change);
        QFETCH(bool, earlierRecord);
        QFETCH(bool, takenUp);
        Installation inst;
        QVERIFY(inst.make(false));
        const QString data = inst.dataFolder();
        const QString record = data + QLatin1Char('/') + shippedStampFileName();
        const auto later = [&](int seconds) {
            QFile f(inst.shipped());
            return f.open(QIODevice::ReadWrite) &&
                   f.setFileTime(QFileInfo(inst.shipped()).lastModified().addSecs(seconds),
                                 QFileDevice::FileModificationTime);
        };
        QCOMPARE(prepareUserDatabase(inst.program, data).outcome,
                 UserDatabaseReport::Outcome::Created);
        {
            auto c = Connection::open(inst.userDatabase(), kPassword);
            qx::test::FixtureUnit paces{QStringLiteral("double paces"),
                                        QStringLiteral("double pace"),
                                        QStringLiteral("meters"),
                                        QStringLiteral("Length"),
                                        1.5,
                                        0,
                                        1 / 1.5,
                                        0};
            paces.user = QStringLiteral("yes");
            qx::test::addUnit(c, paces);
        }
        if (earlierRecord) {
            const QFileInfo info(inst.shipped());
            QVERIFY(
                writeFile(record, "size=" + QByteArray::number(info.size()) + "\nmodified=" +
                                      QByteArray::number(info.lastModified().toMSecsSinceEpoch()) +
                                      "\nsha256=" + checksum(inst.shipped()).toHex() + '\n'));
        }

        const QByteArray shippedBefore = checksum(inst.shipped());
        if (change == QLatin1String("rebuild")) {
            QProcess mkdb;
            mkdb.setProcessChannelMode(QProcess::MergedChannels);
            mkdb.start(QStringLiteral(QX_MKDB),
                       {QStringLiteral(QUANTIX_SOURCE_DIR "/data/units"),
                        inst.program + QStringLiteral("/quantix.ini"), inst.shipped()});
            QVERIFY(mkdb.waitForFinished(120000));
            QVERIFY2(mkdb.exitCode() == 0, mkdb.readAll().constData());
            QVERIFY(checksum(inst.shipped()) != shippedBefore);
        } else if (change == QLatin1String("unit")) {
            inst.shipNewer(QStringLiteral("broomsticks"), QStringLiteral("broomstick"), 1.7018);
        }
        QVERIFY(later(60));
        const QByteArray userBefore = checksum(inst.userDatabase());
        const auto report = prepareUserDatabase(inst.program, data);
        QCOMPARE(report.outcome, takenUp ? UserDatabaseReport::Outcome::Updated
                                         : UserDatabaseReport::Outcome::Unchanged);
        QCOMPARE(report.hasMessage(), takenUp);
        QCOMPARE(QDir(data).entryList({QStringLiteral("*.bak")}).size(), takenUp ? 1 : 0);
        if (!takenUp)
            QCOMPARE(checksum(inst.userDatabase()), userBefore);
        {
            auto c = Connection::open(inst.userDatabase(), kPassword);
            const QString sql =
                QStringLiteral("SELECT count(*) FROM Allconversions WHERE [input units] = ?");
            QCOMPARE(qx::test::count(c, sql, {QStringLiteral("double paces")}), 1);
            QCOMPARE(qx::test::count(c, sql, {QStringLiteral("broomsticks")}),
                     change == QLatin1String("unit") ? 1 : 0);
        }

        // The record now holds what the shipped database holds: touched once more, it is
        // still the database the copy came from.
        QVERIFY(readFile(record).contains("contents=" + contentsDigest(inst.shipped(), kPassword)));
        QVERIFY(later(60));
        QCOMPARE(prepareUserDatabase(inst.program, data).outcome,
                 UserDatabaseReport::Outcome::Unchanged);
        QCOMPARE(QDir(data).entryList({QStringLiteral("*.bak")}).size(), takenUp ? 1 : 0);
    }

    // Where the program folder is writable, everything stays beside the program.
    void writableFolderKeepsEverythingBeside() {
        Installation inst;
        QVERIFY(inst.make(false));
        const QString units = inst.home + QStringLiteral("/mine.units");
        QVERIFY(writeFile(units, kBroomsticks));
        const QByteArray shippedBefore = checksum(inst.shipped());
        auto r = inst.run({QStringLiteral("--import"), units});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(checksum(inst.shipped()) != shippedBefore);
        r = inst.run({QStringLiteral("--convert"), QStringLiteral("1"),
                      QStringLiteral("broomstick"), QStringLiteral("meters")});
        QCOMPARE(r.out, QStringLiteral("1.7018\n"));
        QVERIFY(!QFileInfo::exists(inst.home + QStringLiteral("/.local")));
    }

    // The window uses the user's copy too: the start-up check makes it, shows the one
    // message of a carry-over, and the converter window writes conv_def.txt beside it. The
    // setting of the Debian package stands for a read-only folder (root writes any folder).
    void windowUsesTheUserCopy() {
        Installation inst;
        QVERIFY(inst.make(false, QStringLiteral("\n[Data]\nFolder=user\n")));
        const QString xdg = inst.home + QStringLiteral("/xdg");
        qputenv("XDG_DATA_HOME", QFile::encodeName(xdg));
        const QString data = xdg + QStringLiteral("/quantix");
        QList<qx::platform::BoxRequest> boxes;
        qx::platform::setBoxResponder([&](const qx::platform::BoxRequest& b) {
            boxes << b;
            return qx::platform::BoxAnswer::Ok;
        });

        auto check = qx::converter::checkDatabase(inst.program);
        QVERIFY(check.ok());
        QCOMPARE(check.connection->path(), data + QStringLiteral("/conversions.mdb"));
        QCOMPARE(check.notice.text, QString());
        {
            qx::test::FixtureUnit paces{QStringLiteral("double paces"),
                                        QStringLiteral("double pace"),
                                        QStringLiteral("meters"),
                                        QStringLiteral("Length"),
                                        1.5,
                                        0,
                                        1 / 1.5,
                                        0};
            paces.user = QStringLiteral("yes");
            qx::test::addUnit(*check.connection, paces);
        }
        check = {};
        inst.shipNewer(QStringLiteral("smoots"), QStringLiteral("smoot"), 1.7018);
        check = qx::converter::checkDatabase(inst.program);
        QVERIFY(check.ok());
        QVERIFY2(check.notice.text.contains(QStringLiteral("carried into it: 1 unit(s)")),
                 qPrintable(check.notice.text));
        QCOMPARE(check.notice.title, QStringLiteral("Please Note:"));
        QVERIFY(qx::converter::startQuantix(inst.program, std::move(check)));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("Please Note:"));

        // The converter window loads from the user's copy and writes conv_def.txt beside it.
        auto shown = [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* q = qobject_cast<qx::converter::frmQuantix*>(w); q && q->isVisible())
                    return q;
            return static_cast<qx::converter::frmQuantix*>(nullptr);
        };
        QTRY_VERIFY_WITH_TIMEOUT(shown() != nullptr, 10000);
        qx::converter::frmQuantix* window = shown();
        QCOMPARE(window->dataDir(), data);
        QVERIFY(window->dbcInputUnits->findText(QStringLiteral("double paces")) >= 0);
        QVERIFY(window->dbcInputUnits->findText(QStringLiteral("smoots")) >= 0);
        QVERIFY(QFileInfo::exists(data + QStringLiteral("/conv_def.txt")));
        QVERIFY(!QFileInfo::exists(inst.program + QStringLiteral("/conv_def.txt")));
    }
};

QTEST_MAIN(tst_datafolder)
#include "tst_datafolder.moc"
