#include "database/keyderivation.h"

#include "database/keycache.h"

#include <QCryptographicHash>
#include <QFile>
#include <atomic>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sqlite3.h>

namespace qx::db {

namespace {

constexpr int kSaltSize = 16; // SQLCipher's salt: the file's first 16 bytes
constexpr int kKeySize = 32;  // AES-256

std::atomic<int> derivations{0};

// One text result of a statement run on `handle`, or an empty array.
QByteArray pragmaText(sqlite3* handle, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    QByteArray text;
    if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        text = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return text;
}

// The key's name in the cache: the salt, and a digest of the password with the salt and
// the number of rounds (another number of rounds gives another key).
QString cacheEntry(const QByteArray& salt, const QByteArray& password, int iterations) {
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(salt);
    digest.addData(QByteArray::number(iterations) + '\0');
    digest.addData(password);
    return QString::fromLatin1(salt.toHex() + '-' + digest.result().toHex().left(32));
}

// "x'<hex digits>'", written in place (no copies of the key left behind).
QByteArray rawKeyText(const QByteArray& key) {
    static constexpr char kHex[] = "0123456789abcdef";
    QByteArray raw(2 + 2 * key.size() + 1, Qt::Uninitialized);
    raw[0] = 'x';
    raw[1] = '\'';
    for (qsizetype i = 0; i < key.size(); ++i) {
        const auto byte = static_cast<unsigned char>(key[i]);
        raw[2 + 2 * i] = kHex[byte >> 4];
        raw[3 + 2 * i] = kHex[byte & 0x0f];
    }
    raw[raw.size() - 1] = '\'';
    return raw;
}

void wipe(QByteArray& bytes) {
    if (!bytes.isEmpty())
        OPENSSL_cleanse(bytes.data(), std::size_t(bytes.size()));
}

} // namespace

QByteArray pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int iterations,
                          int length) {
    ++derivations;
    QByteArray key(length, '\0');
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), iterations, EVP_sha1(), length,
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        return {};
    return key;
}

int keyDerivations() {
    return derivations.load();
}

DatabaseKey::~DatabaseKey() {
    wipe(given_);
    wipe(key_);
}

DatabaseKey DatabaseKey::forFile(sqlite3* handle, const QString& path, const QByteArray& password,
                                 bool useCache) {
    DatabaseKey result;
    result.given_ = password;
    if (password.isEmpty() || password.startsWith("x'"))
        return result;
    // SQLCipher 3 derives with PBKDF2-HMAC-SHA1; later versions choose their own digest.
    if (!pragmaText(handle, "PRAGMA cipher_version").startsWith("3."))
        return result;
    bool numeric = false;
    const int iterations = pragmaText(handle, "PRAGMA cipher_default_kdf_iter").toInt(&numeric);
    if (!numeric || iterations < 1)
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray salt = file.read(kSaltSize);
    if (salt.size() != kSaltSize)
        return result;

    result.entry_ = cacheEntry(salt, password, iterations);
    if (useCache) {
        result.key_ = keycache::read(result.entry_);
        result.cached_ = result.key_.size() == kKeySize;
    }
    if (!result.cached_)
        result.key_ = pbkdf2HmacSha1(password, salt, iterations, kKeySize);
    if (result.key_.size() != kKeySize) {
        result.entry_.clear();
        return result;
    }
    wipe(result.given_);
    result.given_ = rawKeyText(result.key_);
    return result;
}

void DatabaseKey::opened() const {
    if (raw() && !cached_)
        keycache::write(entry_, key_);
}

void DatabaseKey::failed() const {
    if (raw() && cached_)
        keycache::remove(entry_);
}

} // namespace qx::db
