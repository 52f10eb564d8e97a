// The restored Gong of Wonder: ringing it once a game-clock day, the blessing
// or curse it brings in three tiers, and the village running to watch.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/Random.h"
#include "game/EffectSprites.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/village/Village.h"

namespace {

// Turns a ringing of the gong into one random effect and a crowd. ResolveRingGong checks
// gongReadyTime and moves it on, ApplyGongEffects draws a tier and one entry of its table, and
// GatherToWatchGong then sends villagers to look. The effect comes first, so those it kills or
// sickens stay out of the crowd. Effects on the ringer find that villager again through
// FindGongRinger, which goes by the status text.
constexpr uint32_t kGongRest = 86400;  // a game-clock day between ringings
constexpr int32_t kVisionSeconds = 30;
constexpr int32_t kLuckSeconds = 60;  // a random event comes this soon
constexpr int kRareChance = 5, kUncommonChance = 25;

// The sprites an effect shows about the gong: count sprites at x + Random(rangeX),
// y + Random(rangeY), drawn behind the villagers.
struct GongSprites {
  int count;
  int32_t kind;
  int x, rangeX, y, rangeY;
  int32_t motion;
};
constexpr GongSprites kPetals{15, EffectKind::Petals, 550, 220, 9, 20, EffectMotion::Fall};
constexpr GongSprites kRainbow{10, EffectKind::Rainbow, 655, 67, 79, 50, EffectMotion::Rise};
constexpr GongSprites kSparkle{20, EffectKind::SharpSparkle, 655, 67, 49, 60, EffectMotion::Ballistic};
constexpr GongSprites kGloom{6, EffectKind::Algae, 635, 87, 29, 50, EffectMotion::Fall};

// The wisdom effect's skill by its draw.
constexpr int32_t kWisdomSkills[] = {Skill::Parenting, Skill::Building, Skill::Healing, Skill::Research,
                                     Skill::Farming};

constexpr int32_t kYoungAge = 100, kOldAge = 1001;
constexpr int32_t kLifeSpanLow = kParentAge, kLifeSpanHigh = 999;
constexpr int32_t kRingerHealthTaken = 90;
constexpr int32_t kFemale = 2;

// The places are drawn even without effects, so later random draws come out the same whether or
// not sprites are shown.
void ShowGongSprites(EffectSprites* effects, const GongSprites& sprites) {
  for (int i = 0; i < sprites.count; ++i) {
    const int x = sprites.x + Random(sprites.rangeX);
    const int y = sprites.y + Random(sprites.rangeY);
    if (effects != nullptr)
      effects->Spawn(sprites.kind, x, y, 1, false, sprites.motion, EffectLayer::WorldBack);
  }
}

}  // namespace

// Gives the lowest slot whose living adult shows the ringing status, or -1. The effects have no
// index of the ringer to go by, so that status must still be showing when the ringing is resolved;
// a changed text would leave them without a target.
int Village::FindGongRinger() const {
  const char* ringing = text_->GetString(TextId::RingingGong);
  for (int i = 0; i < kSlots; ++i) {
    const Villager& v = villagers[i];
    if (v.inUse != 0 && v.IsAlive() && v.age > kAdultAge &&
        std::strncmp(v.statusText, ringing, kStatusTextSize) == 0)
      return i;
  }
  return -1;
}

void Village::ResolveRingGong(int, int32_t) {
  GameRecord& record = game_->record;
  // Only a restored gong rings (0 reads as "not restored", not as long ago).
  const uint32_t now = Now();
  // The second stored as ready is itself still refused. Widening to 64 bits lets the signed time
  // be compared by value with the unsigned now.
  if (record.gongReadyTime == 0 || static_cast<int64_t>(record.gongReadyTime) >= now) return;
  // Added in 64 bits and capped, so a late clock cannot wrap the time round to a negative one.
  // Rung at 100000, the gong is ready after 186400.
  record.gongReadyTime = static_cast<int32_t>(std::min<int64_t>(int64_t{now} + kGongRest, INT32_MAX));
  game_->QueueOneShot(TextId::GongStruckMessage);
  ApplyGongEffects();
  GatherToWatchGong();
}

// Clears the queue of each villager that comes and has it watch instead. Below age 360 the sum
// v.age / 20 - 18 is negative and keeps nobody away; at 1000 it is 32, so 33 draws in 100 do.
void Village::GatherToWatchGong() {
  for (int i = 0; i < kSlots; ++i) {
    const Villager& v = villagers[i];
    if (v.inUse == 0 || !v.IsAlive() || v.isTotem != 0 || v.sick != 0 || Dislikes(i, Interest::Crowds))
      continue;
    // Emptying the queue would drop a find on its way to the village.
    if (v.heldItem >= HeldItem::FirstCollectable && v.heldItem <= HeldItem::LastCollectable) continue;
    // The old come less often.
    if (Random(100) <= v.age / 20 - 18) continue;
    ClearActions(i);
    ObserveGong(i);
  }
}

void Village::ApplyGongEffects() {
  // One effect of a tier: its status message, its sprites, then its change.
  struct Effect {
    int32_t message;
    const GongSprites* sprites;
    // A plain function pointer, so an entry's lambda can capture nothing and reaches the game only
    // through the village passed in.
    void (*change)(Village& village);
  };
  using V = Village;
  static constexpr Effect kRare[] = {
      {TextId::GongGrantsVision, &kPetals,
       [](V& v) { v.game_->apparitionUntil = static_cast<int32_t>(v.Now() + kVisionSeconds); }},
      {TextId::GongGrantsFood, &kRainbow,
       [](V& v) {
         // The stocks are overwritten, not added to, while food is raised on top of what is there.
         v.SetStocks(800, 30);
         v.game_->record.food += 1000;
       }},
      {TextId::GongGrantsTechnology, &kSparkle,
       [](V& v) { v.game_->ChangeTechPoints(20000 + Random(40000)); }},
      {TextId::GongTakesFood, &kGloom,
       [](V& v) {
         v.SetStocks(0, 0);
         v.game_->record.food = 0;
       }},
      {TextId::GongGrantsLife, &kPetals, [](V& v) { v.GrantLife(); }},
      {TextId::GongTakesLife, &kGloom, [](V& v) { v.ChangeRinger([](Villager& r) { r.health = 0; }); }},
  };
  static constexpr Effect kUncommon[] = {
      {TextId::GongTakesHealth, &kGloom, [](V& v) { v.SpreadSickness(30); }},
      {TextId::GongGrantsLuck, &kSparkle,
       [](V& v) { v.game_->record.nextEventTime = static_cast<int32_t>(v.Now() + kLuckSeconds); }},
      {TextId::GongGrantsTechnology, &kSparkle,
       [](V& v) { v.game_->ChangeTechPoints(10000 + Random(20000)); }},
      {TextId::GongGrantsFood, &kRainbow, [](V& v) { v.game_->record.food += 1000 + Random(2000); }},
      {TextId::GongTakesHealth, &kGloom,
       [](V& v) {
         // Stops at zero: a ringer with 100 health keeps 10, one with 60 is left with 0 and so
         // dies.
         v.ChangeRinger([](Villager& r) { r.health = std::max(0, r.health - kRingerHealthTaken); });
       }},
      {TextId::GongTakesFood, &kGloom, [](V& v) { v.game_->record.crops = 0; }},
      {TextId::GongTakesFood, &kGloom, [](V& v) { v.game_->record.coconuts = 0; }},
      {TextId::GongTakesYouth, &kGloom,
       [](V& v) { v.ChangeRinger([](Villager& r) { r.age = r.processedAge = kOldAge; }); }},
      {TextId::GongGrantsYouth, &kPetals,
       [](V& v) { v.ChangeRinger([](Villager& r) { r.age = r.processedAge = kYoungAge; }); }},
  };
  // Entries of a tier are equally likely, so listing wisdom twice doubles its share to 2 in 9.
  static constexpr Effect kCommon[] = {
      {TextId::GongGrantsHealth, &kRainbow, [](V& v) { v.HealEveryone(); }},
      {TextId::GongGrantsFood, &kRainbow, [](V& v) { v.game_->record.food += 200 + Random(800); }},
      {TextId::GongGrantsFood, &kRainbow, [](V& v) { v.game_->record.crops = 800; }},
      {TextId::GongGrantsFood, &kRainbow, [](V& v) { v.game_->record.coconuts = 30; }},
      {TextId::GongGrantsTechnology, &kSparkle,
       [](V& v) { v.game_->ChangeTechPoints(3000 + Random(10000)); }},
      {TextId::GongTakesTechnology, &kGloom,
       [](V& v) { v.game_->ChangeTechPoints(-(3000 + Random(10000))); }},
      {TextId::GongTakesHealth, &kGloom, [](V& v) { v.SpreadSickness(15); }},
      {TextId::GongGrantsWisdom, &kSparkle, [](V& v) { v.GrantWisdom(); }},
      {TextId::GongGrantsWisdom, &kSparkle, [](V& v) { v.GrantWisdom(); }},
  };

  // Both tier draws are made before the first ringing too; they only count
  // once the gong has been rung before.
  ProjectState& rungBefore = game_->record.projects[WorkTarget::GongRungOnce];
  const Effect* effect;
  // Once the gong has been rung, 5 percent of ringings are rare, a quarter of the other 95 (23.75)
  // are uncommon and 71.25 are common. Before that, both tests fail and the effect is a common
  // one.
  if (Random(100) < kRareChance && rungBefore.done != 0) {
    effect = &kRare[Random(static_cast<int>(std::size(kRare)))];
  } else if (Random(100) < kUncommonChance && rungBefore.done != 0) {
    effect = &kUncommon[Random(static_cast<int>(std::size(kUncommon)))];
  } else {
    rungBefore.done = 1;
    effect = &kCommon[Random(static_cast<int>(std::size(kCommon)))];
  }
  PostStatusMessage(effect->message);
  ShowGongSprites(effects_, *effect->sprites);
  effect->change(*this);
}

void Village::SetStocks(int32_t crops, int32_t coconuts) {
  game_->record.crops = crops;
  game_->record.coconuts = coconuts;
}

// Does nothing when no ringer is found, though the effect's message and sprites have been shown by
// then.
void Village::ChangeRinger(void (*change)(Villager& ringer)) {
  const int ringer = FindGongRinger();
  if (ringer >= 0) change(villagers[ringer]);
}

// Draws for each living villager separately, so percent is a chance and not a share of the
// village. Those already sick stay sick.
void Village::SpreadSickness(int percent) {
  for (Villager& v : villagers) {
    if (v.inUse == 0 || !v.IsAlive() || v.isTotem != 0) continue;
    if (Random(100) < percent) v.sick = 1;
  }
}

void Village::HealEveryone() {
  for (Villager& v : villagers) {
    if (v.inUse == 0 || !v.IsAlive() || v.isTotem != 0) continue;
    v.health = 100;
    v.sick = 0;
  }
}

void Village::GrantLife() {
  for (int i = 0; i < kSlots; ++i) {
    Villager& v = villagers[i];
    if (v.inUse == 0 || v.sex != kFemale || !v.IsAlive() || v.age < kLifeSpanLow || v.age > kLifeSpanHigh ||
        v.IsNursing())
      continue;
    // The mother is healed before Conceive is tried, so she keeps the health even if no baby
    // comes.
    v.health = 100;
    v.sick = 0;
    // Housing may still refuse the baby.
    Conceive(i, Random(50), Skill::None, 0, "?", 0, 0);
  }
}

// Raises one skill, each of the five being equally likely, and only the ringer's.
void Village::GrantWisdom() {
  const int ringer = FindGongRinger();
  if (ringer < 0) return;
  const int32_t skill = kWisdomSkills[Random(static_cast<int>(std::size(kWisdomSkills)))];
  AddSkill(ringer, skill, 100);
}
