/*
 * Runs the AVX clearing instruction behind a processor check made once; other architectures get an
 * empty function.
 */
#include "database/vectorstate.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace qx::db {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// The attribute permits the AVX intrinsic in this one function without enabling AVX for the whole
// file.
__attribute__((target("avx"))) void zeroUpper() {
    _mm256_zeroupper();
}

} // namespace

void clearUpperVectorState() {
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx)
        zeroUpper();
}

#else

void clearUpperVectorState() {}

#endif

} // namespace qx::db
