#include "engine/kit/BlitRows.h"

#include <cstdlib>

// The AVX2 rows: sixteen pixels per step, the same arithmetic as the SSE2
// rows (BlitRows.cpp). Compiled for AVX2 function by function, chosen at run
// time.
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

#define ZOV_AVX2 __attribute__((target("avx2")))

namespace kit::rows {

namespace {

ZOV_AVX2 inline __m256i Blend16(__m256i s, __m256i d, __m256i a) {
  const __m256i m5 = _mm256_set1_epi16(0x1F), m6 = _mm256_set1_epi16(0x3F);
  const __m256i k255 = _mm256_set1_epi16(255), k128 = _mm256_set1_epi16(128), k257 = _mm256_set1_epi16(257);
  const __m256i ia = _mm256_sub_epi16(k255, a);
  auto mix = [&](__m256i sc, __m256i dc) ZOV_AVX2 {
    __m256i x = _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(sc, a), _mm256_mullo_epi16(dc, ia)), k128);
    return _mm256_mulhi_epu16(x, k257);
  };
  __m256i r = mix(_mm256_srli_epi16(s, 11), _mm256_srli_epi16(d, 11));
  __m256i g = mix(_mm256_and_si256(_mm256_srli_epi16(s, 5), m6), _mm256_and_si256(_mm256_srli_epi16(d, 5), m6));
  __m256i b = mix(_mm256_and_si256(s, m5), _mm256_and_si256(d, m5));
  return _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi16(r, 11), _mm256_slli_epi16(g, 5)), b);
}

ZOV_AVX2 inline bool All(__m256i lanes, int16_t value) {
  return _mm256_movemask_epi8(_mm256_cmpeq_epi16(lanes, _mm256_set1_epi16(value))) == -1;
}

// Sixteen pixels: the blended value from sixteen source words (eight at lo,
// eight at hi) and the destination as it was; untouched when every alpha is 0.
ZOV_AVX2 inline __m256i AlphaBlock16(const uint32_t* lo, const uint32_t* hi, __m256i d, uint32_t opacity,
                                     bool& untouched) {
  __m256i w0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lo));
  __m256i w1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hi));
  const __m256i low = _mm256_set1_epi32(0xFF);
  // The packs work within 128-bit halves; the permute puts the pixels back in order.
  __m256i colour =
      _mm256_permute4x64_epi64(_mm256_packs_epi32(_mm256_srai_epi32(w0, 16), _mm256_srai_epi32(w1, 16)), 0xD8);
  __m256i alpha =
      _mm256_permute4x64_epi64(_mm256_packs_epi32(_mm256_and_si256(w0, low), _mm256_and_si256(w1, low)), 0xD8);
  untouched = All(alpha, 0);
  if (untouched) return d;
  if (opacity == 255) {
    if (All(alpha, 255)) return colour;
    return Blend16(colour, d, alpha);
  }
  __m256i x = _mm256_add_epi16(_mm256_mullo_epi16(alpha, _mm256_set1_epi16(int16_t(opacity))),
                               _mm256_set1_epi16(128));
  return Blend16(colour, d, _mm256_mulhi_epu16(x, _mm256_set1_epi16(257)));
}

ZOV_AVX2 inline __m256i Load2x8(const uint16_t* a, const uint16_t* b) {
  return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(a))),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(b)), 1);
}

ZOV_AVX2 inline void Store2x8(uint16_t* a, uint16_t* b, __m256i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(a), _mm256_castsi256_si128(v));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(b), _mm256_extracti128_si256(v, 1));
}

}  // namespace

ZOV_AVX2 int AlphaRectAvx2(uint16_t* dst, std::ptrdiff_t dstStride, const uint32_t* src, std::ptrdiff_t srcStride,
                           int width, int height, uint32_t opacity) {
  bool untouched, lastUntouched;
  if (width < 16) {
    // Narrow rows (glyphs) go two at a time, eight pixels of each per block:
    // the last block of each row, which may overlap the first, is worked out
    // first from the untouched destination and stored last.
    const int at = width - 8;
    int y = 0;
    for (; y + 1 < height; y += 2, dst += 2 * dstStride, src += 2 * srcStride) {
      uint16_t* d1 = dst + dstStride;
      const uint32_t* s1 = src + srcStride;
      const __m256i last = AlphaBlock16(src + at, s1 + at, Load2x8(dst + at, d1 + at), opacity, lastUntouched);
      if (width > 8) {
        __m256i v = AlphaBlock16(src, s1, Load2x8(dst, d1), opacity, untouched);
        if (!untouched) Store2x8(dst, d1, v);
      }
      if (!lastUntouched) Store2x8(dst + at, d1 + at, last);
    }
    return y;
  }
  for (int y = 0; y < height; ++y, dst += dstStride, src += srcStride) {
    // Short rows far apart defeat the hardware prefetcher; ask for the rows
    // after next ahead of time.
    if (y + 2 < height) {
      _mm_prefetch(reinterpret_cast<const char*>(dst + 2 * dstStride), _MM_HINT_T0);
      _mm_prefetch(reinterpret_cast<const char*>(dst + 2 * dstStride + width - 1), _MM_HINT_T0);
      _mm_prefetch(reinterpret_cast<const char*>(src + 2 * srcStride), _MM_HINT_T0);
      _mm_prefetch(reinterpret_cast<const char*>(src + 2 * srcStride + width - 1), _MM_HINT_T0);
    }
    auto* lastOut = reinterpret_cast<__m256i*>(dst + width - 16);
    const __m256i last =
        AlphaBlock16(src + width - 16, src + width - 8, _mm256_loadu_si256(lastOut), opacity, lastUntouched);
    for (int i = 0; i + 16 < width; i += 16) {
      auto* out = reinterpret_cast<__m256i*>(dst + i);
      __m256i v = AlphaBlock16(src + i, src + i + 8, _mm256_loadu_si256(out), opacity, untouched);
      if (!untouched) _mm256_storeu_si256(out, v);
    }
    if (!lastUntouched) _mm256_storeu_si256(lastOut, last);
  }
  return height;
}

bool HasAvx2() {
  // ZOV_NO_AVX2 lets the tests run the SSE2 rows on an AVX2 machine too.
  static const bool has = __builtin_cpu_supports("avx2") && !std::getenv("ZOV_NO_AVX2");
  return has;
}

}  // namespace kit::rows

#else

namespace kit::rows {
bool HasAvx2() { return false; }
int AlphaRectAvx2(uint16_t*, std::ptrdiff_t, const uint32_t*, std::ptrdiff_t, int, int, uint32_t) { return 0; }
}  // namespace kit::rows

#endif
