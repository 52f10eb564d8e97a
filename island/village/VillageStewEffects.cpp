// What a bowl of the cooked stew does to the villager who eats it: each of
// the eighteen recipes with its word on the status line.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/Random.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "island/village/Village.h"

namespace {

constexpr int32_t kMale = 1;

// Health after a stew's change: never above 100 nor below 0.
void ChangeHealth(Villager& v, int32_t delta) { v.health = std::clamp(v.health + delta, 0, 100); }

}  // namespace

void Village::ApplyStewEffect(int villager) {
  Villager* eater = Get(villager);
  if (eater == nullptr || eater->inUse == 0) return;
  struct Effect {
    int32_t recipe;
    int32_t message;  // 0 none
    void (*apply)(Village& village, int eater);
  };
  using V = Village;
  static constexpr Effect kEffects[] = {
      {1, TextId::FeelsHealthier, [](V& v, int e) { ChangeHealth(v.villagers[e], 1); }},
      {2, TextId::StewMadeIll, [](V& v, int e) { v.villagers[e].sick = 1; }},
      {3, TextId::StewClearsNose, [](V& v, int e) { v.villagers[e].sick = 0; }},
      {4, TextId::StewNasty,
       [](V& v, int e) {
         ChangeHealth(v.villagers[e], -1);
         v.ShakeHead(e);
       }},
      {5, TextId::StewNoNeedToBreathe, [](V& v, int e) { v.game_->stewEffectVillager = e; }},
      {6, TextId::StewEnergy, [](V& v, int e) { v.Exercise(e); }},
      {7, TextId::StewTired, [](V& v, int e) { v.Relax(e); }},
      {8, TextId::StewNatureCalls, [](V& v, int e) { v.AnswerNatureCall(e); }},
      {9, TextId::StewEnergy, [](V& v, int e) { v.Dance(e); }},
      {10, TextId::FeelsHealthier, [](V& v, int e) { ChangeHealth(v.villagers[e], 2 + Random(5)); }},
      {11, TextId::StewAllergic, [](V& v, int e) { v.BeJumpy(e); }},
      {12, TextId::StewThirsty, [](V& v, int e) { v.GetDrink(e); }},
      {13, TextId::StewVerySpicy,
       [](V& v, int e) {
         v.PushAction(e, ActionType::Jump, 0, 0, 0, PushMode::Append, 0);
         v.GetDrink(e);
       }},
      {14, TextId::StewSweetSmell, [](V& v, int e) { v.ActOnSweetSmell(e); }},
      {15, 0, [](V& v, int e) { v.ActOnLoveStew(e); }},
      {16, TextId::FeelsHealthier, [](V& v, int e) { v.StirSkills(e); }},
      {17, TextId::StewRestored,
       [](V& v, int e) {
         ChangeHealth(v.villagers[e], 50 + Random(50));
         v.villagers[e].sick = 0;
       }},
      {18, TextId::StewBurns, [](V& v, int e) { ChangeHealth(v.villagers[e], -(15 + Random(25))); }},
  };
  const int32_t recipe = game_->stewRecipe;
  const Effect* effect = std::find_if(std::begin(kEffects), std::end(kEffects),
                                      [recipe](const Effect& e) { return e.recipe == recipe; });
  if (effect == std::end(kEffects)) return;
  effect->apply(*this, villager);
  if (effect->message != 0) PostStatusMessage(effect->message);
}

// A child is set off by the sweet smell; a grown-up takes no notice.
void Village::ActOnSweetSmell(int villager) {
  if (!villagers[villager].IsChild()) return;
  switch (Random(3)) {
    case 0:
      BeJumpy(villager);
      break;
    case 1:
      RunAway(villager);
      break;
    default:
      Dance(villager);
      break;
  }
}

// A grown-up of an age for children, well, and not a mother with a baby in
// her arms, goes looking for a mate.
void Village::ActOnLoveStew(int villager) {
  const Villager& v = villagers[villager];
  if (v.age < kParentAge || v.sick != 0 || (v.sex != kMale && v.IsNursing())) return;
  DoJob(villager, Skill::Parenting);
}

// A villager with some skill gains in one at random, or loses in its best.
void Village::StirSkills(int villager) {
  if (GetSkillSum(villager) < 5) return;
  if (Random(100) < 50) {
    const int32_t skill = Skill::Farming + Random(5);  // farming, parenting, healing, research, building
    AddSkill(villager, skill, 2 + Random(4));
  } else {
    int32_t best = Skill::None;
    GetBestSkill(villager, &best);
    AddSkill(villager, best, -(2 + Random(4)));
  }
}
