#include "database/keyderivation.h"

#include <QFile>
#include <array>
#include <cstring>
#include <sqlite3.h>

// SHA-1's block transform (SHA1_Transform) and its state are deprecated in OpenSSL 3 in
// favour of the EVP interface, whose per-call set-up is exactly the cost avoided here.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

namespace qx::db {

namespace {

constexpr int kDigest = SHA_DIGEST_LENGTH; // 20
constexpr int kBlock = SHA_CBLOCK;         // 64
constexpr int kSaltSize = 16;              // SQLCipher's salt: the file's first 16 bytes
constexpr int kKeySize = 32;               // AES-256

void storeDigest(const SHA_CTX& state, unsigned char* out) {
    const SHA_LONG words[5] = {state.h0, state.h1, state.h2, state.h3, state.h4};
    for (int i = 0; i < 5; ++i) {
        out[4 * i] = static_cast<unsigned char>(words[i] >> 24);
        out[4 * i + 1] = static_cast<unsigned char>(words[i] >> 16);
        out[4 * i + 2] = static_cast<unsigned char>(words[i] >> 8);
        out[4 * i + 3] = static_cast<unsigned char>(words[i]);
    }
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
                          int length) {
    // HMAC's key: the password, or its digest when longer than a block; zero-padded.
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

    // A round hashes a 20-byte digest after a padded key block: one more block, made of the
    // digest, SHA-1's end marker and the message length (64 + 20 bytes, in bits).
    std::array<unsigned char, kBlock> round{};
    round[kDigest] = 0x80;
    round[kBlock - 2] = ((kBlock + kDigest) * 8) >> 8;
    round[kBlock - 1] = ((kBlock + kDigest) * 8) & 0xff;

    QByteArray result(length, Qt::Uninitialized);
    std::array<unsigned char, kDigest> sum;
    for (int offset = 0, index = 1; offset < length; offset += kDigest, ++index) {
        // U1 = HMAC(password, salt || index), index as four bytes, most significant first.
        const unsigned char counter[4] = {
            static_cast<unsigned char>(index >> 24), static_cast<unsigned char>(index >> 16),
            static_cast<unsigned char>(index >> 8), static_cast<unsigned char>(index)};
        SHA_CTX state = inner;
        SHA1_Update(&state, salt.constData(), std::size_t(salt.size()));
        SHA1_Update(&state, counter, sizeof counter);
        SHA1_Final(round.data(), &state);
        state = outer;
        SHA1_Transform(&state, round.data());
        storeDigest(state, round.data());
        std::memcpy(sum.data(), round.data(), kDigest);
        // U(n) = HMAC(password, U(n-1)); the block is the XOR of U1 … U(iterations).
        for (int n = 1; n < iterations; ++n) {
            state = inner;
            SHA1_Transform(&state, round.data());
            storeDigest(state, round.data());
            state = outer;
            SHA1_Transform(&state, round.data());
            storeDigest(state, round.data());
            for (int i = 0; i < kDigest; ++i)
                sum[i] ^= round[i];
        }
        std::memcpy(result.data() + offset, sum.data(),
                    std::size_t(qMin(kDigest, length - offset)));
        OPENSSL_cleanse(&state, sizeof state);
    }
    OPENSSL_cleanse(key.data(), key.size());
    OPENSSL_cleanse(pad.data(), pad.size());
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
    OPENSSL_cleanse(round.data(), round.size());
    OPENSSL_cleanse(sum.data(), sum.size());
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
