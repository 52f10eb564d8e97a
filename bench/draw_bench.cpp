// Drawing speed: a whole island-view frame through Graphics, and the per-pixel
// alpha blit of the kit against SDL's own software blitter (ARGB8888 onto
// RGB565) on the same 256 x 256 sprites, measured in the same run.
//
// Run from a Release build without sanitizers: build/release/bench/draw_bench
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/kit/Surface.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "game/FontGlyphs.h"
#include "game/GameFonts.h"
#include "game/ImageFiles.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestFolders.h"

namespace {

using namespace testing_support;

std::filesystem::path g_images;

// A sprite as the game's are: an opaque figure with a soft one-to-two-pixel
// edge, transparent round it. Alpha 0 outside, 255 inside, a ramp between.
std::vector<uint8_t> FigureRgba(int w, int h, int seed) {
  std::vector<uint8_t> rgba(size_t(w) * h * 4);
  const double cx = w / 2.0, cy = h / 2.0, rx = w * 0.42, ry = h * 0.45;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      double edge = (1.0 - std::sqrt(dx * dx + dy * dy)) * std::min(rx, ry) / 1.5;
      uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
      p[0] = uint8_t(90 + (x * 7 + seed * 13) % 120);
      p[1] = uint8_t(60 + (y * 5 + seed * 7) % 150);
      p[2] = uint8_t(40 + (x + y + seed) % 100);
      p[3] = uint8_t(std::clamp(edge, 0.0, 1.0) * 255);
    }
  return rgba;
}

// The worst case: every pixel translucent, every alpha value present.
std::vector<uint8_t> GradientRgba(int w, int h) {
  std::vector<uint8_t> rgba(size_t(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
      p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = uint8_t(x ^ y);
      p[3] = uint8_t(1 + (x + y * 3) % 254);
    }
  return rgba;
}

void WriteAssets() {
  // The island picture, opaque (a JPEG in the game).
  std::vector<uint8_t> rgb(size_t(590) * 475 * 3);
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = uint8_t((i * 31) ^ (i >> 7));
  WriteBytes(g_images / "island.jpg", EncodeJpeg(590, 475, rgb, 90));

  // A villager sheet of 8 x 4 cells of 40 x 65.
  std::vector<uint8_t> sheet(size_t(320) * 260 * 4);
  for (int cell = 0; cell < 32; ++cell) {
    std::vector<uint8_t> figure = FigureRgba(40, 65, cell);
    int ox = (cell % 8) * 40, oy = (cell / 8) * 65;
    for (int y = 0; y < 65; ++y)
      std::copy_n(&figure[size_t(y) * 40 * 4], 40 * 4, &sheet[(size_t(oy + y) * 320 + ox) * 4]);
  }
  WriteBytes(g_images / "villagers.png", EncodeRgbaPng(320, 260, sheet));

  // The UI font sheet at its real size: glyphs with antialiased-looking alpha.
  const int fw = 727, fh = 40;
  std::vector<uint8_t> font = SolidRgba(fw, fh, 255, 255, 255, 0);
  for (const Glyph* g = kArialBoldGlyphs; g->code; ++g)
    for (int y = g->top; y < g->bottom; ++y)
      for (int x = g->left; x < g->right; ++x) {
        int v = (x * 37 + y * 11) % 10;
        font[(size_t(y) * fw + x) * 4 + 3] = uint8_t(v < 4 ? 255 : v < 6 ? 128 : 0);
      }
  WriteBytes(g_images / Images::ArialBoldSheet.name, EncodeRgbaPng(fw, fh, font));
}

void BM_IslandViewFrame(benchmark::State& state) {
  Graphics* g = Graphics::Create(800, 600, "", true, 32);
  Image island("island.jpg");
  GridImage villagers("villagers.png", 8, 4);
  ArialBoldFont font;
  const char* line = "Fishing: 12   Coconuts: 7   Tech 340   Day 14";
  const Color colours[] = {ColorWhite, Color(255, 240, 160, 255), Color(20, 20, 20, 255)};
  for (Color c : colours) font.GetTintedSheet(c);  // the cache is warm after the first frame
  // Arg: which parts to draw, 1 the HUD fill and the island picture, 2 the
  // villagers, 4 the text; 7 is the whole frame.
  const int parts = int(state.range(0));
  for (auto _ : state) {
    if (parts & 1) {
      Rect hud(590, 0, 800, 600);
      g->FillRect(&hud, 0.2f, 0.3f, 0.1f, 1.0f);
      g->DrawImage(&island, 0, 62);
    }
    if (parts & 2) {
      for (int i = 0; i < 300; ++i) {
        int x = (i * 97) % 560, y = 40 + (i * 61) % 420;
        g->DrawImageCellIndexAlpha(&villagers, x, y, i % 32, 1.0f);
      }
    }
    if (parts & 4) {
      for (int i = 0; i < 30; ++i) g->DrawText(line, 10 + (i % 3) * 5, i * 20, colours[i % 3], &font);
    }
    benchmark::DoNotOptimize(g->BackBuffer()->Row(300)[400]);
    benchmark::ClobberMemory();
  }
  state.SetLabel(parts == 7 ? "whole frame" : parts == 1 ? "picture and fill" : parts == 2 ? "300 sprites" : "30 text lines");
  // Share of the 1/30 s frame budget one frame takes, in percent.
  state.counters["budget_percent"] =
      benchmark::Counter(state.iterations() / 3000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Graphics::Destroy();
}
BENCHMARK(BM_IslandViewFrame)->Arg(7)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

// ---- Our blit against SDL's, the same sprite onto the same kind of target ----

std::vector<uint8_t> SpriteRgba(int kind) { return kind == 0 ? FigureRgba(256, 256, 3) : GradientRgba(256, 256); }

void BM_KitBlitAlpha256(benchmark::State& state) {
  std::vector<uint8_t> rgba = SpriteRgba(int(state.range(0)));
  kit::RgbaSurface sprite;
  std::vector<uint8_t> png = EncodeRgbaPng(256, 256, rgba);
  sprite.CreateFromMemory(kit::kSystemMemory, png.data(), png.size());
  kit::Surface target;
  target.Create(kit::kSystemMemory, 800, 600);
  target.FillRect(nullptr, kit::ColorRef(40, 120, 200));
  for (auto _ : state) {
    target.BlitAlpha(272, 172, sprite, Rect(0, 0, 256, 256));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 256 * 256);
  state.SetLabel(state.range(0) == 0 ? "figure sprite" : "all-translucent gradient");
}
BENCHMARK(BM_KitBlitAlpha256)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SdlBlitSurface256(benchmark::State& state) {
  std::vector<uint8_t> rgba = SpriteRgba(int(state.range(0)));
  SDL_Surface* sprite = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  if (!sprite || !target) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_LockSurface(sprite);
  for (int y = 0; y < 256; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(sprite->pixels) + y * sprite->pitch);
    for (int x = 0; x < 256; ++x) {
      const uint8_t* p = &rgba[(size_t(y) * 256 + x) * 4];
      row[x] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
  }
  SDL_UnlockSurface(sprite);
  SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_BLEND);
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 40, 120, 200));
  for (auto _ : state) {
    SDL_Rect at{272, 172, 256, 256};
    SDL_BlitSurface(sprite, nullptr, target, &at);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 256 * 256);
  state.SetLabel(state.range(0) == 0 ? "figure sprite" : "all-translucent gradient");
  SDL_FreeSurface(sprite);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_SdlBlitSurface256)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  platform::headless::HeadlessBackend& backend = platform::headless::InstallHeadlessBackend();
  std::filesystem::path program = FreshFolder("bench");
  g_images = program / "images";
  std::filesystem::create_directories(g_images);
  backend.files.SetExecutablePath((program / "tiwara").string());
  backend.files.SetDocumentsFolder((program / "documents").string());
  WriteAssets();
  {
    TestApp app;
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(RunRoot(), ignored);
  return 0;
}
