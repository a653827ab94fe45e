// The database key (keyderivation.h, keycache.h): PBKDF2-HMAC-SHA1 as RFC 6070 gives it, the
// raw key that opens a database keyed by its password, and the key kept in the user's cache
// folder: derived once, read back after, replaced when it no longer opens the file, never
// kept for a wrong password, and never in the way when the folder cannot be used.

#include "database/connection.h"
#include "database/error.h"
#include "database/keycache.h"
#include "database/keyderivation.h"
#include "support/fixturedb.h"
#include "support/immutable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace qx::db;

namespace {

// A fresh handle on `path` keyed with the raw key `key`: whether it reads.
bool readsWith(const QString& path, const QByteArray& key) {
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is not created by the attempt.
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    // The key already has the form x'...'; SQLCipher takes it as raw key bytes when that whole
    // text stands inside the double quotes.
    const QByteArray pragma = "PRAGMA key = \"" + key + "\"";
    bool reads = sqlite3_exec(db, pragma.constData(), nullptr, nullptr, nullptr) == SQLITE_OK &&
                 sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr) ==
                     SQLITE_OK &&
                 sqlite3_step(stmt) == SQLITE_ROW;
    // Finalizing a null statement does nothing, so this also serves when an earlier step failed.
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return reads;
}

// The key for the file at `path`, derived (the cache not read).
struct FileKey {
    bool raw;
    QByteArray given;
};
FileKey keyFor(const QString& path, const QByteArray& password) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const auto key = DatabaseKey::forFile(db, path, password, false);
    sqlite3_close_v2(db);
    return {key.raw(), key.given()};
}

int mode(const QString& path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

int errorNumber(const std::function<void()>& f) {
    try {
        f();
    } catch (const DbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

class TestKeyDerivation : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    std::unique_ptr<QTemporaryDir> cacheHome;
    QByteArray savedCacheHome;
    const QString password = QStringLiteral("wren");

    QString path() const { return dir.filePath(QStringLiteral("conversions.mdb")); }
    QString cacheFolder() const { return cacheHome->filePath(QStringLiteral("quantix")); }
    QStringList entries() const {
        return QDir(cacheFolder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    // The one key kept in the cache.
    QByteArray cachedKey() const {
        const QStringList names = entries();
        if (names.size() != 1)
            return {};
        QFile f(QDir(cacheFolder()).filePath(names.first()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The rows of the fixture, read through a connection opened with `pw`.
    double rowsWith(const QString& pw) {
        return Connection::open(path(), pw)
            .query(QStringLiteral("SELECT count(*) AS n FROM Allconversions"))
            .number(QStringLiteral("n"));
    }

private slots:
    void initTestCase() { savedCacheHome = qgetenv("XDG_CACHE_HOME"); }
    void init() {
        cacheHome = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome->path()));
        QFile::remove(path());
        qx::test::createFixture(path(), password);
    }
    void cleanup() { qputenv("XDG_CACHE_HOME", savedCacheHome); }

    void pbkdf2_data() {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("expected"); // hex
        // RFC 6070's test vectors.
        QTest::newRow("1 round") << QByteArray("password") << QByteArray("salt") << 1
                                 << QByteArray("0c60c80f961f0e71f3a9b524af6012062fe037a6");
        QTest::newRow("2 rounds") << QByteArray("password") << QByteArray("salt") << 2
                                  << QByteArray("ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
        QTest::newRow("4096 rounds") << QByteArray("password") << QByteArray("salt") << 4096
                                     << QByteArray("4b007901b765489abead49d926f721d065a429c1");
        QTest::newRow("25 bytes: two blocks")
            << QByteArray("passwordPASSWORDpassword")
            << QByteArray("saltSALTsaltSALTsaltSALTsaltSALTsalt") << 4096
            << QByteArray("3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
        QTest::newRow("zero bytes inside")
            << QByteArray("pass\0word", 9) << QByteArray("sa\0lt", 5) << 4096
            << QByteArray("56fa6aa75548099dcc37d7f03425e0c3");
    }
    void pbkdf2() {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, expected);
        const int before = keyDerivations();
        QCOMPARE(pbkdf2HmacSha1(password, salt, iterations, int(expected.size() / 2)).toHex(),
                 expected);
        QCOMPARE(keyDerivations(), before + 1);
    }

    // The raw key opens the database created with the password, and only that one.
    void rawKeyOpensTheDatabase() {
        const FileKey key = keyFor(path(), "wren");
        QVERIFY(key.raw);
        QVERIFY(key.given.startsWith("x'") && key.given.endsWith("'"));
        QCOMPARE(key.given.size(), 67);
        QVERIFY(readsWith(path(), key.given));
        QVERIFY(!readsWith(path(), keyFor(path(), "not-the-password").given));
        // A connection opened with the password reads it as before.
        QCOMPARE(rowsWith(password), 6.0);
    }

    // Where the key cannot be derived here, the password is given and SQLCipher derives it.
    void noRawKeyWhereSqlcipherDerives_data() {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<int>("fileSize"); // -1: the whole fixture
        QTest::newRow("empty password") << QByteArray() << -1;
        QTest::newRow("a raw key as password")
            << QByteArray("x'" + QByteArray(64, '0') + "'") << -1;
        QTest::newRow("file shorter than the salt") << QByteArray("wren") << 15;
        QTest::newRow("missing file") << QByteArray("wren") << 0;
    }
    void noRawKeyWhereSqlcipherDerives() {
        QFETCH(QByteArray, password);
        QFETCH(int, fileSize);
        if (fileSize == 0)
            QFile::remove(path());
        if (fileSize > 0)
            QVERIFY(QFile::resize(path(), fileSize));
        const FileKey key = keyFor(path(), password);
        QVERIFY(!key.raw);
        QCOMPARE(key.given, password);
    }

    // The first open derives the key and keeps it, readable by the user alone even where
    // files are made open to all; every later open, with a connection of its own, reads it
    // and derives nothing.
    void keptKeyOpensWithoutDerivation() {
        // The cache folder and its parent are made where missing.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome->filePath(QStringLiteral("a/b"))));
        const mode_t umaskBefore = ::umask(0);
        const int before = keyDerivations();
        const double rows = rowsWith(password);
        ::umask(umaskBefore);
        QCOMPARE(rows, 6.0);
        QCOMPARE(keyDerivations(), before + 1);
        const QString folder = cacheHome->filePath(QStringLiteral("a/b/quantix"));
        QCOMPARE(keycache::folder(), folder);
        QCOMPARE(mode(folder), 0700);
        const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(names.size(), 1);
        QCOMPARE(mode(QDir(folder).filePath(names.first())), 0600);

        QCOMPARE(rowsWith(password), 6.0);
        auto first = Connection::open(path(), password);
        auto second = Connection::open(path(), password);
        QCOMPARE(keyDerivations(), before + 1);
        QVERIFY(first.handle() != second.handle());
    }

    // A folder of the user's that others may enter is closed to them before a key goes in.
    void openFolderIsClosed() {
        QVERIFY(QDir(cacheHome->path()).mkdir(QStringLiteral("quantix")));
        QVERIFY(::chmod(QFile::encodeName(cacheFolder()).constData(), 0755) == 0);
        QCOMPARE(rowsWith(password), 6.0);
        QCOMPARE(mode(cacheFolder()), 0700);
        QCOMPARE(entries().size(), 1);
    }

    // A kept key that does not open the file (another key, a cut or empty file) is dropped:
    // the key is derived afresh, opens the file and replaces it.
    void keptKeyThatDoesNotOpenIsReplaced_data() {
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("another key") << QByteArray(32, '\x17');
        QTest::newRow("cut short") << QByteArray(5, '\x17');
        QTest::newRow("too long") << QByteArray(33, '\x17');
        QTest::newRow("empty") << QByteArray();
    }
    void keptKeyThatDoesNotOpenIsReplaced() {
        QFETCH(QByteArray, kept);
        QCOMPARE(rowsWith(password), 6.0);
        const QByteArray right = cachedKey();
        QCOMPARE(right.size(), 32);
        const QString entry = QDir(cacheFolder()).filePath(entries().first());
        QFile f(entry);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(kept);
        f.close();

        const int before = keyDerivations();
        QCOMPARE(rowsWith(password), 6.0);
        QCOMPARE(keyDerivations(), before + 1);
        QCOMPARE(cachedKey(), right);
        QCOMPARE(mode(entry), 0600);
        QCOMPARE(rowsWith(password), 6.0);
        QCOMPARE(keyDerivations(), before + 1);
    }

    // A wrong password still fails as before, whether or not the right one's key is kept,
    // and no key is kept for it: the next try derives again.
    void wrongPasswordFailsAndKeepsNothing() {
        QCOMPARE(rowsWith(password), 6.0);
        const QByteArray right = cachedKey();
        const int before = keyDerivations();
        for (int attempt = 0; attempt < 2; ++attempt)
            QCOMPARE(errorNumber([&] { rowsWith(QStringLiteral("finch")); }),
                     kErrUnrecognizedFormat);
        QCOMPARE(keyDerivations(), before + 2);
        QCOMPARE(cachedKey(), right);
    }

    // Where no key can be kept the database opens all the same, deriving its key each time.
    void unusableFolderMeansDerivingEachTime_data() {
        QTest::addColumn<QString>("setup");
        QTest::newRow("a file in place of the folder") << "file";
        QTest::newRow("a file in place of the cache home") << "home";
        QTest::newRow("the folder cannot be written") << "unwritable";
    }
    void unusableFolderMeansDerivingEachTime() {
        QFETCH(QString, setup);
        std::unique_ptr<qx::test::Immutable> readOnly;
        if (setup == QLatin1String("file")) {
            QFile f(cacheFolder());
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else if (setup == QLatin1String("home")) {
            const QString file = cacheHome->filePath(QStringLiteral("not-a-folder"));
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            qputenv("XDG_CACHE_HOME", QFile::encodeName(file));
        } else {
            QVERIFY(QDir(cacheHome->path()).mkdir(QStringLiteral("quantix")));
            readOnly = std::make_unique<qx::test::Immutable>(cacheFolder());
            if (!readOnly->ok())
                QSKIP("cannot make a folder unwritable here");
        }
        const int before = keyDerivations();
        QCOMPARE(rowsWith(password), 6.0);
        QCOMPARE(rowsWith(password), 6.0);
        QCOMPARE(keyDerivations(), before + 2);
        if (readOnly) {
            readOnly->release();
            QVERIFY(entries().isEmpty());
        }
    }

    // The folder: the cache home where it is an absolute path, else ~/.cache.
    void cacheFolderFollowsTheEnvironment_data() {
        QTest::addColumn<QByteArray>("cacheHome"); // empty: unset
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << QByteArray("/tmp/somewhere") << "/tmp/somewhere/quantix";
        QTest::newRow("unset") << QByteArray() << QDir::homePath() + "/.cache/quantix";
        QTest::newRow("relative") << QByteArray("somewhere")
                                  << QDir::homePath() + "/.cache/quantix";
    }
    void cacheFolderFollowsTheEnvironment() {
        QFETCH(QByteArray, cacheHome);
        QFETCH(QString, expected);
        if (cacheHome.isEmpty())
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", cacheHome);
        QCOMPARE(keycache::folder(), expected);
    }
};

QTEST_GUILESS_MAIN(TestKeyDerivation)
#include "tst_keyderivation.moc"
