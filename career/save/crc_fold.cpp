// CRC-32 (zlib's) of long buffers with the processor's carry-less multiply:
// the buffer is folded 64 bytes at a time into four 128-bit remainders, then
// into one, reduced to 32 bits; several times faster than the table-driven
// code, which takes the bytes the folding leaves (and every buffer where the
// instruction is missing).
#include <immintrin.h>
#include <zlib.h>

#include <cstddef>
#include <cstdint>

#include "career/save/container_internal.h"

namespace {

// x^n mod P in the bit-reflected domain, for the folding distances used
// below, and the polynomial with its Barrett constant.
alignas(16) constexpr uint64_t FOLD_BY_4[2] = {0x0154442bd4, 0x01c6e41596};
alignas(16) constexpr uint64_t FOLD_BY_1[2] = {0x01751997d0, 0x00ccaa009e};
alignas(16) constexpr uint64_t FOLD_TO_64[2] = {0x0163cd6124, 0x0000000000};
alignas(16) constexpr uint64_t POLY[2] = {0x01db710641, 0x01f7011641};

// A remainder folded 128 bits forward onto the next block, by `k`.
__attribute__((target("pclmul,sse4.1"))) inline __m128i foldIn(__m128i x, __m128i next, __m128i k) {
    const __m128i low = _mm_clmulepi64_si128(x, k, 0x00);
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x11), next), low);
}

// The CRC of `len` bytes (64 at least, a multiple of 16) continued from the
// pre-inverted register `crc`, returned before its final inversion.
__attribute__((target("pclmul,sse4.1"))) uint32_t fold(const unsigned char* buf, size_t len, uint32_t crc) {
    __m128i x1 = _mm_loadu_si128((const __m128i*)(buf + 0x00));
    __m128i x2 = _mm_loadu_si128((const __m128i*)(buf + 0x10));
    __m128i x3 = _mm_loadu_si128((const __m128i*)(buf + 0x20));
    __m128i x4 = _mm_loadu_si128((const __m128i*)(buf + 0x30));
    x1 = _mm_xor_si128(x1, _mm_cvtsi32_si128((int)crc));
    __m128i k = _mm_load_si128((const __m128i*)FOLD_BY_4);
    buf += 64;
    len -= 64;
    while (len >= 64) {
        const __m128i l1 = _mm_clmulepi64_si128(x1, k, 0x00), l2 = _mm_clmulepi64_si128(x2, k, 0x00);
        const __m128i l3 = _mm_clmulepi64_si128(x3, k, 0x00), l4 = _mm_clmulepi64_si128(x4, k, 0x00);
        x1 = _mm_clmulepi64_si128(x1, k, 0x11);
        x2 = _mm_clmulepi64_si128(x2, k, 0x11);
        x3 = _mm_clmulepi64_si128(x3, k, 0x11);
        x4 = _mm_clmulepi64_si128(x4, k, 0x11);
        x1 = _mm_xor_si128(_mm_xor_si128(x1, l1), _mm_loadu_si128((const __m128i*)(buf + 0x00)));
        x2 = _mm_xor_si128(_mm_xor_si128(x2, l2), _mm_loadu_si128((const __m128i*)(buf + 0x10)));
        x3 = _mm_xor_si128(_mm_xor_si128(x3, l3), _mm_loadu_si128((const __m128i*)(buf + 0x20)));
        x4 = _mm_xor_si128(_mm_xor_si128(x4, l4), _mm_loadu_si128((const __m128i*)(buf + 0x30)));
        buf += 64;
        len -= 64;
    }
    // The four remainders into one, then the 16-byte blocks left.
    k = _mm_load_si128((const __m128i*)FOLD_BY_1);
    x1 = foldIn(x1, x2, k);
    x1 = foldIn(x1, x3, k);
    x1 = foldIn(x1, x4, k);
    for (; len >= 16; buf += 16, len -= 16) x1 = foldIn(x1, _mm_loadu_si128((const __m128i*)buf), k);
    // 128 bits to 64, then the Barrett reduction to 32.
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    x2 = _mm_clmulepi64_si128(x1, k, 0x10);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2);
    k = _mm_loadl_epi64((const __m128i*)FOLD_TO_64);
    x2 = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x00), x2);
    k = _mm_load_si128((const __m128i*)POLY);
    x2 = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), k, 0x10);
    x2 = _mm_clmulepi64_si128(_mm_and_si128(x2, low32), k, 0x00);
    return (uint32_t)_mm_extract_epi32(_mm_xor_si128(x1, x2), 1);
}

bool canFold() {
    static const bool yes = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return yes;
}

}  // namespace

uint32_t save_container::crc32Folded(const void* data, size_t len, uint32_t crc) {
    const unsigned char* p = (const unsigned char*)data;
    if (len >= 64 && canFold()) {
        const size_t n = len & ~(size_t)15;
        crc = ~fold(p, n, ~crc);
        p += n;
        len -= n;
    }
    return len == 0 ? crc : (uint32_t)crc32_z(crc, p, len);
}
