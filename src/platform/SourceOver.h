#pragma once
#include <QtGlobal>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace dy {

namespace sourceover {

// The bytes of x times a / 255, rounded as the raster engine rounds them.
inline quint32 byteMul(quint32 x, quint32 a) {
    quint32 t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// With a = 255 - alpha the product leaves the destination whole (alpha 0) or clears it
// (alpha 255), so one formula serves every pixel.
inline quint32 over(quint32 s, quint32 d) {
    return s + byteMul(d, 255 - (s >> 24));
}

#if defined(__SSE2__)
// Four pixels at once: the same products in 16-bit lanes, which hold them without carry.
inline __m128i over4(__m128i s, __m128i d) {
    const __m128i mask = _mm_set1_epi32(0x00ff00ff);
    const __m128i half = _mm_set1_epi16(0x80);
    __m128i a = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(s, 24));
    a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
    __m128i rb = _mm_mullo_epi16(_mm_and_si128(d, mask), a);
    __m128i ag = _mm_mullo_epi16(_mm_srli_epi16(d, 8), a);
    rb = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rb, _mm_srli_epi16(rb, 8)), half), 8);
    ag = _mm_andnot_si128(mask, _mm_add_epi16(_mm_add_epi16(ag, _mm_srli_epi16(ag, 8)), half));
    return _mm_add_epi32(s, _mm_or_si128(rb, ag));
}
#endif

} // namespace sourceover

// Blends `n` premultiplied ARGB pixels of `src` over `dst` (premultiplied, or opaque RGB) with
// source-over, with the raster engine's integer arithmetic: dst = src + dst * (255 - alpha) /
// 255, each byte rounded as QPainter::drawImage rounds it, so the result is drawImage's to
// the bit. An opaque source pixel is copied and a clear one leaves the destination.
inline void blendSourceOver(quint32* dst, const quint32* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), sourceover::over4(s, d));
    }
#endif
    for (; i < n; ++i)
        dst[i] = sourceover::over(src[i], dst[i]);
}

} // namespace dy
