/*
 * On x86 builds, issues vzeroupper, but only once the processor is found to support AVX; elsewhere
 * the call is empty.
 */
#include "platform/CleanVectorState.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace dy {

#if defined(__x86_64__) || defined(__i386__)

namespace {

// The target attribute lets the AVX intrinsic build in a plain x86-64 program; it is called only
// after the check.
__attribute__((target("avx"))) void zeroUpper() {
    _mm256_zeroupper();
}

bool hasAvx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

} // namespace

void cleanVectorState() {
    // The processor check runs once, on the first call.
    static const bool avx = hasAvx();
    if (avx) zeroUpper();
}

#else

void cleanVectorState() {}

#endif

} // namespace dy
