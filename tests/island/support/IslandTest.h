#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/RecordingGraphics.h"

namespace island_testing {

// The game clock a world starts at: far from 0, because the simulation tells
// a started deadline from a duration by its size.
inline constexpr int64_t kStartClock = 1'000'000;

// A headless island: the game object, the walk grid and the village built in
// the game's loading order on the headless backend, the game clock at
// kStartClock, the generator seeded with 12345; all torn down in shut-down
// order. The walk grid is built on the game's record as it stands (cleared),
// the roster is empty.
//
// A test of drawing sets withGraphics in its fixture's constructor: the
// recording Graphics then exists before the services link to it. With
// withPictures the villager sheets are written first, so they load;
// otherwise every sheet fails to load (logged) and the village works on.
class IslandTest : public testing_support::HeadlessTest {
 public:
  void SetUp() override;
  void TearDown() override;

  bool withGraphics = false;
  bool withPictures = false;
  // The same for the scenery layer's sheets.
  bool withSceneryPictures = false;
  // Every sound and music file as a placeholder the recording audio device
  // plays, and the sound bank built over them (torn down with the world).
  bool withSounds = false;
  // Runs first, once the program's folders exist and before anything reads
  // them: a test may lay out asset folders of its own there.
  virtual void PrepareProgramFolder() {}
  // The recorder of drawing requests; null without withGraphics.
  testing_support::RecordingGraphics* drawing() { return drawing_.get(); }

  Game& game() { return *game_; }
  GameRecord& record() { return game_->record; }
  Village& village() { return *village_; }
  WalkGrid& grid() { return *grid_; }
  Villager& villager(int i) { return village_->villagers.at(static_cast<size_t>(i)); }

  // ---- The game clock ---------------------------------------------------------
  uint32_t GameClock() const;
  void SetGameClock(int64_t seconds);
  void AdvanceGameClock(int64_t seconds);

  // ---- The frame driver ----------------------------------------------------------
  // One frame of the simulation as the main screen runs it: the village update.
  void Frame(int frames = 1);
  // 30 frames per game-clock second: each second runs 30 frames, then the
  // clock moves on by one.
  void Seconds(int seconds);
  // Frames until the predicate holds, at most maxFrames (the clock moving on
  // every 30 frames); true when it held.
  template <typename Predicate>
  bool RunUntil(Predicate done, int maxFrames) {
    for (int f = 0; f < maxFrames; ++f) {
      if (done()) return true;
      Frame();
      if ((f + 1) % 30 == 0) AdvanceGameClock(1);
    }
    return done();
  }

  // ---- Set-ups ---------------------------------------------------------------
  // A fresh tribe by the game's own new-game set-up (the stocks, projects,
  // levels, flags and graves, every slot reset, the seven founders in slots
  // 0 to 6); then the walk grid and the scenery are built, as the game does.
  void StartNewGame();
  // A plain villager for a focused test: at (x, y), with nothing queued, no
  // skills, likes or dislikes, well, health 90; family 1. Returns its slot.
  int AddVillager(int32_t x, int32_t y, int32_t sex, int32_t age);
  // A corpse at (x, y): a plain villager whose health is 0.
  int AddCorpse(int32_t x, int32_t y, int32_t age);
  // Keeps an idle villager from deciding (its think timer never comes due),
  // so a test sees where a plan ended.
  void KeepFromDeciding(int i) { villager(i).nextThinkTime = UINT32_MAX; }

  // The queue as {type, x, y, seconds, param} rows, up to the first empty entry.
  struct Step {
    int32_t type, x, y;
    uint32_t seconds;
    int32_t param;
    bool operator==(const Step&) const = default;
  };
  std::vector<Step> Queue(int villager);
  // The same, with a started timed front step shown by its duration again:
  // the plan as the script queued it.
  std::vector<Step> Plan(int villager);
  // Text of the log file so far.
  std::string LogText();

 private:
  std::unique_ptr<testing_support::RecordingGraphics> drawing_;
  Game* game_ = nullptr;
  WalkGrid* grid_ = nullptr;
  Village* village_ = nullptr;
};

void PrintTo(const IslandTest::Step& step, std::ostream* os);

}  // namespace island_testing
