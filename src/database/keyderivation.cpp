#include "database/keyderivation.h"

#include "database/sha1rounds.h"

#include <QFile>
#include <array>
#include <cstdint>
#include <cstring>
#include <sqlite3.h>
#include <vector>

// SHA-1's state (SHA_CTX) is deprecated in OpenSSL 3 in favour of the EVP interface, whose
// per-call set-up is exactly the cost avoided here.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

namespace qx::db {

namespace {

constexpr int kDigest = SHA_DIGEST_LENGTH; // 20
constexpr int kBlock = SHA_CBLOCK;         // 64
constexpr int kSaltSize = 16;              // SQLCipher's salt: the file's first 16 bytes
constexpr int kKeySize = 32;               // AES-256

Sha1Words wordsOf(const SHA_CTX& state) {
    return {state.h0, state.h1, state.h2, state.h3, state.h4};
}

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

} // namespace

QByteArray pbkdf2HmacSha1(const QByteArray& password, const QByteArray& salt, int iterations,
                          int length, Sha1Rounds rounds) {
    // HMAC's key: the password, or its digest when longer than a block; zero-padded. The
    // hash after each padded key block is the same in every round: computed once.
    std::array<unsigned char, kBlock> key{};
    if (password.size() > kBlock)
        SHA1(reinterpret_cast<const unsigned char*>(password.constData()),
             std::size_t(password.size()), key.data());
    else
        std::memcpy(key.data(), password.constData(), std::size_t(password.size()));
    std::array<unsigned char, kBlock> pad;
    SHA_CTX inner, outer;
    for (int i = 0; i < kBlock; ++i)
        pad[i] = key[i] ^ 0x36;
    SHA1_Init(&inner);
    SHA1_Update(&inner, pad.data(), pad.size());
    for (int i = 0; i < kBlock; ++i)
        pad[i] = key[i] ^ 0x5c;
    SHA1_Init(&outer);
    SHA1_Update(&outer, pad.data(), pad.size());

    // Key block i starts from U1 = HMAC(password, salt || i), i as four bytes, most
    // significant first.
    const int count = (length + kDigest - 1) / kDigest;
    std::vector<Sha1Words> blocks(static_cast<std::size_t>(count));
    std::array<unsigned char, kDigest> digest;
    for (int b = 0; b < count; ++b) {
        const int index = b + 1;
        const unsigned char counter[4] = {
            static_cast<unsigned char>(index >> 24), static_cast<unsigned char>(index >> 16),
            static_cast<unsigned char>(index >> 8), static_cast<unsigned char>(index)};
        SHA_CTX state = inner;
        SHA1_Update(&state, salt.constData(), std::size_t(salt.size()));
        SHA1_Update(&state, counter, sizeof counter);
        SHA1_Final(digest.data(), &state);
        state = outer;
        SHA1_Update(&state, digest.data(), digest.size());
        SHA1_Final(digest.data(), &state);
        for (int w = 0; w < 5; ++w)
            blocks[b][w] = std::uint32_t(digest[4 * w]) << 24 |
                           std::uint32_t(digest[4 * w + 1]) << 16 |
                           std::uint32_t(digest[4 * w + 2]) << 8 | std::uint32_t(digest[4 * w + 3]);
    }
    Sha1Words innerWords = wordsOf(inner), outerWords = wordsOf(outer);
    Sha1Words* words = blocks.data();
    if (rounds == Sha1Rounds::Best && sha1InstructionsAvailable())
        pbkdf2RoundsSha1Instructions(innerWords, outerWords, iterations, words, count);
    else
        pbkdf2RoundsPortable(innerWords, outerWords, iterations, words, count);

    QByteArray result(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        result[i] = static_cast<char>(blocks[i / kDigest][(i % kDigest) / 4] >> (24 - 8 * (i % 4)));
    OPENSSL_cleanse(blocks.data(), blocks.size() * sizeof blocks[0]);
    OPENSSL_cleanse(key.data(), key.size());
    OPENSSL_cleanse(pad.data(), pad.size());
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
    OPENSSL_cleanse(digest.data(), digest.size());
    OPENSSL_cleanse(innerWords.data(), sizeof innerWords);
    OPENSSL_cleanse(outerWords.data(), sizeof outerWords);
    return result;
}

QByteArray sqlcipherRawKey(sqlite3* handle, const QString& path, const QByteArray& password) {
    if (password.isEmpty() || password.startsWith("x'"))
        return {};
    // SQLCipher 3 derives with PBKDF2-HMAC-SHA1; later versions choose their own digest.
    if (!pragmaText(handle, "PRAGMA cipher_version").startsWith("3."))
        return {};
    bool numeric = false;
    const int iterations = pragmaText(handle, "PRAGMA cipher_default_kdf_iter").toInt(&numeric);
    if (!numeric || iterations < 1)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray salt = file.read(kSaltSize);
    if (salt.size() != kSaltSize)
        return {};
    QByteArray key = pbkdf2HmacSha1(password, salt, iterations, kKeySize);
    static constexpr char kHex[] = "0123456789abcdef";
    QByteArray raw(2 + 2 * kKeySize + 1, Qt::Uninitialized);
    raw[0] = 'x';
    raw[1] = '\'';
    for (int i = 0; i < kKeySize; ++i) {
        const auto byte = static_cast<unsigned char>(key[i]);
        raw[2 + 2 * i] = kHex[byte >> 4];
        raw[3 + 2 * i] = kHex[byte & 0x0f];
    }
    raw[raw.size() - 1] = '\'';
    OPENSSL_cleanse(key.data(), std::size_t(key.size()));
    return raw;
}

} // namespace qx::db
