/*
 * Builds, drives and dismantles the island world of one test. SetUp puts asset files on disk
 * first, then makes the drawing recorder, then the game, clock, seed, walk grid and village,
 * because later parts read what earlier ones left. The helpers move the clock and the village in
 * step and create villagers in a known state, while Queue and Plan turn a villager's action array
 * into rows a test can compare. TearDown destroys the services before the game and the recorder
 * they may be linked to.
 */
#include "tests/island/support/IslandTest.h"

#include <algorithm>
#include <ostream>

#include "engine/App.h"
#include "engine/InputDispatcher.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "game/SoundBank.h"
#include "game/SoundFiles.h"
#include "island/IslandServices.h"
#include "island/SceneryLayer.h"
#include "tests/island/support/IslandPictures.h"
#include "tests/support/TestFolders.h"

namespace island_testing {

void IslandTest::SetUp() {
  HeadlessTest::SetUp();
  PrepareProgramFolder();
  // Before anything looks into the folder.
  if (withPictures) WriteVillagerPictures(programFolder / "images");
  if (withSceneryPictures) WriteSceneryPictures(programFolder / "images");
  if (withSounds) {
    // The first asset request settles where the asset folders are; the
    // images folder beside the program keeps the sounds there too.
    std::filesystem::create_directories(programFolder / "images");
    AudioSystem::Reset();
    const std::filesystem::path sounds = programFolder / "sounds";
    for (const SoundFile& f : kSoundFiles) testing_support::WriteBytes(sounds / f.file, {1});
    for (const char* f : kMusicFiles) testing_support::WriteBytes(sounds / f, {1});
  }
  if (withGraphics) drawing_ = std::make_unique<testing_support::RecordingGraphics>();
  game_ = Game::Instance();
  SetGameClock(kStartClock);
  SeedRandom(12345);  // the game object seeds from the clock
  grid_ = WalkGrid::Instance();
  village_ = Village::Instance();
  grid_->Build();
  if (withSounds) SoundBank::Instance();
}

void IslandTest::TearDown() {
  // In the game's shut-down order; a service the test never made is no loss.
  IslandServices::DestroyAll();
  if (withSounds) {
    InputDispatcher::Destroy();  // the music registered there
    AudioSystem::Reset();
  }
  Game::Destroy();
  drawing_.reset();
  HeadlessTest::TearDown();
}

uint32_t IslandTest::GameClock() const { return static_cast<uint32_t>(App::ElapsedSeconds()); }

// The clock is the distance from the epoch to now, so it is set by moving the epoch: with the
// headless clock at 5,000,000, asking for 1,000,000 puts the epoch at 4,000,000.
void IslandTest::SetGameClock(int64_t seconds) { App::SetEpoch(clock().Now() - seconds); }

// Forwards only: a negative count would turn into a huge unsigned step.
void IslandTest::AdvanceGameClock(int64_t seconds) { clock().AdvanceSeconds(static_cast<uint64_t>(seconds)); }

void IslandTest::Frame(int frames) {
  for (int i = 0; i < frames; ++i) village_->Update();
}

void IslandTest::Seconds(int seconds) {
  for (int s = 0; s < seconds; ++s) {
    Frame(30);
    AdvanceGameClock(1);
  }
}

void IslandTest::StartNewGame() {
  game_->NewGame();
  grid_->Build();
  SceneryLayer::Instance()->Rebuild();
}

int IslandTest::AddVillager(int32_t x, int32_t y, int32_t sex, int32_t age) {
  const int i = village_->CreateVillagerEx(1, 0, 0, sex, age, "", "", 0, 0, 0, 0, x, y, false);
  // A negative slot means no villager was made; AddCorpse passes it on too.
  if (i < 0) return i;
  village_->ClearActions(i);
  Villager& v = village_->villagers[i];
  std::fill(std::begin(v.likes), std::end(v.likes), -1);
  std::fill(std::begin(v.dislikes), std::end(v.dislikes), -1);
  v.vx = v.vy = 0;
  return i;
}

int IslandTest::AddCorpse(int32_t x, int32_t y, int32_t age) {
  const int i = AddVillager(x, y, 1, age);
  if (i >= 0) village_->villagers[i].health = 0;
  return i;
}

std::vector<IslandTest::Step> IslandTest::Queue(int index) {
  std::vector<Step> steps;
  for (const VillagerAction& a : village_->villagers.at(static_cast<size_t>(index)).actions) {
    if (a.type == 0) break;
    steps.push_back({a.type, a.x, a.y, a.seconds, a.param});
  }
  return steps;
}

std::vector<IslandTest::Step> IslandTest::Plan(int index) {
  std::vector<Step> steps = Queue(index);
  const int32_t timed[] = {ActionType::Wander,   ActionType::Pose,   ActionType::Swim,   ActionType::Fidget,
                           ActionType::WorkAnim, ActionType::Crouch, ActionType::Hidden, ActionType::Wave};
  // A started step holds its end time, which is at or above the clock, while a waiting one holds a
  // small duration. At clock 1,000,000 a front Pose of 1,000,012 shows as 12, and one of 12 stays
  // 12. Once the clock has moved on 5 seconds, the started step shows 7.
  if (!steps.empty() && std::find(std::begin(timed), std::end(timed), steps[0].type) != std::end(timed) &&
      steps[0].seconds >= GameClock()) {
    steps[0].seconds -= GameClock();
  }
  return steps;
}

std::string IslandTest::LogText() { return testing_support::ReadText(game_->SaveFolder() + "zovLog.txt"); }

void PrintTo(const IslandTest::Step& s, std::ostream* os) {
  *os << "{type " << s.type << ", " << s.x << ", " << s.y << ", seconds " << s.seconds << ", param "
      << s.param << "}";
}

}  // namespace island_testing
