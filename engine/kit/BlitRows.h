#pragma once
#include <cstddef>
#include <cstdint>

// The inner loops of the kit's copies. All of them compute exactly Blend565
// (engine/kit/Blend.h); the vector versions only go faster. Rectangles are
// handed over already clipped; strides count pixels, not bytes.
namespace kit::rows {

// Per-pixel alpha words onto RGB565, under a constant opacity (255: none).
void AlphaRect(uint16_t* dst, std::ptrdiff_t dstStride, const uint32_t* src, std::ptrdiff_t srcStride, int width,
               int height, uint32_t opacity);
// An opaque row blended at a constant alpha, and a constant colour blended.
void BlendRow(uint16_t* dst, const uint16_t* src, int n, uint32_t a);
void FillBlendRow(uint16_t* dst, int n, uint16_t colour, uint32_t a);

// The AVX2 part of AlphaRect for rectangles at least 8 pixels wide, used when
// the processor has AVX2 (and ZOV_NO_AVX2 is not set). Returns how many rows
// it did from the top; AlphaRect does the rest.
bool HasAvx2();
int AlphaRectAvx2(uint16_t* dst, std::ptrdiff_t dstStride, const uint32_t* src, std::ptrdiff_t srcStride,
                  int width, int height, uint32_t opacity);

}  // namespace kit::rows
