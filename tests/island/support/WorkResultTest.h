#pragma once
#include <algorithm>
#include <filesystem>
#include <vector>

#include "game/IslandLinks.h"
#include "tests/island/support/IslandTest.h"

namespace island_testing {

// Counts the scenery's rebuilds in place of the real layer.
class CountingScenery : public SceneryLink {
 public:
  void Rebuild() override { ++rebuilds; }
  void SetOverlayImage(Image*, int, int) override {}
  void ClearOverlayImage() override {}
  int rebuilds = 0;
};

// A tribe two hours into its game, every one-shot message still to show, all
// technologies at level 1, with the scenery counted; units of work are
// resolved directly.
class WorkResultTest : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    GameRecord& r = record();
    r.gameStartTime = static_cast<int32_t>(GameClock()) - 2 * 3600;
    std::fill(std::begin(r.messageFlags) + TextId::FirstOneShot, std::end(r.messageFlags), 1);
    for (TechLevelEntry& level : r.techLevels) level.level = 1;
    r.gameSpeed = GameSpeed::Normal;
    game().scenery = &scenery;
  }
  void TearDown() override {
    game().scenery = nullptr;
    IslandTest::TearDown();
  }

  // An adult at the village centre.
  int Worker(int32_t building = 0) {
    const int v = AddVillager(780, 650, 1, 400);
    villager(v).building = building;
    return v;
  }
  void Unit(int worker, int32_t target) { village().ResolveWork(worker, target); }

  // The messages queued for the main screen, in queue order.
  std::vector<int32_t> Queued() {
    std::vector<int32_t> ids;
    for (const QueuedMessage& m : game().messageQueue)
      if (m.screenState != 0) ids.push_back(m.textId);
    return ids;
  }
  void ClearQueue() {
    std::fill(std::begin(game().messageQueue), std::end(game().messageQueue), QueuedMessage{});
  }
  std::vector<int32_t> StatusLine() {
    std::vector<int32_t> ids;
    for (int32_t id : game().statusMessages)
      if (id != 0) ids.push_back(id);
    return ids;
  }
  ProjectState& Project(int32_t target) { return record().projects[target]; }
  // How often the sound file was played (a fixture with withSounds).
  int Plays(const char* file) {
    int n = 0;
    for (const auto& play : backend().audio.PlayingSamples())
      n += std::filesystem::path(play.path).filename() == file ? 1 : 0;
    return n;
  }

  CountingScenery scenery;
};

}  // namespace island_testing
