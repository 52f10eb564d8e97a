#pragma once
// A screen on the headless backend with the game's own generated pictures and
// fonts: the drawing facade over the headless display, the sound bank, the
// text manager's font and the default font. Screens are driven frame by frame
// and clicked through the input dispatcher as the frame delivers it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Graphics.h"
#include "engine/InputDispatcher.h"
#include "engine/Window.h"
#include "game/EffectSprites.h"
#include "game/GameFonts.h"
#include "game/SoundEmitters.h"
#include "game/SoundFiles.h"
#include "game/TextManager.h"
#include "island/CollectableSpawner.h"
#include "island/Dragonflies.h"
#include "island/SceneryLayer.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"
#include "screens/StatusMeters.h"
#include "screens/TribeNames.h"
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

// The island's services, whichever were made, destroyed in shut-down order.
inline void DestroyIslandServices() {
  SceneryLayer::Destroy();
  CollectableSpawner::Destroy();
  Dragonflies::Destroy();
  WalkGrid::Destroy();
  SoundEmitters::Destroy();
  EffectSprites::Destroy();
  Village::Destroy();
}

// The island a screen runs and draws: the walk grid, the village and the
// scenery over the test's graphics, all gone with it.
struct ScreenIsland {
  ScreenIsland()
      : walkGrid(*WalkGrid::Instance()), village(*Village::Instance()), scenery(*SceneryLayer::Instance()) {}
  ~ScreenIsland() { DestroyIslandServices(); }
  ScreenIsland(const ScreenIsland&) = delete;
  ScreenIsland& operator=(const ScreenIsland&) = delete;
  WalkGrid& walkGrid;
  Village& village;
  SceneryLayer& scenery;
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
  // One way of leaving a screen: what it does, whether a key is consumed, the
  // sounds it plays and the state it leads to.
  struct WayOut {
    const char* what;
    std::function<bool()> act;
    bool consumed;
    std::vector<int> sounds;
    int state = ScreenState::MainGame;
  };
  WayOut ClickWay(const char* what, int x, int y, std::vector<int> sounds,
                  int state = ScreenState::MainGame) {
    return {what,
            [this, x, y] {
              ClickAt(x, y);
              return false;
            },
            false, std::move(sounds), state};
  }
  WayOut KeyWay(const char* what, int keyCode, bool consumed, std::vector<int> sounds,
                int state = ScreenState::MainGame) {
    return {what, [this, keyCode] { return Key(KeyDown, keyCode); }, consumed, std::move(sounds), state};
  }
  WayOut DoneButton(int sound) { return ClickWay("Done", 60, 575, {sound}); }
  WayOut EscapeKey(int sound) { return KeyWay("Escape", Escape, true, {sound}); }
  WayOut SilentF1() { return KeyWay("F1", F1, false, {}); }
  // Each way taken from the screen shown afresh in its own state, after a frame.
  void ExpectWaysOut(Window& screen, int ownState, const std::vector<WayOut>& ways) {
    for (const WayOut& way : ways) {
      SCOPED_TRACE(way.what);
      game->SetState(ownState);
      screen.SetActive(true);
      Frames(screen, 1);
      Played();
      EXPECT_EQ(way.act(), way.consumed);
      EXPECT_EQ(Played(), way.sounds);
      EXPECT_EQ(game->screenState, way.state);
      EXPECT_EQ(screen.IsActive(), way.state == ownState);
    }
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

// A screen over the village and the walk grid, every slot free.
class VillageScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    WalkGrid::Instance();
    village = Village::Instance();
  }
  void TearDown() override {
    StatusMeters::Destroy();
    DestroyIslandServices();
    ScreenTest::TearDown();
  }
  // A living adult in the slot, with a name.
  Villager& Living(int slot, const char* name = "Koa") {
    Villager& v = *village->Get(slot);
    v.inUse = 1;
    v.health = 100;
    v.age = 400;
    v.processedAge = 400;
    v.sex = 2;
    std::snprintf(v.name, sizeof v.name, "%s", name);
    return v;
  }

  Village* village = nullptr;
};

// A screen over real save files in the test's documents folder, with the
// village and walk grid a tribe is saved with.
class TribeScreenTest : public VillageScreenTest {
 protected:
  void SetUp() override {
    VillageScreenTest::SetUp();
    game->SetState(ScreenState::Title);
    std::filesystem::create_directories(game->SaveFolder());
    RemoveFiles();
  }
  // A tribe saved in its slot as naming it does: a new game, the name, the slot.
  void SaveTribe(int slot, const char* name, int32_t startTime) {
    game->NewGame();
    tribe_names::Store(game->record.tribeName, name);
    tribe_names::Store(game->settings.slotNames[slot - 1], name);
    game->settings.slotUsed[slot - 1] = 1;
    game->settings.currentSlot = slot;
    game->record.gameStartTime = startTime;
    ASSERT_TRUE(game->SaveAll());
  }
  bool HasFile(int slot) { return std::filesystem::exists(game->GetSaveFilePath(slot)); }
  void RemoveFiles() {
    for (const auto& entry : std::filesystem::directory_iterator(game->SaveFolder()))
      if (entry.path().extension() == ".zov") std::filesystem::remove(entry.path());
  }
};

}  // namespace testing_support
