// Mysterious finds: the size and kind drawn, the texts with their marks, and
// what opening the sack or drinking the vial does, by kind and size.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "play/FindDialog.h"
#include "tests/events/EventTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using events_testing::EventTest;
using events_testing::ExpectSkills;
using testing_support::ScriptedRandom;

// Plays mysterious finds through the dialog with scripted random draws and checks the page shown
// and the state of the village. Constructing the dialog uses up the draws for size, kind and
// finder, in that order, and answering it uses those of the outcome, so a script is queued in the
// same order before the dialog exists. Expected pages are put together from the game's own text
// table by filling the marks here, independently of the dialog's expanders. The outcomes are rows
// of one table, run by a single test that rebuilds the village for each row.
std::string Replace(const std::string& text, char mark, const std::string& with) {
  std::string out;
  for (char c : text) out += c == mark ? with : std::string(1, c);
  return out;
}

// The village exists before a test body starts, so man, woman and boy are valid indices there.
// Tests that loop over several finds make it anew, as one outcome would otherwise carry over into
// the next.
class FindTest : public EventTest {
 public:
  void SetUp() override {
    EventTest::SetUp();
    MakeStoryVillage();
  }
  // The draws of the set-up: the size (by r), the kind, the man as finder.
  static void Find(ScriptedRandom& random, int r, int kind) { random.Then(100, r).Then(8, kind).Then(3, 0); }
  // Gives the lowest draw of each size: 0 to 32 is small, 33 to 66 normal, 67 to 99 large.
  // SizeDraw(2) is therefore 33, the first normal draw.
  static int SizeDraw(int size) { return size == 1 ? 0 : size == 2 ? 33 : 67; }

  // The outcome pages, put together from the table's texts.
  std::string Astonished(int size, int thing, int then) {
    // The pronoun and name marks are filled last, so those inside the inserted texts are filled
    // too. The size word is found by offset: size 1 takes text 651, size 3 takes 653.
    return Told(Replace(Replace(Text(625), '|', "\n" + Text(650 + size) + Text(thing)), '~', Text(then)),
                "Kalani", 1);
  }
  // Callers pass the second text with its own marks already filled; the feeling is given as a text
  // id because it depends on the kind and size of the find.
  std::string Feels(int feeling, const std::string& then) {
    return Told(Replace(Replace(Text(661), '|', Text(feeling)), '~', then), "Kalani", 1);
  }
};

TEST_F(FindTest, TheSizeFollowsItsDrawAndTheStoryTellsOfWhatWasFound) {
  struct Case {
    int r, kind;
    FindSize size;
    int sizeWord, middleWord;
    const char* answerA;
  };
  // The draws sit on both sides of the borders, 32 and 33, 66 and 67, and at the ends 0 and 99.
  // Kinds 0 to 4 are sacks and 5 to 7 vials. A vial has its own words for small and large, 663 and
  // 664, but shares 655 with the sacks for normal.
  const Case cases[] = {
      {32, 0, FindSize::Small, 654, 616, "Open it"},
      {33, 1, FindSize::Normal, 655, 621, "Open it"},
      {66, 2, FindSize::Normal, 655, 623, "Open it"},
      {67, 3, FindSize::Large, 656, 626, "Open it"},
      {99, 4, FindSize::Large, 656, 633, "Open it"},
      {0, 5, FindSize::Small, 663, 671, "Drink the liquid"},
      {50, 6, FindSize::Normal, 655, 673, "Drink the liquid"},
      {80, 7, FindSize::Large, 664, 675, "Drink the liquid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    ScriptedRandom random;
    Find(random, c.r, c.kind);
    FindDialog dialog;
    EXPECT_EQ(dialog.GetSize(), c.size);
    EXPECT_EQ(dialog.GetKind(), c.kind);
    EXPECT_EQ(dialog.GetVillager(), man);
    // Making the dialog is enough to select the finder; no answer is needed.
    EXPECT_EQ(game().selectedVillager, man);
    EXPECT_EQ(dialog.GetPopupWidth(), 450);
    const int story = c.kind < 5 ? 615 : 658;
    EXPECT_EQ(
        dialog.StoryText(),
        Told(Replace(Replace(Text(story), '|', Text(c.sizeWord)), '~', Text(c.middleWord)), "Kalani", 1));
    EXPECT_EQ(dialog.ChoiceAText(), c.answerA);
    EXPECT_EQ(dialog.ChoiceBText(), c.kind < 5 ? "Leave it alone" : "Pour it out");
  }
}

TEST_F(FindTest, ExpandersFillTheirMarksAndInsertEverythingAsItStands) {
  // The name is full of marks itself, so an expander that scanned its own output again would
  // garble it.
  CopyText(villager(man).name, "Ann|~#@*^%s");
  ScriptedRandom random;
  Find(random, 0, 0);
  FindDialog dialog;
  struct Case {
    std::string got, expected;
  };
  // ExpandPronouns leaves = and the template marks alone. Marks inside an inserted text are
  // filled, but those inside the name are not: "+ and *" becomes "him and" followed by the raw
  // name. A mark that occurs twice is filled twice, as in "@|@" with 7, and a negative number
  // keeps its sign.
  const Case cases[] = {
      {dialog.ExpandPronouns("*: ^ & + = | ~ # @"), "Ann|~#@*^%s: he He him = | ~ # @"},
      {dialog.ExpandTemplate("[|] [~] *", "+ and *", "^"), "[him and Ann|~#@*^%s] [he] Ann|~#@*^%s"},
      {dialog.ExpandTemplateWithNumber("Your villagers | @ ~", "gain", "food.", -15),
       "Your villagers gain -15 food."},
      {dialog.ExpandTemplateWithNumber("@|@", "*", "", 7), "7Ann|~#@*^%s7"},
      {dialog.ExpandHashTemplate("\nBut # #", "* fell ill."),
       "\nBut Ann|~#@*^%s fell ill. Ann|~#@*^%s fell ill."},
      {dialog.ExpandTemplate("no marks", "x", "y"), "no marks"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);

  // The sex is read at the time of the call, so the same dialog changes its pronouns once the
  // villager is changed.
  villager(man).sex = 2;
  EXPECT_EQ(dialog.ExpandPronouns("^ & +"), "she She her");
  villager(man).sex = 0;
  EXPECT_EQ(dialog.ExpandPronouns("^ & +"), "she She her") << "any sex but 1 reads female";

  // The bounds: a page holds 9,998 characters, an inserted text 999.
  const std::string longText(20000, 'x'), longInsert(5000, 'y');
  EXPECT_EQ(dialog.ExpandPronouns(longText.c_str()).size(), 9998u);
  // The page has room for far more than 999 characters, so it is the inserted text that is cut
  // here, not the page.
  EXPECT_EQ(dialog.ExpandHashTemplate("#", longInsert.c_str()).size(), 999u);
}

// ---- outcomes -------------------------------------------------------------------

struct FindCase {
  int kind, size;
  // Pairs of the range and the value drawn from it, in the order the outcome asks for them. Empty
  // means that the outcome draws nothing.
  std::vector<std::pair<int, int>> draws;  // the outcome's own
  int food, tech;                          // gained, also counted as gathered and earned
  int health;                              // the finder's afterwards
  std::function<std::string(FindTest&)> page;
  // For effects the common columns cannot show, such as sickness, skills or the other villagers;
  // rows without such effects leave it out.
  std::function<void(FindTest&)> check = nullptr;
};

using T = FindTest;
// The health the villagers of the story village start with; losses in the table are written as
// subtractions from it.
const int kWell = 90;

// The closing sentence is spelled out here instead of being read from the table, so it fixes the
// English wording and the plain number format.
std::string FilledWith(int thing, int food) {
  return T::Told(Replace(T::Text(617), '#', T::Text(thing)), "Kalani", 1) + "Your villagers gain " +
         std::to_string(food) + " food.";
}
// Kind 2 pays half the tech points of kind 1 at the same size and adds a sentence about sickness.
// That sentence appears even when the draws spare everybody, as in the row of size 3.
std::string Cogs(T& t, int size, int kind, int tech) {
  std::string page = t.Astonished(size, kind == 1 ? 637 : 636, 638) + "Your villagers gain " +
                     std::to_string(tech) + " tech points.";
  if (kind == 2) page += T::Told(Replace(T::Text(644), '#', T::Text(624)), "Kalani", 1);
  return page;
}

// Food grows by 500 per size and plain cogs by 1000. A small skill vial adds 50, taking building
// from 43 to 93, while the larger ones bring the drawn skill to exactly 100.
const FindCase kFinds[] = {
    {0, 1, {}, 500, 0, kWell, [](T&) { return FilledWith(618, 500); }},
    {0, 2, {}, 1000, 0, kWell, [](T&) { return FilledWith(619, 1000); }},
    {0, 3, {}, 1500, 0, kWell, [](T&) { return FilledWith(620, 1500); }},
    {1, 1, {}, 0, 1000, kWell, [](T& t) { return Cogs(t, 1, 1, 1000); }},
    {1, 2, {}, 0, 2000, kWell, [](T& t) { return Cogs(t, 2, 1, 2000); }},
    {1, 3, {}, 0, 3000, kWell, [](T& t) { return Cogs(t, 3, 1, 3000); }},
    {2,
     1,
     {{100, 14}, {100, 15}, {100, 99}},
     0,
     500,
     kWell,
     [](T& t) { return Cogs(t, 1, 2, 500); },
     [](T& t) {
       // One draw is made per villager, in the order man, woman, boy. For the small size 14
       // sickens and 15 spares, so the man falls sick and the woman stays well.
       EXPECT_EQ(t.villager(t.man).sick, 1);
       EXPECT_EQ(t.villager(t.woman).sick, 0);
     }},
    {2,
     2,
     {{100, 99}, {100, 99}, {100, 0}},
     0,
     1000,
     kWell,
     [](T& t) { return Cogs(t, 2, 2, 1000); },
     [](T& t) { EXPECT_EQ(t.villager(t.boy).sick, 1); }},
    {2, 3, {{100, 99}, {100, 99}, {100, 99}}, 0, 1500, kWell, [](T& t) { return Cogs(t, 3, 2, 1500); }},
    // The mice: a sickness wave that bites, then the finder bitten worst.
    {3,
     1,
     {{100, 19}, {100, 20}, {100, 0}},
     0,
     0,
     kWell - 10 - 15,
     [](T& t) { return t.Astonished(1, 627, 628); },
     [](T& t) {
       // The man draws 19, just under the small border of 20, and loses 10 in the wave and 15 more
       // as finder: 90 - 10 - 15 = 65.
       EXPECT_EQ(t.villager(t.man).sick, 1);
       EXPECT_EQ(t.villager(t.woman).health, kWell);
       EXPECT_EQ(t.villager(t.boy).health, kWell - 10);
     }},
    {3,
     2,
     {{100, 99}, {100, 29}, {100, 30}},
     0,
     0,
     kWell - 15,
     [](T& t) { return t.Astonished(2, 627, 628); },
     [](T& t) {
       EXPECT_EQ(t.villager(t.man).sick, 1) << "the finder falls sick in any case";
       // The normal size raises the border to 30 and the wave's bite to 15. The woman's 29 is hit
       // and the boy's 30 is spared, while the man loses only the finder's 15. At the large size
       // the border is 45 and the bite 20.
       EXPECT_EQ(t.villager(t.woman).health, kWell - 15);
       EXPECT_EQ(t.villager(t.boy).sick, 0);
     }},
    {3,
     3,
     {{100, 44}, {100, 45}, {100, 45}},
     0,
     0,
     kWell - 20 - 15,
     [](T& t) { return t.Astonished(3, 627, 628); }},
    {4, 1, {}, 0, 0, kWell - 40, [](T& t) { return t.Astonished(1, 634, 635); }},
    {4, 2, {}, 0, 0, kWell - 70, [](T& t) { return t.Astonished(2, 634, 635); }},
    {4,
     3,
     {},
     0,
     0,
     kWell - 110,
     [](T& t) { return t.Astonished(3, 634, 635); },
     [](T& t) { EXPECT_TRUE(t.villager(t.man).IsCorpse()) << "no floor: the finder is dead"; }},
    {5,
     1,
     {{29, 28}},
     0,
     0,
     kWell,
     [](T& t) { return t.Feels(668, T::Told(T::Text(672), "Kalani", 1)); },
     [](T& t) { EXPECT_EQ(t.villager(t.man).headVariant, 28); }},
    {5,
     3,
     {{29, 0}},
     0,
     0,
     kWell,
     [](T& t) { return t.Feels(668, T::Told(T::Text(672), "Kalani", 1)); },
     [](T& t) { EXPECT_EQ(t.villager(t.man).headVariant, 0); }},
    {6,
     1,
     {{5, 1}},
     0,
     0,
     kWell,
     [](T& t) { return t.Feels(669, T::Told(Replace(T::Text(674), '#', "engineering"), "Kalani", 1)); },
     [](T& t) { ExpectSkills(t.villager(t.man), 40, 41, 42, 93, 44); }},
    {6,
     2,
     {{5, 3}},
     0,
     0,
     kWell,
     [](T& t) { return t.Feels(668, T::Told(Replace(T::Text(674), '#', "healing"), "Kalani", 1)); },
     [](T& t) { ExpectSkills(t.villager(t.man), 40, 41, 42, 43, 100); }},
    {6,
     3,
     {{5, 0}},
     0,
     0,
     kWell,
     [](T& t) { return t.Feels(670, T::Told(Replace(T::Text(674), '#', "farming"), "Kalani", 1)); },
     [](T& t) { ExpectSkills(t.villager(t.man), 100, 41, 42, 43, 44); }},
    {7,
     1,
     {},
     0,
     0,
     kWell,
     [](T& t) { return t.Feels(669, T::Told(Replace(T::Text(676), '#', "skill"), "Kalani", 1)); },
     [](T& t) { ExpectSkills(t.villager(t.man), 10, 11, 12, 13, 14); }},
    {7,
     2,
     {},
     0,
     0,
     kWell,
     [](T& t) { return t.Feels(668, T::Told(Replace(T::Text(676), '#', "skill"), "Kalani", 1)); },
     [](T& t) { ExpectSkills(t.villager(t.man), 0, 0, 0, 0, 0); }},
    {7,
     3,
     {},
     0,
     0,
     kWell,
     [](T& t) { return t.Feels(670, T::Told(Replace(T::Text(676), '#', "skill"), "Kalani", 1)); },
     [](T& t) {
       // A small vial takes 30 from each skill, so 40 becomes 10. The two larger ones leave all
       // five at zero, never below it.
       ExpectSkills(t.villager(t.man), 0, 0, 0, 0, 0);
       EXPECT_EQ(t.villager(t.woman).farming, 40) << "only the finder";
     }},
};

TEST_F(FindTest, EveryKindAndSizeOfFind) {
  for (const FindCase& c : kFinds) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + ", size " + std::to_string(c.size));
    // Restores health, skills, stocks and counts, so that the sums below hold for this row alone.
    MakeStoryVillage();
    ScriptedRandom random;
    Find(random, SizeDraw(c.size), c.kind);
    // Queued behind the three draws of the set-up, which the constructor takes first.
    for (auto [n, value] : c.draws) random.Then(n, value);
    FindDialog dialog;
    ASSERT_TRUE(dialog.OnNotify(ControlClicked, FindDialog::kChoiceAId));
    // Nothing may be left over: an outcome that drew fewer times than its row lists would fail
    // here.
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(dialog.ResultText(), c.page(*this));
    // The answer turns the story page into a result page, where the choice gives way to an OK
    // button.
    EXPECT_EQ(dialog.FindChild(FindDialog::kChoiceAId), nullptr);
    EXPECT_NE(dialog.FindChild(FindDialog::kOkId), nullptr);
    EXPECT_EQ(record().food, kFood + c.food);
    EXPECT_EQ(record().stats[StatIndex::FoodGathered], c.food);
    EXPECT_EQ(record().techPoints, kTech + c.tech);
    EXPECT_EQ(record().stats[StatIndex::PointsEarned], c.tech);
    EXPECT_EQ(villager(man).health, c.health);
    if (c.check) c.check(*this);
  }
}

// The loss is the same 110 that a healthy finder suffers, and health is not held at zero: 30 - 110
// = -80.
TEST_F(FindTest, AFinderOfThirtyHealthOpeningALargeBurlapSackEndsAtMinusEighty) {
  villager(man).health = 30;
  ScriptedRandom random;
  Find(random, 67, 4);
  FindDialog dialog;
  dialog.OnNotify(ControlClicked, FindDialog::kChoiceAId);
  EXPECT_EQ(villager(man).health, -80);
}

TEST_F(FindTest, LeavingTheFindAloneOnlyTells) {
  // The first and last kinds of the sacks and of the vials stand for their groups, which have one
  // text each for leaving the find.
  for (auto [kind, text] : {std::pair{0, 641}, {4, 641}, {5, 662}, {7, 662}}) {
    MakeStoryVillage();
    // A copy taken before the dialog is made, so the comparisons below are with the untouched man.
    const Villager before = villager(man);
    ScriptedRandom random;
    Find(random, 67, kind);
    FindDialog dialog;
    dialog.OnNotify(ControlClicked, FindDialog::kChoiceBId);
    // Only the set-up was scripted, so leaving the find takes no draw of its own.
    EXPECT_EQ(random.Remaining(), 0u);
    EXPECT_EQ(dialog.ResultText(), Told(Text(text), "Kalani", 1));
    EXPECT_EQ(record().food, kFood);
    EXPECT_EQ(record().techPoints, kTech);
    EXPECT_EQ(villager(man).health, before.health);
    EXPECT_EQ(villager(man).farming, before.farming);
    EXPECT_EQ(villager(man).headVariant, before.headVariant);
  }
}

TEST_F(FindTest, WithNobodyAliveTheFindClosesByItself) {
  for (int i : {man, woman, boy}) villager(i).health = 0;
  ScriptedRandom random;
  // The size and kind are still drawn, but there is no third draw, as nobody is left to choose
  // from.
  random.Then(100, 50).Then(8, 0);
  FindDialog dialog;
  EXPECT_EQ(dialog.GetVillager(), -1);
  EXPECT_EQ(dialog.FindChild(FindDialog::kChoiceAId), nullptr);
  EXPECT_TRUE(dialog.IsFadingOut());
  EXPECT_EQ(game().selectedVillager, -1);
  // A click arriving while the dialog fades out must have no effect; with kind 0 an accepted one
  // would have added food.
  dialog.OnNotify(ControlClicked, FindDialog::kChoiceAId);
  EXPECT_EQ(record().food, kFood);
}

}  // namespace
