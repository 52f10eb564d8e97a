// A fresh tribe in the live record.
#include <algorithm>
#include <cstring>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/EffectSprites.h"
#include "game/Game.h"
#include "game/SoundEmitters.h"
#include "game/TextIds.h"
#include "game/VillageLink.h"

namespace {

constexpr SoundId kFireCrackle = 26;
constexpr int32_t kRunningInterest = 38;
constexpr const char* kEpitaph = "respected citizen";

// The five young founders, after the two adults; sex 0 is drawn.
struct YoungFounder {
  int32_t sex, age, x, y;
};
constexpr YoungFounder kYoungFounders[] = {
    {0, 300, 1161, 700}, {0, 278, 1183, 750}, {0, 250, 1240, 840}, {1, 180, 1180, 830}, {2, 80, 1130, 760},
};

}  // namespace

void Game::NewGame() {
  effects = EffectSprites::Instance();

  // The options travel with the tribe record but belong to the player, so
  // they stay; so do the replay message, the maker label and the last life
  // tick. Everything else starts from zero: no byte of the tribe played before
  // reaches the new one's file.
  const int32_t difficulty = record.difficulty;
  const float musicVolume = record.musicVolume;
  int32_t songs[kSongCount];
  std::copy(std::begin(record.songEnabled), std::end(record.songEnabled), songs);
  const float soundVolume = record.soundVolume;
  const int32_t gameSpeed = record.gameSpeed;
  const int32_t replayMessageId = record.replayMessageId;
  const int32_t makerLabelLength = record.makerLabelLength;
  char makerLabel[kMakerLabelSize];
  std::copy(std::begin(record.makerLabel), std::end(record.makerLabel), makerLabel);
  const int32_t lastLifeTick = record.lastLifeTick;

  std::memset(&record, 0, sizeof record);
  record.difficulty = difficulty;
  record.musicVolume = musicVolume;
  std::copy(std::begin(songs), std::end(songs), record.songEnabled);
  record.soundVolume = soundVolume;
  record.gameSpeed = gameSpeed;
  record.replayMessageId = replayMessageId;
  record.makerLabelLength = makerLabelLength;
  std::copy(std::begin(makerLabel), std::end(makerLabel), record.makerLabel);
  record.lastLifeTick = lastLifeTick;

  record.version = kRecordVersion;
  record.cameraX = 850;
  record.cameraY = 500;

  apparitionUntil = 0;
  catchUpMode = 0;
  outfitRequestVillager = -1;
  ResetStewPot();
  stewEffectVillager = -1;
  effects->ClearLooping();
  fireEffectsPlaced = 0;
  SoundEmitters::Instance()->RemoveKind(kFireCrackle);
  for (QueuedMessage& message : messageQueue) message = QueuedMessage{};
  std::fill(std::begin(statusMessages), std::end(statusMessages), 0);

  if (village != nullptr) village->ResetForNewGame();

  record.projects[WorkTarget::Hut1].progress = 205;  // the first hut stands part-built
  const int32_t now = static_cast<int32_t>(App::ElapsedSeconds());
  record.nextGrowthTime = now;
  kindlingPlaced = 0;
  firewoodPlaced = 0;
  for (TechLevelEntry& tech : record.techLevels) tech.level = kMinTechLevel;
  record.coconuts = 1500;
  record.fishStock = 1100;
  record.birdFreeHarvests = 1000;
  record.food = 60;
  record.techPoints = 99;
  record.stats[StatIndex::PointsEarned] = 99;
  record.nextEventTime = now + 900;  // the first random event

  if (village != nullptr) {
    // Two adults of opposite sexes, one of them a builder, then five young ones.
    const bool builderIsMale = Random(100) < 50;
    const int32_t builderSkill = Random(10) + 20;
    const int32_t builderAge = Random(200) + 380;
    village->CreateVillagerEx(-1, Skill::Building, builderSkill, builderIsMale ? 1 : 2, builderAge, "", "", 0,
                              0, 0, 0, 1465, 814, true);
    const int32_t partnerAge = Random(200) + 380;
    village->CreateVillagerEx(-1, Skill::None, 0, builderIsMale ? 2 : 1, partnerAge, "", "", 0, 0, 0, 0, 1476,
                              775, true);
    for (const YoungFounder& young : kYoungFounders) {
      const int32_t sex = young.sex != 0 ? young.sex : Random(2) + 1;
      village->CreateVillagerEx(-1, Skill::None, 0, sex, young.age, "", "", 0, 0, 0, 0, young.x, young.y,
                                false);
    }
    // Now and then one of the first five loves running.
    Random(5);
    const int runner = Random(5);
    if (village->GetVillagerFacts(runner).inUse && Random(100) < 20) {
      village->MakeFirstLike(runner, kRunningInterest);
    }
    tribeSetUp_ = true;
  } else {
    Log::Instance()->Printf("A new tribe is set up without villagers: there is no village yet.");
  }

  for (int id = TextId::FirstOneShot; id <= TextId::LastOneShot; ++id) record.messageFlags[id] = 1;
  for (GraveRecord& grave : record.graves) CopyText(grave.epitaph, kEpitaph);

  if (record.difficulty == Difficulty::Easy) {
    record.fishStock = 2200;
    record.coconuts = 3000;
  } else if (record.difficulty == Difficulty::Hard) {
    record.fishStock = 550;
    record.coconuts = 750;
  }
}
