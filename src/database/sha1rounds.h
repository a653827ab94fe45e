#pragma once
// The rounds of PBKDF2-HMAC-SHA1 after the first (keyderivation.h): U(n) = HMAC(P, U(n-1)),
// each one two SHA-1 block transforms, the key block being the XOR of all U. Two ways:
// OpenSSL's block transform, and the processor's SHA instructions (x86-64), which run two
// key blocks side by side in registers.

#include <array>
#include <cstdint>

namespace qx::db {

// A SHA-1 state or digest as five 32-bit words (h0 … h4).
using Sha1Words = std::array<std::uint32_t, 5>;

// The two HMAC states (the hash after the padded key block) and, per key block, U1 in
// `blocks`; on return `blocks` hold the key blocks (U1 ^ … ^ U(iterations)).
void pbkdf2RoundsPortable(const Sha1Words& inner, const Sha1Words& outer, int iterations,
                          Sha1Words* blocks, int count);
// The same with the SHA instructions; only where sha1InstructionsAvailable().
void pbkdf2RoundsSha1Instructions(const Sha1Words& inner, const Sha1Words& outer, int iterations,
                                  Sha1Words* blocks, int count);
bool sha1InstructionsAvailable();

} // namespace qx::db
