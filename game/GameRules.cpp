// The game's shared queries and the stew pot.
#include <algorithm>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "game/VillageLink.h"

namespace {

constexpr int kStewLasts = 900;  // game-clock seconds
constexpr int kChildAge = 280;   // age units; below it a villager is a child
constexpr int kCollectionSize = 12;

}  // namespace

int Game::GetPopulation() const {
  if (village == nullptr) return 0;
  int people = 0;
  for (int i = 0; i < kVillagerSlots; ++i) {
    VillagerFacts v = village->GetVillagerFacts(i);
    if (!v.inUse || v.health <= 0) continue;
    if (!v.isTotem) ++people;
    if (v.babySince != 0) people += v.babyCount == 3 ? 3 : v.babyCount == 2 ? 2 : 1;
  }
  return people;
}

int Game::CountTotems() const {
  if (village == nullptr) return 0;
  int totems = 0;
  for (int i = 0; i < kVillagerSlots; ++i) {
    VillagerFacts v = village->GetVillagerFacts(i);
    if (v.inUse && v.isTotem) ++totems;
  }
  return totems;
}

bool Game::AnyGraveUsed() const {
  return std::any_of(std::begin(record.graves), std::end(record.graves),
                     [](const GraveRecord& g) { return g.deathAge > 0; });
}

int Game::GetCultureActivityChance() const { return record.techLevels[TechArea::Culture].level * 3; }

int Game::GetHoursPlayed() const {
  // A tribe whose game never started (the intro left without an answer) has
  // played no time, rather than all the time since the clock's epoch.
  if (record.gameStartTime == 0) return 0;
  // Signed: after the clock's epoch moved the clock may read before the start,
  // which counts as no time played rather than wrapping to a huge figure.
  int64_t seconds = App::ElapsedSeconds() - record.gameStartTime;
  if (seconds < 0) return 0;
  return static_cast<int>(std::min<int64_t>(seconds / 3600, INT32_MAX));
}

bool Game::CheckTechRequirement(int32_t target) const {
  const int32_t culture = record.techLevels[TechArea::Culture].level;
  switch (target) {
    case WorkTarget::SewingHut:
      return culture >= 2 && record.techLevels[TechArea::Science].level >= 2;
    case WorkTarget::VineWall:
      return culture >= 3 && record.projects[WorkTarget::CuttingTool].done != 0;
    default:
      return false;
  }
}

bool Game::CheckBirdsEatCrops() {
  bool birds = record.projects[WorkTarget::Dam].done == 1 &&
               record.projects[WorkTarget::Scarecrow].done == 0 && record.birdFreeHarvests <= 0;
  // The one-shot flag stays set while the queue is full, so the news comes later.
  if (birds) QueueOneShot(TextId::BirdsMessage);
  return birds;
}

bool Game::IsFishStockExhausted() const {
  return record.fishStock <= 0 && record.projects[WorkTarget::AlgaeEatingFish].done == 0;
}

bool Game::IsCollectionComplete(int firstKind) const {
  if (firstKind < 0 || firstKind + kCollectionSize > kCollectableKinds) return false;
  return std::all_of(record.collected + firstKind, record.collected + firstKind + kCollectionSize,
                     [](uint8_t c) { return c != 0; });
}

int32_t Game::SolveHoursNow() const { return std::max(1, GetHoursPlayed()); }

void Game::ChangeTechPoints(int64_t delta) {
  record.techPoints = static_cast<int32_t>(std::clamp<int64_t>(record.techPoints + delta, 0, INT32_MAX));
}

void Game::EarnTechPoints(int32_t points) {
  ChangeTechPoints(points);
  int32_t& earned = record.stats[StatIndex::PointsEarned];
  earned = static_cast<int32_t>(std::min<int64_t>(int64_t{earned} + points, INT32_MAX));
}

bool Game::AllPuzzlesSolved() const {
  return CountSolvedPuzzles() == static_cast<int>(std::size(kPuzzleTargets));
}

int Game::CountSolvedPuzzles() const {
  return static_cast<int>(
      std::count_if(std::begin(kPuzzleTargets), std::end(kPuzzleTargets),
                    [this](int32_t target) { return record.projects[target].done != 0; }));
}

int Game::CountIngredient(int32_t herb) const {
  return static_cast<int>(std::count(std::begin(potIngredients), std::end(potIngredients), herb));
}

void Game::ResetStewPot() {
  stewRecipe = 0;
  std::fill(std::begin(potIngredients), std::end(potIngredients), 0);
  cauldronPlaced = 0;
  stewTimeout = 0;
  stewFoodAdded = 0;
  stewWaterAdded = 0;
}

int32_t Game::ChooseStewRecipe(const int32_t (&pot)[3]) {
  auto c = [&pot](int32_t herb) { return static_cast<int>(std::count(pot, pot + 3, herb)); };
  const int h48 = c(WorkTarget::StewHerb1), h49 = c(WorkTarget::StewHerb2), h50 = c(WorkTarget::StewHerb3),
            h51 = c(WorkTarget::StewHerb4), h52 = c(WorkTarget::StewHerb5), h53 = c(WorkTarget::StewHerb6);
  if (h48 == 3 || (h48 == 2 && h51 > 0)) return 11;
  if ((h48 == 2 && h49 == 1) || (h48 > 0 && h49 > 0 && h50 > 0)) return 12;
  if ((h48 > 0 && h49 > 0 && h52 > 0) || (h48 > 0 && h50 > 0 && h52 > 0)) return 3;
  if (h48 > 0 && h50 > 0 && h53 > 0) return 8;
  if (h51 == 3 || (h51 > 0 && h52 > 0 && h53 > 0)) return 14;
  if (h51 == 2 && h49 > 0) return 5;
  if (h51 == 2 && h53 > 0) return 15;
  if (h51 > 0 && h49 > 0 && h53 > 0) return 16;
  if ((h51 > 0 && h50 > 0 && h53 > 0) || (h50 > 0 && h53 == 2)) return 9;
  if (h49 == 3) return 18;
  if ((h50 == 2 && h53 > 0) || (h50 > 0 && h52 > 0 && h53 > 0)) return 13;
  if (h52 == 3 || (h52 == 2 && h53 > 0)) return 10;
  if (h51 > 0 && h52 == 2) return 17;
  if (h53 == 3 || (h51 > 0 && h53 == 2)) return 6;
  if (h48 > 0 && h53 == 2) return 7;
  if (h49 == 2) return 2;
  if (h49 > 0) return 4;
  return 1;
}

void Game::CookStew() {
  stewRecipe = 0;
  stewTimeout = static_cast<int32_t>(App::ElapsedSeconds() + kStewLasts);
  stewRecipe = ChooseStewRecipe(potIngredients);

  // Two stews call villagers over at once: stew 14 the children, stew 1 anyone.
  // Only villagers with empty hands come, so nobody drops a find or a baby.
  if ((stewRecipe == 14 || stewRecipe == 1) && village != nullptr) {
    const int chance = stewRecipe == 14 ? 90 : 20;
    for (int i = 0; i < kVillagerSlots; ++i) {
      VillagerFacts v = village->GetVillagerFacts(i);
      bool called = v.inUse && v.health > 0 && v.heldItem == VillageLink::kNothingHeld &&
                    (stewRecipe != 14 || v.age < kChildAge);
      if (called && Random(100) < chance) {
        village->ClearActions(i);
        village->EatAtFeast(i);
      }
    }
  }

  uint8_t& found = record.recipesFound[stewRecipe];
  ProjectState& puzzle = record.projects[WorkTarget::StewPuzzle];
  if (puzzle.done == 0) {
    // The first special stew solves the puzzle. With the message queue full
    // nothing is recorded, and the next such stew tries again.
    bool special = stewRecipe != 4 && stewRecipe != 2 && stewRecipe != 18;
    if (special && record.messageFlags[TextId::StewPuzzleMessage] != 0) {
      if (QueueMessage(TextId::StewPuzzleMessage, ScreenState::MainGame)) {
        puzzle.done = 1;
        record.solveHours[WorkTarget::StewPuzzle] = SolveHoursNow();
        record.messageFlags[TextId::StewPuzzleMessage] = 0;
        found = 1;
        ++record.stats[StatIndex::SpecialStewsFound];
      } else {
        Log::Instance()->Printf("The message queue is full: the stew puzzle waits for the next stew.");
      }
    }
  } else if (found == 0) {
    QueueMessage(TextId::NewRecipeMessage, ScreenState::MainGame);
    found = 1;
    ++record.stats[StatIndex::SpecialStewsFound];
  }

  cauldronPlaced = 0;
  std::fill(std::begin(potIngredients), std::end(potIngredients), 0);
  stewFoodAdded = 0;
  stewWaterAdded = 0;
}
