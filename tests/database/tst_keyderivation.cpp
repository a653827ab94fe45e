// The database key derived by the program (keyderivation.h): PBKDF2-HMAC-SHA1 as RFC 6070
// and OpenSSL give it, and the raw key that opens a database keyed by its password.

#include "database/connection.h"
#include "database/keyderivation.h"
#include "support/fixturedb.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <openssl/evp.h>
#include <sqlite3.h>

using namespace qx::db;

namespace {

// A fresh handle on `path` keyed with the raw key `key`: whether it reads.
bool readsWith(const QString& path, const QByteArray& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    const QByteArray pragma = "PRAGMA key = \"" + key + "\"";
    bool reads = sqlite3_exec(db, pragma.constData(), nullptr, nullptr, nullptr) == SQLITE_OK &&
                 sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &stmt, nullptr) ==
                     SQLITE_OK &&
                 sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return reads;
}

QByteArray rawKey(const QString& path, const QByteArray& password) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray key = sqlcipherRawKey(db, path, password);
    sqlite3_close_v2(db);
    return key;
}

} // namespace

class TestKeyDerivation : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("conversions.mdb")); }

private slots:
    void pbkdf2_data() {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("expected"); // hex; empty: as OpenSSL derives it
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
        // Beyond the RFC's table: the database's own shape, and HMAC's hashed long key.
        QTest::newRow("database key")
            << QByteArray("wren") << QByteArray(16, '\xa5') << 64000 << QByteArray();
        QTest::newRow("64-byte password")
            << QByteArray(64, 'p') << QByteArray("salt") << 3 << QByteArray();
        QTest::newRow("65-byte password")
            << QByteArray(65, 'p') << QByteArray("salt") << 3 << QByteArray();
        QTest::newRow("UTF-8 password") << QStringLiteral("Grüße, 温度").toUtf8()
                                        << QByteArray("\x00\xff\x10", 3) << 10 << QByteArray();
    }
    void pbkdf2() {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, expected);
        if (expected.isEmpty()) {
            QByteArray reference(32, '\0');
            QVERIFY(PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()),
                                           reinterpret_cast<const unsigned char*>(salt.constData()),
                                           int(salt.size()), iterations, int(reference.size()),
                                           reinterpret_cast<unsigned char*>(reference.data())));
            expected = reference.toHex();
        }
        const int length = int(expected.size() / 2);
        QCOMPARE(pbkdf2HmacSha1(password, salt, iterations, length).toHex(), expected);
    }

    // The raw key opens the database created with the password, and only that one.
    void rawKeyOpensTheDatabase() {
        qx::test::createFixture(path(), QStringLiteral("wren"));
        const QByteArray key = rawKey(path(), "wren");
        QVERIFY(key.startsWith("x'") && key.endsWith("'"));
        QCOMPARE(key.size(), 67);
        QVERIFY(readsWith(path(), key));
        QVERIFY(!readsWith(path(), rawKey(path(), "not-the-password")));
        // A connection opened with the password reads it as before.
        QCOMPARE(Connection::open(path(), QStringLiteral("wren"))
                     .query(QStringLiteral("SELECT count(*) AS n FROM Allconversions"))
                     .number(QStringLiteral("n")),
                 6.0);
    }

    // Where the key cannot be derived here, none is given and SQLCipher derives it.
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
        QFile::remove(path());
        if (fileSize != 0)
            qx::test::createFixture(path(), QStringLiteral("wren"));
        if (fileSize > 0)
            QVERIFY(QFile::resize(path(), fileSize));
        QVERIFY(rawKey(path(), password).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKeyDerivation)
#include "tst_keyderivation.moc"
