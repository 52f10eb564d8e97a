#include "engine/kit/BlitRows.h"

#include <cstdlib>

// The AVX2 rows: sixteen pixels per step, the same arithmetic as the SSE2
// rows. Compiled for AVX2 function by function, chosen at run time.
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

ZOV_AVX2 inline void Unpack16(const uint32_t* src, __m256i& colour, __m256i& alpha) {
  __m256i w0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
  __m256i w1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 8));
  const __m256i low = _mm256_set1_epi32(0xFF);
  // The packs work within 128-bit halves; the permute puts the pixels back in order.
  colour = _mm256_permute4x64_epi64(_mm256_packs_epi32(_mm256_srai_epi32(w0, 16), _mm256_srai_epi32(w1, 16)), 0xD8);
  alpha = _mm256_permute4x64_epi64(
      _mm256_packs_epi32(_mm256_and_si256(w0, low), _mm256_and_si256(w1, low)), 0xD8);
}

ZOV_AVX2 inline bool All(__m256i lanes, int16_t value) {
  return _mm256_movemask_epi8(_mm256_cmpeq_epi16(lanes, _mm256_set1_epi16(value))) == -1;
}

// Sixteen pixels: the blended value from the source words and the destination
// as it was; untouched when every alpha is 0.
ZOV_AVX2 inline __m256i AlphaBlock16(const uint32_t* src, __m256i d, __m256i opacity, bool scaled, bool& untouched) {
  __m256i colour, alpha;
  Unpack16(src, colour, alpha);
  untouched = All(alpha, 0);
  if (untouched) return d;
  if (!scaled) {
    if (All(alpha, 255)) return colour;
    return Blend16(colour, d, alpha);
  }
  __m256i x = _mm256_add_epi16(_mm256_mullo_epi16(alpha, opacity), _mm256_set1_epi16(128));
  return Blend16(colour, d, _mm256_mulhi_epu16(x, _mm256_set1_epi16(257)));
}

}  // namespace

ZOV_AVX2 void AlphaRectAvx2(uint16_t* dst, std::ptrdiff_t dstStride, const uint32_t* src, std::ptrdiff_t srcStride,
                            int width, int height, uint32_t opacity) {
  const bool scaled = opacity != 255;
  const __m256i op = _mm256_set1_epi16(int16_t(opacity));
  for (int y = 0; y < height; ++y, dst += dstStride, src += srcStride) {
    // Short rows far apart defeat the hardware prefetcher; ask for the rows
    // after next ahead of time.
    if (y + 2 < height) {
      _mm_prefetch(reinterpret_cast<const char*>(dst + 2 * dstStride), _MM_HINT_T0);
      _mm_prefetch(reinterpret_cast<const char*>(dst + 2 * dstStride + width - 1), _MM_HINT_T0);
      _mm_prefetch(reinterpret_cast<const char*>(src + 2 * srcStride), _MM_HINT_T0);
      _mm_prefetch(reinterpret_cast<const char*>(src + 2 * srcStride + width - 1), _MM_HINT_T0);
    }
    // The last block may overlap the one before: worked out first from the
    // untouched destination, stored last, its overlap comes out the same.
    auto* lastOut = reinterpret_cast<__m256i*>(dst + width - 16);
    bool skip;
    const __m256i last = AlphaBlock16(src + width - 16, _mm256_loadu_si256(lastOut), op, scaled, skip);
    for (int i = 0; i + 16 < width; i += 16) {
      auto* out = reinterpret_cast<__m256i*>(dst + i);
      __m256i v = AlphaBlock16(src + i, _mm256_loadu_si256(out), op, scaled, skip);
      if (!skip) _mm256_storeu_si256(out, v);
    }
    _mm256_storeu_si256(lastOut, last);
  }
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
void AlphaRectAvx2(uint16_t*, std::ptrdiff_t, const uint32_t*, std::ptrdiff_t, int, int, uint32_t) {}
}  // namespace kit::rows

#endif
