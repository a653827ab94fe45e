#include "database/sha1rounds.h"

#include <cstring>

#define OPENSSL_SUPPRESS_DEPRECATED // SHA1_Transform: see keyderivation.cpp
#include <openssl/crypto.h>
#include <openssl/sha.h>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define QX_SHA1_INSTRUCTIONS 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace qx::db {

namespace {

// The block hashed in a round after the padded key block: the 20-byte digest, SHA-1's end
// marker, and the message length (64 + 20 bytes) in bits.
constexpr std::uint32_t kEndMarker = 0x80000000u;
constexpr std::uint32_t kRoundBits = (64 + 20) * 8;

SHA_CTX stateOf(const Sha1Words& words) {
    SHA_CTX state{};
    state.h0 = words[0];
    state.h1 = words[1];
    state.h2 = words[2];
    state.h3 = words[3];
    state.h4 = words[4];
    return state;
}

void blockOf(const SHA_CTX& state, unsigned char* block) {
    const std::uint32_t words[5] = {state.h0, state.h1, state.h2, state.h3, state.h4};
    for (int i = 0; i < 5; ++i) {
        block[4 * i] = static_cast<unsigned char>(words[i] >> 24);
        block[4 * i + 1] = static_cast<unsigned char>(words[i] >> 16);
        block[4 * i + 2] = static_cast<unsigned char>(words[i] >> 8);
        block[4 * i + 3] = static_cast<unsigned char>(words[i]);
    }
}

} // namespace

void pbkdf2RoundsPortable(const Sha1Words& inner, const Sha1Words& outer, int iterations,
                          Sha1Words* blocks, int count) {
    const SHA_CTX innerState = stateOf(inner), outerState = stateOf(outer);
    unsigned char round[SHA_CBLOCK] = {};
    round[20] = kEndMarker >> 24;
    round[SHA_CBLOCK - 2] = kRoundBits >> 8;
    round[SHA_CBLOCK - 1] = kRoundBits & 0xff;
    for (int b = 0; b < count; ++b) {
        SHA_CTX state = stateOf(blocks[b]);
        blockOf(state, round);
        Sha1Words& sum = blocks[b];
        for (int n = 1; n < iterations; ++n) {
            state = innerState;
            SHA1_Transform(&state, round);
            blockOf(state, round);
            state = outerState;
            SHA1_Transform(&state, round);
            blockOf(state, round);
            sum[0] ^= state.h0;
            sum[1] ^= state.h1;
            sum[2] ^= state.h2;
            sum[3] ^= state.h3;
            sum[4] ^= state.h4;
        }
        OPENSSL_cleanse(&state, sizeof state);
    }
    OPENSSL_cleanse(round, sizeof round);
}

#ifdef QX_SHA1_INSTRUCTIONS

namespace {

#define QX_SHA __attribute__((target("sha,sse4.1"), always_inline)) inline

// One SHA-1 block transform of the state (a, b, c, d with a in the highest lane; e in the
// highest lane of `e`, the others zero) by the sixteen message words w (w0 highest in m0).
// Four rounds per instruction; rounds 16 on also extend the message schedule.
QX_SHA void transform(__m128i& abcd, __m128i& e, const __m128i (&message)[4]) {
    __m128i m[4] = {message[0], message[1], message[2], message[3]};
    const __m128i abcdBefore = abcd, eBefore = e;
    __m128i e0 = _mm_add_epi32(e, m[0]);
    __m128i e1 = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 0); // rounds 0-3
    e1 = _mm_sha1nexte_epu32(e1, m[1]);
    e0 = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 0); // 4-7
    m[0] = _mm_sha1msg1_epu32(m[0], m[1]);
    e0 = _mm_sha1nexte_epu32(e0, m[2]);
    e1 = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 0); // 8-11
    m[1] = _mm_sha1msg1_epu32(m[1], m[2]);
    m[0] = _mm_xor_si128(m[0], m[2]);
    e1 = _mm_sha1nexte_epu32(e1, m[3]);
    e0 = abcd;
    m[0] = _mm_sha1msg2_epu32(m[0], m[3]);
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 0); // 12-15
    m[2] = _mm_sha1msg1_epu32(m[2], m[3]);
    m[1] = _mm_xor_si128(m[1], m[3]);
// Rounds 4g … 4g+3 with the round function f (0 for rounds 0-19, 1, 2, 3 for 60-79).
#define QX_SHA1_GROUP(g, f)                                                                        \
    if ((g) % 2 == 0) {                                                                            \
        e0 = _mm_sha1nexte_epu32(e0, m[(g) % 4]);                                                  \
        e1 = abcd;                                                                                 \
    } else {                                                                                       \
        e1 = _mm_sha1nexte_epu32(e1, m[(g) % 4]);                                                  \
        e0 = abcd;                                                                                 \
    }                                                                                              \
    m[((g) + 1) % 4] = _mm_sha1msg2_epu32(m[((g) + 1) % 4], m[(g) % 4]);                           \
    abcd = _mm_sha1rnds4_epu32(abcd, (g) % 2 == 0 ? e0 : e1, f);                                   \
    m[((g) + 3) % 4] = _mm_sha1msg1_epu32(m[((g) + 3) % 4], m[(g) % 4]);                           \
    m[((g) + 2) % 4] = _mm_xor_si128(m[((g) + 2) % 4], m[(g) % 4]);
    QX_SHA1_GROUP(4, 0)
    QX_SHA1_GROUP(5, 1)
    QX_SHA1_GROUP(6, 1)
    QX_SHA1_GROUP(7, 1)
    QX_SHA1_GROUP(8, 1)
    QX_SHA1_GROUP(9, 1)
    QX_SHA1_GROUP(10, 2)
    QX_SHA1_GROUP(11, 2)
    QX_SHA1_GROUP(12, 2)
    QX_SHA1_GROUP(13, 2)
    QX_SHA1_GROUP(14, 2)
    QX_SHA1_GROUP(15, 3)
    QX_SHA1_GROUP(16, 3)
#undef QX_SHA1_GROUP
    e1 = _mm_sha1nexte_epu32(e1, m[1]);
    e0 = abcd;
    m[2] = _mm_sha1msg2_epu32(m[2], m[1]);
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 3); // 68-71
    m[3] = _mm_xor_si128(m[3], m[1]);
    e0 = _mm_sha1nexte_epu32(e0, m[2]);
    e1 = abcd;
    m[3] = _mm_sha1msg2_epu32(m[3], m[2]);
    abcd = _mm_sha1rnds4_epu32(abcd, e0, 3); // 72-75
    e1 = _mm_sha1nexte_epu32(e1, m[3]);
    e0 = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, e1, 3); // 76-79
    e = _mm_sha1nexte_epu32(e0, eBefore);
    abcd = _mm_add_epi32(abcd, abcdBefore);
}

QX_SHA __m128i lanesAbcd(const Sha1Words& w) {
    return _mm_set_epi32(int(w[0]), int(w[1]), int(w[2]), int(w[3]));
}
QX_SHA __m128i laneE(const Sha1Words& w) {
    return _mm_set_epi32(int(w[4]), 0, 0, 0);
}

} // namespace

__attribute__((target("sha,sse4.1"))) void
pbkdf2RoundsSha1Instructions(const Sha1Words& inner, const Sha1Words& outer, int iterations,
                             Sha1Words* blocks, int count) {
    const __m128i innerAbcd = lanesAbcd(inner), innerE = laneE(inner);
    const __m128i outerAbcd = lanesAbcd(outer), outerE = laneE(outer);
    const __m128i marker = _mm_set_epi32(0, int(kEndMarker), 0, 0);
    const __m128i length = _mm_set_epi32(0, 0, 0, int(kRoundBits));
    for (int first = 0; first < count; first += 2) {
        // Two key blocks at a time: their transforms are independent and overlap.
        const int pair = count - first >= 2 ? 2 : 1;
        __m128i uAbcd[2], uE[2], sumAbcd[2], sumE[2];
        for (int k = 0; k < 2; ++k) {
            const Sha1Words& u1 = blocks[first + (k < pair ? k : 0)];
            sumAbcd[k] = uAbcd[k] = lanesAbcd(u1);
            sumE[k] = uE[k] = laneE(u1);
        }
        for (int n = 1; n < iterations; ++n) {
            __m128i abcd[2] = {innerAbcd, innerAbcd}, e[2] = {innerE, innerE};
            for (int k = 0; k < pair; ++k) {
                const __m128i message[4] = {uAbcd[k], _mm_or_si128(uE[k], marker),
                                            _mm_setzero_si128(), length};
                transform(abcd[k], e[k], message);
            }
            for (int k = 0; k < pair; ++k) {
                const __m128i message[4] = {abcd[k], _mm_or_si128(e[k], marker),
                                            _mm_setzero_si128(), length};
                uAbcd[k] = outerAbcd;
                uE[k] = outerE;
                transform(uAbcd[k], uE[k], message);
                sumAbcd[k] = _mm_xor_si128(sumAbcd[k], uAbcd[k]);
                sumE[k] = _mm_xor_si128(sumE[k], uE[k]);
            }
        }
        for (int k = 0; k < pair; ++k) {
            Sha1Words& out = blocks[first + k];
            out[0] = std::uint32_t(_mm_extract_epi32(sumAbcd[k], 3));
            out[1] = std::uint32_t(_mm_extract_epi32(sumAbcd[k], 2));
            out[2] = std::uint32_t(_mm_extract_epi32(sumAbcd[k], 1));
            out[3] = std::uint32_t(_mm_extract_epi32(sumAbcd[k], 0));
            out[4] = std::uint32_t(_mm_extract_epi32(sumE[k], 3));
        }
    }
}

bool sha1InstructionsAvailable() {
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_SSE4_1))
        return false;
    return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_SHA);
}

#else

void pbkdf2RoundsSha1Instructions(const Sha1Words& inner, const Sha1Words& outer, int iterations,
                                  Sha1Words* blocks, int count) {
    pbkdf2RoundsPortable(inner, outer, iterations, blocks, count);
}

bool sha1InstructionsAvailable() {
    return false;
}

#endif

} // namespace qx::db
