// The work that feeds the village and its knowledge: harvests, the crab,
// research, the strange plants, the children's finds and eating at the bin.
#include <algorithm>
#include <cstring>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/CollectableSpawner.h"
#include "island/village/Village.h"

namespace {

// Food a harvest unit brings at speed 3, at speed 10, at any other speed
// (paused included) and in the catch-up of missed time.
struct Harvest {
  int32_t target;
  int32_t fast, slow, other, catchUp;
};
constexpr Harvest kHarvests[] = {
    {WorkTarget::Coconuts, 8, 2, 4, 4},
    {WorkTarget::Crops, 10, 4, 7, 7},
    {WorkTarget::Fish, 11, 5, 8, 8},
};

constexpr int32_t kCoconutsToKeepPicking = 10;
constexpr int32_t kCrabFood = 55;

// Research points are the research skill divided by these, by Science level
// 1, 2 and 3 (any other level reads as 3).
struct ResearchDivisors {
  int32_t ordinary, catchUp;
};
constexpr ResearchDivisors kResearchDivisors[] = {{11, 7}, {9, 6}, {5, 4}};
constexpr int kResearchInjuryChance = 2, kResearchInjuryLoss = 10;
constexpr int kFireBonusChance = 10;

constexpr int32_t kHerbHealing = 5;

// Duplicate finds become tech points by their place in their set.
constexpr int32_t kDuplicatePoints[] = {100, 250, 1500};  // common, uncommon, rare
constexpr int kCollectionSets = kCollectableKinds / kCollectableSetSize;

constexpr int kEatHealChance = 50;

}  // namespace

// Speed 3 and 10 by their own column; the catch-up has one column whatever the speed.
int32_t Village::HarvestYield(int32_t target) const {
  for (const Harvest& h : kHarvests) {
    if (h.target != target) continue;
    if (game_->catchUpMode != 0) return h.catchUp;
    switch (game_->record.gameSpeed) {
      case GameSpeed::Fast:
        return h.fast;
      case GameSpeed::Slow:
        return h.slow;
      default:
        return h.other;
    }
  }
  return 0;
}

void Village::ResolveHarvest(int villager, int32_t target) {
  const Villager& v = villagers[villager];
  GameRecord& record = game_->record;
  const int32_t y = HarvestYield(target);
  switch (target) {
    case WorkTarget::Coconuts:
      record.coconuts = std::max(record.coconuts - y, 0);
      GatherFood(y);
      log_->Printf("%s collected some coconuts. Coconuts remaining: %i", v.name, record.coconuts);
      log_->Printf("Current food available to eat: %i", record.food);
      // Too few left to be worth the climb: it stops picking on its own.
      if (record.coconuts < kCoconutsToKeepPicking) villagers[villager].taughtTask = 0;
      break;
    case WorkTarget::Crops:
      record.birdFreeHarvests -= y;
      record.crops -= y;
      GatherFood(y);
      log_->Printf("%s collected some crops. Crops remaining: %i", v.name, record.crops);
      log_->Printf("Current food available to eat: %i", record.food);
      record.crops = std::max(record.crops, 0);
      break;
    case WorkTarget::Fish:
      record.fishStock -= y;  // below 0 the sea is fished out
      GatherFood(y);
      log_->Printf("%s collected some fish.", v.name);
      break;
    default:
      break;
  }
}

void Village::ResolveCrab(int villager, int32_t) {
  GatherFood(kCrabFood);
  if (game_->selectedVillager == villager) PostStatusMessage(TextId::FoundCrab);
}

int32_t Village::ResearchPoints(int villager) const {
  const GameRecord& record = game_->record;
  const int32_t level = record.techLevels[TechArea::Science].level;
  const ResearchDivisors& d = kResearchDivisors[level >= 1 && level <= 2 ? level - 1 : 2];
  const bool catchUp = game_->catchUpMode != 0;
  int32_t points = villagers[villager].research / (catchUp ? d.catchUp : d.ordinary);
  if (!catchUp) {
    if (record.gameSpeed == GameSpeed::Fast) points *= 2;
    if (record.gameSpeed == GameSpeed::Slow && points > 1) points /= 2;
  }
  return points;
}

void Village::ResolveResearch(int villager, int32_t) {
  InjureWorker(villager, kResearchInjuryChance, kResearchInjuryLoss, false,
               "%s was injured while researching. Remaining health: %i");
  const int32_t points = ResearchPoints(villager);
  game_->EarnTechPoints(points);
  // Catch-up research runs by the hundred thousand: the log keeps to played work.
  if (game_->catchUpMode == 0) log_->Printf("Research successful. Tech points generated: %i", points);
  const int32_t fireUntil = game_->record.fireUntil;
  if (fireUntil != 0 && App::ElapsedSeconds() < fireUntil && Random(100) < kFireBonusChance) {
    game_->EarnTechPoints(1);
    log_->Printf("Fire assisted researchers. Extra point gained.");
  }
}

void Village::ResolveHerb(int villager, int32_t target) {
  GameRecord& record = game_->record;
  ProjectState& herb = record.projects[target];
  if (herb.done != 0) return;  // learnt once
  herb.done = 1;
  PostStatusMessage(TextId::HerbUnderstood);
  Villager& v = villagers[villager];
  v.healing = std::min(v.healing + kHerbHealing, 100);
  for (int32_t h = WorkTarget::Herb1; h <= WorkTarget::Herb6; ++h)
    if (record.projects[h].done == 0) return;
  record.projects[WorkTarget::HerbMasteryPuzzle].done = 1;
  record.solveHours[WorkTarget::HerbMasteryPuzzle] = game_->SolveHoursNow();
  game_->QueueOneShot(TextId::HerbMasteryMessage);
}

void Village::ResolveMushroom(int, int32_t target) {
  GatherFood(target == WorkTarget::BigMushroom ? 35 : 6);
  game_->record.stats[StatIndex::MushroomsFound] += 1;
}

void Village::ResolveCollectable(int villager, int32_t) {
  const int32_t held = villagers[villager].heldItem;
  const int32_t kind = held - HeldItem::FirstCollectable;
  if (kind < 0 || kind >= kCollectableKinds) {
    // Only a child carrying a found item comes here; anything else would land
    // outside the collection.
    log_->Printf("%s delivers no collectable (held item %i); nothing is collected.", villagers[villager].name,
                 held);
    return;
  }
  GameRecord& record = game_->record;
  if (record.collected[kind] != 0) {
    game_->EarnTechPoints(kDuplicatePoints[(kind % kCollectableSetSize) / 4]);
  } else {
    record.collected[kind] = 1;
  }
  game_->QueueOneShot(TextId::CollectableMessage);
  int complete = 0;
  for (int set = 0; set < kCollectionSets; ++set) {
    if (!game_->IsCollectionComplete(set * kCollectableSetSize)) continue;
    ++complete;
    game_->QueueOneShot(TextId::FirstCollectionMessage + set);
  }
  if (complete == kCollectionSets) game_->QueueOneShot(TextId::AllCollectionsMessage);
}

void Village::ResolveEatFromBin(int villager, int32_t) {
  Villager& v = villagers[villager];
  GameRecord& record = game_->record;
  if (v.health >= 100 || record.food <= 0) return;
  if (Random(100) < kEatHealChance) {
    v.health += 1;
    PostStatusMessage(TextId::FeelsHealthier);
  }
  record.food -= 1;
}

// The child that takes the find takes it off the island. Every other child
// dropped on it and still about to take it turns back, or each would be paid
// for the same find; a child carrying an earlier find home shows the same
// status but has taken its own already, and goes on.
void Village::ResolveTakeFind(int villager, int32_t target) {
  const bool mushroom = target == WorkTarget::TakeMushroom;
  if (finds_ != nullptr && finds_->IsActive()) finds_->Remove(mushroom ? 1 : 0);
  const int32_t statuses[2] = {mushroom ? TextId::PickingMushroom : TextId::CollectingNewItem,
                               mushroom ? 0 : TextId::CollectingForScientists};
  bool turnedBack = false;
  for (int i = 0; i < kSlots; ++i) {
    const Villager& other = villagers[i];
    if (i == villager || other.inUse == 0 || other.age > kAdultAge) continue;
    const bool sameErrand = std::any_of(std::begin(statuses), std::end(statuses), [&](int32_t id) {
      return id != 0 && std::strncmp(other.statusText, text_->GetString(id), kStatusTextSize) == 0;
    });
    const bool aboutToTake = std::any_of(
        std::begin(other.actions), std::end(other.actions),
        [&](const VillagerAction& a) { return a.type == ActionType::ResolveWork && a.param == target; });
    if (!sameErrand || !aboutToTake) continue;
    ClearActions(i);
    turnedBack = true;
  }
  if (!turnedBack) RebuildScenery();
}
