/*
 * Compares the pixel operations of the surfaces with simple reference results. The blend is first
 * checked value by value against a plain formula, and that formula then judges whole copies and
 * fills at many widths and opacities. The later tests turn to geometry: which pixels are written
 * after clipping, and which source pixel lands where. They draw on memory surfaces and use
 * ChangedArea to find the rectangle that differs from a background colour.
 */
#include "engine/kit/Surface.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/kit/Blend.h"
#include "tests/support/PrintTypes.h"
#include "tests/support/SurfaceProbe.h"

namespace {

using kit::Blend565;
using testing_support::ChangedArea;
using kit::Rgb565;

// The blend written out per channel, the reference every kernel must match.
uint16_t ReferenceBlend(uint16_t s, uint16_t d, uint32_t a) {
  // Adding 127 rounds the division to the nearest value. Full red over black at alpha 128 gives
  // (31 * 128 + 127) / 255 = 16. Alpha 0 returns the destination and 255 the source exactly.
  auto mix = [a](uint32_t sc, uint32_t dc) { return (sc * a + dc * (255 - a) + 127) / 255; };
  return uint16_t((mix(s >> 11, d >> 11) << 11) | (mix((s >> 5) & 63, (d >> 5) & 63) << 5) |
                  mix(s & 31, d & 31));
}

TEST(KitBlend, MatchesTheFormulaForEveryChannelValueAndAlpha) {
  for (uint32_t a = 0; a < 256; ++a) {
    for (uint32_t sv = 0; sv < 64; ++sv) {
      for (uint32_t dv = 0; dv < 64; ++dv) {
        // Green runs through all 64 values while red and blue run through their 32 in opposite
        // directions. The channels therefore differ, and a carry from one into another would show.
        uint16_t s = uint16_t(((sv & 31) << 11) | (sv << 5) | (31 - (sv & 31)));
        uint16_t d = uint16_t(((dv & 31) << 11) | ((63 - dv) << 5) | (dv & 31));
        ASSERT_EQ(Blend565(s, d, a), ReferenceBlend(s, d, a)) << a << " " << sv << " " << dv;
      }
    }
  }
  for (uint32_t alpha = 0; alpha < 256; ++alpha) {
    for (uint32_t opacity = 0; opacity < 256; ++opacity) {
      // Uses the same rounding as the blend: 128 at opacity 128 gives 16511 / 255 = 64.
      ASSERT_EQ(kit::ScaleAlpha(alpha, opacity), (alpha * opacity + 127) / 255);
    }
  }
}

TEST(KitBlend, TheVectorRowsMatchTheFormulaExhaustively) {
  // Column = alpha, row = (source channel value, destination channel value):
  // every combination goes through the per-pixel alpha copy once.
  auto colourOf = [](uint32_t v) { return uint16_t(((v & 31) << 11) | (v << 5) | (31 - (v & 31))); };
  auto backdropOf = [](uint32_t v) { return uint16_t(((31 - (v & 31)) << 11) | ((63 - v) << 5) | (v & 31)); };
  kit::RgbaSurface sprite;
  // The height is 64 source values times 64 destination values. Row 200, for example, pairs source
  // 200 / 64 = 3 with destination 200 % 64 = 8.
  ASSERT_EQ(sprite.Create(kit::kSystemMemory, 256, 64 * 64), kit::kOk);
  for (uint32_t y = 0; y < 64 * 64; ++y)
    for (uint32_t a = 0; a < 256; ++a) sprite.Row(int(y))[a] = kit::AlphaWord(colourOf(y / 64), uint8_t(a));
  // Opacity 255 leaves the alpha as it is. The others scale it first, so two roundings follow each
  // other and both have to match.
  for (uint32_t opacity : {255u, 200u, 128u, 3u}) {
    kit::Surface dst;
    dst.Create(kit::kSystemMemory, 256, 64 * 64);
    for (uint32_t y = 0; y < 64 * 64; ++y) std::fill(dst.Row(int(y)), dst.Row(int(y)) + 256, backdropOf(y % 64));
    dst.BlitAlpha(0, 0, sprite, Rect(0, 0, 256, 64 * 64), uint8_t(opacity));
    for (uint32_t y = 0; y < 64 * 64; ++y)
      for (uint32_t a = 0; a < 256; ++a)
        ASSERT_EQ(dst.Row(int(y))[a], ReferenceBlend(colourOf(y / 64), backdropOf(y % 64), (a * opacity + 127) / 255))
            << "alpha " << a << " opacity " << opacity << " row " << y;
  }
}

TEST(KitBlend, WhiteOverBlackAtTheTwoRoundedOpacities) {
  // 128 (an image at 0.5) and 127 (a fill at 0.5) differ in red and green.
  EXPECT_EQ(Blend565(0xFFFF, 0x0000, 128), (16 << 11) | (32 << 5) | 16);
  EXPECT_EQ(Blend565(0xFFFF, 0x0000, 127), (15 << 11) | (31 << 5) | 15);
  // White fades by 192 / 255: red and blue become 6079 / 255 = 23 and green 12223 / 255 = 47,
  // which packs to 0xBDF7.
  EXPECT_EQ(Blend565(0x0000, 0xFFFF, 63), 0xBDF7);  // the dialog veil over white
}

struct Pictures {
  kit::Surface dst;
  kit::RgbaSurface sprite;
  kit::Surface opaque;
  // The 64 x 64 destination before any drawing, row by row, so pixel (x, y) is at y * 64 + x.
  std::vector<uint16_t> before;
};

// Random pixels everywhere, every alpha value present, so that the vector rows
// and their scalar tails all run.
Pictures RandomPictures(int w, int h) {
  Pictures p;
  // The fixed seed makes equal sizes give equal pictures, so a failure can be repeated.
  std::mt19937 rng(7);
  p.dst.Create(kit::kSystemMemory, 64, 64);
  p.sprite.Create(kit::kSystemMemory, w, h);
  p.opaque.Create(kit::kSystemMemory, w, h);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) p.dst.Row(y)[x] = uint16_t(rng());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Counting pixels row by row, every fourth is opaque, every seventh of the others is
      // transparent, and the rest are random. Pixel 7 gets 0, but pixel 28 gets 255 because the
      // first test wins.
      uint32_t alpha = (x + y * w) % 4 == 0 ? 255 : (x + y * w) % 7 == 0 ? 0 : rng() & 0xFF;
      p.sprite.Row(y)[x] = kit::AlphaWord(uint16_t(rng()), uint8_t(alpha));
      p.opaque.Row(y)[x] = uint16_t(rng());
    }
  }
  // Runs of fully transparent and fully opaque pixels for the fast paths.
  for (int x = 0; x < 16 && x < w; ++x) {
    p.sprite.Row(0)[x] = kit::AlphaWord(0x1234, 0);
    if (h > 1) p.sprite.Row(1)[x] = kit::AlphaWord(0x4321, 255);
  }
  // Taken once the destination is filled and before the caller draws on it. The expected pixels
  // depend on this copy, as drawing overwrites the originals.
  for (int y = 0; y < 64; ++y) p.before.insert(p.before.end(), p.dst.Row(y), p.dst.Row(y) + 64);
  return p;
}

class KitCopyKernels : public ::testing::TestWithParam<int> {};

TEST_P(KitCopyKernels, EveryPixelMatchesTheReference) {
  const int opacity = GetParam();
  // Widths round the vector block sizes, so that whole, overlapping and
  // scalar blocks all run.
  for (int w : {1, 3, 4, 5, 7, 8, 9, 12, 15, 16, 17, 24, 31, 32, 37}) {
    SCOPED_TRACE(w);
    // Even the widest picture ends at 5 + 37 = 42 and 3 + 29 = 32, inside the 64 x 64 target, so
    // clipping plays no part here.
    const int h = 29, ox = 5, oy = 3;
    Pictures p = RandomPictures(w, h);
    p.dst.BlitAlpha(ox, oy, p.sprite, Rect(0, 0, w, h), uint8_t(opacity));
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        uint16_t was = p.before[y * 64 + x], expected = was;
        if (x >= ox && x < ox + w && y >= oy && y < oy + h) {
          uint32_t word = p.sprite.Row(y - oy)[x - ox];
          // Pixel alpha and opacity are combined into one rounded alpha before the blend. Blending
          // twice would round differently.
          expected = ReferenceBlend(uint16_t(word >> 16), was, (((word & 0xFF) * opacity + 127) / 255));
        }
        ASSERT_EQ(p.dst.Row(y)[x], expected) << x << "," << y;
      }
    }
    // A plain copy with constant opacity and a translucent fill, on fresh pixels.
    Pictures q = RandomPictures(w, h);
    q.dst.Blit(ox, oy, q.opaque, Rect(0, 0, w, h), uint8_t(opacity));
    // The fill starts at row 40, below the copy that ends at row 32. The two areas never overlap,
    // so both can be checked against the same original pixels.
    Rect fill(40, 40, 40 + std::min(w, 23), 61);
    q.dst.FillRect(&fill, kit::ColorRef(200, 100, 50), uint8_t(opacity));
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        uint16_t was = q.before[y * 64 + x], expected = was;
        if (x >= ox && x < ox + w && y >= oy && y < oy + h) {
          expected = ReferenceBlend(q.opaque.Row(y - oy)[x - ox], was, opacity);
        }
        if (fill.left <= x && x < fill.right && fill.top <= y && y < fill.bottom) {
          expected = ReferenceBlend(Rgb565(200, 100, 50), was, opacity);
        }
        ASSERT_EQ(q.dst.Row(y)[x], expected) << x << "," << y;
      }
    }
  }
}

// Takes in both ends and their neighbours, where a shortcut for fully opaque or fully transparent
// could be applied one value too far.
INSTANTIATE_TEST_SUITE_P(Opacities, KitCopyKernels, ::testing::Values(255, 254, 128, 127, 1, 0));

struct ClipCase {
  const char* what;
  int x, y;
  Rect src;
  Rect changed;   // destination pixels written
  Point firstSrc; // source pixel that lands on changed's top-left
};

class KitClipping : public ::testing::TestWithParam<ClipCase> {};

TEST_P(KitClipping, CopiesOnlyWhatLiesInsideBothSurfaces) {
  const ClipCase& c = GetParam();
  // A 10 x 8 source whose every pixel names its own position; a 20 x 16 target.
  kit::Surface src, dst;
  src.Create(kit::kSystemMemory, 10, 8);
  dst.Create(kit::kSystemMemory, 20, 16);
  kit::RgbaSurface alpha;
  alpha.Create(kit::kSystemMemory, 10, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) {
      // A column is below 16, so each position has its own value: (3, 2) holds 0x123. None is 0,
      // so every copied pixel differs from the cleared target.
      src.Row(y)[x] = uint16_t(0x100 + y * 16 + x);
      alpha.Row(y)[x] = kit::AlphaWord(uint16_t(0x100 + y * 16 + x), 255);
    }
  // The second pass repeats the case with an opaque alpha picture, which must be clipped in the
  // same way and give the same colours.
  for (int pass = 0; pass < 2; ++pass) {
    dst.FillRect(nullptr, 0);
    if (pass == 0) dst.Blit(c.x, c.y, src, c.src);
    else dst.BlitAlpha(c.x, c.y, alpha, c.src);
    Rect changed = ChangedArea(dst, 0);
    EXPECT_EQ(changed, c.changed) << c.what;
    // When nothing was written there is no first pixel to compare.
    if (changed.Width() > 0) {
      EXPECT_EQ(dst.GetPixel(changed.left, changed.top), 0x100 + c.firstSrc.y * 16 + c.firstSrc.x) << c.what;
    }
  }
}

// In "left and top" the copy starts at -3, -2, so source pixel (3, 2) is the first to land, at 0,
// 0. In "source left of the picture" columns -4 to -1 do not exist, so column 0 lands at 5 + 4 =
// 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, KitClipping,
    ::testing::Values(ClipCase{"inside", 2, 3, Rect(0, 0, 10, 8), Rect(2, 3, 12, 11), Point(0, 0)},
                      ClipCase{"left and top", -3, -2, Rect(0, 0, 10, 8), Rect(0, 0, 7, 6), Point(3, 2)},
                      ClipCase{"right and bottom", 15, 12, Rect(0, 0, 10, 8), Rect(15, 12, 20, 16), Point(0, 0)},
                      ClipCase{"source left of the picture", 5, 5, Rect(-4, 0, 3, 2), Rect(9, 5, 12, 7), Point(0, 0)},
                      ClipCase{"source past the picture", 0, 0, Rect(6, 5, 40, 30), Rect(0, 0, 4, 3), Point(6, 5)},
                      ClipCase{"source wholly outside", 0, 0, Rect(10, 0, 20, 8), Rect(), Point()},
                      ClipCase{"destination wholly outside", 20, 0, Rect(0, 0, 10, 8), Rect(), Point()},
                      ClipCase{"inverted source", 0, 0, Rect(5, 5, 2, 2), Rect(), Point()},
                      ClipCase{"far away", -2000000000, 2000000000, Rect(0, 0, 10, 8), Rect(), Point()}),
    [](const auto& info) {
      std::string name = info.param.what;
      // Test names may hold only letters, digits and underscores, so "left and top" becomes
      // left_and_top. The cast keeps a negative char away from isalnum, where it would be
      // undefined.
      for (char& ch : name) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(KitScaled, NearestNeighbourUpAndDownAndClippedToBothSurfaces) {
  kit::Surface src, dst;
  src.Create(kit::kSystemMemory, 4, 4);
  // The values run from 1 to 16 and leave out 0, the background that ChangedArea compares with.
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) src.Row(y)[x] = uint16_t(1 + y * 4 + x);
  dst.Create(kit::kSystemMemory, 10, 10);

  dst.BlitScaled(Rect(1, 1, 9, 9), src, Rect(0, 0, 4, 4));  // twice the size
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(dst.GetPixel(1 + x, 1 + y), 1 + (y / 2) * 4 + x / 2);
  EXPECT_EQ(ChangedArea(dst, 0), Rect(1, 1, 9, 9));

  dst.FillRect(nullptr, 0);
  dst.BlitScaled(Rect(0, 0, 2, 2), src, Rect(0, 0, 4, 4));  // half the size: every other pixel
  // Target pixel 1 maps to source 1 * 4 / 2 = 2, so (1, 1) shows source (2, 2), which is 1 + 8 + 2
  // = 11.
  EXPECT_EQ(dst.GetPixel(0, 0), 1);
  EXPECT_EQ(dst.GetPixel(1, 0), 3);
  EXPECT_EQ(dst.GetPixel(0, 1), 9);
  EXPECT_EQ(dst.GetPixel(1, 1), 11);

  // Overhanging the destination: the mapping stays that of the whole rectangle.
  dst.FillRect(nullptr, 0);
  dst.BlitScaled(Rect(-2, -2, 6, 6), src, Rect(0, 0, 4, 4));
  EXPECT_EQ(ChangedArea(dst, 0), Rect(0, 0, 6, 6));
  // Target (0, 0) lies two pixels into the stretched rectangle and so shows source (1, 1), with
  // the value 6. Scaling only the visible part would have put source (0, 0) there.
  EXPECT_EQ(dst.GetPixel(0, 0), 1 + 4 + 1);

  // A source rectangle beyond the picture stretches only its real pixels.
  dst.FillRect(nullptr, 0);
  dst.BlitScaled(Rect(0, 0, 8, 8), src, Rect(2, 2, 6, 6));
  // Only columns and rows 2 and 3 of the source exist. At twice the size they fill 4 x 4 pixels,
  // and the rest of the target stays untouched.
  EXPECT_EQ(ChangedArea(dst, 0), Rect(0, 0, 4, 4));
  EXPECT_EQ(dst.GetPixel(3, 3), 16);

  kit::RgbaSurface sprite;
  sprite.Create(kit::kSystemMemory, 2, 1);
  sprite.Row(0)[0] = kit::AlphaWord(0xFFFF, 255);
  sprite.Row(0)[1] = kit::AlphaWord(0xFFFF, 0);
  dst.FillRect(nullptr, 0);
  dst.BlitAlphaScaled(Rect(0, 0, 4, 2), sprite, Rect(-1, 0, 3, 1), 128);
  // Columns map to source -1, 0, 1, 2: only source 0 exists and is opaque.
  EXPECT_EQ(ChangedArea(dst, 0), Rect(1, 0, 2, 2));
  // Alpha 255 scaled by opacity 128 is 128, so the result equals a plain blend at that value.
  EXPECT_EQ(dst.GetPixel(1, 0), Blend565(0xFFFF, 0, 128));
}

TEST(KitLines, EndPointsIncludedAndClippedToTheSurface) {
  kit::Surface dst;
  // The first check below compares with 0, so it relies on a newly created surface being black.
  dst.Create(kit::kSystemMemory, 16, 16);
  const uint32_t red = kit::ColorRef(255, 0, 0);
  dst.DrawLine(2, 3, 9, 3, red);
  EXPECT_EQ(ChangedArea(dst, 0), Rect(2, 3, 10, 4));
  EXPECT_EQ(dst.GetPixel(9, 3), 0xF800);

  dst.FillRect(nullptr, 0);
  dst.DrawLine(0, 0, 5, 5, red);
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(dst.GetPixel(i, i), 0xF800);
  EXPECT_EQ(ChangedArea(dst, 0), Rect(0, 0, 6, 6));

  dst.FillRect(nullptr, 0);
  // The distance between the end points is 4,000,000,000, more than a signed 32-bit int can hold.
  dst.DrawLine(-2000000000, 8, 2000000000, 8, red);  // cut to the surface, finishes at once
  EXPECT_EQ(ChangedArea(dst, 0), Rect(0, 8, 16, 9));
  dst.FillRect(nullptr, 0);
  // The line crosses the surface's rows, but only at negative columns, so nothing may be drawn.
  dst.DrawLine(-5, -5, -1, 20, red);
  EXPECT_EQ(ChangedArea(dst, 0), Rect());
}

TEST(KitFills, NullMeansTheWholeSurfaceAndRectanglesAreCutToIt) {
  kit::Surface dst;
  dst.Create(kit::kSystemMemory, 8, 8);
  dst.FillRect(nullptr, kit::ColorRef(0, 0, 255));
  EXPECT_EQ(ChangedArea(dst, 0), Rect(0, 0, 8, 8));
  EXPECT_EQ(dst.GetPixel(7, 7), 0x001F);
  Rect over(-5, 6, 100, 100);
  dst.FillRect(&over, kit::ColorRef(0, 255, 0));
  // The background is now the blue of the first fill, so only the green rows 6 and 7 count as
  // changed. The rectangle is cut on its left, right and bottom sides.
  EXPECT_EQ(ChangedArea(dst, 0x001F), Rect(0, 6, 8, 8));
  EXPECT_EQ(dst.GetPixel(0, 7), 0x07E0);
}

TEST(KitSurfaces, EmptyAndWrappedSurfacesAreSafeTargets) {
  kit::Surface empty, src;
  src.Create(kit::kSystemMemory, 4, 4);
  // This surface was never created and has no pixels, so drawing on it must do nothing.
  empty.Blit(0, 0, src, Rect(0, 0, 4, 4));
  empty.FillRect(nullptr, 0xFFFFFF);
  empty.DrawLine(0, 0, 3, 3, 0xFFFFFF);
  EXPECT_EQ(empty.GetWidth(), 0);
  EXPECT_EQ(src.Create(kit::kSystemMemory, -1, 4), kit::kInvalidParams);
  // The product of 10,000,000,000 pixels does not fit in 32 bits, so it has to be refused and not
  // wrapped to a smaller size.
  EXPECT_EQ(src.Create(kit::kSystemMemory, 100000, 100000), kit::kInvalidParams);

  // Memory owned elsewhere, with a pitch wider than the row.
  std::vector<uint16_t> memory(6 * 3, 0xAAAA);
  kit::Surface wrapped;
  // The pitch is in bytes: 12 bytes are 6 pixels, of which 4 are visible. Row 2 therefore starts
  // at index 12 and its last visible pixel is index 15.
  wrapped.Attach(memory.data(), 4, 3, 6 * 2);
  wrapped.FillRect(nullptr, kit::ColorRef(255, 255, 255));
  EXPECT_EQ(memory[0], 0xFFFF);
  EXPECT_EQ(memory[3], 0xFFFF);
  EXPECT_EQ(memory[4], 0xAAAA) << "the padding past each row stays untouched";
  EXPECT_EQ(memory[6 * 2 + 3], 0xFFFF);
}

}  // namespace
