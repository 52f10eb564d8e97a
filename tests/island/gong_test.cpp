// The Gong of Wonder: when it rings, the tier and effect each ringing draws,
// what every effect changes (with and without a ringer), and the village
// running to watch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "game/EffectSprites.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "tests/island/support/WorkResultTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::WorkResultTest;
using testing_support::ScriptedRandom;

// ChooseEffect gives each tier its own chain of draws. Rare needs a first draw under 5 of 100, and
// only when that misses does a second draw, under 25 of 100, give uncommon. Common is therefore
// what is left: 95 of 100 times 75 of 100, about 71 percent.
enum class Tier { Rare, Uncommon, Common };

// The look of one effect: how many sprites it spawns, of what kind, and the bounds of the draws
// that scatter them. Place turns these numbers into scripted draws, so a wrong count or range puts
// every later draw out of step.
struct Sprites {
  int count;
  int32_t kind;
  int rangeX, rangeY;
  bool thrown;  // a ballistic sprite draws its throw as it is spawned
};
constexpr Sprites kPetals{15, EffectKind::Petals, 220, 20, false};
constexpr Sprites kRainbow{10, EffectKind::Rainbow, 67, 50, false};
constexpr Sprites kSparkle{20, EffectKind::SharpSparkle, 67, 60, true};
constexpr Sprites kGloom{6, EffectKind::Algae, 87, 50, false};

// A restored gong that has been rung before, and a ringer at it.
class Gong : public WorkResultTest {
 protected:
  // Marking the gong as rung before opens the rare and uncommon tiers, which a first ringing
  // cannot reach. The ready time is 1 and not 0 because 0 stands for a gong never restored, while
  // 1 is long past on the game clock.
  void SetUp() override {
    WorkResultTest::SetUp();
    record().projects[WorkTarget::RestoredGong].done = 1;
    record().projects[WorkTarget::GongRungOnce].done = 1;
    record().gongReadyTime = 1;
  }

  // The status text is what makes this villager the ringer, since FindGongRinger looks for it. The
  // default age of 400 is 20 years, at 20 units a year.
  int Ringer(int32_t age = 400) {
    const int v = AddVillager(700, 180, 1, age);
    std::strcpy(villager(v).statusText, TextManager::Instance()->GetString(TextId::RingingGong));
    return v;
  }
  // The draws that choose the effect of a tier.
  static void ChooseEffect(ScriptedRandom& draws, Tier tier, int effect) {
    // The draws sit on the edges of the tiers: 4 is the last rare value, 5 the first that misses,
    // 24 the last uncommon one and 25 the first common one. A rare ringing skips the second draw
    // and picks among six effects, the other tiers among nine.
    switch (tier) {
      case Tier::Rare:
        draws.Then(100, 4).Then(6, effect);
        break;
      case Tier::Uncommon:
        draws.Then(100, 5).Then(100, 24).Then(9, effect);
        break;
      case Tier::Common:
        draws.Then(100, 5).Then(100, 25).Then(9, effect);
        break;
    }
  }
  static void Place(ScriptedRandom& draws, const Sprites& s) {
    // The draws are interleaved sprite by sprite: x, y, then two for the throw if there is one.
    // Fifteen petals take 30 draws, while twenty sparkles take 80.
    for (int i = 0; i < s.count; ++i) {
      draws.Then(s.rangeX, 0).Then(s.rangeY, 0);
      if (s.thrown) draws.Then(20, 0).Then(20, 0);
    }
  }
  static int CountSprites(int32_t kind) {
    int n = 0;
    for (int i = 0; i < EffectSprites::kSlots; ++i) {
      const EffectSlot& s = EffectSprites::Instance()->Slot(i);
      // A sprite counts only when its slot is in use and both kind and layer match, so the right
      // sprites on another layer fail the test.
      n += s.inUse != 0 && s.kind == kind && s.layer == EffectLayer::WorldBack ? 1 : 0;
    }
    return n;
  }
  static void ClearSprites() {
    // The sprite slots are shared by all cases of a loop. Without this, two gloom effects in a row
    // would count 12 sprites instead of 6.
    for (int i = 0; i < EffectSprites::kSlots; ++i) EffectSprites::Instance()->FreeSlot(i);
  }
  void ResetStatus() { std::fill(std::begin(game().statusMessages), std::end(game().statusMessages), 0); }
  int32_t Now() { return static_cast<int32_t>(GameClock()); }
};

// The gong rings when its ready time is not 0 and lies strictly before the clock. A ready time
// equal to the clock still counts as resting, so the edge is tried from both sides, at -1 and at
// 0.
TEST_F(Gong, ItRingsOnlyWhenRestoredAndRested) {
  struct Case {
    const char* name;
    int32_t ready;  // gongReadyTime, relative to the game clock unless absolute
    bool absolute;
    bool rings;
  } cases[] = {
      {"never restored", 0, true, false},  // not "rested since the clock's start"
      {"ready", 1, true, true},
      {"rested a second ago", -1, false, true},
      {"rests until this second", 0, false, false},
      {"still resting", 5, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetStatus();
    ClearQueue();
    const int ringer = Ringer();
    const int32_t ready = c.absolute ? c.ready : Now() + c.ready;
    record().gongReadyTime = ready;
    // The struck message comes once, so its flag is set again before each case. Otherwise the
    // second case that rings would queue nothing.
    record().messageFlags[TextId::GongStruckMessage] = 1;
    {
      ScriptedRandom draws;  // a ringing that does nothing draws nothing
      // The effect itself does not matter here, so its draws are left open. A case that must not
      // ring gets an empty script instead.
      if (c.rings) draws.ThenAnything();
      Unit(ringer, WorkTarget::RingGong);
    }
    // A day of 86400 seconds is counted from the moment of ringing, not from the old ready time. A
    // refused ringing must leave the old time as it was, or trying too early would lengthen the
    // rest.
    EXPECT_EQ(record().gongReadyTime, c.rings ? Now() + 86400 : ready);
    EXPECT_EQ(Queued(), c.rings ? std::vector<int32_t>{TextId::GongStruckMessage} : std::vector<int32_t>{});
    EXPECT_EQ(StatusLine().size(), c.rings ? 1u : 0u);
    // The slot is given back so that the next case has one ringer and no onlooker left from this
    // one.
    village().FreeVillager(ringer);
  }
}

TEST_F(Gong, ARingingRestsTheGongADayAndTheStruckMessageComesOnce) {
  const int ringer = Ringer();
  ScriptedRandom draws;
  draws.ThenAnything();
  const int32_t t = Now();
  Unit(ringer, WorkTarget::RingGong);
  EXPECT_EQ(record().gongReadyTime, t + 86400);
  // The clock now equals the ready time, which is still too early. One second later, at t + 86401,
  // the gong rings again.
  SetGameClock(t + 86400);
  ResetStatus();
  Unit(ringer, WorkTarget::RingGong);
  EXPECT_TRUE(StatusLine().empty()) << "rung again within the day";
  SetGameClock(t + 86401);
  Unit(ringer, WorkTarget::RingGong);
  EXPECT_EQ(record().gongReadyTime, t + 86401 + 86400);
  EXPECT_EQ(StatusLine().size(), 1u);
  // The queue is not cleared between the ringings, so a single entry shows that the second added
  // none.
  EXPECT_EQ(Queued(), std::vector<int32_t>{TextId::GongStruckMessage});
}

// Effects are applied directly here, without the rest check and with no ringer. The first case
// draws 0 twice, which would be rare for a gong rung before, yet it must end in the common tier
// with both draws used up.
TEST_F(Gong, TheFirstRingingIsCommonAndOpensTheRarerTiers) {
  struct Case {
    const char* name;
    bool rungBefore;
    int rareDraw, uncommonDraw;  // -1: not drawn
    Tier tier;
  } cases[] = {
      {"first ringing, rare draw", false, 0, 0, Tier::Common},
      {"rare", true, 4, -1, Tier::Rare},
      {"uncommon", true, 5, 24, Tier::Uncommon},
      {"common", true, 5, 25, Tier::Common},
      {"common after both draws", true, 99, 99, Tier::Common},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetStatus();
    // Every pass through the effects sets this project to done, so each case has to put it back to
    // the state it wants to start from.
    record().projects[WorkTarget::GongRungOnce].done = c.rungBefore ? 1 : 0;
    record().food = 0;
    record().techPoints = 0;
    ScriptedRandom draws;
    draws.Then(100, c.rareDraw);
    if (c.uncommonDraw >= 0) draws.Then(100, c.uncommonDraw);
    // Effect 3 of each tier is easy to tell apart: rare takes food, uncommon
    // grants much food, common sets the coconuts.
    draws.Then(c.tier == Tier::Rare ? 6 : 9, 3);
    if (c.tier == Tier::Uncommon) {
      // This effect draws for its sprites and then for the amount of food. Neither value matters,
      // as the food granted is at least 1000 whatever is drawn.
      draws.ThenAnything();
    } else {
      Place(draws, c.tier == Tier::Rare ? kGloom : kRainbow);
    }
    village().ApplyGongEffects();
    EXPECT_EQ(record().projects[WorkTarget::GongRungOnce].done, 1);
    // Uncommon and common share one message here, so the message alone cannot tell them apart. The
    // stocks checked below do.
    EXPECT_EQ(StatusLine(),
              std::vector<int32_t>{c.tier == Tier::Rare ? TextId::GongTakesFood : TextId::GongGrantsFood});
    if (c.tier == Tier::Common) {
      EXPECT_EQ(record().coconuts, 30);
    } else if (c.tier == Tier::Uncommon) {
      EXPECT_GE(record().food, 1000);
    }
  }
}

// Effects on the stocks: each shows its message and sprites, then changes.
TEST_F(Gong, StockEffectsSetOrAddAndTechnologyStopsAtZero) {
  struct Case {
    Tier tier;
    int effect;
    int32_t message;
    const Sprites* sprites;
    // The bound and the scripted result of the draw that sizes the change. It comes after the
    // draws for the sprites.
    int changeN, changeValue;  // the effect's own draw; 0: none
    // The stocks expected after starting from 500 food, 100 crops, 10 coconuts and 1000
    // technology. Uncommon effect 3 adds 1000 and its draw of 3 to the food, giving 1503, while
    // rare effect 1 sets the coconuts to 30 whatever they were. The last row takes technology and
    // must end at 0, not below it.
    int32_t food, crops, coconuts, tech;
  } cases[] = {
      {Tier::Rare, 1, TextId::GongGrantsFood, &kRainbow, 0, 0, 1500, 800, 30, 1000},
      {Tier::Rare, 2, TextId::GongGrantsTechnology, &kSparkle, 40000, 7, 500, 100, 10, 21007},
      {Tier::Rare, 3, TextId::GongTakesFood, &kGloom, 0, 0, 0, 0, 0, 1000},
      {Tier::Uncommon, 2, TextId::GongGrantsTechnology, &kSparkle, 20000, 5, 500, 100, 10, 11005},
      {Tier::Uncommon, 3, TextId::GongGrantsFood, &kRainbow, 2000, 3, 1503, 100, 10, 1000},
      {Tier::Uncommon, 5, TextId::GongTakesFood, &kGloom, 0, 0, 500, 0, 10, 1000},
      {Tier::Uncommon, 6, TextId::GongTakesFood, &kGloom, 0, 0, 500, 100, 0, 1000},
      {Tier::Common, 1, TextId::GongGrantsFood, &kRainbow, 800, 9, 709, 100, 10, 1000},
      {Tier::Common, 2, TextId::GongGrantsFood, &kRainbow, 0, 0, 500, 800, 10, 1000},
      {Tier::Common, 3, TextId::GongGrantsFood, &kRainbow, 0, 0, 500, 100, 30, 1000},
      {Tier::Common, 4, TextId::GongGrantsTechnology, &kSparkle, 10000, 2, 500, 100, 10, 4002},
      {Tier::Common, 5, TextId::GongTakesTechnology, &kGloom, 10000, 0, 500, 100, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.tier)) + "/" + std::to_string(c.effect));
    ResetStatus();
    ClearSprites();
    record().food = 500;
    record().crops = 100;
    record().coconuts = 10;
    record().techPoints = 1000;
    ScriptedRandom draws;
    ChooseEffect(draws, c.tier, c.effect);
    Place(draws, *c.sprites);
    if (c.changeN != 0) draws.Then(c.changeN, c.changeValue);
    village().ApplyGongEffects();
    // Nothing may be left over: a draw the effect failed to make would otherwise go unnoticed when
    // the stocks happen to match.
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(StatusLine(), std::vector<int32_t>{c.message});
    EXPECT_EQ(CountSprites(c.sprites->kind), c.sprites->count);
    EXPECT_EQ(record().food, c.food);
    EXPECT_EQ(record().crops, c.crops);
    EXPECT_EQ(record().coconuts, c.coconuts);
    EXPECT_EQ(record().techPoints, c.tech);
  }
}

// Effects on the ringer change nothing without one, but still show.
TEST_F(Gong, RingerEffectsChangeTheRingerOrNobody) {
  struct Case {
    Tier tier;
    int effect;
    int32_t message;
    const Sprites* sprites;
    int32_t health, age;  // age -1: unchanged
  } cases[] = {
      {Tier::Rare, 5, TextId::GongTakesLife, &kGloom, 0, -1},
      {Tier::Uncommon, 4, TextId::GongTakesHealth, &kGloom, 0, -1},
      {Tier::Uncommon, 7, TextId::GongTakesYouth, &kGloom, 80, 1001},
      {Tier::Uncommon, 8, TextId::GongGrantsYouth, &kPetals, 80, 100},
  };
  for (bool withRinger : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.effect) + (withRinger ? " rung" : " no ringer"));
      ResetStatus();
      ClearSprites();
      // Without a ringer there is still a grown villager on the same spot, differing only in
      // status text. An effect that struck whoever stands at the gong would show up here.
      const int v = withRinger ? Ringer() : AddVillager(700, 180, 1, 400);
      villager(v).health = 80;
      // This differs from the age of 400 so that the check below can tell whether both fields were
      // moved. An effect on youth has to set them to the same value, such as 1001.
      villager(v).processedAge = 390;
      ScriptedRandom draws;
      ChooseEffect(draws, c.tier, c.effect);
      Place(draws, *c.sprites);
      village().ApplyGongEffects();
      EXPECT_EQ(StatusLine(), std::vector<int32_t>{c.message});
      EXPECT_EQ(CountSprites(c.sprites->kind), c.sprites->count);
      EXPECT_EQ(villager(v).health, withRinger ? c.health : 80);
      const bool aged = withRinger && c.age >= 0;
      EXPECT_EQ(villager(v).age, aged ? c.age : 400);
      EXPECT_EQ(villager(v).processedAge, aged ? c.age : 390);
      village().FreeVillager(v);
    }
  }
}

TEST_F(Gong, WisdomMakesOneSkillOfTheRingerAMastersInItsOwnOrder) {
  // The index is the value drawn from five, so a draw of 0 gives parenting and 4 gives farming.
  // Reordering this table changes which skill each draw is expected to raise.
  const int32_t skillByDraw[] = {Skill::Parenting, Skill::Building, Skill::Healing, Skill::Research,
                                 Skill::Farming};
  const int ringer = Ringer();
  // Two of the nine common effects grant wisdom, and both must behave alike.
  for (int effect : {7, 8}) {
    for (int draw = 0; draw < 5; ++draw) {
      SCOPED_TRACE(std::to_string(effect) + "/" + std::to_string(draw));
      Villager& v = villager(ringer);
      // All five skills start level again on each pass, because the pass before left one of them
      // at 100.
      v.farming = v.parenting = v.healing = v.research = v.building = 10;
      ScriptedRandom draws;
      ChooseEffect(draws, Tier::Common, effect);
      Place(draws, kSparkle);
      draws.Then(5, draw);
      village().ApplyGongEffects();
      EXPECT_EQ(village().GetBestSkill(ringer), 100);
      int32_t best = 0;
      village().GetBestSkill(ringer, &best);
      EXPECT_EQ(best, skillByDraw[draw]);
      // One skill at 100 and four still at 10 make 140, so no other skill was touched.
      EXPECT_EQ(village().GetSkillSum(ringer), 140);
    }
  }
}

TEST_F(Gong, HealthAndSicknessReachEveryLivingVillagerButTheTotems) {
  const int a = AddVillager(700, 300, 1, 400), b = AddVillager(720, 300, 2, 300),
            c = AddVillager(740, 300, 1, 50);
  // Neither the corpse nor the totem has a draw in the script. If the effect drew for either, the
  // villagers' draws would no longer line up.
  const int corpse = AddCorpse(760, 300, 400);
  const int totem = village().MakeElderTotem(a);
  ASSERT_GE(totem, 0);
  struct Case {
    Tier tier;
    int effect;
    int32_t message;
    int chance;  // percent falling sick; 0: everyone healed
  } cases[] = {
      {Tier::Uncommon, 0, TextId::GongTakesHealth, 30},
      {Tier::Common, 6, TextId::GongTakesHealth, 15},
      {Tier::Common, 0, TextId::GongGrantsHealth, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.effect);
    ResetStatus();
    for (int v : {a, b, c}) {
      villager(v).sick = 1;
      villager(v).health = 50;
    }
    // One villager starts well, so falling sick can be seen on it. The other two are already sick,
    // which shows that a draw missing the chance does not cure.
    villager(a).sick = 0;
    ScriptedRandom draws;
    ChooseEffect(draws, k.tier, k.effect);
    Place(draws, k.chance == 0 ? kRainbow : kGloom);
    // One draw for each of the three living villagers, in slot order.
    if (k.chance != 0) draws.Then(100, k.chance - 1).Then(100, k.chance).Then(100, 0);
    village().ApplyGongEffects();
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(StatusLine(), std::vector<int32_t>{k.message});
    if (k.chance == 0) {
      for (int v : {a, b, c}) {
        EXPECT_EQ(villager(v).health, 100);
        EXPECT_EQ(villager(v).sick, 0);
      }
    } else {
      EXPECT_EQ(villager(a).sick, 1);
      EXPECT_EQ(villager(b).sick, 1) << "a draw at the chance leaves the sick as they were";
      EXPECT_EQ(villager(c).sick, 1);
      // Falling sick takes no health at once. Only the healing effect changes it, from 50 to 100.
      EXPECT_EQ(villager(a).health, 50);
    }
    EXPECT_EQ(villager(corpse).health, 0);
    EXPECT_EQ(villager(totem).sick, 0);
  }
}

TEST_F(Gong, VisionAndLuckAreTimedFromNow) {
  ScriptedRandom draws;
  ChooseEffect(draws, Tier::Rare, 0);
  Place(draws, kPetals);
  village().ApplyGongEffects();
  EXPECT_EQ(game().apparitionUntil, Now() + 30);
  EXPECT_EQ(StatusLine(), std::vector<int32_t>{TextId::GongGrantsVision});

  ChooseEffect(draws, Tier::Uncommon, 1);
  Place(draws, kSparkle);
  village().ApplyGongEffects();
  EXPECT_EQ(record().nextEventTime, Now() + 60);
}

// The women lie on both sides of the rule: 360 (18 years) qualifies, while 359 and 1000 do not.
// One aged 500 is left out because she already has a baby, and the man of that age because he is a
// man.
TEST_F(Gong, LifeRestoresTheWomenOfAnAgeForChildrenAndHousingDecidesTheBabies) {
  for (bool housingFull : {false, true}) {
    SCOPED_TRACE(housingFull ? "housing full" : "room for babies");
    // The slots are emptied on each pass, as the number of people decides whether housing is full.
    for (int i = 0; i < 256; ++i) village().FreeVillager(i);
    ResetStatus();
    const int mother = AddVillager(700, 300, 2, 360);
    const int old = AddVillager(720, 300, 2, 1000);
    const int nursing = AddVillager(740, 300, 2, 500);
    const int man = AddVillager(760, 300, 1, 500);
    const int girl = AddVillager(780, 300, 2, 359);
    villager(nursing).babySince = 400;
    for (int v : {mother, old, nursing, man, girl}) villager(v).health = 40;
    villager(mother).processedAge = 360;
    villager(mother).sick = 1;
    if (housingFull)
      for (int i = 0; i < 6; ++i) AddVillager(800, 300, 1, 500);  // ten people, and no hut

    ScriptedRandom draws;
    ChooseEffect(draws, Tier::Rare, 4);
    Place(draws, kPetals);
    // The family is drawn even when housing is full and no baby comes, since both passes must use
    // up the script.
    draws.Then(50, 17);  // the father's family of the one woman who qualifies
    village().ApplyGongEffects();
    EXPECT_EQ(draws.Remaining(), 0u);
    EXPECT_EQ(StatusLine(), std::vector<int32_t>{TextId::GongGrantsLife});
    EXPECT_EQ(villager(mother).health, 100);
    EXPECT_EQ(villager(mother).sick, 0);
    // Housing holds back only the baby: she is healed in both passes. The baby's start is recorded
    // as her age, 360, and 0 means she has none.
    EXPECT_EQ(villager(mother).babySince, housingFull ? 0 : 360);
    if (!housingFull) {
      EXPECT_EQ(villager(mother).babyFatherFamily, 17);
      EXPECT_STREQ(villager(mother).babyFatherName, "?");
      EXPECT_EQ(villager(mother).babySkill, Skill::None);
    }
    for (int v : {old, nursing, man, girl}) EXPECT_EQ(villager(v).health, 40);
  }
}

// Ages 280 and 281 mark the edge, so a ringer must be past 14 years. The candidates that must be
// passed over take lower slots than the right one, so a missing check would return one of them
// instead of the first.
TEST_F(Gong, TheRingerIsTheFirstGrownUpAliveShowingTheRinging) {
  const char* ringing = TextManager::Instance()->GetString(TextId::RingingGong);
  EXPECT_EQ(village().FindGongRinger(), -1);
  const int child = AddVillager(700, 180, 1, 280);
  const int corpse = AddCorpse(700, 180, 400);
  const int walker = AddVillager(700, 180, 1, 400);
  const int first = AddVillager(700, 180, 1, 281);
  const int second = AddVillager(700, 180, 1, 500);
  for (int v : {child, corpse, first, second}) std::strcpy(villager(v).statusText, ringing);
  std::strcpy(villager(walker).statusText, "Walking");
  EXPECT_EQ(village().FindGongRinger(), first);
  // Only the in-use mark is cleared and the ringing text stays in the slot, so the search has to
  // check both.
  villager(first).inUse = 0;
  EXPECT_EQ(village().FindGongRinger(), second);
}

// The crowd: draws only for those well and free, the old less often; a
// child bringing a find home keeps it (and its errand).
TEST_F(Gong, TheVillageRunsToWatchButAChildKeepsItsFind) {
  const char* observing = TextManager::Instance()->GetString(TextId::ObservingGong);
  const int ringer = Ringer(400);
  // Both thresholds equal the years less 18: 2 at 20 years and 42 at 60. A draw equal to the
  // threshold stays away, as the 2 scripted for this villager shows.
  const int stays = AddVillager(800, 600, 2, 400);   // 20 years: joins only above 2
  const int elder = AddVillager(820, 600, 1, 1200);  // 60 years: only above 42
  const int sick = AddVillager(840, 600, 1, 400);
  villager(sick).sick = 1;
  const int shy = AddVillager(860, 600, 1, 400);
  villager(shy).dislikes[0] = Interest::Crowds;
  const int finder = AddVillager(880, 600, 1, 100);
  villager(finder).heldItem = HeldItem::FirstCollectable + 7;
  village().PushAction(finder, ActionType::WalkTo, 800, 619, 0, PushMode::Append, 100);
  village().PushAction(finder, ActionType::ResolveWork, 0, 0, 0, PushMode::Append, WorkTarget::Collectable);
  const int child = AddVillager(900, 600, 2, 100);

  ScriptedRandom draws;
  draws.Then(100, 5).Then(100, 25).Then(9, 3);  // common: coconuts
  Place(draws, kRainbow);
  draws.Then(100, 3);   // the ringer, 20 years old, joins above 2
  draws.ThenSeeded(4);  // its run and jump
  draws.Then(100, 2);   // stays
  draws.Then(100, 43);  // the elder joins
  draws.ThenSeeded(4);
  // The lowest draw would keep any of these adults away, but a child joins regardless. The draw is
  // still made, so it must stay in the script.
  draws.Then(100, 0);  // a child always joins
  draws.ThenAnything();
  Unit(ringer, WorkTarget::RingGong);

  // Joining the crowd overwrites the ringing text by which the ringer is found, so effects on the
  // ringer have to be applied before the crowd is called.
  EXPECT_STREQ(villager(ringer).statusText, observing);
  EXPECT_STRNE(villager(stays).statusText, observing);
  EXPECT_STREQ(villager(elder).statusText, observing);
  EXPECT_STRNE(villager(sick).statusText, observing);
  EXPECT_STRNE(villager(shy).statusText, observing);
  EXPECT_STREQ(villager(child).statusText, observing);
  EXPECT_STRNE(villager(finder).statusText, observing);
  EXPECT_EQ(villager(finder).heldItem, HeldItem::FirstCollectable + 7);
  EXPECT_EQ(Queue(finder).size(), 2u) << "the errand to deliver the find goes on";
}

}  // namespace
