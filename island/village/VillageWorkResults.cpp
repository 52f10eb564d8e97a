// One unit of work: the dispatch by target and the rules its rows share.
#include <array>
#include <iterator>

#include "engine/Log.h"
#include "engine/Random.h"
#include "game/EffectSprites.h"
#include "game/Game.h"
#include "game/IslandLinks.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"
#include "island/village/Village.h"

namespace {

// Sizes the result table and bounds the range checks. It has to remain the highest target in
// kRows, since a larger one would be written past the end of the array.
constexpr int32_t kLastTarget = WorkTarget::GongPieceA;  // 70

// The completion messages that several projects share keep their flag.
constexpr int32_t kSharedMessages[] = {TextId::LovelyHutMessage, TextId::HospitalMessage,
                                       TextId::SewingHutMessage, TextId::HutMessage};

constexpr int32_t kGongCameraX = 300, kGongCameraY = 5;
constexpr int32_t kGongSound = 103;
constexpr int kGongSparkles = 25;

// A worker taught the task goes on with the next cycle with the first chance,
// any other worker with the second.
struct CycleRestart {
  // The target whose finished unit may start another cycle; MaybeRestartCycle picks the script to
  // queue for it.
  int32_t target;
  int32_t taughtTask;
};
constexpr CycleRestart kRestarts[] = {{WorkTarget::VineWall, TaughtTask::Vines},
                                      {WorkTarget::Briars, TaughtTask::Briars}};
// Percentages, compared with Random(100).
constexpr int kTaughtRestartChance = 75, kOtherRestartChance = 25;

}  // namespace

// Turns a target into the method that resolves it, or null when the target is out of range or has
// no row. Callers must test the result before calling through it.
Village::WorkResult Village::WorkResultOf(int32_t target) {
  struct Row {
    int32_t target;
    WorkResult result;
  };
  // The order of rows has no meaning, as each is copied to the index of its target; of two rows
  // for one target the later would win.
  static constexpr Row kRows[] = {
      {WorkTarget::LovelyHut, &Village::ResolveConstruction},
      {WorkTarget::LightFire, &Village::ResolveLightFire},
      {WorkTarget::Scarecrow, &Village::ResolveScarecrow},
      {WorkTarget::Hospital, &Village::ResolveConstruction},
      {WorkTarget::SewingHut, &Village::ResolveConstruction},
      {WorkTarget::Dam, &Village::ResolveConstruction},
      {WorkTarget::CuttingTool, &Village::ResolveCuttingTool},
      {WorkTarget::VineWall, &Village::ResolveConstruction},
      {WorkTarget::RuinsDig, &Village::ResolveConstruction},
      {WorkTarget::BoxedGongPiece, &Village::ResolveGongPiece},
      {WorkTarget::SunkenGongPiece, &Village::ResolveGongPiece},
      {WorkTarget::Crate, &Village::ResolveCrate},
      {WorkTarget::InlaidGongPiece, &Village::ResolveGongPiece},
      {WorkTarget::Briars, &Village::ResolveConstruction},
      {WorkTarget::AlgaeEatingFish, &Village::ResolveAlgaeEatingFish},
      {WorkTarget::Hut1, &Village::ResolveConstruction},
      {WorkTarget::Hut2, &Village::ResolveConstruction},
      {WorkTarget::Hut3, &Village::ResolveConstruction},
      {WorkTarget::Coconuts, &Village::ResolveHarvest},
      {WorkTarget::Crops, &Village::ResolveHarvest},
      {WorkTarget::Fish, &Village::ResolveHarvest},
      {WorkTarget::Crab, &Village::ResolveCrab},
      {WorkTarget::Research, &Village::ResolveResearch},
      {WorkTarget::Herb1, &Village::ResolveHerb},
      {WorkTarget::Herb2, &Village::ResolveHerb},
      {WorkTarget::Herb3, &Village::ResolveHerb},
      {WorkTarget::Herb4, &Village::ResolveHerb},
      {WorkTarget::Herb5, &Village::ResolveHerb},
      {WorkTarget::Herb6, &Village::ResolveHerb},
      {WorkTarget::Mushroom, &Village::ResolveMushroom},
      {WorkTarget::BigMushroom, &Village::ResolveMushroom},
      {WorkTarget::Collectable, &Village::ResolveCollectable},
      {WorkTarget::Cauldron, &Village::ResolveCauldron},
      {WorkTarget::CauldronAttempt, &Village::ResolveCauldron},
      {WorkTarget::StartStew, &Village::ResolveStartStew},
      {WorkTarget::StewFood, &Village::ResolveStewFood},
      {WorkTarget::StewWater, &Village::ResolveStewWater},
      {WorkTarget::StewHerb1, &Village::ResolveStewHerb},
      {WorkTarget::StewHerb2, &Village::ResolveStewHerb},
      {WorkTarget::StewHerb3, &Village::ResolveStewHerb},
      {WorkTarget::StewHerb4, &Village::ResolveStewHerb},
      {WorkTarget::StewHerb5, &Village::ResolveStewHerb},
      {WorkTarget::StewHerb6, &Village::ResolveStewHerb},
      {WorkTarget::EatStew, &Village::ResolveEatStew},
      {WorkTarget::EatFromBin, &Village::ResolveEatFromBin},
      {WorkTarget::TakeMushroom, &Village::ResolveTakeFind},
      {WorkTarget::TakeCollectable, &Village::ResolveTakeFind},
      {WorkTarget::Kindling, &Village::ResolveKindling},
      {WorkTarget::Firewood, &Village::ResolveFirewood},
      {WorkTarget::RingGong, &Village::ResolveRingGong},
      {WorkTarget::PondItem, &Village::ResolveUncoveredPiece},
      {WorkTarget::GongPieceB, &Village::ResolveUncoveredPiece},
      {WorkTarget::NewClothes, &Village::ResolveNewClothes},
      {WorkTarget::GongPieceA, &Village::ResolveGongPieceA},
  };
  // Built once, on the first call, so later lookups are a plain index. The empty braces make every
  // entry null first, which is what a target without a row keeps.
  static const std::array<WorkResult, kLastTarget + 1> kResults = [] {
    std::array<WorkResult, kLastTarget + 1> results{};
    for (const Row& row : kRows) results[row.target] = row.result;
    return results;
  }();
  return target >= 1 && target <= kLastTarget ? kResults[target] : nullptr;
}

// The entry point for a finished unit of work. It checks the slot here because several of the
// methods it calls index villagers without a check of their own.
void Village::ResolveWork(int villager, int32_t target) {
  const Villager* v = Get(villager);
  if (v == nullptr || v->inUse == 0) return;
  // An unknown number is logged, while a target within range that has no row passes silently
  // below.
  if (target < 1 || target > kLastTarget) {
    log_->Printf("Villager %d finished work for target %d, which there is none of.", villager, target);
    return;
  }
  if (WorkResult result = WorkResultOf(target)) (this->*result)(villager, target);
}

// Huts 1 to 3 all name HutMessage, so a one-shot would be used up by the first of them. Shared
// messages are therefore queued directly for as long as their flag is set; the others go out as
// one-shots.
void Village::QueueCompletionMessage(int32_t textId) {
  for (int32_t shared : kSharedMessages) {
    if (shared == textId) {
      if (game_->record.messageFlags[textId] != 0) game_->QueueMessage(textId, ScreenState::MainGame);
      return;
    }
  }
  game_->QueueOneShot(textId);
}

// The message flag, not the project's done flag, decides what counts as the first time. While it
// is set the hours are recorded and the message queued; once it is 0 a repeat leaves the recorded
// hours as they were. The flag has to be read before the message is queued.
void Village::RecordFirstCompletion(int32_t target, int32_t textId) {
  GameRecord& record = game_->record;
  if (record.messageFlags[textId] == 0) return;
  record.solveHours[target] = game_->SolveHoursNow();
  game_->QueueOneShot(textId);
}

void Village::InjureWorker(int villager, int chance, int loss, bool hint, const char* logFormat) {
  // A chance of 2 lets only the rolls 0 and 1 through, which is two in a hundred.
  if (Random(100) >= chance) return;
  Villager& v = villagers[villager];
  v.health -= Random(loss);
  log_->Printf(logFormat, v.name, v.health);
  // The player is told only about the villager they have selected; the log gets every injury.
  if (hint && game_->selectedVillager == villager) PostStatusMessage(TextId::InjuredAtWork);
}

void Village::RebuildScenery() {
  if (game_->scenery != nullptr) game_->scenery->Rebuild();
}

// Raises both the stock and the running total of food gathered. The message needs more than 600 in
// stock: 600 does not queue it, 601 does.
void Village::GatherFood(int32_t amount) {
  GameRecord& record = game_->record;
  record.food += amount;
  record.stats[StatIndex::FoodGathered] += amount;
  if (record.food > 600) game_->QueueOneShot(TextId::FoodSecureMessage);
}

// Moves the camera to the gong, drops the selection and plays the sound even without sparkles. The
// sound bank and the effects may be null, and each is then left out.
void Village::ShowGong(bool sparkles) {
  game_->record.cameraX = kGongCameraX;
  game_->record.cameraY = kGongCameraY;
  ClearSelection();
  if (sounds_ != nullptr) sounds_->PlaySound(kGongSound);
  if (!sparkles || effects_ == nullptr) return;
  for (int i = 0; i < kGongSparkles; ++i) {
    // Spreads the sparkles over x 665 to 731 and y 89 to 138.
    const int x = 665 + Random(67);
    const int y = 89 + Random(50);
    effects_->Spawn(EffectKind::SharpSparkle, x, y, 1, false, EffectMotion::Rise, EffectLayer::WorldBack);
  }
}

// The gong counts as restored once its three pieces are placed and the briars are cleared. Either
// can come last, so both ResolveGongPiece and the briars' completion call this, each after setting
// its own done flag.
void Village::TestGongRestored() {
  GameRecord& record = game_->record;
  for (int32_t piece : {WorkTarget::BoxedGongPiece, WorkTarget::SunkenGongPiece, WorkTarget::InlaidGongPiece,
                        WorkTarget::Briars}) {
    if (record.projects[piece].done == 0) return;
  }
  record.projects[WorkTarget::RestoredGong].done = 1;
  record.gongReadyTime = 1;
  game_->QueueOneShot(TextId::GongRestoredMessage);
}

// Gives a worker at the vines or briars the chance to go straight on. It is called while the old
// script still has steps left, and a failed roll simply lets those run.
void Village::MaybeRestartCycle(int villager, int32_t target) {
  const CycleRestart* restart = nullptr;
  for (const CycleRestart& r : kRestarts)
    if (r.target == target) restart = &r;
  if (restart == nullptr) return;
  // A cleared wall has no vines left to pull.
  if (target == WorkTarget::VineWall && game_->record.projects[target].done != 0) return;
  // A worker taught this very task goes on for rolls 0 to 74, any other for 0 to 24.
  const int chance =
      villagers[villager].taughtTask == restart->taughtTask ? kTaughtRestartChance : kOtherRestartChance;
  if (Random(100) >= chance) return;
  // Drops what is left of the old cycle, such as the walk to put the cutting tool back. The new
  // cycle is queued with false so that the vine worker does not go to fetch the tool again.
  ClearActions(villager);
  if (target == WorkTarget::VineWall) {
    RemoveVinesEx(villager, false);
  } else {
    ClearBriars(villager, false);
  }
}
