#include "tests/island/support/IslandTest.h"

#include <algorithm>
#include <cstring>
#include <ostream>

#include "engine/App.h"
#include "engine/Random.h"
#include "game/SoundEmitters.h"
#include "tests/island/support/IslandPictures.h"
#include "tests/support/TestFolders.h"

namespace island_testing {

void IslandTest::SetUp() {
  HeadlessTest::SetUp();
  if (withPictures) WriteVillagerPictures(programFolder / "images");
  if (withGraphics) drawing_ = std::make_unique<testing_support::RecordingGraphics>();
  game_ = Game::Instance();
  SetGameClock(kStartClock);
  SeedRandom(12345);  // the game object seeds from the clock
  grid_ = WalkGrid::Instance();
  village_ = Village::Instance();
  grid_->Build();
}

void IslandTest::TearDown() {
  // In the game's shut-down order.
  WalkGrid::Destroy();
  SoundEmitters::Destroy();
  Village::Destroy();
  Game::Destroy();
  drawing_.reset();
  HeadlessTest::TearDown();
}

uint32_t IslandTest::GameClock() const { return static_cast<uint32_t>(App::ElapsedSeconds()); }

void IslandTest::SetGameClock(int64_t seconds) { App::SetEpoch(clock().Now() - seconds); }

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
  GameRecord& r = game_->record;
  r.tribeName[0] = 0;
  r.version = kRecordVersion;
  r.cameraX = 850;
  r.cameraY = 500;
  for (ProjectState& p : r.projects) p = ProjectState{};
  r.projects[WorkTarget::Hut1].progress = 205;
  std::memset(r.collected, 0, sizeof r.collected);
  r.nextGrowthTime = static_cast<int32_t>(App::ElapsedSeconds());
  r.fireUntil = 0;
  r.gongReadyTime = 0;
  r.gameStartTime = 0;
  std::memset(r.stats, 0, sizeof r.stats);
  std::memset(r.solveHours, 0, sizeof r.solveHours);
  for (TechLevelEntry& t : r.techLevels) t = TechLevelEntry{1, {}};
  r.coconuts = 1500;
  r.fishStock = 1100;
  r.birdFreeHarvests = 1000;
  r.crops = 0;
  r.food = 60;
  r.techPoints = 99;
  r.stats[StatIndex::PointsEarned] = 99;
  r.nextEventTime = static_cast<int32_t>(App::ElapsedSeconds() + 900);
  std::memset(r.messageFlags, 0, sizeof r.messageFlags);
  for (int id = 389; id <= 481; ++id) r.messageFlags[id] = 1;
  for (GraveRecord& g : r.graves) {
    g = GraveRecord{};
    CopyText(g.epitaph, "respected citizen");
  }
  std::fill(std::begin(game_->statusMessages), std::end(game_->statusMessages), 0);
  for (QueuedMessage& m : game_->messageQueue) m = QueuedMessage{};

  // Every slot cleared as the set-up leaves the free ones: with stale values
  // (health 100, a sex, an age) that only the in-use flag tells apart.
  Village& v = *village_;
  for (int i = 0; i < Village::kSlots; ++i) {
    v.drawOrder[i] = i;
    v.ClearActions(i);
    Villager& s = v.villagers[i];
    s.inUse = s.selected = s.dragged = 0;
    s.x = 1047;
    s.y = 1129;
    s.vx = Random(75);
    s.vy = Random(75);
    s.health = 100;
    s.age = Random(100) < 20 ? 45 : 380;
    s.processedAge = s.age;
    s.sex = Random(100) > 40 ? 2 : 1;
    s.bodyVariant = Random(30);
    s.headVariant = Random(30);
    s.firstNameIndex = Random(99) + 1;
    s.familyIndex = Random(99) + 1;
    s.name[0] = 0;
    s.building = 90;
    s.parenting = s.farming = s.healing = s.research = 0;
    s.animC = 1;
    s.heldItem = HeldItem::Nothing;
    s.nextThinkTime = 0;
  }
  // The founders: two adults (a builder and a partner), then five young ones.
  const bool builderIsMale = Random(100) < 50;
  const int32_t builderSkill = Random(10) + 20;
  const int32_t builderAge = Random(200) + 380;
  v.CreateVillagerEx(-1, Skill::Building, builderSkill, builderIsMale ? 1 : 2, builderAge, "", "", 0, 0, 0, 0,
                     1465, 814, true);
  const int32_t partnerAge = Random(200) + 380;
  v.CreateVillagerEx(-1, 0, 0, builderIsMale ? 2 : 1, partnerAge, "", "", 0, 0, 0, 0, 1476, 775, true);
  const struct {
    int32_t sex, age, x, y;
  } young[] = {{-1, 300, 1161, 700},
               {-1, 278, 1183, 750},
               {-1, 250, 1240, 840},
               {1, 180, 1180, 830},
               {2, 80, 1130, 760}};
  for (const auto& y : young) {
    const int32_t sex = y.sex == -1 ? Random(2) + 1 : y.sex;
    v.CreateVillagerEx(-1, 0, 0, sex, y.age, "", "", 0, 0, 0, 0, y.x, y.y, false);
  }
  grid_->Build();
}

int IslandTest::AddVillager(int32_t x, int32_t y, int32_t sex, int32_t age) {
  const int i = village_->CreateVillagerEx(1, 0, 0, sex, age, "", "", 0, 0, 0, 0, x, y, false);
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

std::string IslandTest::LogText() { return testing_support::ReadText(game_->SaveFolder() + "zovLog.txt"); }

void PrintTo(const IslandTest::Step& s, std::ostream* os) {
  *os << "{type " << s.type << ", " << s.x << ", " << s.y << ", seconds " << s.seconds << ", param "
      << s.param << "}";
}

}  // namespace island_testing
