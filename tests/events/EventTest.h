#pragma once
// The event dialogs over a headless island: the game's own pictures (the
// dialogs are laid out on their sizes), the UI font that measures the pages,
// placeholder sounds, and a small village to tell stories about.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/InputDispatcher.h"
#include "game/Game.h"
#include "game/GameFonts.h"
#include "game/ImageFiles.h"
#include "game/SoundFiles.h"
#include "game/TextManager.h"
#include "tests/island/support/IslandTest.h"

namespace events_testing {

class EventTest : public island_testing::IslandTest {
 public:
  EventTest() { withSounds = true; }

  // The display made before the village, so the village draws its figures
  // on it (set in the fixture's constructor).
  bool withDisplay = false;

  void PrepareProgramFolder() override {
    std::filesystem::create_directory_symlink(std::filesystem::path(ZOV_BINARY_DIR) / "images",
                                              programFolder / "images");
    if (withDisplay) {
      ASSERT_NE(Graphics::Create(800, 600, "Tiwara: Sundrift", true, 32), nullptr);
    }
  }
  void SetUp() override {
    IslandTest::SetUp();
    TextManager::Instance()->CreateFont();
    if (withDisplay) OpenDisplay();  // the fonts load now that the game knows its folders
    game().SetState(ScreenState::MainGame);
  }
  void TearDown() override {
    if (Graphics* graphics = Graphics::Instance()) graphics->SetDefaultFont(nullptr);
    defaultFont_.reset();
    Graphics::Destroy();
    IslandTest::TearDown();
    InputDispatcher::Destroy();
  }

  // The village the stories are told in: a man, a woman and a boy, all well,
  // with a few skills; three people, so no amount is scaled. Stocks enough for
  // every story, no advanced technology, nothing counted, nobody selected.
  static constexpr int kFood = 1000, kTech = 5000, kCrops = 300;
  void MakeStoryVillage() {
    village().ResetForNewGame();
    for (TechLevelEntry& area : record().techLevels) area.level = 1;
    man = Add("Kalani", 1, 400);
    woman = Add("Napua", 2, 400);
    boy = Add("Keoni", 1, 100);
    for (int i : {man, woman, boy}) {
      Villager& v = villager(i);
      v.farming = 40, v.research = 41, v.parenting = 42, v.building = 43, v.healing = 44;
    }
    record().food = kFood;
    record().techPoints = kTech;
    record().crops = kCrops;
    std::fill(std::begin(record().stats), std::end(record().stats), 0);
    game().selectedVillager = -1;
  }
  int man = -1, woman = -1, boy = -1;

  // A named villager.
  int Add(const char* name, int32_t sex, int32_t age) {
    const int i = AddVillager(800, 700, sex, age);
    CopyText(villager(i).name, name);
    return i;
  }

  // The display and the game's default font, for dialogs that are seen.
  void OpenDisplay() {
    Graphics* graphics = Graphics::Instance() ? Graphics::Instance()
                                              : Graphics::Create(800, 600, "Tiwara: Sundrift", true, 32);
    ASSERT_NE(graphics, nullptr);
    if (!defaultFont_) defaultFont_ = std::make_unique<BurweedFont>();
    graphics->SetDefaultFont(defaultFont_.get());
  }

  static std::string Text(int id) { return TextManager::Instance()->GetString(id); }

  // A text told of a villager, marks filled in by hand.
  static std::string Told(const std::string& text, const std::string& name, int32_t sex) {
    const bool male = sex == 1;
    std::string out;
    for (char c : text) {
      switch (c) {
        case '*':
          out += name;
          break;
        case '^':
          out += male ? "he" : "she";
          break;
        case '&':
          out += male ? "He" : "She";
          break;
        case '+':
          out += male ? "him" : "her";
          break;
        case '=':
          out += male ? "his" : "her";
          break;
        default:
          out += c;
      }
    }
    return out;
  }

  // The sound effects playing now, by id; they are stopped, so the next call
  // hears only what starts after this one.
  std::vector<int32_t> PlayedSounds() {
    std::vector<int32_t> ids;
    for (const auto& play : backend().audio.PlayingSamples()) {
      const std::string file = std::filesystem::path(play.path).filename().string();
      for (const SoundFile& f : kSoundFiles)
        if (file == f.file) ids.push_back(f.id);
    }
    backend().audio.StopAllSounds();
    return ids;
  }

  // The size of one frame of a button picture.
  static Point ButtonSize(const ImageFile& picture) {
    StripImage strip(picture.name, picture.columns);
    return {strip.GetFrameWidth(), strip.GetHeight()};
  }

 private:
  std::unique_ptr<BurweedFont> defaultFont_;
};

// The five skills, in the order the events name them.
inline void ExpectSkills(const Villager& v, int farming, int research, int parenting, int building,
                         int healing) {
  EXPECT_EQ(v.farming, farming);
  EXPECT_EQ(v.research, research);
  EXPECT_EQ(v.parenting, parenting);
  EXPECT_EQ(v.building, building);
  EXPECT_EQ(v.healing, healing);
}

}  // namespace events_testing
