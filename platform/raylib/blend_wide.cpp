// Blending runs of pixels with AVX2 where the processor has it: a pixel's
// four channels widened to 16-bit lanes, and the rounded division by 255 as
// a multiply-high (floor(257 x / 65536) equals div255's two shifts for every
// sum of products of channels, plus 128, that fits 16 bits). The results are
// those of the portable code, to the bit.
#include "platform/raylib/internal.h"

#if RLX_HAS_WIDE_BLEND
#include <immintrin.h>

namespace rlx {

bool wideBlendAvailable() {
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}

__attribute__((target("avx2"))) void blendSpanWide(const DefaultBlend& b, Color* p, int n) {
    // The source's channel times alpha, plus the rounding, in red, green, blue, alpha order.
    const short tr = (short)(b.srb & 0xFFFFu), tb = (short)(b.srb >> 16);
    const short tg = (short)(b.sga & 0xFFFFu), ta = (short)(b.sga >> 16);
    const __m256i term = _mm256_setr_epi16(tr, tg, tb, ta, tr, tg, tb, ta, tr, tg, tb, ta, tr, tg, tb, ta);
    const __m256i ia = _mm256_set1_epi16((short)b.ia), k257 = _mm256_set1_epi16(257), zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i d = _mm256_loadu_si256((const __m256i*)(p + i));
        __m256i lo = _mm256_unpacklo_epi8(d, zero), hi = _mm256_unpackhi_epi8(d, zero);
        lo = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(lo, ia), term), k257);
        hi = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(hi, ia), term), k257);
        _mm256_storeu_si256((__m256i*)(p + i), _mm256_packus_epi16(lo, hi));
    }
    for (; i < n; ++i) {
        uint32_t v;
        std::memcpy(&v, p + i, 4);
        v = b.apply(v);
        std::memcpy(p + i, &v, 4);
    }
}

namespace {

// N colours over n pixels; a pixel's channels stay in 16-bit lanes from one
// colour to the next (each result is a channel, 0 to 255, as a pack and
// unpack would give it back), and are packed once.
template <int N>
__attribute__((target("avx2"), always_inline)) inline void blendSpansOf(const DefaultBlend* blends, Color* p, int n) {
    __m256i term[N], ia[N];
    for (int k = 0; k < N; ++k) {
        const DefaultBlend& b = blends[k];
        const short tr = (short)(b.srb & 0xFFFFu), tb = (short)(b.srb >> 16);
        const short tg = (short)(b.sga & 0xFFFFu), ta = (short)(b.sga >> 16);
        term[k] = _mm256_setr_epi16(tr, tg, tb, ta, tr, tg, tb, ta, tr, tg, tb, ta, tr, tg, tb, ta);
        ia[k] = _mm256_set1_epi16((short)b.ia);
    }
    const __m256i k257 = _mm256_set1_epi16(257), zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i d = _mm256_loadu_si256((const __m256i*)(p + i));
        __m256i lo = _mm256_unpacklo_epi8(d, zero), hi = _mm256_unpackhi_epi8(d, zero);
#pragma GCC unroll 4
        for (int k = 0; k < N; ++k) {
            lo = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(lo, ia[k]), term[k]), k257);
            hi = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(hi, ia[k]), term[k]), k257);
        }
        _mm256_storeu_si256((__m256i*)(p + i), _mm256_packus_epi16(lo, hi));
    }
    for (; i < n; ++i) {
        uint32_t v;
        std::memcpy(&v, p + i, 4);
        for (int k = 0; k < N; ++k) v = blends[k].apply(v);
        std::memcpy(p + i, &v, 4);
    }
}

}  // namespace

__attribute__((target("avx2"))) void blendSpansWide(const DefaultBlend* blends, int count, Color* p, int n) {
    switch (count) {
    case 1: blendSpansOf<1>(blends, p, n); break;
    case 2: blendSpansOf<2>(blends, p, n); break;
    case 3: blendSpansOf<3>(blends, p, n); break;
    default: blendSpansOf<4>(blends, p, n); break;
    }
}

__attribute__((target("avx2"))) int blendRowOverWide(const Color* src, Color* dst, int count, Color under,
                                                      bool swapRB) {
    const short ur = under.r, ug = under.g, ub = under.b, ua = under.a;
    const __m256i u = _mm256_setr_epi16(ur, ug, ub, ua, ur, ug, ub, ua, ur, ug, ub, ua, ur, ug, ub, ua);
    // 255 times the colour under, plus the rounding.
    const __m256i k = _mm256_add_epi16(_mm256_mullo_epi16(u, _mm256_set1_epi16(255)), _mm256_set1_epi16(128));
    const __m256i k257 = _mm256_set1_epi16(257), zero = _mm256_setzero_si256();
    const __m256i swap = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6, 5, 4,
                                          7, 10, 9, 8, 11, 14, 13, 12, 15);
    // Each texel's alpha spread over its four 16-bit lanes, from the bytes.
    const __m256i alphaLo = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, 3, -1, 3, -1, 3, -1,
                                             3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
    const __m256i alphaHi = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1, 11, -1, 11,
                                             -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1);
    const int groups = count / 8;
    // A row of opaque texels is copied; the first translucent one ends the search.
    const __m256i opaqueAlpha = _mm256_set1_epi32((int)0xFF000000u);
    bool opaque = true;
    for (int g = 0; g < groups && opaque; ++g) {
        const __m256i a = _mm256_and_si256(_mm256_loadu_si256((const __m256i*)(src + 8 * g)), opaqueAlpha);
        opaque = _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, opaqueAlpha)) == -1;
    }
    for (int g = 0; g < groups; ++g) {
        __m256i s = _mm256_loadu_si256((const __m256i*)(src + 8 * g));
        if (!opaque) {
            __m256i lo = _mm256_unpacklo_epi8(s, zero), hi = _mm256_unpackhi_epi8(s, zero);
            const __m256i alo = _mm256_shuffle_epi8(s, alphaLo), ahi = _mm256_shuffle_epi8(s, alphaHi);
            lo = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(lo, u), alo), k), k257);
            hi = _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(hi, u), ahi), k), k257);
            s = _mm256_packus_epi16(lo, hi);
        }
        if (swapRB) s = _mm256_shuffle_epi8(s, swap);
        _mm256_storeu_si256((__m256i*)(dst + 8 * g), s);
    }
    return 8 * groups;
}

}  // namespace rlx

#endif
