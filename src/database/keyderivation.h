#pragma once
// The database key, derived here rather than inside SQLCipher. SQLCipher 3 derives a file's
// key from its password with PBKDF2-HMAC-SHA1 over the file's first 16 bytes (the salt) in
// 64,000 rounds; the library's PBKDF2 sets a digest up and tears it down in every round,
// which costs three times the hashing itself. Here the HMAC's two padded key blocks are
// hashed once and each round costs two SHA-1 block transforms, done with the processor's
// SHA instructions where it has them. The key is handed to SQLCipher as a raw key: the
// same key, the same file, the same encryption.

#include <QByteArray>
#include <QString>

struct sqlite3;

namespace qx::db {

// How the rounds are hashed (sha1rounds.h): with the processor's SHA instructions where it
// has them, or with OpenSSL's SHA-1 block transform.
enum class Sha1Rounds { Best, Portable };

// PBKDF2 (RFC 8018) with HMAC-SHA1: `length` bytes derived from `password` and `salt`.
QByteArray pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int iterations,
                          int length, Sha1Rounds rounds = Sha1Rounds::Best);

// The raw key ("x'<64 hex digits>'") that SQLCipher derives from `password` for the existing
// database file at `path`, for sqlite3_key() on the unkeyed `handle`. Empty where SQLCipher
// must derive it itself: a library other than SQLCipher 3, a file shorter than its salt, an
// empty password, or one that already is a raw key.
QByteArray sqlcipherRawKey(sqlite3* handle, const QString& path, const QByteArray& password);

} // namespace qx::db
