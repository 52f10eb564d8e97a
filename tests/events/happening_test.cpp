// Island happenings: which one a dialog draws, and what each does to the
// stocks, the counters and the villagers before the player reads of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/SoundEmitters.h"
#include "play/HappeningDialog.h"
#include "tests/events/EventTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using events_testing::EventTest;
using testing_support::ScriptedRandom;

// Builds a HappeningDialog over a three-person village and compares its text, the saved record and
// the villagers with what is expected. The constructor both draws the happening and applies it, so
// the world and the scripted draws must be ready before the dialog is made. The table tests
// rebuild the village for each row, since a row's happening alters stocks, tasks and people that
// the next would inherit. Rows carry lambdas that take the fixture, which is why its members are
// public.
class HappeningTest : public EventTest {
 public:
  void SetUp() override {
    EventTest::SetUp();
    MakeVillage();
  }
  // Also called at the top of each table row, so it has to undo whatever the last happening did.
  // The story village comes first, and the lines after it then overwrite parts of it.
  void MakeVillage() {
    MakeStoryVillage();
    record().coconuts = kCoconuts;
    // A task other than 0 lets a check tell a forgotten task from a kept one: Orvia day leaves 0,
    // the heat wave leaves 3.
    for (int i : {man, woman, boy}) villager(i).taughtTask = 3;
    // With no used grave and no finished project, the happenings that depend on them are refused
    // until a row sets them up.
    std::fill(std::begin(record().graves), std::end(record().graves), GraveRecord{});
    for (ProjectState& p : record().projects) p = ProjectState{};
  }
  // Meets the puzzle rule of the epidemic, the rats, the foul passing and the missing infants. The
  // last of these needs a nursing mother as well.
  void SolveAllPuzzles() {
    for (int32_t target : kPuzzleTargets) record().projects[target].done = 1;
  }
  // Plans each villager had, to see whose were dropped.
  void GiveEveryonePlans() {
    for (int i : {man, woman, boy}) village().PushAction(i, ActionType::Pose, 0, 0, 9, PushMode::Append, 0);
  }
  // Looks at the first action alone, so a plan replaced by a happening's own script counts as
  // dropped even though the queue is not empty.
  bool HasPlan(int i) { return villager(i).actions[0].type == ActionType::Pose; }

  // Equal to 80 times 5, so the east wind at magnitude 5 takes the coconuts to exactly 0.
  static constexpr int kCoconuts = 400;
};

// ---- the draw ------------------------------------------------------------------

TEST_F(HappeningTest, ChooseTriesTenDrawsOfItsRangeAgainstEachRule) {
  struct Case {
    const char* what;
    // 0 draws among ids 0 to 18, 1 among 19 to 27, and 2 among all 28.
    int kind;
    std::function<void(HappeningTest&)> world;
    std::vector<int> draws;  // of the kind's range
    int expected;
  };
  auto nothing = [](HappeningTest&) {};
  // Ten draws that a fresh village refuses: 8 wants a grave, 11, 14 and 17 solved puzzles, 15 a
  // nursing mother too, 16 more than sixty people, and 4 and 18 are never taken. 8 and 11 come
  // twice to make up the ten.
  const std::vector<int> conditional = {8, 11, 14, 15, 16, 17, 4, 18, 8, 11};
  std::vector<int> lastTakes = conditional;
  // 2 has no condition to meet, so this shows that the tenth try still counts and the stroll comes
  // only after it has missed.
  lastTakes.back() = 2;
  const Case cases[] = {
      {"a draw of 4 uses up a try", 2, nothing, {4, 0}, HappeningId::ObnoxiousParrot},
      {"a draw of 18 uses up a try", 2, nothing, {18, 1}, HappeningId::FlashFlood},
      {"unmet rules miss ten times: the stroll", 0, nothing, conditional, HappeningId::BlessingsDayStroll},
      {"the tenth draw is taken", 0, nothing, lastTakes, HappeningId::FogTakesFood},
      {"fortunes start at 19", 1, nothing, {0}, HappeningId::FriendlyParrot},
      {"and end at 27", 1, nothing, {8}, HappeningId::MotherParrot},
      {"a used grave allows the day of honor",
       0,
       [](HappeningTest& t) { t.record().graves[3].deathAge = 700; },
       {8},
       HappeningId::DayOfHonor},
      {"solved puzzles allow the epidemic",
       0,
       [](HappeningTest& t) { t.SolveAllPuzzles(); },
       {11},
       HappeningId::Epidemic},
      {"and the rats", 0, [](HappeningTest& t) { t.SolveAllPuzzles(); }, {14}, HappeningId::Rats},
      {"and the foul passing",
       0,
       [](HappeningTest& t) { t.SolveAllPuzzles(); },
       {17},
       HappeningId::FoulPassing},
      {"missing infants need a mother of 360 too",
       0,
       [](HappeningTest& t) {
         // Everything but the age is in order, so 359 is the one reason for refusing 15. The next
         // draw, 3, is then taken.
         t.SolveAllPuzzles();
         t.villager(t.woman).age = 359;
         t.villager(t.woman).babySince = 5;
       },
       {15, 3},
       HappeningId::FogTakesResearch},
      {"a nursing mother of 360 and solved puzzles",
       0,
       [](HappeningTest& t) {
         // The same village with the mother one unit older, which shows that the limit of 360 is
         // inclusive.
         t.SolveAllPuzzles();
         t.villager(t.woman).age = 360;
         t.villager(t.woman).babySince = 5;
       },
       {15},
       HappeningId::MissingInfants},
      {"sixty people send nobody on a mission",
       0,
       [](HappeningTest& t) {
         while (t.game().GetPopulation() < 60) t.Add("Kin", 1, 100);
       },
       {16, 5},
       HappeningId::EastWind},
      {"sixty-one do",
       0,
       [](HappeningTest& t) {
         while (t.game().GetPopulation() < 61) t.Add("Kin", 1, 100);
       },
       {16},
       HappeningId::DangerousMission},
      {"no room: no barrel of babies",
       1,
       [](HappeningTest& t) {
         // Seven more make ten people. Draws 2 and 6, the barrel and the old friends, are both
         // refused for want of room, and 1 gives id 19 + 1 = 20.
         for (int i = 0; i < 7; ++i) t.Add("Kin", 1, 300);
       },
       {2, 6, 1},
       HappeningId::DragonflyMigration},
      {"room: the barrel", 1, nothing, {2}, HappeningId::BarrelOfBabies},
      {"room: old friends", 1, nothing, {6}, HappeningId::OldFriends},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeVillage();
    c.world(*this);
    ScriptedRandom random;
    // The scripted range has to be the one the dialog asks for with this kind, so a change to the
    // number of happenings must be made here too.
    const int range = c.kind == 0 ? 19 : c.kind == 1 ? 9 : 28;
    for (int draw : c.draws) random.Then(range, draw);
    random.ThenAnything();  // whatever the chosen happening itself draws
    HappeningDialog dialog(c.kind, 5);
    EXPECT_EQ(dialog.GetHappening(), c.expected);
    // At least, not exactly, because the chosen happening may add draws of its own. Fewer would
    // mean that an early draw was accepted and the rest never asked for.
    EXPECT_GE(random.Asked().size(), c.draws.size());
  }
}

TEST_F(HappeningTest, TheMagnitudeIsHeldToOneToTenAndANegativeOneIsDrawnFirst) {
  // Each row scripts its draws in the order asked: for -3 the magnitude comes first, 6 of 10
  // giving 6 + 1 = 7, and then 22 of 28 picks the west wind. The other rows script no magnitude
  // draw.
  for (auto [given, draws, expected] : {std::tuple{0, std::vector<std::pair<int, int>>{{28, 22}}, 1},
                                        {15, {{28, 22}}, 10},
                                        {10, {{28, 22}}, 10},
                                        {-3, {{10, 6}, {28, 22}}, 7}}) {
    SCOPED_TRACE(given);
    MakeVillage();
    ScriptedRandom random;
    for (auto [n, value] : draws) random.Then(n, value);
    HappeningDialog dialog(2, given);
    EXPECT_EQ(dialog.GetMagnitude(), expected);
    // Shows that the effect uses the held value and not the one passed in: 15 adds 1000 coconuts,
    // not 1500.
    EXPECT_EQ(record().coconuts, kCoconuts + 100 * expected) << "the west wind grows by the magnitude";
    EXPECT_EQ(random.Remaining(), 0u);
  }
}

// ---- the effects ---------------------------------------------------------------

struct Stocks {
  // The defaults are the village's starting stocks, so a row lists values just as far as the last
  // one that changes. {kF - 200} means less food and all else as before, and {} means nothing
  // moved. The braces fill the fields by position, so their order matters.
  int food = EventTest::kFood, tech = EventTest::kTech, coconuts = HappeningTest::kCoconuts,
      crops = EventTest::kCrops, gathered = 0, earned = 0;
};

struct EffectCase {
  const char* what;
  int happening;
  int magnitude;
  std::vector<std::pair<int, int>> draws;  // the effect's own
  std::string page;                        // the text ids' texts joined, then this line
  Stocks after;
  // Runs before the dialog is built, check after it. Either may be null, and a row that needs just
  // a check passes nullptr here.
  std::function<void(HappeningTest&)> world = nullptr;
  std::function<void(HappeningTest&)> check = nullptr;
};

// Each happening's text; 4 and 18 have none.
constexpr int32_t kTexts[kHappeningCount] = {701, 702, 703, 704, 0,   718, 719, 720, 706, 707,
                                             721, 712, 708, 709, 713, 714, 710, 711, 0,   683,
                                             684, 685, 717, 692, 693, 696, 694, 700};

// Once the effect's own draws are done, the villagers' scripts draw what they draw.
constexpr std::pair<int, int> kLinesUp = {0, 0};

using T = HappeningTest;
constexpr int kF = EventTest::kFood, kT = EventTest::kTech, kC = HappeningTest::kCoconuts,
              kR = EventTest::kCrops;

// A dislike of crowds keeps a villager out of the gatherings, so the plans survive. The spring
// allergies take no notice of it.
void Shy(T& t, int i) { t.villager(i).dislikes[0] = Interest::Crowds; }

// Each row must make its happening permissible in its world function, by solved puzzles or a used
// grave for instance. Otherwise the scripted id is refused and the dialog goes on to another draw.
const EffectCase kEffects[] = {
    {"the parrot steals a quarter",
     HappeningId::ObnoxiousParrot,
     5,
     {},
     "Your villagers lose 1250 tech points.",
     {kF, kT - 1250}},
    {"a quarter of 7 is 1",
     HappeningId::ObnoxiousParrot,
     5,
     {},
     "Your villagers lose 1 tech points.",
     {kF, 6},
     [](T& t) { t.record().techPoints = 7; }},
    {"the flood leaves 750", HappeningId::FlashFlood, 5, {}, "", {750}},
    {"500 stay 500", HappeningId::FlashFlood, 5, {}, "", {500}, [](T& t) { t.record().food = 500; }},
    {"the fog takes food", HappeningId::FogTakesFood, 5, {}, "Your villagers lose 200 food.", {kF - 200}},
    {"the fog takes research",
     HappeningId::FogTakesResearch,
     5,
     {},
     "Your villagers lose 1000 tech points.",
     {kF, kT - 1000}},
    {"more than there was",
     HappeningId::FogTakesResearch,
     5,
     {},
     "Your villagers lose 1000 tech points.",
     {kF, 0},
     [](T& t) { t.record().techPoints = 300; }},
    {"the east wind scatters 80 a magnitude",
     HappeningId::EastWind,
     5,
     {},
     "",
     {kF - 400, kT, 0, 0},
     nullptr,
     [](T& t) {
       for (int i : {t.man, t.woman, t.boy}) EXPECT_EQ(t.villager(i).taughtTask, 0);
     }},
    {"the heat wave sends the sociable to the water",
     HappeningId::HeatWave,
     5,
     {{100, 49}, kLinesUp},
     "",
     {},
     [](T& t) {
       t.GiveEveryonePlans();
       Shy(t, t.woman);
     },
     [](T& t) {
       EXPECT_FALSE(t.HasPlan(t.man));
       EXPECT_TRUE(t.HasPlan(t.woman)) << "she dislikes crowds";
       EXPECT_FALSE(t.HasPlan(t.boy));
       // Going to the water costs the plans but not the learned task, unlike Orvia day in the next
       // row.
       EXPECT_EQ(t.villager(t.man).taughtTask, 3);
     }},
    {"Orvia day: the water, forgotten tasks and a feast",
     HappeningId::OrviaDay,
     5,
     {{100, 50}, {100, 50}},
     "",
     {kF - 30},
     [](T& t) { t.GiveEveryonePlans(); },
     [](T& t) {
       for (int i : {t.man, t.woman, t.boy}) {
         EXPECT_FALSE(t.HasPlan(i));
         EXPECT_EQ(t.villager(i).taughtTask, 0);
       }
     }},
    {"the day of honor",
     HappeningId::DayOfHonor,
     5,
     {kLinesUp},
     "",
     {},
     [](T& t) {
       // The used grave is what lets this happening be drawn at all.
       t.record().graves[0].deathAge = 500;
       t.GiveEveryonePlans();
       Shy(t, t.boy);
     },
     [](T& t) {
       EXPECT_FALSE(t.HasPlan(t.man));
       EXPECT_TRUE(t.HasPlan(t.boy));
     }},
    {"the day of elders", HappeningId::DayOfElders, 5, {kLinesUp}, "", {}},
    {"a stroll and a feast",
     HappeningId::BlessingsDayStroll,
     5,
     {kLinesUp},
     "",
     {kF - 30},
     [](T& t) {
       t.GiveEveryonePlans();
       Shy(t, t.man);
     },
     [](T& t) {
       EXPECT_TRUE(t.HasPlan(t.man));
       EXPECT_FALSE(t.HasPlan(t.woman));
     }},
    {"the epidemic",
     HappeningId::Epidemic,
     5,
     {{100, 79}, {100, 80}, {100, 0}},
     "",
     {},
     [](T& t) { t.SolveAllPuzzles(); },
     [](T& t) {
       // The three draws go to man, woman and boy in turn, and below 80 means sick: 79 and 0 fall
       // ill, 80 does not.
       EXPECT_EQ(t.villager(t.man).sick, 1);
       EXPECT_EQ(t.villager(t.woman).sick, 0);
       EXPECT_EQ(t.villager(t.boy).sick, 1);
       EXPECT_EQ(t.villager(t.man).health, 90) << "no hurt";
     }},
    {"the greeting and a feast", HappeningId::BlessingsDayGreeting, 5, {kLinesUp}, "", {kF - 30}},
    {"spring allergies reach the shy too",
     HappeningId::SpringAllergies,
     5,
     {kLinesUp},
     "",
     {},
     [](T& t) {
       t.GiveEveryonePlans();
       Shy(t, t.woman);
     },
     [](T& t) {
       for (int i : {t.man, t.woman, t.boy}) {
         EXPECT_FALSE(t.HasPlan(i));
         EXPECT_EQ(t.villager(i).taughtTask, 0);
       }
     }},
    {"the rats halve 7 food to 3 and their bites kill",
     HappeningId::Rats,
     5,
     {{100, 39}, {100, 40}, {100, 0}},
     "",
     {3},
     [](T& t) {
       t.SolveAllPuzzles();
       t.record().food = 7;
       // A bite takes 60, as the man's fall from 90 to 30 shows. From 50 that would be -10, so the
       // boy tests that health stops at 0.
       t.villager(t.boy).health = 50;
     },
     [](T& t) {
       // Below 40 is a bite: the man's 39 and the boy's 0 hit, the woman's 40 misses.
       EXPECT_EQ(t.villager(t.man).health, 30);
       EXPECT_EQ(t.villager(t.woman).health, 90);
       EXPECT_EQ(t.villager(t.woman).sick, 0);
       EXPECT_EQ(t.villager(t.boy).health, 0) << "dead";
     }},
    {"the infants go missing",
     HappeningId::MissingInfants,
     5,
     {},
     "",
     {},
     [](T& t) {
       t.SolveAllPuzzles();
       t.villager(t.woman).babySince = 5;
       t.villager(t.woman).babyCount = 2;
     },
     [](T& t) {
       EXPECT_EQ(t.villager(t.woman).babySince, 0);
       EXPECT_EQ(t.villager(t.man).taughtTask, 0);
       // Infants still with their mother are not counted as people, so losing two leaves the
       // population at 3.
       EXPECT_EQ(t.game().GetPopulation(), 3);
     }},
    {"the foul passing spoils all food",
     HappeningId::FoulPassing,
     5,
     {},
     "",
     {0},
     [](T& t) { t.SolveAllPuzzles(); }},
    {"the friendly parrot",
     HappeningId::FriendlyParrot,
     5,
     {},
     "Your villagers gain 400 food.",
     {kF + 400, kT, kC, kR, 400}},
    {"the dragonflies heal the living",
     HappeningId::DragonflyMigration,
     5,
     {},
     "",
     {},
     [](T& t) {
       t.villager(t.man).sick = 1;
       t.villager(t.man).health = 20;
       // Takes record 3, the first after the three villagers. It is in use but has no health, so a
       // cure that went through all used records would revive it.
       t.villager(t.Add("Ghost", 1, 400)).health = 0;
     },
     [](T& t) {
       EXPECT_EQ(t.villager(t.man).health, 100);
       EXPECT_EQ(t.villager(t.man).sick, 0);
       EXPECT_EQ(t.villager(t.boy).health, 100);
       EXPECT_EQ(t.villager(3).health, 0) << "the dead stay dead";
     }},
    {"the west wind grows 100 a magnitude", HappeningId::WestWind, 3, {}, "", {kF, kT, kC + 300, kR + 300}},
    {"the fog brings formulae",
     HappeningId::FogBringsFormulae,
     5,
     {},
     "Your villagers gain 800 tech points.",
     {kF, kT + 800, kC, kR, 0, 800}},
    {"the fog brings fish",
     HappeningId::FogBringsFood,
     5,
     {},
     "Your villagers gain 150 food.",
     {kF + 150, kT, kC, kR, 150}},
    {"science awareness day teaches the children",
     HappeningId::ScienceAwarenessDay,
     5,
     {{100, 98}, {5, 4}, kLinesUp},
     "",
     {},
     [](T& t) { t.GiveEveryonePlans(); },
     [](T& t) {
       // One pair of draws is enough because the boy is the one child. 4 is the highest draw from
       // a range of 5, so 7 is the most he can gain here.
       EXPECT_EQ(t.villager(t.boy).research, 41 + 7);
       EXPECT_EQ(t.villager(t.man).research, 41) << "children only";
       for (int i : {t.man, t.woman, t.boy}) EXPECT_FALSE(t.HasPlan(i));
     }},
    {"the mother parrot teaches a child",
     HappeningId::MotherParrot,
     5,
     {{100, 34}, {11, 10}},
     "",
     {},
     nullptr,
     [](T& t) { EXPECT_EQ(t.villager(t.boy).parenting, 42 + 17); }},
    {"or not",
     HappeningId::MotherParrot,
     5,
     {{100, 35}},
     "",
     {},
     nullptr,
     [](T& t) { EXPECT_EQ(t.villager(t.boy).parenting, 42); }},
};

TEST_F(HappeningTest, EachHappeningsEffectIsAppliedAsTheDialogIsBuilt) {
  for (const EffectCase& c : kEffects) {
    SCOPED_TRACE(c.what);
    MakeVillage();
    if (c.world) c.world(*this);
    ScriptedRandom random;
    random.Then(28, c.happening);
    for (auto draw : c.draws) {
      // No real draw has a range of 0, so this pair can stand as a marker: from here on the script
      // accepts whatever is asked.
      if (draw == kLinesUp) {
        random.ThenAnything();
      } else {
        random.Then(draw.first, draw.second);
      }
    }
    HappeningDialog dialog(kAnyHappening, c.magnitude);
    // Fatal, because the checks below would compare against the wrong happening. It ends the whole
    // test, so later rows do not run.
    ASSERT_EQ(dialog.GetHappening(), c.happening);
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(dialog.Text(), Text(kTexts[c.happening]) + c.page);
    EXPECT_EQ(record().food, c.after.food);
    EXPECT_EQ(record().techPoints, c.after.tech);
    EXPECT_EQ(record().coconuts, c.after.coconuts);
    EXPECT_EQ(record().crops, c.after.crops);
    // These counters follow gains of food and tech points, never losses. The west wind's coconuts
    // and crops do not count as gathered either.
    EXPECT_EQ(record().stats[StatIndex::FoodGathered], c.after.gathered);
    EXPECT_EQ(record().stats[StatIndex::PointsEarned], c.after.earned);
    if (c.check) c.check(*this);
  }
}

}  // namespace

namespace {

// Up to eight of the young (older than 280, younger than 500) leave on the
// mission, lowest slots first; nothing keeps pointing at them afterwards.
TEST_F(HappeningTest, TheDangerousMissionTakesUpToEightOfTheYoungAndForgetsThem) {
  // The first group tests the age limits: 280 and 500 stay, 281 and 499 go. The second has ten who
  // qualify, so the last two are left behind.
  for (auto [ages, left] :
       {std::pair{std::vector<int>{280, 281, 400, 499, 500}, std::vector<bool>{0, 1, 1, 1, 0}},
        {std::vector<int>(10, 300), {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}}}) {
    MakeVillage();
    // At 600 both are too old to go, so they cannot use up any of the eight places.
    villager(man).age = villager(woman).age = 600;
    std::vector<int> travellers;
    for (int age : ages) travellers.push_back(Add("Young", 1, age));
    while (game().GetPopulation() <= 60) Add("Kin", 2, 100);
    // The first to leave is followed by everything that points at villagers.
    const int first = travellers[1];
    // Index 1 leaves in both groups, whereas index 0 is the 280-year-old who stays in the first.
    // Each reference set here must be cleared when the record is freed, or it would point at an
    // empty slot or a later newcomer.
    village().SelectVillager(first);
    game().previousVillager = first;
    game().stewEffectVillager = first;
    game().outfitRequestVillager = first;
    SoundEmitters::Instance()->Add(26, first, EmitterMode::OneShot, 0, 0, 5);

    ScriptedRandom random;
    random.Then(28, HappeningId::DangerousMission);
    HappeningDialog dialog(kAnyHappening, 5);
    for (size_t i = 0; i < travellers.size(); ++i) {
      EXPECT_EQ(villager(travellers[i]).inUse, left[i] ? 0 : 1) << "aged " << ages[i];
    }
    EXPECT_EQ(villager(man).inUse, 1);
    EXPECT_EQ(game().selectedVillager, -1);
    EXPECT_EQ(game().previousVillager, -1);
    EXPECT_EQ(game().stewEffectVillager, -1);
    EXPECT_EQ(game().outfitRequestVillager, -1);
    EXPECT_EQ(SoundEmitters::Instance()->InUseCount(), 0);
    EXPECT_EQ(dialog.Text(), Text(710)) << "the text tells of eight in any case";
  }
}

TEST_F(HappeningTest, TheBarrelHoldsToddlersByMagnitude) {
  // The rows sit on the steps: one toddler at 4, two from 5 to 7, three from 8 to 10. The number
  // in words is a text of its own, set between an opening and a closing one.
  for (auto [magnitude, toddlers, words] :
       {std::tuple{4, 1, 687}, {5, 2, 688}, {7, 2, 688}, {8, 3, 689}, {10, 3, 689}}) {
    SCOPED_TRACE(magnitude);
    MakeVillage();
    ScriptedRandom random;
    random.Then(28, HappeningId::BarrelOfBabies).ThenAnything();
    HappeningDialog dialog(kAnyHappening, magnitude);
    EXPECT_EQ(dialog.Text(), Text(685) + Text(words) + Text(686));
    EXPECT_EQ(game().GetPopulation(), 3 + toddlers);
    // The newcomers take the records straight after the first three villagers. Their ages are left
    // to chance, so a range is checked.
    for (int i = 3; i < 3 + toddlers; ++i) {
      EXPECT_GE(villager(i).age, 70);
      EXPECT_LE(villager(i).age, 89);
      EXPECT_EQ(villager(i).farming, 0);
    }
  }
}

// With every record taken (the dead waiting for burial), as many join as fit.
TEST_F(HappeningTest, NewcomersJoinAsFarAsRecordsAreFree) {
  for (int happening : {HappeningId::BarrelOfBabies, HappeningId::OldFriends}) {
    SCOPED_TRACE(happening);
    MakeVillage();
    // Corpses hold records without counting as people, so the village has room by population but
    // no record to give. -1 says that none is left.
    while (AddCorpse(800, 700, 300) != -1) {
    }
    village().FreeVillager(Village::kSlots - 1);
    ScriptedRandom random;
    random.Then(28, happening).ThenAnything();
    HappeningDialog dialog(kAnyHappening, 10);
    // Magnitude 10 would bring three toddlers, and the old friends are two, yet just one fits: 3 +
    // 1 = 4.
    EXPECT_EQ(game().GetPopulation(), 4) << "one record was free";
    // Compares the opening alone, since the barrel's text goes on with the number of toddlers.
    EXPECT_EQ(dialog.Text().substr(0, Text(kTexts[happening]).size()), Text(kTexts[happening]));
  }
}

TEST_F(HappeningTest, OldFriendsAreAManAndAWomanWithSkillsOfTheirOwn) {
  ScriptedRandom random;
  // The man's three draws come first: 2 of 5 picks the skill, 5 of 20 its level and 10 of 200 his
  // age, 400 + 10 = 410. The woman's are left open, so she is checked by ranges.
  random.Then(28, HappeningId::OldFriends).Then(5, 2).Then(20, 5).Then(200, 10).ThenAnything();
  HappeningDialog dialog(kAnyHappening, 5);
  const Villager& man2 = villager(3);
  const Villager& woman2 = villager(4);
  EXPECT_EQ(man2.sex, 1);
  EXPECT_EQ(man2.healing, 35) << "skill 3 at 30 + 5";
  EXPECT_EQ(man2.age, 410);
  EXPECT_EQ(woman2.sex, 2);
  EXPECT_GE(woman2.age, 400);
  EXPECT_LT(woman2.age, 600);
  EXPECT_GE(village().GetBestSkill(4), 30);
}

TEST_F(HappeningTest, OnlyOkClosesAndItsSoundPlays) {
  ScriptedRandom random;
  random.Then(28, HappeningId::WestWind);
  HappeningDialog dialog(kAnyHappening, 5);
  EXPECT_NE(dialog.FindChild(HappeningDialog::kOkId), nullptr);
  EXPECT_FALSE(dialog.OnKey(KeyDown, Escape, 0));
  EXPECT_FALSE(dialog.OnKey(KeyDown, Enter, 0));
  EXPECT_FALSE(dialog.IsFadingOut());
  // Called to throw away the sounds so far, so that the list read after the click holds OK's sound
  // alone.
  PlayedSounds();
  EXPECT_TRUE(dialog.OnNotify(ControlClicked, HappeningDialog::kOkId));
  EXPECT_TRUE(dialog.IsFadingOut());
  EXPECT_EQ(PlayedSounds(), std::vector<int32_t>{74});
  // The 500 was added when the dialog was built, and a second helping on closing would make it
  // 1000.
  EXPECT_EQ(record().coconuts, kCoconuts + 500) << "nothing further changes";
}

}  // namespace
