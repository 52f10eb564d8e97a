#pragma once
// What the window, control and text-field tests share: the drawing facade over
// the headless backend, a small generated font, pictures whose pixels name the
// frame or cell they came from, a listener window that records what it hears,
// and input sent the way the frame sends it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Graphics.h"
#include "engine/InputDispatcher.h"
#include "engine/Sound.h"
#include "engine/Window.h"
#include "engine/kit/Surface.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/SurfaceProbe.h"
#include "tests/support/TestApp.h"
#include "tests/support/TestFolders.h"

namespace ui_testing {

using namespace testing_support;

// Every printable ASCII character 5 pixels wide, lines 8 high, spaced by 1:
// a text of n characters is 6n - 1 wide. Bytes from 127 up have no glyph.
inline std::vector<Glyph> UiGlyphs() {
  std::vector<Glyph> g;
  for (int c = 32; c < 127; ++c) g.push_back({uint32_t(c), (c - 32) * 5, 0, (c - 32) * 5 + 5, 8});
  g.push_back({0, 0, 0, 0, 0});
  return g;
}
inline int TextWidthOf(int characters) { return characters ? 6 * characters - 1 : 0; }

// The 565 value a picture's frame or cell n is painted with (never black).
inline uint16_t PartColour(int n) { return uint16_t(0x0841 * (n + 1)); }
inline std::vector<uint8_t> Rgb565AsRgba(uint16_t v) {
  return {uint8_t((v >> 11) << 3), uint8_t(((v >> 5) & 63) << 2), uint8_t((v & 31) << 3), 255};
}

// A window that records what reaches it.
class RecordingWindow : public Window {
 public:
  void DrawBackground() override { log.push_back("background"); }
  void DrawOverlay() override { log.push_back("overlay"); }
  void OnUpdate() override { ++updates; }
  bool OnMouse(EventType type, int x, int y) override {
    mouse.push_back(std::to_string(type) + "@" + std::to_string(x) + "," + std::to_string(y));
    return false;
  }
  bool OnKey(EventType type, int keyCode, int character) override {
    keys.push_back(std::to_string(type) + ":" + std::to_string(keyCode) + ":" + std::to_string(character));
    return false;
  }
  bool OnNotify(NotifyCode code, int parameter) override {
    notes.push_back(std::to_string(code) + ":" + std::to_string(parameter));
    if (onNotify) onNotify(code, parameter);
    return false;
  }
  std::vector<std::string> log, mouse, keys, notes;
  int updates = 0;
  std::function<void(NotifyCode, int)> onNotify;
};

class UiTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    AudioSystem::Reset();
    InputDispatcher::Destroy();
    images = programFolder / "images";
    std::filesystem::create_directories(images);
    graphics = Graphics::Create(800, 600, "Tiwara: Sundrift", true, 32);
    ASSERT_NE(graphics, nullptr);
    glyphs = UiGlyphs();
    WriteGlyphSheet(images / "uifont.png", 480, 8, glyphs.data());
    ASSERT_TRUE(font.Load("uifont", glyphs.data(), 1));
    Clear();
  }
  void TearDown() override {
    sounds.clear();
    Graphics::Destroy();
    InputDispatcher::Destroy();
    AudioSystem::Reset();
    HeadlessTest::TearDown();
  }

  void Clear(uint16_t colour = 0) { FillSurface(*graphics->BackBuffer(), colour); }
  uint16_t Pixel(int x, int y) { return graphics->BackBuffer()->GetPixel(x, y); }
  // The bounding box of every pixel that is not the background.
  Rect Changed(uint16_t background = 0) { return ChangedArea(*graphics->BackBuffer(), background); }

  // A strip of frames side by side, frame n painted PartColour(n).
  void WriteStrip(const std::string& name, int frames, int frameWidth, int height) {
    int width = frames * frameWidth;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        auto px = Rgb565AsRgba(PartColour(x / frameWidth));
        rgba.insert(rgba.end(), px.begin(), px.end());
      }
    WriteBytes(images / name, EncodeRgbaPng(width, height, rgba));
  }
  // A 3 x 3 grid of cells, cell index n (row x 3 + column) painted PartColour(n).
  void WriteGrid(const std::string& name, int cellWidth, int cellHeight) {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 3 * cellHeight; ++y)
      for (int x = 0; x < 3 * cellWidth; ++x) {
        auto px = Rgb565AsRgba(PartColour((y / cellHeight) * 3 + x / cellWidth));
        rgba.insert(rgba.end(), px.begin(), px.end());
      }
    WriteBytes(images / name, EncodeRgbaPng(3 * cellWidth, 3 * cellHeight, rgba));
  }

  // Input as the frame delivers it; the pointer's button goes with the press.
  bool Mouse(EventType type, int x, int y) {
    if (type == MouseDown) backend().pointer.leftDown = true;
    if (type == MouseUp) backend().pointer.leftDown = false;
    return InputDispatcher::Instance()->DispatchMouse(type, x, y);
  }
  bool Type(int character) { return InputDispatcher::Instance()->DispatchKey(Char, 0, character); }
  void Type(const std::string& text) {
    for (unsigned char c : text) Type(int(c));
  }

  // A sound effect of that name (its file exists) and what has played since
  // the last call, by name.
  Sound* MakeSound(const std::string& name) {
    WriteBytes(programFolder / "sounds" / (name + ".wav"), {1, 2, 3});
    sounds.push_back(std::make_unique<Sound>((name + ".wav").c_str()));
    const auto& calls = backend().audio.calls;
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->rfind("LoadSample ", 0) == 0) {
        soundNames[it->substr(11)] = name;
        break;
      }
    return sounds.back().get();
  }
  std::string Played() {
    std::string out;
    auto& calls = backend().audio.calls;
    for (; seenCalls < calls.size(); ++seenCalls) {
      const std::string& c = calls[seenCalls];
      if (c.rfind("PlaySound ", 0) != 0) continue;
      std::string sample = c.substr(10, c.find(' ', 10) - 10);
      out += (out.empty() ? "" : " ") + soundNames[sample];
    }
    return out;
  }

  TestApp app;
  Graphics* graphics = nullptr;
  std::filesystem::path images;
  std::vector<Glyph> glyphs;
  Font font;
  std::vector<std::unique_ptr<Sound>> sounds;
  std::map<std::string, std::string> soundNames;
  size_t seenCalls = 0;
};

}  // namespace ui_testing
