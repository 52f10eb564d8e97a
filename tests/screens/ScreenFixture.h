#pragma once
// A screen on the headless backend with the game's own generated pictures and
// fonts: the drawing facade over the headless display, the sound bank, the
// text manager's font and the default font. Screens are driven frame by frame
// and clicked through the input dispatcher as the frame delivers it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Graphics.h"
#include "engine/InputDispatcher.h"
#include "engine/Window.h"
#include "game/GameFonts.h"
#include "game/SoundFiles.h"
#include "game/TextManager.h"
#include "tests/game/SoundBankFixture.h"

namespace testing_support {

// Every drawing request while it lives.
struct DrawLog : DrawObserver {
  explicit DrawLog(Graphics* g) : graphics(g) { graphics->SetDrawObserver(this); }
  ~DrawLog() override { graphics->SetDrawObserver(nullptr); }
  void OnDraw(const DrawCall& call) override { calls.push_back(call); }
  Graphics* graphics;
  std::vector<DrawCall> calls;
};

class ScreenTest : public SoundBankFixture {
 protected:
  void SetUp() override {
    SoundBankFixture::SetUp();
    std::filesystem::create_directory_symlink(std::filesystem::path(ZOV_BINARY_DIR) / "images",
                                              programFolder / "images");
    graphics = Graphics::Create(800, 600, "Tiwara: Sundrift", true, 32);
    TextManager::Instance()->CreateFont();
    font = std::make_unique<BurweedFont>();
    graphics->SetDefaultFont(font.get());
    bank();
  }
  void TearDown() override {
    graphics->SetDefaultFont(nullptr);
    font.reset();
    TextManager::Destroy();
    Graphics::Destroy();
    SoundBankFixture::TearDown();
  }

  void Frames(Window& screen, int n) {
    for (int i = 0; i < n; ++i) screen.Update();
  }
  // A press and release at that point, as the frame delivers them.
  void ClickAt(int x, int y) {
    InputDispatcher* input = InputDispatcher::Instance();
    input->DispatchMouse(MouseMove, x, y);
    backend().pointer.leftDown = true;
    input->DispatchMouse(MouseDown, x, y);
    backend().pointer.leftDown = false;
    input->DispatchMouse(MouseUp, x, y);
  }
  bool Key(EventType type, int keyCode, int character = 0) {
    return InputDispatcher::Instance()->DispatchKey(type, keyCode, character);
  }
  // The sound effects that started since the last call, by id.
  std::vector<int> Played() {
    std::vector<int> ids;
    for (const auto& [file, volume] : PlayingEffects())
      for (const SoundFile& f : kSoundFiles)
        if (file == f.file) ids.push_back(f.id);
    EndEffects();
    return ids;
  }

  Graphics* graphics = nullptr;
  std::unique_ptr<BurweedFont> font;
};

}  // namespace testing_support
