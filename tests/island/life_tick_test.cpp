// The life tick: ageing with its caps, the paused clock, growth, the rules of
// one age unit, old age, weaning, the dead, the population's messages and the
// rescaled timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "game/TextIds.h"
#include "island/LifeSimulation.h"
#include "tests/island/support/IslandTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;
using testing_support::ScriptedRandom;

// It follows from the speed: a unit takes 60 seconds times the speed's number, so a slower game
// with a higher number has longer units.
constexpr uint32_t kUnit = 360;  // seconds of one age unit at normal speed

// Sets up a game at normal speed and difficulty in which nothing is due yet. A test then moves a
// villager's clock or a deadline into the past, calls Tick once and checks what has been made up.
class LifeTick : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    GameRecord& r = record();
    r.gameSpeed = GameSpeed::Normal;
    r.difficulty = Difficulty::Normal;
    // The medicine level shifts the odds of sickness and the start of old age, so it needs a known
    // value.
    for (TechLevelEntry& t : r.techLevels) t.level = 1;
    r.food = 1000;
    // No time has passed since the last tick, so the first tick of a test sees just the gaps the
    // test makes.
    r.lastLifeTick = static_cast<int32_t>(GameClock());
    // Far enough ahead that nothing grows unless a test brings the date nearer.
    r.nextGrowthTime = static_cast<int32_t>(GameClock() + 100'000);
    // A flag of 1 means that the message may still be told; telling it sets the flag to 0. Tests
    // that reuse a message set its flag to 1 again.
    for (int id = TextId::FirstOneShot; id <= TextId::LastOneShot; ++id) r.messageFlags[id] = 1;
    life_ = &LifeSimulation::Make(game(), village());
  }
  LifeSimulation& life() { return *life_; }

  // A well adult who has lived every unit so far.
  int Adult(int32_t sex = 1, int32_t age = 400) {
    const int i = AddVillager(800, 800, sex, age);
    // Below 100, so that healing by a point can be seen, and well clear of the frail.
    villager(i).health = 90;
    return i;
  }
  // The villager's last ageing step lies that many seconds back.
  void Behind(int i, uint32_t seconds) {
    // Seconds left over from an earlier tick are dropped; otherwise they could complete an extra
    // unit and spoil the count.
    villager(i).ageSeconds = 0;
    villager(i).ageClock = GameClock() - seconds;
  }
  // Looks through all places of the queue, so a message queued twice counts twice.
  int Queued(int32_t textId) {
    return static_cast<int>(std::count_if(std::begin(game().messageQueue), std::end(game().messageQueue),
                                          [textId](const QueuedMessage& m) { return m.textId == textId; }));
  }
  void EmptyMessageQueue() {
    for (QueuedMessage& m : game().messageQueue) m = QueuedMessage{};
  }

 private:
  // Holds the address of the object that Make returned by reference; the fixture does not delete
  // it.
  LifeSimulation* life_ = nullptr;
};

// The units follow from the seconds that count, divided by the unit's length. At normal speed
// 23,800 / 360 gives 66 whole units. A gap of 86,401 counts as 86,400 and gives 240, while one of
// 86,400 falls under the lower cap and gives 86. At fast speed a unit takes 180 seconds, so even
// 900,000 seconds give no more than 86,400 / 180 = 480.
TEST_F(LifeTick, AGapCountsUpToItsCapAtEachSpeed) {
  struct Case {
    int32_t speed;
    uint32_t gap;
    int32_t units;
  };
  const Case cases[] = {
      {GameSpeed::Normal, 23'800, 66}, {GameSpeed::Normal, 31'000, 86},
      {GameSpeed::Normal, 86'400, 86}, {GameSpeed::Normal, 86'401, 240},
      {GameSpeed::Slow, 23'800, 39},   {GameSpeed::Slow, 24'000, 51},
      {GameSpeed::Fast, 38'200, 212},  {GameSpeed::Fast, 38'201, 172},
      {GameSpeed::Fast, 900'000, 480}, {GameSpeed::Normal + kPausedOffset, 5'000, 0},
  };
  const int i = Adult();
  for (const Case& c : cases) {
    SCOPED_TRACE("speed " + std::to_string(c.speed) + ", gap " + std::to_string(c.gap));
    record().gameSpeed = c.speed;
    // A meal takes 2 food, so even the 480 units of the longest row cannot empty the store and
    // bring hunger into the count.
    record().food = 5000;
    Villager& v = villager(i);
    // Both ages start equal, so no unit is waiting from the row before.
    v.age = v.processedAge = 400;
    v.health = 100;
    v.sick = 0;
    Behind(i, c.gap);
    life().Tick();
    EXPECT_EQ(v.age, 400 + c.units);
    // Someone who dies on the way does not live the remaining units, so the two ages are compared
    // for survivors only.
    if (v.health > 0) {
      EXPECT_EQ(v.processedAge, v.age) << "every unit is lived in the same tick";
    }
    // The clock moves up to now whatever the cap left out, so the uncounted part of a gap is gone
    // for good.
    EXPECT_EQ(v.ageClock, GameClock());
    EXPECT_LT(v.ageSeconds, 60u * static_cast<uint32_t>(c.speed)) << "what is left makes no whole unit";
  }
  EXPECT_EQ(CappedAgeSeconds(20'000, GameSpeed::Normal), 20'000u) << "a short gap counts whole";
}

TEST_F(LifeTick, APausedTickAgesAndGrowsNothingAndMovesTheDeadlinesOnByThePause) {
  const int i = Adult();
  const uint32_t start = GameClock();
  record().nextEventTime = static_cast<int32_t>(start + 100);
  // Due 10 seconds from the start and so long past after the 5000 of the pause. If the pause did
  // not carry it along, the coconuts checked below would grow.
  record().nextGrowthTime = static_cast<int32_t>(start + 10);
  record().fireUntil = static_cast<int32_t>(start + 50);
  record().coconuts = 100;
  record().gameSpeed = GameSpeed::Normal + kPausedOffset;
  AdvanceGameClock(5000);
  life().Tick();
  EXPECT_EQ(villager(i).age, 400);
  EXPECT_EQ(villager(i).ageSeconds, 0u) << "the paused time never counts later either";
  EXPECT_EQ(record().coconuts, 100);
  // Each deadline keeps the distance it had when the pause began: 100 seconds ahead becomes 5100
  // after the start.
  EXPECT_EQ(record().nextEventTime, static_cast<int32_t>(start + 5100));
  EXPECT_EQ(record().nextGrowthTime, static_cast<int32_t>(start + 5010));
  EXPECT_EQ(record().fireUntil, static_cast<int32_t>(start + 5050));

  // 0 stands for no fire. Adding the pause to it would turn it into a date.
  record().fireUntil = 0;  // no fire stays no fire
  AdvanceGameClock(100);
  life().Tick();
  EXPECT_EQ(record().fireUntil, 0);
  // The first pause of 5000 and the second of 100 add up, and neither is counted twice.
  EXPECT_EQ(record().nextEventTime, static_cast<int32_t>(start + 5200));

  record().gameSpeed = GameSpeed::Normal;
  // The clock has not moved since the last paused tick, so ageing here could only come from the
  // pause itself.
  life().Tick();
  EXPECT_EQ(villager(i).age, 400) << "unpaused, nothing of the pause is made up";
}

TEST_F(LifeTick, GrowthMakesUpEveryMissedStepAndTheFieldNeedsTheDamAndNoBirds) {
  // The growth step at normal speed, 14,400 seconds.
  constexpr uint32_t kStep = 6 * 2400;
  struct Case {
    const char* what;
    bool dam, scarecrow;
    int32_t coconuts, crops;
    int birdMessages;
  };
  const Case cases[] = {
      {"no dam: no crops", false, false, 130, 0, 0},
      {"dam and scarecrow: four harvests, spoiled down to the field's size", true, true, 130, 800, 0},
      {"dam and birds: nothing, and the birds are news", true, false, 130, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EmptyMessageQueue();
    // Allows the message again for each row, so one row cannot silence the next.
    record().messageFlags[TextId::BirdsMessage] = 1;
    record().projects[WorkTarget::Dam].done = c.dam;
    record().projects[WorkTarget::Scarecrow].done = c.scarecrow;
    record().coconuts = 10;
    record().crops = 0;
    // Three whole steps overdue means four harvests: those due three, two and one steps ago and
    // the one due right now. At 30 coconuts each, 10 becomes 130.
    record().nextGrowthTime = static_cast<int32_t>(GameClock() - 3 * kStep);
    life().Tick();
    EXPECT_EQ(record().coconuts, c.coconuts);
    EXPECT_EQ(record().crops, c.crops);
    EXPECT_EQ(record().nextGrowthTime, static_cast<int32_t>(GameClock() + kStep));
    EXPECT_EQ(Queued(TextId::BirdsMessage), c.birdMessages);
  }
  // Four harvests of 800 make 3200; the field keeps 800 and the other 2400 are lost.
  EXPECT_NE(LogText().find("2400 crops spoiled on the field!"), std::string::npos);

  // One step would make 1520, so the limit of 1500 shows.
  record().coconuts = 1490;
  record().nextGrowthTime = static_cast<int32_t>(GameClock());
  life().Tick();
  EXPECT_EQ(record().coconuts, 1500) << "the trees hold no more";
}

// One unit of a well adult of 20 years, its draws scripted in the order the
// unit makes them: eating, waste, starvation, disease, healing, sickness.
TEST_F(LifeTick, OneUnitEatsStarvesSuffersAndHealsByItsDraws) {
  // Food and health are given before and after the unit. The draws are pairs of range and value,
  // and the unit must ask for them in just this order.
  struct Case {
    const char* what;
    int32_t food, health, difficulty, sick, firstName;
    std::vector<std::pair<int, int>> draws;
    int32_t foodAfter, healthAfter;
  };
  // Neighbouring values mark the borders. With 2 food left the meal empties the store; then a draw
  // of 75 costs a point of health and 76 does not, except for first name 6, who loses it at 76 as
  // well. First name 7 at 20 health gets one more draw, where 30 resists the damage and 31 does
  // not. The sick lose a point at 60, but at 20 health a second draw must also come to 30 or less.
  const Case cases[] = {
      {"plenty: eats and heals",
       1000,
       90,
       Difficulty::Normal,
       0,
       1,
       {{100, 99}, {100, 49}, {1440, 1439}},
       998,
       91},
      {"little food, lucky",
       100,
       90,
       Difficulty::Normal,
       0,
       1,
       {{100, 49}, {100, 99}, {100, 50}, {100, 50}, {1440, 1439}},
       98,
       90},
      {"little food, goes without and loses a point",
       100,
       90,
       Difficulty::Normal,
       0,
       1,
       {{100, 50}, {100, 29}, {100, 99}, {100, 99}, {100, 99}, {1440, 1439}},
       100,
       89},
      {"little food, goes without unharmed",
       100,
       90,
       Difficulty::Normal,
       0,
       1,
       {{100, 50}, {100, 30}, {100, 99}, {100, 99}, {100, 99}, {1440, 1439}},
       100,
       90},
      {"the last food: starves",
       2,
       90,
       Difficulty::Normal,
       0,
       1,
       {{100, 0}, {100, 99}, {100, 75}, {1440, 1439}},
       0,
       89},
      {"starving, spared",
       2,
       90,
       Difficulty::Normal,
       0,
       1,
       {{100, 0}, {100, 99}, {100, 76}, {1440, 1439}},
       0,
       90},
      {"starving, spared never with a sixth name",
       2,
       90,
       Difficulty::Normal,
       0,
       6,
       {{100, 0}, {100, 99}, {100, 76}, {1440, 1439}},
       0,
       89},
      {"starving and frail, but robust",
       2,
       20,
       Difficulty::Normal,
       0,
       7,
       {{100, 0}, {100, 99}, {100, 0}, {100, 30}, {1440, 1439}},
       0,
       20},
      {"starving and frail, not robust this time",
       2,
       20,
       Difficulty::Normal,
       0,
       7,
       {{100, 0}, {100, 99}, {100, 0}, {100, 31}, {1440, 1439}},
       0,
       19},
      {"hard: waste",
       1000,
       90,
       Difficulty::Hard,
       0,
       1,
       {{100, 75}, {100, 99}, {100, 99}, {1440, 1439}},
       996,
       90},
      {"easy: always a chance to heal, and half the time no sickness roll",
       1000,
       90,
       Difficulty::Easy,
       0,
       1,
       {{100, 99}, {100, 99}, {100, 49}},
       998,
       91},
      {"sick: disease", 1000, 50, Difficulty::Normal, 1, 1, {{100, 99}, {100, 60}}, 998, 49},
      {"sick and frail: disease seldom",
       1000,
       20,
       Difficulty::Normal,
       1,
       1,
       {{100, 99}, {100, 60}, {100, 31}},
       998,
       20},
      {"sick and frail, and unlucky",
       1000,
       20,
       Difficulty::Normal,
       1,
       1,
       {{100, 99}, {100, 60}, {100, 30}},
       998,
       19},
  };
  const int i = Adult();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record().food = c.food;
    record().difficulty = c.difficulty;
    Villager& v = villager(i);
    v.health = c.health;
    v.sick = c.sick;
    v.firstNameIndex = c.firstName;
    v.age = v.processedAge = 400;
    // Exactly one unit is due, so the row's draws belong to that unit alone.
    Behind(i, kUnit);
    {
      // Lives for one row, so each row starts with a script of its own.
      ScriptedRandom random;
      for (auto [n, value] : c.draws) random.Then(n, value);
      if (c.sick != 0) random.ThenAnything();  // the sick rest anew, by draws of their own
      life().Tick();
      // No draw may be left over: a missing draw would otherwise go unnoticed when the numbers
      // happen to agree.
      EXPECT_EQ(random.Remaining(), 0u);
    }
    EXPECT_EQ(record().food, c.foodAfter);
    EXPECT_EQ(v.health, c.healthAfter);
    EXPECT_EQ(v.processedAge, 401);
  }
  // Three rows have a sick villager, yet the call is queued a single time.
  EXPECT_EQ(Queued(TextId::HealingStep), 1) << "the first sick villager calls for a healer, once";
  EXPECT_EQ(Queued(TextId::OldEnoughToWorkMessage), 1);
  EXPECT_NE(LogText().find("resisted starvation damage. (naturally robust villager)"), std::string::npos);
}

// The medicine level sets the range of the draw: 1440, 2460 or 5400. At level 1 a 6 falls sick and
// a 7 does not; a fire lowers this border to 3 and 4. Past a certain age a second draw of 1000
// follows, where 14 falls sick and 15 does not. That age rises with medicine: 1001 is old at level
// 1, but 1160 at level 2 needs no second draw.
TEST_F(LifeTick, SicknessIsAGameOfOddsByMedicineFireAndAge) {
  struct Case {
    int32_t medicine;
    bool fire;
    int32_t age;
    std::vector<std::pair<int, int>> draws;
    int32_t sick;
  };
  const Case cases[] = {
      {1, false, 400, {{1440, 6}}, 1},
      {1, false, 400, {{1440, 7}}, 0},
      {1, true, 400, {{1440, 3}}, 1},
      {1, true, 400, {{1440, 4}}, 0},
      {2, false, 400, {{2460, 6}}, 1},
      {3, false, 400, {{5400, 4}}, 1},
      {3, true, 400, {{5400, 3}}, 0},
      {1, false, 1001, {{1440, 7}, {1000, 14}}, 1},
      {1, false, 1001, {{1440, 7}, {1000, 15}}, 0},
      {2, false, 1160, {{2460, 7}}, 0},
  };
  const int i = Adult();
  for (const Case& c : cases) {
    SCOPED_TRACE("medicine " + std::to_string(c.medicine) + (c.fire ? " with fire" : "") + ", age " +
                 std::to_string(c.age));
    record().techLevels[TechArea::Medicine].level = c.medicine;
    record().fireUntil = c.fire ? static_cast<int32_t>(GameClock() + 10) : 0;
    villager(i).age = c.age;
    villager(i).sick = 0;
    ScriptedRandom random;
    for (auto [n, value] : c.draws) random.Then(n, value);
    // Calls the roll directly, so no meals or healing use up draws before it.
    EXPECT_EQ(life().RollSickness(i), c.sick);
    EXPECT_EQ(random.Remaining(), 0u);
  }
  villager(i).sick = 1;
  // Holds no draws at all, as the answer must come without one.
  ScriptedRandom none;
  EXPECT_EQ(life().RollSickness(i), 1) << "the sick stay sick without a roll";
}

TEST_F(LifeTick, AFallingSickVillagerDropsWhatItWasDoingToRest) {
  const int i = Adult();
  village().PushAction(i, ActionType::Fidget, 0, 0, 30, PushMode::Append, 0);
  Behind(i, kUnit);
  ScriptedRandom random;
  // The three 99s get the unit past its earlier draws without effect, and 0 of 1440 then brings
  // the sickness. What follows are the draws of the resting script, whose values do not matter
  // here.
  random.Then(100, 99).Then(100, 99).Then(100, 99).Then(1440, 0).ThenAnything();
  life().Tick();
  EXPECT_EQ(villager(i).sick, 1);
  EXPECT_STREQ(villager(i).statusText, "Not feeling well");
  // The old fidget must be gone from the whole queue, not just from its front.
  for (const IslandTest::Step& step : Queue(i)) EXPECT_NE(step.type, ActionType::Fidget);
}

// A year is 20 units, and the draw comes in the unit that completes one. The first such draw falls
// at 1120, 1280 or 1440 units for medicine 1, 2 and 3, that is 160 later for each level. At 1120 a
// draw of 9 kills and 10 does not; a year later even 19 does. One unit after a birthday, at 1121,
// nothing is drawn.
TEST_F(LifeTick, OldAgeTellsOnceAYearPastItsThreshold) {
  struct Case {
    int32_t medicine, processedAge;
    int draw;  // -1: no draw
    bool dies;
  };
  const Case cases[] = {
      {1, 1100, -1, false}, {1, 1120, 9, true},   {1, 1120, 10, false}, {1, 1121, -1, false},
      {1, 1140, 19, true},  {2, 1260, -1, false}, {2, 1280, 9, true},   {3, 1440, 9, true},
  };
  const int i = Adult();
  for (const Case& c : cases) {
    SCOPED_TRACE("medicine " + std::to_string(c.medicine) + ", unit " + std::to_string(c.processedAge));
    record().techLevels[TechArea::Medicine].level = c.medicine;
    Villager& v = villager(i);
    v.health = 90;
    v.sick = 0;
    // The unit lived in the tick is the one that processedAge names, so each row can start right
    // at its birthday.
    v.age = v.processedAge = c.processedAge;
    Behind(i, kUnit);
    ScriptedRandom random;
    // Plenty of food, no waste, no healing, no sickness: only old age decides.
    const int sicknessRange[] = {1440, 2460, 5400};
    // Medicine levels begin at 1 and the array at 0.
    const int range = sicknessRange[c.medicine - 1];
    random.Then(100, 99).Then(100, 99).Then(100, 99).Then(range, range - 1);
    // The age has already gone up by one when sickness is rolled. In each row here it lies past
    // the border, for example 1261 against 1160 at level 2, so the second roll takes place and 999
    // lets it pass.
    if (c.processedAge + 1 > (c.medicine - 1) * 160 + 1000) random.Then(1000, 999);
    // Left out in rows without a draw, so a draw made there by mistake finds no answer in the
    // script.
    if (c.draw >= 0) random.Then(100, c.draw);
    life().Tick();
    EXPECT_EQ(random.Remaining(), 0u);
    // A death shows as health 0; the body stays in its slot.
    EXPECT_EQ(v.health == 0, c.dies);
  }
  EXPECT_NE(LogText().find("died of old age."), std::string::npos);
}

TEST_F(LifeTick, ANursedBabyIsWeanedInTheFortySecondUnitWithItsTwinAndTripletNamedInTurn) {
  // A count of 0 stands for a single baby, as the check on the number of babies below shows.
  for (int32_t count : {0, 2, 3}) {
    SCOPED_TRACE("babyCount " + std::to_string(count));
    // Removes the mother and babies of the last round, so every other slot in use later must hold
    // a new baby.
    village().ResetForNewGame();
    const int mother = Adult(2, 400);
    Villager& m = villager(mother);
    std::strcpy(m.name, "Mala");
    m.familyIndex = 17;
    m.bodyVariant = 4;
    m.headVariant = 5;
    m.babySince = 400;
    m.babyCount = count;
    m.heldItem = HeldItem::Baby;
    // The father is remembered with the mother from the start, so his own slot is not needed at
    // weaning.
    std::strcpy(m.babyFatherName, "Tano");
    m.babyFatherBody = 6;
    m.babyFatherHead = 7;
    m.babySkill = Skill::Research;
    m.babySkillValue = 12;
    record().food = 5000;

    // Brings her to 441 units, one short of the 442 at which a baby born at 400 is weaned.
    Behind(mother, 41 * kUnit);
    life().Tick();
    EXPECT_EQ(m.babySince, 400) << "41 units are not yet two years";

    Behind(mother, 2 * kUnit);  // two more: weaned in the first, one still to live
    life().Tick();
    EXPECT_EQ(m.babySince, 0);
    EXPECT_EQ(m.babyCount, 0);
    EXPECT_EQ(m.heldItem, HeldItem::Nothing);
    std::vector<int> babies;
    // The babies may land in any free slot, so the whole village is searched.
    for (int i = 0; i < Village::kSlots; ++i)
      if (i != mother && villager(i).inUse != 0) babies.push_back(i);
    ASSERT_EQ(babies.size(), static_cast<size_t>(count == 0 ? 1 : count));
    for (size_t k = 0; k < babies.size(); ++k) {
      const Villager& b = villager(babies[k]);
      EXPECT_EQ(b.age, 40);
      EXPECT_EQ(b.familyIndex, 17);
      EXPECT_STREQ(b.fatherName, "Tano");
      EXPECT_STREQ(b.motherName, "Mala");
      // The skill laid down for the baby was research at 12, and each twin or triplet gets the
      // full value.
      EXPECT_EQ(b.research, 12);
      EXPECT_EQ(b.ageClock, GameClock() - 2 * kUnit) << "it ages by the units its mother had still to live";
      // First names run on from the first baby's: with triplets the second has the next index and
      // the third the one after.
      EXPECT_EQ(b.firstNameIndex, villager(babies[0]).firstNameIndex + static_cast<int32_t>(k));
    }
  }
}

// In this table villages of up to five adults get a definite answer, 1 or 2, and those of six or
// seven get 0. Two men and two women, an even count, give 1.
TEST_F(LifeTick, ASmallVillageBalancesTheSexesOfItsBabies) {
  struct Case {
    int men, women;
    int32_t sex;
  };
  const Case cases[] = {{3, 1, 1}, {2, 3, 2}, {2, 2, 1}, {3, 3, 0}, {1, 0, 1}, {0, 1, 2}, {3, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.men) + " men, " + std::to_string(c.women) + " women");
    village().ResetForNewGame();  // free slots keep a health and a sex of their own
    for (int k = 0; k < c.men; ++k) Adult(1);
    for (int k = 0; k < c.women; ++k) Adult(2);
    // The three extra women added here would change the rows if they counted: two men and two
    // women would become a village of seven, with the answer 0.
    villager(Adult(2)).health = 0;          // the dead
    villager(Adult(2)).isTotem = 1;         // and the totems do not count
    villager(Village::kSlots - 1).sex = 2;  // nor a free slot's leftovers
    villager(Village::kSlots - 1).health = 100;
    EXPECT_EQ(life().ChooseBabySex(), c.sex);
  }
}

// 240 units are 86,400 seconds. The body's clock is not moved on by the first tick, so it measures
// the whole time since the death.
TEST_F(LifeTick, TheDeadLieTwoHundredFortyUnitsAndTheClockGoingBackRestartsTheirTime) {
  const int body = AddCorpse(800, 800, 500);
  game().selectedVillager = body;
  villager(body).selected = 1;
  record().messageFlags[TextId::FirstDeathMessage] = 1;
  // One second short of the full time, to catch a body freed too early.
  villager(body).ageClock = GameClock() - 240 * kUnit + 1;
  life().Tick();
  EXPECT_EQ(villager(body).inUse, 1);
  EXPECT_EQ(Queued(TextId::FirstDeathMessage), 1);
  // This one second completes the 240 units.
  AdvanceGameClock(1);
  life().Tick();
  EXPECT_EQ(villager(body).inUse, 0);
  EXPECT_EQ(villager(body).health, 0) << "nothing of the dead counts for a free slot";
  // A selection left on the freed slot would point at nobody, or at the next villager to be put
  // there.
  EXPECT_EQ(game().selectedVillager, -1);
  EXPECT_EQ(Queued(TextId::FirstDeathMessage), 1) << "once";

  // The clock went back: the body's last step now lies in the future.
  const int later = AddCorpse(800, 800, 500);
  // Unsigned seconds cannot be negative: now minus a later date wraps round to a huge number,
  // which would look like a body long overdue.
  villager(later).ageClock = GameClock() + 1'000'000;
  life().Tick();
  EXPECT_EQ(villager(later).inUse, 1) << "not freed at once";
  // The term starts over from now, so the body lies there for another full 240 units.
  EXPECT_EQ(villager(later).ageClock, GameClock());
  AdvanceGameClock(240 * kUnit);
  life().Tick();
  EXPECT_EQ(villager(later).inUse, 0);
}

TEST_F(LifeTick, TheLastDeathEndsEveryTipAndAPausedGameAfterwardsShiftsOnlyByItsPause) {
  record().gameStartTime = 1;
  for (int id = TextId::FirstOneShot; id <= TextId::LastOneShot; ++id) record().messageFlags[id] = 1;
  // A long gap before the tribe's end. That tick must still note its own time, or the paused tick
  // below would move the deadlines by 50,030 seconds and not by 30.
  record().lastLifeTick = static_cast<int32_t>(GameClock() - 50'000);
  life().Tick();
  EXPECT_EQ(Queued(TextId::TribeLostMessage), 1);
  // With nobody left there is no one to be told, so messages that were never shown are used up
  // too.
  for (int id = TextId::FirstOneShot; id <= TextId::LastOneShot; ++id)
    ASSERT_EQ(record().messageFlags[id], 0) << "message " << id;

  const uint32_t start = GameClock();
  record().nextEventTime = static_cast<int32_t>(start + 100);
  record().gameSpeed = GameSpeed::Normal + kPausedOffset;
  AdvanceGameClock(30);
  life().Tick();
  EXPECT_EQ(record().nextEventTime, static_cast<int32_t>(start + 130));
  // Still one: the later paused tick does not announce the end again.
  EXPECT_EQ(Queued(TextId::TribeLostMessage), 1);
}

// Each row jumps straight to its number of people, so the lower milestones are passed in the same
// tick. With 25 people the message for 15 must not appear beside the one for 25.
TEST_F(LifeTick, TheGrowingVillageHearsOnlyItsHighestMilestone) {
  struct Case {
    int people;
    int32_t message;
  };
  const Case cases[] = {{14, 0},
                        {15, TextId::FifteenPeopleMessage},
                        {25, TextId::TwentyFivePeopleMessage},
                        {50, TextId::FiftyPeopleMessage},
                        {95, TextId::MostPeopleMessage}};  // and no room for more
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.people) + " people");
    village().ResetForNewGame();
    EmptyMessageQueue();
    // The ids of the four milestone messages, allowed again for each row.
    for (int id : {450, 451, 452, 453}) record().messageFlags[id] = 1;
    for (int k = 0; k < c.people; ++k) Adult();
    life().Tick();
    // Checks all four each time, so a wrong message fails as surely as a missing one. The 0 of the
    // first row matches no id, so there none may be queued.
    for (int id : {450, 451, 452, 453}) EXPECT_EQ(Queued(id), id == c.message ? 1 : 0) << "message " << id;
    EXPECT_GE(record().stats[StatIndex::HighestPopulation], c.people);
  }
}

TEST_F(LifeTick, RunningOutOfCoconutsIsNewsOnlyWithoutTheDam) {
  for (bool dam : {false, true}) {
    SCOPED_TRACE(dam ? "dam" : "no dam");
    EmptyMessageQueue();
    record().messageFlags[TextId::CoconutsLowMessage] = 1;
    record().projects[WorkTarget::Dam].done = dam;
    // One below 150, low enough to bring the news.
    record().coconuts = 149;
    life().Tick();
    EXPECT_EQ(Queued(TextId::CoconutsLowMessage), dam ? 0 : 1);
    // The flag is used up in both cases, so a village that has its dam does not hear of this later
    // either.
    EXPECT_EQ(record().messageFlags[TextId::CoconutsLowMessage], 0);
  }
}

// The time left grows or shrinks with the length of a unit. From normal to fast it halves, 7200 to
// 3600; from normal to slow a unit goes from 360 to 600 seconds, so 7200 becomes 12,000. In the
// two paused rows the paused speed counts as normal: leaving it for fast halves the time, and
// going from normal into it changes nothing.
TEST_F(LifeTick, ASpeedChangeStretchesTheTimeLeftToGrowthAndToTheFiresEnd) {
  struct Case {
    int32_t from, to;
    uint32_t left, leftAfter;
  };
  const Case cases[] = {
      {GameSpeed::Normal, GameSpeed::Fast, 7200, 3600},
      {GameSpeed::Normal, GameSpeed::Slow, 7200, 12000},
      {GameSpeed::Fast + kPausedOffset, GameSpeed::Fast, 7200, 3600},
      {GameSpeed::Normal, GameSpeed::Normal + kPausedOffset, 7200, 7200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
    record().nextGrowthTime = static_cast<int32_t>(GameClock() + c.left);
    record().fireUntil = static_cast<int32_t>(GameClock() + c.left);
    life().RescaleTimers(c.from, c.to);
    // The dates are compared as unsigned seconds, like the clock, to avoid mixing signs.
    EXPECT_EQ(static_cast<uint32_t>(record().nextGrowthTime), GameClock() + c.leftAfter);
    EXPECT_EQ(static_cast<uint32_t>(record().fireUntil), GameClock() + c.leftAfter);
  }
  record().fireUntil = 0;
  // Five seconds overdue. Stretching a time left that is negative would move the date, so a date
  // in the past must stay as it is.
  record().nextGrowthTime = static_cast<int32_t>(GameClock() - 5);
  life().RescaleTimers(GameSpeed::Normal, GameSpeed::Fast);
  EXPECT_EQ(record().fireUntil, 0) << "no fire, nothing to stretch";
  EXPECT_EQ(static_cast<uint32_t>(record().nextGrowthTime), GameClock() - 5)
      << "a step already due stays due";
}

}  // namespace
