// What each answer of each story does: the result page, the stocks, the
// counters and the villagers, with the draws each answer makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "play/EventRules.h"
#include "play/RandomEventDialog.h"
#include "play/StoryEvents.h"
#include "tests/events/EventTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using events_testing::EventTest;
using events_testing::ExpectSkills;
using testing_support::ScriptedRandom;

// Plays the answers of the stories through the dialog and compares the result page, stocks,
// counters and villagers with a table of expectations. For each row the village is rebuilt and
// adjusted, one script of draws chooses the story and its villager while the dialog is
// constructed, and a second script serves the answer that is then clicked. Keeping the two scripts
// apart shows exactly which draws belong to the answer. The tests after the table cover what it
// cannot vary easily: amounts that grow with the population, the limits of a sickness wave, and
// villages with too few or too many villagers.
class StoryOutcomeTest : public EventTest {
 public:
  void SetUp() override {
    EventTest::SetUp();
    MakeStoryVillage();
  }
  // The story's subject: the man, but the woman for the prettiest girl and the
  // boy for the stories of children.
  int SubjectOf(StoryEventId event) const {
    // The man as default serves two kinds of story: those open to anyone, where Choose draws him,
    // and those where he is the only candidate. It says nothing useful about the stranger, whose
    // slot exists only once the dialog has made him, so the table test skips the comparison there.
    switch (StoryEvent(event).teller) {
      case StoryTeller::AnyFemale:
        return woman;
      case StoryTeller::Child:
        return boy;
      default:
        return man;
    }
  }
  // The draws that choose the story and its subject.
  void Choose(ScriptedRandom& random, StoryEventId event) {
    // The order matters, since the dialog draws the story first and its villager second.
    random.Then(22, event);
    // The stranger is created and not picked, so no draw over candidates takes place.
    if (StoryEvent(event).teller == StoryTeller::Stranger) return;
    // Anyone is drawn from all the living, the man coming first; the others
    // are the only one of their kind.
    int living = 0;
    // Must be counted after the row has changed the village. Seven added people make the pick
    // Random(10), while an added ghost with health 0 leaves it at Random(3).
    for (const Villager& v : village().villagers) living += v.inUse != 0 && v.health > 0;
    const bool anyone = StoryEvent(event).teller == StoryTeller::Any;
    // The man's slot also serves as his position among the living, which holds because he comes
    // first. A sole candidate is drawn as Random(1), which can only answer 0.
    random.Then(anyone ? living : 1, anyone ? man : 0);
  }
};

// With these names a row can state its stocks as a change, such as kFood - 250, and stay right if
// the starting amounts change.
constexpr int kFood = EventTest::kFood, kTech = EventTest::kTech, kCrops = EventTest::kCrops;

// The defaults describe an untouched village, so a row with {} claims that none of the four values
// moved. The two counters are separate from the stocks: losses leave them at 0, and so does the
// coconut, which adds 250 food without counting it as gathered.
struct Stocks {
  int food = kFood, tech = kTech, gathered = 0, earned = 0;
};

// One answer to one story. The set-up runs before the dialog is constructed, so it can influence
// the pick of the villager as well as the outcome. The check runs after the click and the common
// comparisons.
struct OutcomeCase {
  const char* what;
  StoryEventId event;
  // 1 clicks choice A and 2 clicks choice B; the dialog reports the same numbers from GetChoice.
  int answer;
  // Listed in the order in which the answer makes them. Both the range and the value count: {20,
  // 19} is Random(20) answering 19, the highest it can give, and it raises parenting by 39.
  std::vector<std::pair<int, int>> draws;  // the answer's own, Random(n) answering value
  int32_t text;                            // the result text
  std::string amountLine;                  // appended to it
  // The stocks can move by more than the text says. With 1500 tech points, chasing the savage
  // child away costs 1000, and the 500 left over go too, so the row expects 0 while the text still
  // names 1000.
  Stocks after;
  // Set-up before the story, and what else the answer changed.
  std::function<void(StoryOutcomeTest&)> world = nullptr;
  // The dialog is passed along because a villager it made, such as the stranger, has no slot known
  // to the fixture beforehand.
  std::function<void(StoryOutcomeTest&, const RandomEventDialog&)> check = nullptr;
};

using T = StoryOutcomeTest;
using D = const RandomEventDialog&;

// For villagers who leave the village instead of dying. Their record is freed at once, so nothing
// remains to be buried, and the selection that the dialog had put on them must be cleared, or it
// would point at an unused record.
void ExpectGone(T& t, int villager) {
  EXPECT_EQ(t.villager(villager).inUse, 0) << "gone at once";
  EXPECT_EQ(t.game().selectedVillager, -1);
  EXPECT_FALSE(t.game().AnyGraveUsed()) << "no grave";
  EXPECT_EQ(t.village().FindFirstCorpse(), -1) << "no body";
}

// Every row starts from a fresh village, so the order of the rows carries no meaning. The villages
// stay at ten people or fewer, which keeps the amounts that grow with the population at their
// lowest step. Rows with a chance use the draws on either side of the limit, as with the voices:
// 49 leads to fruit and 50 leads away for good.
const OutcomeCase kCases[] = {
    {"the coin adorns clothing",
     StoryEventId::AncientGoldCoin,
     1,
     {},
     500,
     "",
     {},
     nullptr,
     [](T& t, D) { EXPECT_EQ(t.record().techLevels[TechArea::Culture].level, 2); }},
    {"the scientists study the coin",
     StoryEventId::AncientGoldCoin,
     2,
     {},
     501,
     "Your villagers gain 2000 tech points.",
     {kFood, kTech + 2000, 0, 2000}},
    {"the idol is destroyed",
     StoryEventId::CursedIdol,
     1,
     {},
     506,
     "",
     {},
     nullptr,
     [](T& t, D) {
       // The row starts with empty dislikes, so the two new ones fill the slots in order.
       EXPECT_EQ(t.villager(t.man).dislikes[0], Interest::Crowds);
       EXPECT_EQ(t.villager(t.man).dislikes[1], Interest::Work);
     }},
    {"food is offered to the idol",
     StoryEventId::CursedIdol,
     2,
     {},
     505,
     "Your villagers lose 250 food.",
     {kFood - 250, kTech}},
    {"all agree she is the prettiest",
     StoryEventId::PrettiestTribeGirl,
     1,
     {},
     510,
     "",
     {},
     [](T& t) { t.village().PushAction(t.woman, ActionType::Pose, 0, 0, 9, PushMode::Append, 0); },
     [](T& t, D) {
       // The set-up gave her a Pose action, so finding another action in front shows that her
       // queue was replaced and not merely added to.
       const Villager& v = t.villager(t.woman);
       EXPECT_EQ(v.dislikes[0], Interest::Work);
       EXPECT_EQ(v.dislikes[1], Interest::Learning);
       EXPECT_NE(v.actions[0].type, ActionType::Pose) << "what she did is dropped for the pond";
     }},
    {"looks aren't everything",
     StoryEventId::PrettiestTribeGirl,
     2,
     {{20, 19}},
     511,
     "",
     {},
     nullptr,
     [](T& t, D) { EXPECT_EQ(t.villager(t.woman).parenting, 42 + 39); }},
    {"the stranger's request is allowed",
     StoryEventId::StrangeRequest,
     1,
     {},
     515,
     "Your villagers lose 3000 tech points.",
     {kFood, kTech - 3000},
     nullptr,
     [](T& t, D d) { ExpectGone(t, d.GetVillager()); }},
    {"the stranger's request is refused",
     StoryEventId::StrangeRequest,
     2,
     {},
     516,
     "",
     {},
     nullptr,
     [](T& t, D d) { ExpectGone(t, d.GetVillager()); }},
    {"the savage child is lured with food",
     StoryEventId::SavageChild,
     1,
     {},
     520,
     "Your villagers lose 500 food.",
     {kFood - 500, kTech},
     nullptr,
     [](T& t, D) {
       // The man, the woman and the boy fill the first three slots, so the newcomer lands in slot
       // 3. The selection moves to him from the villager the story was told of.
       const Villager& v = t.villager(3);
       EXPECT_EQ(v.inUse, 1);
       EXPECT_EQ(v.sex, 1);
       EXPECT_EQ(v.age, 260);
       EXPECT_EQ(t.game().selectedVillager, 3) << "the boy who joined";
     }},
    {"the savage child is chased away",
     StoryEventId::SavageChild,
     2,
     {},
     521,
     "Your villagers lose 1000 tech points.\n",
     {kFood, kTech - 1000}},
    {"fewer than 1000 tech points left are lost too",
     StoryEventId::SavageChild,
     2,
     {},
     521,
     "Your villagers lose 1000 tech points.\n",
     {kFood, 0},
     [](T& t) { t.record().techPoints = 1500; }},
    {"the voices lead to fruit",
     StoryEventId::VoicesInTheBrush,
     1,
     {{100, 49}},
     526,
     "Your villagers gain 700 food.",
     {kFood + 700, kTech, 700}},
    {"the voices lead away for good",
     StoryEventId::VoicesInTheBrush,
     1,
     {{100, 50}},
     527,
     "",
     {},
     nullptr,
     [](T& t, D) { ExpectGone(t, t.man); }},
    {"back to the village", StoryEventId::VoicesInTheBrush, 2, {}, 525, "", {}},
    {"the fish is tasted",
     StoryEventId::ForTheBirds,
     1,
     {},
     531,
     "Your villagers gain 100 food.",
     {kFood + 100, kTech, 100}},
    {"the fish is left alone",
     StoryEventId::ForTheBirds,
     2,
     {},
     532,
     "",
     {},
     nullptr,
     [](T& t, D) { EXPECT_EQ(t.villager(t.boy).farming, 70); }},
    {"the race makes running a dislike",
     StoryEventId::FastestRunner,
     1,
     {},
     536,
     "",
     {},
     [](T& t) {
       // Running sits in both likes, and both dislikes are taken. This shows that every copy is
       // removed from the likes and what happens when no dislike is free.
       t.villager(t.man).likes[0] = t.villager(t.man).likes[1] = Interest::Running;
       t.villager(t.man).dislikes[0] = 5, t.villager(t.man).dislikes[1] = 6;
     },
     [](T& t, D) {
       // The emptied likes read -1. With no free slot the first dislike, 5, survives and the
       // second, 6, gives way to running.
       const Villager& v = t.villager(t.man);
       EXPECT_EQ(v.likes[0], -1);
       EXPECT_EQ(v.likes[1], -1);
       EXPECT_EQ(v.dislikes[0], 5);
       EXPECT_EQ(v.dislikes[1], Interest::Running) << "the second slot is overwritten";
     }},
    {"running enters an empty first dislike",
     StoryEventId::FastestRunner,
     1,
     {},
     536,
     "",
     {},
     nullptr,
     [](T& t, D) { EXPECT_EQ(t.villager(t.man).dislikes[0], Interest::Running); }},
    {"agreeing makes running a like",
     StoryEventId::FastestRunner,
     2,
     {},
     537,
     "",
     {},
     [](T& t) {
       // The mirror image of the race: running starts as a dislike, and one like is already taken.
       t.villager(t.man).likes[0] = 7;
       t.villager(t.man).dislikes[0] = Interest::Running, t.villager(t.man).dislikes[1] = 9;
     },
     [](T& t, D) {
       // The new like goes into the free second slot and leaves 7 alone. Only the dislike that was
       // running is emptied; 9 keeps its place and does not move up.
       const Villager& v = t.villager(t.man);
       EXPECT_EQ(v.likes[0], 7);
       EXPECT_EQ(v.likes[1], Interest::Running);
       EXPECT_EQ(v.dislikes[0], -1);
       EXPECT_EQ(v.dislikes[1], 9);
     }},
    {"the dreamer is woken", StoryEventId::Nightmare, 1, {}, 541, "", {}},
    {"the dreamer sleeps on",
     StoryEventId::Nightmare,
     2,
     {},
     542,
     "",
     {},
     nullptr,
     [](T& t, D) { EXPECT_EQ(t.villager(t.man).health, 70); }},
    {"a bonk makes everything better",
     StoryEventId::BumpOnTheHead,
     1,
     {{100, 49}},
     546,
     "",
     {},
     [](T& t) { t.villager(t.man).farming = 85; },
     [](T& t, D) {
       // Each skill rises by 30, as in 41 to 71. Farming was set to 85 and stops at 100 instead of
       // reaching 115. Health falls from 90 to 80 whichever way the bonk turns out.
       ExpectSkills(t.villager(t.man), 100, 71, 72, 73, 74);
       EXPECT_EQ(t.villager(t.man).health, 80);
     }},
    {"a bonk makes everything worse",
     StoryEventId::BumpOnTheHead,
     1,
     {{100, 50}},
     547,
     "",
     {},
     [](T& t) { t.villager(t.man).farming = 20; },
     [](T& t, D) {
       // A draw of 50 is the first on the bad side. Each skill falls by 30, as in 41 to 11, and
       // farming, set to 20, stops at 0 instead of going negative.
       ExpectSkills(t.villager(t.man), 0, 11, 12, 13, 14);
       EXPECT_EQ(t.villager(t.man).health, 80);
     }},
    {"the bumped villager rests",
     StoryEventId::BumpOnTheHead,
     2,
     {},
     548,
     "",
     {},
     nullptr,
     [](T& t, D) { EXPECT_STREQ(t.villager(t.man).name, "?"); }},
    {"the prodigy plays",
     StoryEventId::ChildProdigy,
     1,
     {},
     552,
     "",
     {},
     nullptr,
     [](T& t, D) { EXPECT_EQ(t.villager(t.boy).building, 93); }},
    {"the prodigy is apprenticed",
     StoryEventId::ChildProdigy,
     2,
     {},
     553,
     "",
     {kFood, kTech + 1000, 0, 1000},
     nullptr,
     [](T& t, D) { EXPECT_EQ(t.villager(t.boy).research, 51); }},
    {"the dragonflies are chased away",
     StoryEventId::SwarmOfDragonflies,
     1,
     {{100, 19}, {100, 20}, {100, 0}},
     557,
     "",
     {},
     [](T& t) { t.villager(t.Add("Ghost", 1, 400)).health = 0; },
     [](T& t, D) {
       // The draws go to the living in slot order: 19 makes the man sick, 20 spares the woman and
       // 0 makes the boy sick, so the chance is 20 in 100. The ghost takes no draw, which is why
       // three are enough.
       EXPECT_EQ(t.villager(t.man).sick, 1);
       EXPECT_EQ(t.villager(t.woman).sick, 0);
       EXPECT_EQ(t.villager(t.boy).sick, 1);
     }},
    {"the dragonflies are ignored", StoryEventId::SwarmOfDragonflies, 2, {}, 559, "", {}},
    {"the seeds are eaten",
     StoryEventId::BlackSeeds,
     1,
     {},
     563,
     "",
     {},
     nullptr,
     [](T& t, D) { EXPECT_EQ(t.record().crops, kCrops); }},
    {"the seeds are planted",
     StoryEventId::BlackSeeds,
     2,
     {},
     564,
     "",
     {},
     nullptr,
     [](T& t, D) { EXPECT_EQ(t.record().crops, 0); }},
    {"the crystal ball swaps two minds",
     StoryEventId::CrystalBall,
     1,
     {{2, 1}},
     568,
     "",
     {},
     [](T& t) {
       // Gives the two villagers different marks in different slots, so that a swap that missed a
       // field or mixed up the slots would show. The draw {2, 1} picks the second of the two
       // others, the boy.
       t.villager(t.man).likes[0] = 11, t.villager(t.man).dislikes[1] = 12;
       t.villager(t.boy).farming = 3, t.villager(t.boy).likes[1] = 13, t.villager(t.boy).dislikes[0] = 14;
     },
     [](T& t, D) {
       // Name, skills, likes and dislikes cross over slot by slot. Empty slots cross too: the
       // man's first like becomes -1 because the boy had none there.
       const Villager& a = t.villager(t.man);
       const Villager& b = t.villager(t.boy);
       EXPECT_STREQ(a.name, "Keoni");
       EXPECT_STREQ(b.name, "Kalani");
       EXPECT_EQ(a.farming, 3);
       EXPECT_EQ(b.farming, 40);
       EXPECT_EQ(a.likes[0], -1);
       EXPECT_EQ(a.likes[1], 13);
       EXPECT_EQ(a.dislikes[0], 14);
       EXPECT_EQ(b.likes[0], 11);
       EXPECT_EQ(b.dislikes[1], 12);
       EXPECT_EQ(a.age, 400) << "bodies stay";
       EXPECT_EQ(a.sex, 1);
       EXPECT_EQ(b.age, 100);
     }},
    {"the crystal ball goes to the children", StoryEventId::CrystalBall, 2, {}, 569, "", {}},
    {"Geminus does nothing", StoryEventId::SilverMirror, 1, {}, 573, "", {}},
    {"Sunimeg makes a double",
     StoryEventId::SilverMirror,
     2,
     {},
     574,
     "",
     {},
     nullptr,
     [](T& t, D) {
       // The double takes the first free slot, 3, and matches the man in name, age and farming.
       const Villager& twin = t.villager(3);
       EXPECT_EQ(twin.inUse, 1);
       EXPECT_STREQ(twin.name, "Kalani");
       EXPECT_EQ(twin.age, 400);
       EXPECT_EQ(twin.farming, 40);
     }},
    {"no room for a baby, no double",
     StoryEventId::SilverMirror,
     2,
     {},
     574,
     "",
     {},
     [](T& t) {
       // Ten people without a hut leave no room for a birth. The story's text is told as usual,
       // but the population must stay at ten.
       for (int i = 0; i < 7; ++i) t.Add("Kin", 1, 300);
     },
     [](T& t, D) { EXPECT_EQ(t.game().GetPopulation(), 10); }},
    {"the coconut softens in the pond", StoryEventId::HugeCoconut, 1, {}, 578, "", {}},
    {"the coconut is hurled from the rock",
     StoryEventId::HugeCoconut,
     2,
     {},
     579,
     "Your villagers gain 250 food.",
     {kFood + 250, kTech},
     [](T& t) {
       // Starts the woman both sick and weak, so that the cure and the healing can be told apart,
       // and puts a dead villager in slot 3.
       t.villager(t.woman).sick = 1;
       t.villager(t.woman).health = 12;
       t.villager(t.Add("Ghost", 1, 400)).health = 0;
     },
     [](T& t, D) {
       // Health is set to 100 for all the living, not raised by an amount: the woman comes from 12
       // and the man from 90.
       for (int i : {t.man, t.woman, t.boy}) EXPECT_EQ(t.villager(i).health, 100) << i;
       EXPECT_EQ(t.villager(t.woman).sick, 0);
       EXPECT_EQ(t.villager(3).health, 0) << "the dead are not touched";
     }},
    {"a wish for himself",
     StoryEventId::FallingStar,
     1,
     {{5, 1}, {11, 10}},
     583,
     "",
     {},
     nullptr,
     [](T& t, D) { EXPECT_EQ(t.villager(t.man).building, 63); }},
    {"a wish for the village brings tech points",
     StoryEventId::FallingStar,
     2,
     {{100, 50}, {2000, 1999}},
     584,
     "Your villagers gain 2999 tech points.",
     {kFood, kTech + 2999, 0, 2999}},
    {"a wish for the village brings food",
     StoryEventId::FallingStar,
     2,
     {{100, 49}, {200, 0}},
     584,
     "Your villagers gain 100 food.",
     {kFood + 100, kTech, 100}},
    {"the hole holds scrolls",
     StoryEventId::HoleInTheSand,
     1,
     {{6, 0}},
     588,
     "Your villagers gain 1000 tech points.",
     {kFood, kTech + 1000, 0, 1000}},
    {"the hole holds dried fish",
     StoryEventId::HoleInTheSand,
     1,
     {{6, 1}},
     589,
     "Your villagers gain 300 food.",
     {kFood + 300, kTech, 300}},
    {"the hole holds foul mud",
     StoryEventId::HoleInTheSand,
     1,
     {{6, 2}, {100, 99}, {100, 39}, {100, 40}},
     590,
     "",
     {},
     nullptr,
     [](T& t, D) {
       // The man is sick although his draw of 99 is above any chance, so his sickness comes from
       // the hole itself. He still uses up a draw in the wave that follows. There 39 makes the
       // woman sick and 40 spares the boy, a chance of 40 in 100.
       EXPECT_EQ(t.villager(t.man).sick, 1) << "sick before the wave";
       EXPECT_EQ(t.villager(t.woman).sick, 1);
       EXPECT_EQ(t.villager(t.boy).sick, 0);
     }},
    {"the hole is cold and wet",
     StoryEventId::HoleInTheSand,
     1,
     {{6, 3}},
     591,
     "",
     {},
     nullptr,
     [](T& t, D) { EXPECT_EQ(t.villager(t.man).sick, 1); }},
    {"the hole holds a tool",
     StoryEventId::HoleInTheSand,
     1,
     {{6, 4}},
     592,
     "Your villagers gain 1000 tech points.",
     {kFood, kTech + 1000, 0, 1000}},
    {"the hole holds a crab",
     StoryEventId::HoleInTheSand,
     1,
     {{6, 5}},
     593,
     "Your villagers lose 150 food.",
     {kFood - 150, kTech}},
    {"the hole is filled in", StoryEventId::HoleInTheSand, 2, {}, 594, "", {}},
    {"the spyglass is kept",
     StoryEventId::Spyglass,
     1,
     {},
     598,
     "",
     {},
     nullptr,
     [](T& t, D) { EXPECT_EQ(t.record().techLevels[TechArea::Exploration].level, 2); }},
    {"the spyglass goes to the scientists",
     StoryEventId::Spyglass,
     2,
     {},
     599,
     "Your villagers gain 3000 tech points.",
     {kFood, kTech + 3000, 0, 3000}},
    {"he writes his own poem",
     StoryEventId::LoveNote,
     1,
     {{1, 0}},
     603,
     "",
     {},
     nullptr,
     [](T& t, D) { EXPECT_EQ(t.villager(t.man).parenting, 72); }},
    {"he hides to catch the poet",
     StoryEventId::LoveNote,
     2,
     {{1, 0}},
     604,
     "",
     {},
     nullptr,
     [](T& t, D) {
       // The woman is the only candidate for the poet, hence the draw {1, 0}. The father's name
       // and family are stored with her, and the baby is counted in the statistics.
       EXPECT_STREQ(t.villager(t.woman).babyFatherName, "Kalani");
       EXPECT_EQ(t.villager(t.woman).babyFatherFamily, t.villager(t.man).familyIndex);
       EXPECT_EQ(t.record().stats[StatIndex::BabiesMade], 1);
     }},
    {"the poet is caught where there is no room for a baby",
     StoryEventId::LoveNote,
     2,
     {{1, 0}},
     604,
     "",
     {},
     [](T& t) {
       // Fills the housing with ten people. The poet is still drawn and the same text told, but no
       // baby may be counted.
       for (int i = 0; i < 7; ++i) t.Add("Kin", 1, 300);
     },
     [](T& t, D) { EXPECT_EQ(t.record().stats[StatIndex::BabiesMade], 0); }},
    {"the pearl is kept",
     StoryEventId::WhitePearl,
     1,
     {{20, 0}, {20, 1}, {20, 2}, {20, 3}, {20, 19}},
     608,
     "",
     {},
     nullptr,
     [](T& t, D) { ExpectSkills(t.villager(t.man), 50, 52, 54, 56, 73); }},
    {"the pearl is shown to the tribe",
     StoryEventId::WhitePearl,
     2,
     {},
     609,
     "Your villagers lose 200 tech points.",
     {kFood, kTech - 200}},
};

TEST_F(StoryOutcomeTest, EveryAnswerOfEveryStory) {
  for (const OutcomeCase& c : kCases) {
    SCOPED_TRACE(c.what);
    // Also brings back stocks and counters, so that the amounts in the row can be compared as
    // absolute values.
    MakeStoryVillage();
    if (c.world) c.world(*this);
    const int subject = SubjectOf(c.event);
    // Making a villager takes draws of its own that are not the subject here. For these answers
    // the script therefore accepts further draws after the listed ones.
    const bool makesVillagers = c.event == StoryEventId::StrangeRequest ||
                                (c.event == StoryEventId::SavageChild && c.answer == 1) ||
                                (c.event == StoryEventId::SilverMirror && c.answer == 2);
    // Declared outside the block so that the dialog outlives the script that chose its story. That
    // script has to be gone before the one for the answer is set up.
    std::unique_ptr<RandomEventDialog> made;
    {
      ScriptedRandom choice;
      Choose(choice, c.event);
      if (c.event == StoryEventId::StrangeRequest) choice.ThenAnything();  // his making
      made = std::make_unique<RandomEventDialog>();
      // Checked while the first script is still alive: the constructor must have made all the
      // draws for the story and its villager.
      EXPECT_EQ(choice.Remaining(), 0u);
    }
    RandomEventDialog& dialog = *made;
    ASSERT_EQ(dialog.GetEventId(), c.event);
    const int v = dialog.GetVillager();
    if (c.event != StoryEventId::StrangeRequest) {
      EXPECT_EQ(v, subject);
    }
    // A copy, taken before the click, because the answer may change the name. After the crystal
    // ball the man is called Keoni, yet the result is told of Kalani.
    const std::string told = villager(v).name;
    // The pond walk of the prettiest girl draws its own points.
    const bool walks = c.event == StoryEventId::PrettiestTribeGirl && c.answer == 1;
    ScriptedRandom random;
    // Queued only now, after the dialog is complete, so none of these can be used up by the choice
    // of the story.
    for (auto [n, value] : c.draws) random.Then(n, value);
    if (makesVillagers || walks) random.ThenAnything();

    ASSERT_TRUE(dialog.OnNotify(
        ControlClicked, c.answer == 1 ? RandomEventDialog::kChoiceAId : RandomEventDialog::kChoiceBId));
    EXPECT_EQ(dialog.GetChoice(), c.answer);
    EXPECT_TRUE(dialog.ShowsResult());
    EXPECT_EQ(dialog.Page(), dialog.ResultText());
    // The sex can be read after the click, since the crystal ball swaps minds and leaves bodies
    // alone. The amount line follows the expanded text directly, with no separator added here.
    EXPECT_EQ(dialog.ResultText(), Told(Text(c.text), told, villager(v).sex) + c.amountLine);
    EXPECT_EQ(dialog.FindChild(RandomEventDialog::kChoiceAId), nullptr) << "the answers are gone";
    EXPECT_EQ(dialog.FindChild(RandomEventDialog::kChoiceBId), nullptr);
    EXPECT_NE(dialog.FindChild(RandomEventDialog::kOkId), nullptr) << "OK takes their place";
    EXPECT_EQ(record().food, c.after.food);
    EXPECT_EQ(record().techPoints, c.after.tech);
    EXPECT_EQ(record().stats[StatIndex::FoodGathered], c.after.gathered);
    EXPECT_EQ(record().stats[StatIndex::PointsEarned], c.after.earned);
    if (c.check) c.check(*this, dialog);
    // Together with the results this pins down the number of draws: an answer that skipped one
    // would leave it in the script.
    EXPECT_EQ(random.Remaining(), 0u) << "draws the answer did not make";

    // A second click on an answer cannot reach it, nor would it count twice.
    dialog.OnNotify(ControlClicked, RandomEventDialog::kChoiceAId);
    EXPECT_EQ(dialog.GetChoice(), c.answer);
  }
}

}  // namespace

namespace {

// The amount is multiplied by one for every 25 people begun, with at least one and at most three
// steps. So 25 people give 200, 26 give 400 and 51 give 600, and 256 people still give 600.
TEST(StoryRules, AmountsGrowWithThePopulation) {
  const std::pair<int, int> cases[] = {{0, 200}, {25, 200}, {26, 400}, {50, 400}, {51, 600}, {256, 600}};
  for (auto [population, scaled] : cases) {
    EXPECT_EQ(event_rules::ScaleByPopulation(population, 200), scaled) << population << " people";
  }
}

TEST_F(StoryOutcomeTest, ScaledAmountsFollowThePopulationButTheSpyglassNever) {
  const std::pair<int, int> cases[] = {{25, 2000}, {26, 4000}, {50, 4000}, {51, 6000}};
  for (auto [population, gain] : cases) {
    SCOPED_TRACE(std::to_string(population) + " people");
    for (auto [event, expected] :
         {std::pair{StoryEventId::AncientGoldCoin, gain}, {StoryEventId::Spyglass, 3000}}) {
      // Needed for each story and not only for each population, since the first answer has already
      // added its tech points.
      MakeStoryVillage();
      while (game().GetPopulation() < population) Add("Kin", 1, 300);
      {
        ScriptedRandom random;
        // Everybody is alive and may be the subject, so the range of the second draw is the
        // population itself. The man is still the first of them.
        random.Then(22, event).Then(population, man);
        RandomEventDialog dialog;
        // Choice B hands the find to the scientists in both stories, so one click serves the coin
        // and the spyglass.
        dialog.OnNotify(ControlClicked, RandomEventDialog::kChoiceBId);
        EXPECT_EQ(record().techPoints, kTech + expected);
        EXPECT_NE(dialog.ResultText().find("gain " + std::to_string(expected) + " tech"), std::string::npos);
      }
    }
  }
}

// A chance of 0 is treated as 1, so a draw of 0 still makes someone sick and 1 does not. A chance
// of 100 is treated as 99, so 98 makes sick and 99 spares. The 40 lies within the limits and is
// used as given.
TEST_F(StoryOutcomeTest, ASicknessWaveHoldsItsChanceWithinOneAndNinetyNine) {
  // A draw of 0 is below the least chance, 99 below none.
  for (auto [chance, draws, sick] : {std::tuple{0, std::vector<int>{0, 1, 0}, std::vector<int>{1, 0, 1}},
                                     {100, {98, 99, 99}, {1, 0, 0}},
                                     {40, {39, 40, 0}, {1, 0, 1}}}) {
    SCOPED_TRACE(chance);
    MakeStoryVillage();
    villager(Add("Ghost", 1, 400)).health = 0;  // no draw for the dead
    ScriptedRandom random;
    for (int d : draws) random.Then(100, d);
    event_rules::MakeVillagersSick(village(), chance);
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ((std::vector<int>{villager(man).sick, villager(woman).sick, villager(boy).sick}), sick);
    // The wave only sets the sick flag here; health keeps its starting value of 90.
    EXPECT_EQ(villager(man).health, 90) << "no hurt asked";
  }
}

// Alone in the village, the crystal ball's keeper has nobody to trade with:
// the story is told and nothing else happens.
TEST_F(StoryOutcomeTest, TheCrystalBallAloneSwapsNothing) {
  // The two others are ruled out in different ways, one by an unused record and one by death, so
  // the search for a partner has to pass over both.
  villager(woman).inUse = 0;
  villager(boy).health = 0;
  // A copy and not a reference, since a reference would follow every change and make the
  // comparisons below meaningless.
  Villager before = villager(man);
  ScriptedRandom random;
  random.Then(22, StoryEventId::CrystalBall).Then(1, 0);
  RandomEventDialog dialog;
  dialog.OnNotify(ControlClicked, RandomEventDialog::kChoiceAId);
  // The only draws queued were for the story and its villager. With nobody to trade with, the
  // answer has no partner to draw.
  EXPECT_EQ(random.Remaining(), 0u);
  EXPECT_EQ(dialog.ResultText(), Told(Text(568), "Kalani", 1));
  EXPECT_STREQ(villager(man).name, before.name);
  EXPECT_EQ(villager(man).farming, before.farming);
  EXPECT_STREQ(villager(boy).name, "Keoni") << "the dead trade nothing";
}

// With every record in use (the dead wait there for their burial) nobody can
// join, though housing has room: the answer is told, the stocks change as it
// says, and no villager is made over another.
TEST_F(StoryOutcomeTest, AFullVillageTakesNoBoyAndNoDouble) {
  for (auto [event, answer] : {std::pair{StoryEventId::SavageChild, 1}, {StoryEventId::SilverMirror, 2}}) {
    SCOPED_TRACE(Text(StoryEvent(event).story).substr(0, 20));
    MakeStoryVillage();
    // Corpses occupy records without counting as people, so this loop uses up every slot, until
    // -1, and leaves the population at three.
    while (AddCorpse(800, 700, 300) != -1) {
    }
    // Makes sure the housing is not what stops the newcomer, or the test would pass for the wrong
    // reason.
    ASSERT_TRUE(village().HousingAllowsBirth());
    // Kept as a copy to compare with afterwards: a newcomer written into the last slot would show
    // up in its health or position.
    const Villager last = villager(Village::kSlots - 1);
    ScriptedRandom random;
    random.Then(22, event).Then(3, man).ThenAnything();
    RandomEventDialog dialog;
    dialog.OnNotify(ControlClicked,
                    answer == 1 ? RandomEventDialog::kChoiceAId : RandomEventDialog::kChoiceBId);
    // The corpses are not counted, so three is still the man, the woman and the boy.
    EXPECT_EQ(game().GetPopulation(), 3);
    EXPECT_EQ(villager(Village::kSlots - 1).health, 0);
    EXPECT_EQ(villager(Village::kSlots - 1).x, last.x) << "the last record is untouched";
    EXPECT_EQ(game().selectedVillager, man) << "the selection stays with the story's villager";
    // Of the two answers only luring the boy costs anything, and the 500 food are gone even though
    // he could not join.
    if (event == StoryEventId::SavageChild) {
      EXPECT_EQ(record().food, kFood - 500);
      EXPECT_EQ(dialog.ResultText(), Told(Text(520), "Kalani", 1) + "Your villagers lose 500 food.");
    }
  }
}

}  // namespace
