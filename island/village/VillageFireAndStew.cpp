// The fire pit and the stew pot: the kindling, the firewood and the lighting
// of the fire, and the cauldron, the food, the water and the three herbs of a
// stew, cooked by whichever of them completes the pot.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "game/Game.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"

namespace {

constexpr SoundId kFireLit = 84;
constexpr int32_t kFoodForStew = 10;

// How long a fire burns, in game-clock seconds, at each speed; any other
// speed (the normal one, paused included) burns the middle time.
struct BurnTime {
  int32_t gameSpeed;
  int32_t seconds;
};
constexpr BurnTime kBurnTimes[] = {{GameSpeed::Fast, 36000}, {GameSpeed::Slow, 144000}};
constexpr int32_t kUsualBurnTime = 72000;

}  // namespace

int32_t Village::FireBurnTime(int32_t gameSpeed) {
  for (const BurnTime& b : kBurnTimes)
    if (b.gameSpeed == gameSpeed) return b.seconds;
  return kUsualBurnTime;
}

bool Village::FireBurning() const {
  const int32_t until = game_->record.fireUntil;
  return until != 0 && static_cast<int64_t>(Now()) < until;
}

void Village::KindleFire() {
  const int64_t until = static_cast<int64_t>(Now()) + FireBurnTime(game_->record.gameSpeed);
  game_->record.fireUntil = static_cast<int32_t>(std::min<int64_t>(until, INT32_MAX));
}

void Village::ResolveKindling(int, int32_t) {
  game_->QueueOneShot(TextId::KindlingDone);
  game_->kindlingPlaced = 1;
}

void Village::ResolveFirewood(int, int32_t) {
  game_->QueueOneShot(TextId::FirewoodDone);
  game_->firewoodPlaced = 1;
  // Wood on a burning fire makes it burn a whole time from now.
  if (FireBurning()) KindleFire();
  RebuildScenery();
}

void Village::ResolveLightFire(int, int32_t target) {
  game_->QueueOneShot(TextId::FirePitDone);
  game_->kindlingPlaced = 0;
  game_->firewoodPlaced = 0;
  KindleFire();
  walkGrid_->Build();
  RebuildScenery();
  if (sounds_ != nullptr) sounds_->PlaySound(kFireLit);
  game_->record.projects[target].done = 1;  // the fire puzzle
  RecordFirstCompletion(target, TextId::FireMessage);
}

void Village::ResolveStartStew(int, int32_t) {
  game_->cauldronPlaced = 1;
  RebuildScenery();
}

void Village::ResolveStewFood(int, int32_t) {
  int32_t& food = game_->record.food;
  food = std::max(0, food - kFoodForStew);
  game_->stewFoodAdded = 1;
  if (game_->stewWaterAdded != 0) CookIfHerbsIn();
}

void Village::ResolveStewWater(int, int32_t) {
  game_->stewWaterAdded = 1;
  if (game_->stewFoodAdded != 0) CookIfHerbsIn();
}

void Village::ResolveStewHerb(int villager, int32_t target) {
  int32_t(&pot)[3] = game_->potIngredients;
  int32_t* slot = std::find(std::begin(pot), std::end(pot), 0);
  if (slot == std::end(pot)) {
    BeConfused(villager, TextId::PlentyOfHerbs);
    return;
  }
  *slot = target;
  if (slot == std::end(pot) - 1 && game_->stewFoodAdded != 0 && game_->stewWaterAdded != 0) game_->CookStew();
}

void Village::CookIfHerbsIn() {
  if (game_->potIngredients[2] != 0) game_->CookStew();
}

void Village::ResolveEatStew(int villager, int32_t) { ApplyStewEffect(villager); }
