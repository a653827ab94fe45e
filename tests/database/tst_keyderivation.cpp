// The database key derived by the program (keyderivation.h): PBKDF2-HMAC-SHA1 as RFC 6070
// and OpenSSL give it, and the raw key that opens a database keyed by its password.

#include "database/connection.h"
#include "database/keyderivation.h"
#include "database/sha1rounds.h"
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

// Derives the key through a handle of its own that is never keyed; the result is empty when no key
// can be derived.
QByteArray rawKey(const QString& path, const QByteArray& password) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    const QByteArray key = sqlcipherRawKey(db, path, password);
    sqlite3_close_v2(db);
    return key;
}

} // namespace

// Tests the derivation in two stages: first the bare function against known or OpenSSL-made
// values, then the finished key by opening a file through SQLite directly, without Connection in
// between. There is no init, so each test that needs a file prepares it itself.
class TestKeyDerivation : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("conversions.mdb")); }

private slots:
    void pbkdf2_data() {
        QTest::addColumn<QByteArray>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<int>("length");
        QTest::addColumn<QByteArray>("expected"); // hex; empty: as OpenSSL derives it
        QTest::addColumn<Sha1Rounds>("rounds");
        // The length member counts only for rows without an expected value; the others take their
        // length from the hex text.
        struct Row {
            const char* name;
            QByteArray password, salt;
            int iterations;
            QByteArray expected;
            int length = 32;
        };
        // SHA-1 yields 20 bytes a block, so 32 bytes take one whole block and 12 bytes of a
        // second, and 50 bytes take 20 + 20 + 10. HMAC's block is 64 bytes, hence passwords of 64
        // and 65 bytes on either side of the limit. The explicit sizes keep zero bytes from ending
        // a string early.
        const Row rows[] = {
            // RFC 6070's test vectors.
            {"1 round", "password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
            {"2 rounds", "password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
            {"4096 rounds", "password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
            {"25 bytes: two blocks", "passwordPASSWORDpassword",
             "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
             "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
            {"zero bytes inside", QByteArray("pass\0word", 9), QByteArray("sa\0lt", 5), 4096,
             "56fa6aa75548099dcc37d7f03425e0c3"},
            // Beyond the RFC's table: the database's own shape (two blocks, the second cut),
            // three blocks (a pair and one alone), HMAC's hashed long key.
            {"database key", "wren", QByteArray(16, '\xa5'), 64000, {}},
            {"three blocks", "wren", "salt", 100, {}, 50},
            {"64-byte password", QByteArray(64, 'p'), "salt", 3, {}},
            {"65-byte password", QByteArray(65, 'p'), "salt", 3, {}},
            {"UTF-8 password",
             QStringLiteral("Grüße, 温度").toUtf8(),
             QByteArray("\x00\xff\x10", 3),
             10,
             {}},
        };
        // Every row is registered twice, once for each implementation, so both must give identical
        // bytes. Two hex digits make a byte: 40 digits ask for 20 bytes.
        for (const auto rounds : {Sha1Rounds::Portable, Sha1Rounds::Best})
            for (const Row& row : rows)
                QTest::addRow("%s, %s", row.name,
                              rounds == Sha1Rounds::Best ? "SHA instructions" : "portable")
                    << row.password << row.salt << row.iterations
                    << (row.expected.isEmpty() ? row.length : int(row.expected.size() / 2))
                    << row.expected << rounds;
    }
    void pbkdf2() {
        QFETCH(QByteArray, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(int, length);
        QFETCH(QByteArray, expected);
        QFETCH(Sha1Rounds, rounds);
        // The skip ends this data row only; the portable rows still run on such a processor.
        if (rounds == Sha1Rounds::Best && !sha1InstructionsAvailable())
            QSKIP("This processor has no SHA instructions");
        if (expected.isEmpty()) {
            QByteArray reference(length, '\0');
            QVERIFY(PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()),
                                           reinterpret_cast<const unsigned char*>(salt.constData()),
                                           int(salt.size()), iterations, int(reference.size()),
                                           reinterpret_cast<unsigned char*>(reference.data())));
            // From here on both kinds of row hold hex text and share the one comparison below.
            expected = reference.toHex();
        }
        QCOMPARE(pbkdf2HmacSha1(password, salt, iterations, length, rounds).toHex(), expected);
    }

    // The raw key opens the database created with the password, and only that one.
    void rawKeyOpensTheDatabase() {
        qx::test::createFixture(path(), QStringLiteral("wren"));
        // The salt is the first 16 bytes of the file, so the fixture must exist before a key can
        // be derived.
        const QByteArray key = rawKey(path(), "wren");
        QVERIFY(key.startsWith("x'") && key.endsWith("'"));
        // 32 key bytes make 64 hex digits, and x with the two quotes adds 3.
        QCOMPARE(key.size(), 67);
        QVERIFY(readsWith(path(), key));
        // A wrong password still gives a key, but one that cannot read the file.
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
        // This password is already a raw key in SQLCipher's notation; deriving from its text would
        // produce a different key.
        QTest::newRow("a raw key as password")
            << QByteArray("x'" + QByteArray(64, '0') + "'") << -1;
        // One byte short of the 16 that the salt needs.
        QTest::newRow("file shorter than the salt") << QByteArray("wren") << 15;
        // Here 0 means that no file is made at all, not an empty one.
        QTest::newRow("missing file") << QByteArray("wren") << 0;
    }
    void noRawKeyWhereSqlcipherDerives() {
        QFETCH(QByteArray, password);
        QFETCH(int, fileSize);
        // Earlier rows and tests leave a file behind, which would spoil the missing-file row.
        QFile::remove(path());
        if (fileSize != 0)
            qx::test::createFixture(path(), QStringLiteral("wren"));
        // Only a positive size cuts the file; -1 leaves the fixture whole, so that in those rows
        // the password alone is the reason for the empty key.
        if (fileSize > 0)
            QVERIFY(QFile::resize(path(), fileSize));
        QVERIFY(rawKey(path(), password).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKeyDerivation)
#include "tst_keyderivation.moc"
