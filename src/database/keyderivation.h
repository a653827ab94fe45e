#pragma once
// The database key of an existing file. SQLCipher 3 derives a file's key from its password
// with PBKDF2-HMAC-SHA1 over the file's first 16 bytes (the salt) in 64,000 rounds, which
// takes tens of milliseconds. The program derives the same key with OpenSSL once per file
// and password, keeps it in the user's cache folder (keycache.h) and hands it to SQLCipher
// as a raw key: the same key, the same file, the same encryption.

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace qx::db {

// PBKDF2 (RFC 8018) with HMAC-SHA1: `length` bytes derived from `password` and `salt`
// (OpenSSL's PKCS5_PBKDF2_HMAC). Counted by keyDerivations().
QByteArray pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int iterations,
                          int length);

// How many database keys this process has derived so far.
int keyDerivations();

// The key given to sqlite3_key() for an existing database file. It wipes its bytes when
// it goes.
class DatabaseKey {
public:
    DatabaseKey() = default;
    DatabaseKey(DatabaseKey&&) noexcept = default;
    DatabaseKey& operator=(DatabaseKey&&) noexcept = default;
    DatabaseKey(const DatabaseKey&) = delete;
    DatabaseKey& operator=(const DatabaseKey&) = delete;
    ~DatabaseKey();

    // The raw key ("x'<64 hex digits>'") or, where SQLCipher derives the key itself, the
    // password.
    const QByteArray& given() const { return given_; }
    bool raw() const { return !entry_.isEmpty(); }
    // Read from the cache rather than derived.
    bool cached() const { return cached_; }

    // The raw key for the existing file at `path`, for sqlite3_key() on the unkeyed
    // `handle`: from the cache where `useCache` and it holds one, else derived. The password
    // itself where SQLCipher must derive the key: a library other than SQLCipher 3, a file
    // shorter than its salt, an empty password, or one that already is a raw key.
    static DatabaseKey forFile(sqlite3* handle, const QString& path, const QByteArray& password,
                               bool useCache);

    // After the key opened the file: a derived key is kept in the cache.
    void opened() const;
    // After the key did not open the file: a cached key is dropped from the cache.
    void failed() const;

private:
    QByteArray given_;
    QByteArray key_; // the 32 bytes (raw keys only)
    QString entry_;  // its name in the cache (raw keys only)
    bool cached_ = false;
};

} // namespace qx::db
