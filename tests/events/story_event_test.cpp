// The story event dialog: the chooser, the villager it is about, the texts
// told of that villager, and the dialogs that cannot happen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "play/RandomEventDialog.h"
#include "play/StoryEvents.h"
#include "tests/events/EventTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using events_testing::EventTest;
using testing_support::ScriptedRandom;

// Builds the story dialog under scripted random draws and checks which story comes up, which
// villager it is told of, and what the texts and buttons say. Each test prepares the small village
// of a man, a woman and a boy, queues the draws in a ScriptedRandom, and only then constructs the
// dialog, because the constructor already picks the story and its villager. The first draw is
// Random(22) for the story; where the villager is picked from candidates, a second draw over their
// number follows. The last tests cover stories left without a villager, which offer no answers.
class StoryEventTest : public EventTest {
 public:
  void SetUp() override {
    EventTest::SetUp();
    MakeStoryVillage();
  }
};

// The value drawn is the story's id, so {0, 11} means that the gold coin is turned down and the
// dragonflies are taken on the second try. The value 21 belongs to no story but still costs a try.
// After ten failed tries the result is the voices, whatever was drawn.
TEST_F(StoryEventTest, TheChooserTriesTenTimesAndTurnsDownStoriesThatCannotHappen) {
  struct Case {
    const char* what;
    std::function<void(StoryEventTest&)> world;
    std::vector<int> draws;  // of Random(22)
    StoryEventId expected;
  };
  // Calling an empty std::function throws, so rows that change nothing need a real callable that
  // does nothing.
  auto nothing = [](StoryEventTest&) {};
  const Case cases[] = {
      {"a draw of 21 uses up a try", nothing, {21, 3}, StoryEventId::StrangeRequest},
      {"ten draws of 21 give the voices", nothing, std::vector<int>(10, 21), StoryEventId::VoicesInTheBrush},
      {"ten rejected tries give the voices",
       [](StoryEventTest& t) { t.record().techLevels[TechArea::Culture].level = 2; }, std::vector<int>(10, 0),
       StoryEventId::VoicesInTheBrush},
      {"culture 2 turns down the gold coin",
       [](StoryEventTest& t) { t.record().techLevels[TechArea::Culture].level = 2; },
       {0, 11},
       StoryEventId::SwarmOfDragonflies},
      {"culture 1 takes the gold coin",
       [](StoryEventTest& t) { t.record().techLevels[TechArea::Culture].level = 1; },
       {0},
       StoryEventId::AncientGoldCoin},
      {"249 food turn down the idol",
       [](StoryEventTest& t) { t.record().food = 249; },
       {1, 12},
       StoryEventId::BlackSeeds},
      {"250 food take the idol",
       [](StoryEventTest& t) { t.record().food = 250; },
       {1},
       StoryEventId::CursedIdol},
      {"a girl and a dead woman are no woman",
       [](StoryEventTest& t) {
         // Both females fail the woman's rule in different ways: one is dead, and Lani at 279
         // still counts as a girl. Draw 2 is therefore turned down and 15 is taken.
         t.villager(t.woman).health = 0;
         t.Add("Lani", 2, 279);
       },
       {2, 15},
       StoryEventId::HugeCoconut},
      {"ten people without a hut turn down the savage child",
       [](StoryEventTest& t) {
         // Seven more people bring the village of three to ten, the number at which housing
         // without a hut has no room for another.
         for (int i = 0; i < 7; ++i) t.Add("Kin", 1, 300);
       },
       {4, 5},
       StoryEventId::VoicesInTheBrush},
      {"a hut houses them",
       [](StoryEventTest& t) {
         // The same ten people as in the row above, so the finished hut alone makes the
         // difference.
         for (int i = 0; i < 7; ++i) t.Add("Kin", 1, 300);
         t.record().projects[WorkTarget::Hut1].done = 1;
       },
       {4},
       StoryEventId::SavageChild},
      {"a dead child is no child",
       [](StoryEventTest& t) { t.villager(t.boy).health = 0; },
       {10, 16},
       StoryEventId::FallingStar},
      {"children alone have no crystal ball",
       [](StoryEventTest& t) {
         // The man drops out by death and the woman by age, which leaves the boy as the only one
         // living and nobody grown.
         t.villager(t.man).health = 0;
         t.villager(t.woman).age = 279;
       },
       {13, 17},
       StoryEventId::HoleInTheSand},
      {"one villager has no mirror",
       [](StoryEventTest& t) {
         // Clearing inUse frees the record altogether, while a health of 0 leaves a dead villager
         // in it. Only the man remains, and the mirror needs two.
         t.villager(t.woman).inUse = 0;
         t.villager(t.boy).inUse = 0;
       },
       {14, 20},
       StoryEventId::WhitePearl},
      {"two villagers have one",
       [](StoryEventTest& t) { t.villager(t.boy).inUse = 0; },
       {14},
       StoryEventId::SilverMirror},
      {"exploration 2 turns down the spyglass",
       [](StoryEventTest& t) { t.record().techLevels[TechArea::Exploration].level = 2; },
       {18, 7},
       StoryEventId::FastestRunner},
      {"a woman of 359 writes no love note",
       [](StoryEventTest& t) { t.villager(t.woman).age = 359; },
       {19, 8},
       StoryEventId::Nightmare},
      {"a man of 359 finds none",
       [](StoryEventTest& t) { t.villager(t.man).age = 359; },
       {19, 9},
       StoryEventId::BumpOnTheHead},
      {"both of 360 write one",
       [](StoryEventTest& t) {
         // Sets both exactly on the limit. The two rows above fail with one of them at 359, so 360
         // is the first age that passes for either sex.
         t.villager(t.man).age = 360;
         t.villager(t.woman).age = 360;
       },
       {19},
       StoryEventId::LoveNote},
      {"a story without a rule needs nobody",
       [](StoryEventTest& t) { t.villager(t.boy).health = 0; },
       {6},
       StoryEventId::ForTheBirds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows alter tech levels, food and villagers, so each one needs a fresh village or it
    // would inherit the changes of the row before.
    MakeStoryVillage();
    c.world(*this);
    ScriptedRandom random;
    for (int draw : c.draws) random.Then(22, draw);
    EXPECT_EQ(PickStoryEvent(game(), village()), c.expected);
    // A leftover draw would mean that the chooser accepted a story earlier than the row expects,
    // even if the story returned happened to be the right one.
    EXPECT_EQ(random.Remaining(), 0u);
  }
}

TEST_F(StoryEventTest, TheStoryIsToldOfItsVillagerWhoBecomesTheSelectedOne) {
  // The subject's pick among the villagers the story may be about.
  ScriptedRandom random;
  // The woman is the only female here, so her pick is Random(1) and can only answer 0. The man and
  // the boy are not among the candidates.
  random.Then(22, StoryEventId::PrettiestTribeGirl).Then(1, 0);
  RandomEventDialog dialog;
  EXPECT_EQ(dialog.GetEventId(), StoryEventId::PrettiestTribeGirl);
  EXPECT_EQ(dialog.GetVillager(), woman);
  EXPECT_EQ(game().selectedVillager, woman);
  EXPECT_EQ(villager(woman).selected, 1);
  EXPECT_EQ(dialog.StoryText(), Told(Text(507), "Napua", 2));
  EXPECT_EQ(dialog.ChoiceAText(), "All agree she is the prettiest");
  EXPECT_EQ(dialog.ChoiceBText(), "Looks aren't everything");
  EXPECT_EQ(dialog.GetPopupWidth(), 450);
  EXPECT_NE(dialog.FindChild(RandomEventDialog::kChoiceAId), nullptr);
  EXPECT_NE(dialog.FindChild(RandomEventDialog::kChoiceBId), nullptr);
  EXPECT_EQ(dialog.FindChild(RandomEventDialog::kOkId), nullptr) << "OK waits for an answer";
}

TEST_F(StoryEventTest, ThePrettiestGirlMayBeAGirlOnceAWomanLives) {
  // Lani could not bring this story up by herself, but with a grown woman alive she joins the
  // candidates. The pick becomes Random(2), and answer 1 is the second of them, the girl.
  const int girl = Add("Lani", 2, 120);
  ScriptedRandom random;
  random.Then(22, StoryEventId::PrettiestTribeGirl).Then(2, 1);
  RandomEventDialog dialog;
  EXPECT_EQ(dialog.GetVillager(), girl);
}

TEST_F(StoryEventTest, MarksReadBySexAndLabelsAreToldWhereTheyCarryMarks) {
  struct Case {
    StoryEventId event;
    int subject;  // 0 the man, 1 the woman, 2 the boy
    int pickOf;   // how many the subject is picked from
    const char* answerA;
    const char* answerB;
  };
  const Case cases[] = {
      {StoryEventId::FastestRunner, 1, 3, "Let her race everyone", "Agree she is the fastest"},
      {StoryEventId::FastestRunner, 0, 3, "Let him race everyone", "Agree he is the fastest"},
      {StoryEventId::FallingStar, 1, 3, "Wish for herself", "Wish for the village"},
      {StoryEventId::WhitePearl, 0, 3, "Keep it for himself", "Show it to the tribe"},
      {StoryEventId::ForTheBirds, 2, 1, "Taste the fish", "Leave the fish alone"},
      {StoryEventId::Nightmare, 1, 3, "Wake her up", "Let her sleep"},
  };
  const int subjects[] = {man, woman, boy};
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(StoryEvent(c.event).story).substr(0, 24));
    ScriptedRandom random;
    // The draw is a position among the candidates, not a slot. With all three living the two
    // numbers agree, but the boy is the only child, so his story needs Random(1) answering 0
    // although his slot is not 0.
    random.Then(22, c.event).Then(c.pickOf, c.pickOf == 1 ? 0 : subjects[c.subject]);
    RandomEventDialog dialog;
    const Villager& v = villager(subjects[c.subject]);
    EXPECT_EQ(dialog.StoryText(), Told(Text(StoryEvent(c.event).story), v.name, v.sex));
    EXPECT_EQ(dialog.ChoiceAText(), c.answerA);
    EXPECT_EQ(dialog.ChoiceBText(), c.answerB);
  }
  // A female villager's "=" and "+" both read "her", whatever her sex number.
  villager(woman).sex = 7;
  ScriptedRandom random;
  random.Then(22, StoryEventId::Nightmare).Then(3, woman);
  RandomEventDialog dialog;
  EXPECT_EQ(dialog.ExpandText("= and + and & and ^"), "her and her and She and she");
}

TEST_F(StoryEventTest, APlayersNameIsToldAsItStands) {
  // The name carries the marks used by the story texts as well as printf directives. It would come
  // out changed if it were expanded a second time after insertion or used as a format string.
  CopyText(villager(man).name, "%s*=+^|~@#%n");
  ScriptedRandom random;
  random.Then(22, StoryEventId::AncientGoldCoin).Then(3, man);
  RandomEventDialog dialog;
  EXPECT_EQ(dialog.ExpandText("* found it. Let + go."), "%s*=+^|~@#%n found it. Let him go.");
  EXPECT_EQ(dialog.StoryText(), Told(Text(497), "%s*=+^|~@#%n", 1));
}

TEST_F(StoryEventTest, TheBumpOnTheHeadTakesTheNameBeforeTheStory) {
  ScriptedRandom random;
  // The constructor replaces the name before the story text is put together, so the expected text
  // below is built with "?" and not with Napua.
  random.Then(22, StoryEventId::BumpOnTheHead).Then(3, woman);
  RandomEventDialog dialog;
  EXPECT_STREQ(villager(woman).name, "?");
  EXPECT_EQ(dialog.StoryText(), Told(Text(543), "?", 2));
  EXPECT_NE(dialog.StoryText().find("calls her \"?\""), std::string::npos) << dialog.StoryText();
}

TEST_F(StoryEventTest, TheStrangerIsMadeForHisStory) {
  ScriptedRandom random;
  random.Then(22, StoryEventId::StrangeRequest).ThenAnything();
  // Counted before the dialog exists, because constructing it already adds the stranger.
  const int before = game().GetPopulation();
  RandomEventDialog dialog;
  const int stranger = dialog.GetVillager();
  ASSERT_EQ(stranger, 3) << "the first free slot";
  const Villager& v = villager(stranger);
  EXPECT_STREQ(v.name, "Biggles");
  EXPECT_STREQ(v.statusText, "Something strange");
  EXPECT_EQ(v.sex, 1);
  EXPECT_EQ(v.age, 580);
  EXPECT_EQ(game().selectedVillager, stranger);
  EXPECT_EQ(game().GetPopulation(), before + 1);
  EXPECT_EQ(dialog.StoryText(), Told(Text(512), "Biggles", 1));
}

TEST_F(StoryEventTest, TheSavageChildAsksForAWiderFrame) {
  ScriptedRandom random;
  // All three living villagers are candidates, and 0 picks the first. The width asked for is 490,
  // against 450 for the prettiest girl.
  random.Then(22, StoryEventId::SavageChild).Then(3, 0);
  RandomEventDialog dialog;
  EXPECT_EQ(dialog.GetPopupWidth(), 490);
  Rect frame;
  dialog.GetRect(frame);
  EXPECT_GE(frame.Width(), 490);
}

// A story that has nobody to be about fades in and straight out again: no
// answer can be given, nothing is selected and nothing changes.
TEST_F(StoryEventTest, ForTheBirdsWithoutAChildClosesByItselfAndChangesNothing) {
  villager(boy).health = 0;
  // Selects somebody beforehand, so that a dialog that cleared or moved the selection would be
  // noticed.
  village().SelectVillager(woman);
  const int food = record().food, population = game().GetPopulation();
  ScriptedRandom random;
  // No second draw is queued, since there is no child to pick from. The story still comes up
  // because the chooser has no rule for it.
  random.Then(22, StoryEventId::ForTheBirds);
  RandomEventDialog dialog;
  EXPECT_EQ(dialog.GetVillager(), -1);
  EXPECT_EQ(dialog.FindChild(RandomEventDialog::kChoiceAId), nullptr);
  EXPECT_EQ(dialog.FindChild(RandomEventDialog::kChoiceBId), nullptr);
  EXPECT_EQ(game().selectedVillager, woman);

  dialog.SetActive(true);
  int frames = 0;
  // The limit of 100 frames turns a dialog that never closes into a failed check instead of a test
  // that hangs.
  while (!dialog.IsClosed() && frames < 100) {
    dialog.Update();
    ++frames;
  }
  EXPECT_TRUE(dialog.IsClosed()) << "it must not stay open";
  EXPECT_LE(frames, 21) << "a fade in and a fade out";
  // Even a click that reached it would change nothing.
  dialog.OnNotify(ControlClicked, RandomEventDialog::kChoiceAId);
  EXPECT_EQ(record().food, food);
  EXPECT_EQ(game().GetPopulation(), population);
  dialog.SetActive(false);
}

TEST_F(StoryEventTest, AFullVillageGetsNoStranger) {
  // The condition does the work: villagers are added until -1 reports that no record is free.
  while (AddVillager(800, 700, 1, 400) != -1) {
  }
  ScriptedRandom random;
  random.Then(22, StoryEventId::StrangeRequest).ThenAnything();
  RandomEventDialog dialog;
  EXPECT_EQ(dialog.GetVillager(), -1);
  EXPECT_EQ(dialog.FindChild(RandomEventDialog::kChoiceAId), nullptr);
  EXPECT_TRUE(dialog.IsFadingOut() || dialog.IsClosed());
}

}  // namespace
