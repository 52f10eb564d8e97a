#include "engine/kit/BlitRows.h"

#include "engine/kit/Blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kit::rows {

namespace {

void AlphaRowScalar(uint16_t* dst, const uint32_t* src, int n) {
  for (int i = 0; i < n; ++i) {
    uint32_t w = src[i];
    uint32_t a = w & 0xFF;
    if (a == 255) {
      dst[i] = uint16_t(w >> 16);
    } else if (a != 0) {
      dst[i] = Blend565(uint16_t(w >> 16), dst[i], a);
    }
  }
}

void AlphaRowOpacityScalar(uint16_t* dst, const uint32_t* src, int n, uint32_t opacity) {
  for (int i = 0; i < n; ++i) {
    uint32_t w = src[i];
    uint32_t a = ScaleAlpha(w & 0xFF, opacity);
    if (a != 0) dst[i] = Blend565(uint16_t(w >> 16), dst[i], a);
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

// Splits eight alpha words into their RGB565 and alpha halves as 16-bit lanes.
inline void Unpack8(const uint32_t* src, __m128i& colour, __m128i& alpha) {
  __m128i w0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src));
  __m128i w1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + 4));
  // An arithmetic shift keeps the 16-bit pattern through the signed pack.
  colour = _mm_packs_epi32(_mm_srai_epi32(w0, 16), _mm_srai_epi32(w1, 16));
  const __m128i low = _mm_set1_epi32(0xFF);
  alpha = _mm_packs_epi32(_mm_and_si128(w0, low), _mm_and_si128(w1, low));
}

// The blended value of eight pixels, from the source words and the
// destination pixels as they were.
inline __m128i AlphaBlock8(const uint32_t* src, __m128i d, bool& untouched) {
  __m128i colour, alpha;
  Unpack8(src, colour, alpha);
  untouched = _mm_movemask_epi8(_mm_cmpeq_epi16(alpha, _mm_setzero_si128())) == 0xFFFF;
  if (untouched) return d;
  if (_mm_movemask_epi8(_mm_cmpeq_epi16(alpha, _mm_set1_epi16(255))) == 0xFFFF) return colour;
  return Blend8(colour, d, alpha);
}

inline __m128i AlphaOpacityBlock8(const uint32_t* src, __m128i d, __m128i opacity, bool& untouched) {
  __m128i colour, alpha;
  Unpack8(src, colour, alpha);
  untouched = _mm_movemask_epi8(_mm_cmpeq_epi16(alpha, _mm_setzero_si128())) == 0xFFFF;
  if (untouched) return d;
  // (alpha * opacity + 127) / 255 with the same rounding as ScaleAlpha.
  __m128i x = _mm_add_epi16(_mm_mullo_epi16(alpha, opacity), _mm_set1_epi16(128));
  __m128i a = _mm_mulhi_epu16(x, _mm_set1_epi16(257));
  return Blend8(colour, d, a);
}

// One row of at least eight pixels in blocks of eight. The last block, which
// may overlap the one before, is worked out first from the untouched
// destination and stored last: its overlapping pixels come out the same.
template <typename Block>
inline void AlphaRow8(uint16_t* dst, const uint32_t* src, int n, Block block) {
  auto* lastOut = reinterpret_cast<__m128i*>(dst + n - 8);
  bool skip;
  const __m128i last = block(src + n - 8, _mm_loadu_si128(lastOut), skip);
  for (int i = 0; i + 8 < n; i += 8) {
    auto* out = reinterpret_cast<__m128i*>(dst + i);
    __m128i v = block(src + i, _mm_loadu_si128(out), skip);
    if (!skip) _mm_storeu_si128(out, v);
  }
  _mm_storeu_si128(lastOut, last);
}
#endif

}  // namespace

void AlphaRect(uint16_t* dst, std::ptrdiff_t dstStride, const uint32_t* src, std::ptrdiff_t srcStride, int width,
               int height, uint32_t opacity) {
  if (width >= 16 && HasAvx2()) {
    AlphaRectAvx2(dst, dstStride, src, srcStride, width, height, opacity);
    return;
  }
  for (int y = 0; y < height; ++y, dst += dstStride, src += srcStride) {
#if defined(__SSE2__)
    if (width >= 8) {
      if (opacity == 255) {
        AlphaRow8(dst, src, width, AlphaBlock8);
      } else {
        const __m128i op = _mm_set1_epi16(int16_t(opacity));
        AlphaRow8(dst, src, width, [op](const uint32_t* s, __m128i d, bool& untouched) {
          return AlphaOpacityBlock8(s, d, op, untouched);
        });
      }
      continue;
    }
#endif
    if (opacity == 255) {
      AlphaRowScalar(dst, src, width);
    } else {
      AlphaRowOpacityScalar(dst, src, width, opacity);
    }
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
