#include "engine/kit/BlitRows.h"

#include "engine/kit/Blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kit::rows {

namespace {

void AlphaRowScalar(uint16_t* dst, const uint32_t* src, int n, uint32_t opacity) {
  for (int i = 0; i < n; ++i) {
    uint32_t w = src[i];
    uint32_t a = opacity == 255 ? (w & 0xFF) : ScaleAlpha(w & 0xFF, opacity);
    if (a == 255) {
      dst[i] = uint16_t(w >> 16);
    } else if (a != 0) {
      dst[i] = Blend565(uint16_t(w >> 16), dst[i], a);
    }
  }
}

#if defined(__SSE2__)
// Eight pixels at once: the blend of RGB565 lanes s over d with alpha lanes a.
// x = s * a + d * (255 - a) + 128 fits 16 bits, and (x * 257) >> 16 (the high
// half of the product) equals (x - 1) / 255, that is Blend565's rounding.
inline __m128i Blend8(__m128i s, __m128i d, __m128i a) {
  const __m128i m5 = _mm_set1_epi16(0x1F), m6 = _mm_set1_epi16(0x3F);
  const __m128i k255 = _mm_set1_epi16(255), k128 = _mm_set1_epi16(128), k257 = _mm_set1_epi16(257);
  const __m128i ia = _mm_sub_epi16(k255, a);
  auto mix = [&](__m128i sc, __m128i dc) {
    __m128i x = _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(sc, a), _mm_mullo_epi16(dc, ia)), k128);
    return _mm_mulhi_epu16(x, k257);
  };
  __m128i r = mix(_mm_srli_epi16(s, 11), _mm_srli_epi16(d, 11));
  __m128i g = mix(_mm_and_si128(_mm_srli_epi16(s, 5), m6), _mm_and_si128(_mm_srli_epi16(d, 5), m6));
  __m128i b = mix(_mm_and_si128(s, m5), _mm_and_si128(d, m5));
  return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5)), b);
}

// Eight pixels: the blended value from eight source words (four at lo, four
// at hi) and the destination as it was; untouched when every alpha is 0.
inline __m128i AlphaBlock8(const uint32_t* lo, const uint32_t* hi, __m128i d, uint32_t opacity, bool& untouched) {
  __m128i w0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lo));
  __m128i w1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hi));
  // An arithmetic shift keeps the 16-bit pattern through the signed pack.
  __m128i colour = _mm_packs_epi32(_mm_srai_epi32(w0, 16), _mm_srai_epi32(w1, 16));
  const __m128i low = _mm_set1_epi32(0xFF);
  __m128i alpha = _mm_packs_epi32(_mm_and_si128(w0, low), _mm_and_si128(w1, low));
  untouched = _mm_movemask_epi8(_mm_cmpeq_epi16(alpha, _mm_setzero_si128())) == 0xFFFF;
  if (untouched) return d;
  if (opacity == 255) {
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(alpha, _mm_set1_epi16(255))) == 0xFFFF) return colour;
    return Blend8(colour, d, alpha);
  }
  // (alpha * opacity + 127) / 255 with the same rounding as ScaleAlpha.
  __m128i x = _mm_add_epi16(_mm_mullo_epi16(alpha, _mm_set1_epi16(int16_t(opacity))), _mm_set1_epi16(128));
  return Blend8(colour, d, _mm_mulhi_epu16(x, _mm_set1_epi16(257)));
}

// A row of at least eight pixels in blocks of eight. The last block, which
// may overlap the one before, is worked out first from the untouched
// destination and stored last: its overlapping pixels come out the same.
inline void AlphaRow8(uint16_t* dst, const uint32_t* src, int n, uint32_t opacity) {
  auto* lastOut = reinterpret_cast<__m128i*>(dst + n - 8);
  bool lastUntouched, untouched;
  const __m128i last = AlphaBlock8(src + n - 8, src + n - 4, _mm_loadu_si128(lastOut), opacity, lastUntouched);
  for (int i = 0; i + 8 < n; i += 8) {
    auto* out = reinterpret_cast<__m128i*>(dst + i);
    __m128i v = AlphaBlock8(src + i, src + i + 4, _mm_loadu_si128(out), opacity, untouched);
    if (!untouched) _mm_storeu_si128(out, v);
  }
  if (!lastUntouched) _mm_storeu_si128(lastOut, last);
}

// Two rows of four to seven pixels, four of each row per block, the same way.
inline __m128i Load2x4(const uint16_t* a, const uint16_t* b) {
  return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
}
inline void Store2x4(uint16_t* a, uint16_t* b, __m128i v) {
  _mm_storel_epi64(reinterpret_cast<__m128i*>(a), v);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(b), _mm_unpackhi_epi64(v, v));
}
inline void AlphaRowPair4(uint16_t* d0, uint16_t* d1, const uint32_t* s0, const uint32_t* s1, int n,
                          uint32_t opacity) {
  bool lastUntouched, untouched;
  const int at = n - 4;
  const __m128i last = AlphaBlock8(s0 + at, s1 + at, Load2x4(d0 + at, d1 + at), opacity, lastUntouched);
  if (n > 4) {
    __m128i v = AlphaBlock8(s0, s1, Load2x4(d0, d1), opacity, untouched);
    if (!untouched) Store2x4(d0, d1, v);
  }
  if (!lastUntouched) Store2x4(d0 + at, d1 + at, last);
}
#endif

}  // namespace

void AlphaRect(uint16_t* dst, std::ptrdiff_t dstStride, const uint32_t* src, std::ptrdiff_t srcStride, int width,
               int height, uint32_t opacity) {
  int y = 0;
  if (width >= 8 && HasAvx2()) {
    y = AlphaRectAvx2(dst, dstStride, src, srcStride, width, height, opacity);
    dst += y * dstStride;
    src += y * srcStride;
  }
#if defined(__SSE2__)
  if (width >= 4 && width < 8) {
    for (; y + 1 < height; y += 2, dst += 2 * dstStride, src += 2 * srcStride) {
      AlphaRowPair4(dst, dst + dstStride, src, src + srcStride, width, opacity);
    }
  }
#endif
  for (; y < height; ++y, dst += dstStride, src += srcStride) {
#if defined(__SSE2__)
    if (width >= 8) {
      AlphaRow8(dst, src, width, opacity);
      continue;
    }
#endif
    AlphaRowScalar(dst, src, width, opacity);
  }
}

void BlendRow(uint16_t* dst, const uint16_t* src, int n, uint32_t a) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i alpha = _mm_set1_epi16(int16_t(a));
  for (; i + 8 <= n; i += 8) {
    auto* out = reinterpret_cast<__m128i*>(dst + i);
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    _mm_storeu_si128(out, Blend8(s, _mm_loadu_si128(out), alpha));
  }
#endif
  for (; i < n; ++i) dst[i] = Blend565(src[i], dst[i], a);
}

void FillBlendRow(uint16_t* dst, int n, uint16_t colour, uint32_t a) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i alpha = _mm_set1_epi16(int16_t(a)), s = _mm_set1_epi16(int16_t(colour));
  for (; i + 8 <= n; i += 8) {
    auto* out = reinterpret_cast<__m128i*>(dst + i);
    _mm_storeu_si128(out, Blend8(s, _mm_loadu_si128(out), alpha));
  }
#endif
  for (; i < n; ++i) dst[i] = Blend565(colour, dst[i], a);
}

}  // namespace kit::rows
