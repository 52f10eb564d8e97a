// The villager detail screen: what it shows of the selected villager, the
// three orders with their ties, stepping round the list, the skill
// preference, the name, the parents' hint, and a screen with nobody to show.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/TextField.h"
#include "game/TextIds.h"
#include "screens/VillagerDetailScreen.h"
#include "tests/screens/ScreenFixture.h"

namespace {

using testing_support::DrawLog;
using testing_support::VillageScreenTest;
using V = VillagerDetailScreen;

// Drives a VillagerDetailScreen through clicks, keys and frames, and checks it by its label texts,
// the villager records and the sounds played. A test first puts villagers in their slots, then
// calls Open; screen is null until then, so Value, Name and Step must come after it.
class DetailTest : public VillageScreenTest {
 protected:
  void SetUp() override {
    VillageScreenTest::SetUp();
    clock().AdvanceSeconds(100);
    game->SetState(ScreenState::VillagerDetail);
    game->messageShowing = 1;  // queued messages wait: no popup runs in these tests
  }
  // The screen goes first, so that its destructor still runs with the base fixture's game and
  // village in place.
  void TearDown() override {
    screen.reset();
    VillageScreenTest::TearDown();
  }
  // A negative slot leaves the selection as it is, so the caller sets game->selectedVillager
  // beforehand. A second call in one test replaces the screen; the new one is built before the old
  // one is destroyed.
  void Open(int selected) {
    if (selected >= 0) village->SelectVillager(selected);
    screen = std::make_unique<VillagerDetailScreen>();
    screen->SetActive(true);
    Frames(*screen, 1);
  }
  static std::string Text(const TextField* field) {
    char buffer[1300];
    field->GetText(buffer, sizeof buffer);
    return buffer;
  }
  // Draws the background before reading, so that a villager changed after Open shows in the label
  // without another frame. The hint tests read their label through Text instead, without this
  // redraw.
  std::string Value(V::Value value) {
    screen->DrawBackground();
    return Text(screen->GetValueLabel(value));
  }
  std::string Name() { return Text(screen->GetNameField()); }
  void Step(bool next) { ClickAt(next ? 180 : 76, 485); }

  // Seven listed villagers in slots 0 to 9 (slot 3 dead, 5 a totem, 7 free).
  void ListedFixture() {
    // Indexed by slot. The repeated values are deliberate ties: three villagers aged 500, two aged
    // 300, three with health 80, and pairs at 20 and 50. Slot 7 is skipped by the loop, so its
    // zeros are unused.
    const int ages[] = {500, 300, 500, 100, 200, 0, 500, 0, 300, 100};
    const int healths[] = {80, 20, 80, 0, 50, 0, 20, 0, 80, 50};
    for (int slot : {0, 1, 2, 3, 4, 5, 6, 8, 9}) {
      Villager& v = Living(slot);
      v.age = ages[slot];
      v.health = healths[slot];
    }
    village->Get(5)->isTotem = 1;
  }

  std::unique_ptr<VillagerDetailScreen> screen;
};

// The rules are tried in the order dead, sick, weakened, elderly, healthy: health 1 with sickness
// at age 2000 reads Sick, and health 49 at that age reads Weakened. Elderly starts above 1000 at
// medicine level 1 and 160 later for each further level, so 1160 is still Healthy at level 2 and
// 1320 at level 3.
TEST_F(DetailTest, TheStatusIsTheFirstRuleThatHoldsAndElderlyComesLaterWithMedicine) {
  struct Case {
    int32_t health, sick, age, medicine;
    const char* status;
  };
  const Case cases[] = {
      {0, 0, 100, 1, "Dead"},       {-4, 1, 100, 1, "Dead"},      {1, 1, 2000, 1, "Sick"},
      {49, 0, 2000, 1, "Weakened"}, {50, 0, 1000, 1, "Healthy"},  {50, 0, 1001, 1, "Elderly"},
      {100, 0, 1160, 2, "Healthy"}, {100, 0, 1161, 2, "Elderly"}, {100, 0, 1320, 3, "Healthy"},
      {100, 0, 1321, 3, "Elderly"}, {100, 0, 1001, 0, "Elderly"},  // a damaged level reads as 1
      {100, 0, 1320, 9, "Healthy"},                                // and as 3
  };
  Living(4);
  Open(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.health << " " << c.sick << " " << c.age << " " << c.medicine);
    Villager& v = *village->Get(4);
    v.health = c.health;
    v.sick = c.sick;
    v.age = c.age;
    game->record.techLevels[TechArea::Medicine].level = c.medicine;
    EXPECT_EQ(Value(V::Status), c.status);
  }
}

// An age of 399 shows as 19, which fits twenty units to a year with the rest dropped. The likes
// stand in entries 3 and 9 to show that empty entries between them leave no stray commas.
TEST_F(DetailTest, TheLabelsShowTheSelectedVillagersAgeSexLikesAndDislikes) {
  Villager& v = Living(2, "Tiki");
  v.age = 399;
  // An empty entry is -1, not 0, because 0 is itself an interest: it shows as "ants" below.
  for (auto& like : v.likes) like = -1;
  for (auto& dislike : v.dislikes) dislike = -1;
  v.likes[3] = 0;
  v.likes[9] = 5;
  v.dislikes[0] = 1;
  Open(2);
  EXPECT_EQ(Name(), "Tiki");
  EXPECT_EQ(Value(V::Age), "19");
  EXPECT_EQ(Value(V::Gender), "Female");
  EXPECT_EQ(Value(V::Likes), "ants, turnips");
  // The leading space is part of the expected text; the likes above have none.
  EXPECT_EQ(Value(V::Dislikes), " crowds");
  v.sex = 1;
  EXPECT_EQ(Value(V::Gender), "Male");
  EXPECT_EQ(Value(V::NursingCaption), "");
  EXPECT_EQ(Value(V::Nursing), "");
}

// The figures fit weaning at 40 past babySince. From 310 to 340 leaves 30 units, shown as 180
// minutes at normal speed (6 each), 90 at fast (3 each) and 300 at slow (10 each). A paused speed
// is the plain speed plus kPausedOffset, and the offset must be taken off before the minutes are
// worked out.
TEST_F(DetailTest, NursingShowsTheMinutesToWeaningAtTheUnpausedSpeedAndNeverBelowNothing) {
  struct Case {
    int32_t babySince, processedAge, speed;
    const char* value;
  };
  const Case cases[] = {
      {300, 310, GameSpeed::Normal, "180 min"},
      {300, 310, GameSpeed::Fast, "90 min"},
      {300, 340, GameSpeed::Normal, "0 min"},
      {300, 355, GameSpeed::Normal, "0 min"},  // the weaning point lies in the past
      {300, 310, GameSpeed::Normal + kPausedOffset, "180 min"},
      {300, 310, GameSpeed::Slow + kPausedOffset, "300 min"},
  };
  Living(0);
  Open(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Villager& v = *village->Get(0);
    v.babySince = c.babySince;
    v.processedAge = c.processedAge;
    game->record.gameSpeed = c.speed;
    EXPECT_EQ(Value(V::NursingCaption), "Nursing for:");
    EXPECT_EQ(Value(V::Nursing), c.value);
  }
}

// Ties follow from the sort's steps, not from slot order. By age, the list 0, 1, 2, 4, 6, 8, 9
// becomes 9, 1, 8, 4, 6, 2, 0 after the gap-3 pass; the gap-1 pass then only moves 4 ahead of 1
// and 8, which leaves the 500s as 6, 2, 0. Another sorting algorithm, even a stable one, would
// change what the arrows step to.
TEST_F(DetailTest, AgeAndHealthOrdersAreTheShellSortsTieOrderAndListOnlyTheLiving) {
  ListedFixture();
  Open(0);
  VillagerList list;
  EXPECT_EQ(list.Build(*village), 7);
  std::vector<int> built;
  for (int i = 0; i < list.Count(); ++i) built.push_back(list.At(i));
  EXPECT_EQ(built, (std::vector<int>{0, 1, 2, 4, 6, 8, 9})) << "slot order, no dead, no totem";
  // One past the end gives -1 rather than a slot.
  EXPECT_EQ(list.At(7), -1);

  struct Case {
    VillagerOrder order;
    std::vector<int> sorted;
  };
  const Case cases[] = {
      // Ages 100, 200, 300 (1, 8), 500 (6, 2, 0): the gap-3 pass turned the 500s round.
      {VillagerOrder::Age, {9, 4, 1, 8, 6, 2, 0}},
      // Health 20 (1, 6), 50 (4, 9), 80 (2, 8, 0).
      {VillagerOrder::Health, {1, 6, 4, 9, 2, 8, 0}},
  };
  for (const Case& c : cases) {
    // Built afresh for each order, because ties depend on the order the sort starts from. Sorting
    // the age order by health would give 6, 1, 9, 4, 8, 2, 0 instead.
    list.Build(*village);
    list.Sort(*village, c.order);
    std::vector<int> sorted;
    for (int i = 0; i < list.Count(); ++i) sorted.push_back(list.At(i));
    EXPECT_EQ(sorted, c.sorted) << int(c.order);
  }
}

// Each villager is ranked by the kind of their highest skill, then by its value, lowest first. The
// expected list reads building 30 and 50 (slots 4, 2), research 90 (9), parenting 40 (0), then the
// farmers at 6, 6 and 20 (1, 8, 6). Slot 8 is best at parenting, but 6 is below 7, so it ranks
// with the farmers by that 6.
TEST_F(DetailTest, TheSkillOrderRanksByBestKindThenAscendingValueWithTheWeakAmongTheFarmers) {
  struct Skills {
    int slot;
    int32_t parenting, building, farming, healing, research;
  };
  const Skills fixture[] = {
      {0, 40, 40, 0, 0, 0},  // a tie stays with parenting
      {1, 0, 0, 6, 0, 3},    // best below 7: a farmer
      {2, 0, 50, 0, 0, 50},  // building
      {4, 0, 30, 0, 0, 0},   // building, lower
      {6, 0, 0, 20, 20, 0},  // farming is tried before healing
      {8, 6, 0, 0, 5, 0},    // parenting 6, below 7: a farmer, tied with slot 1
      {9, 0, 0, 0, 0, 90},   // research
  };
  for (const Skills& s : fixture) {
    Villager& v = Living(s.slot);
    v.parenting = s.parenting, v.building = s.building, v.farming = s.farming;
    v.healing = s.healing, v.research = s.research;
  }
  VillagerList list;
  list.Build(*village);
  list.Sort(*village, VillagerOrder::Skill);
  std::vector<int> sorted;
  for (int i = 0; i < list.Count(); ++i) sorted.push_back(list.At(i));
  EXPECT_EQ(sorted, (std::vector<int>{4, 2, 9, 0, 1, 8, 6}));
}

TEST_F(DetailTest, NextAndPreviousStepThroughTheChosenOrderAndWrapAtBothEnds) {
  ListedFixture();
  // A marker: the walk below does not select slot 6, so a step that recorded the villager it left
  // would overwrite this value visibly.
  game->previousVillager = 6;
  Open(0);  // the oldest: last in the age order 9, 4, 1, 8, 6, 2, 0
  struct Case {
    bool next;
    int selected;
  };
  const Case walk[] = {{true, 9}, {false, 0}, {false, 2}, {true, 0}, {true, 9}, {true, 4}, {true, 1}};
  for (const Case& c : walk) {
    // Called to discard the sounds so far, so that the check below sees those of this step alone.
    Played();
    Step(c.next);
    EXPECT_EQ(game->selectedVillager, c.selected);
    EXPECT_EQ(Played(), std::vector<int>{71});
    // The selected flag is kept in each villager as well as the slot in the game, and a step has
    // to move both together.
    for (int slot = 0; slot < 10; ++slot)
      EXPECT_EQ(village->Get(slot)->selected, slot == c.selected ? 1 : 0) << slot;
  }
  EXPECT_EQ(game->previousVillager, 6) << "left alone";

  // A radio press chooses the order the next step sorts by.
  Played();
  ClickAt(750, 540);  // health: 1, 6, 4, 9, 2, 8, 0
  EXPECT_EQ(Played(), std::vector<int>{70});
  EXPECT_EQ(screen->GetOrder(), VillagerOrder::Health);
  // Slot 1 is still selected from the walk. It comes first in the health order, so next is 6; the
  // age order would have given 8.
  Step(true);
  EXPECT_EQ(game->selectedVillager, 6);
}

TEST_F(DetailTest, WithOneVillagerBothArrowsKeepItAndWithNobodyListedTheyDoNothing) {
  Living(7);
  Open(7);
  for (bool next : {true, false}) {
    Step(next);
    EXPECT_EQ(game->selectedVillager, 7);
  }
  // The death comes after the screen was opened, so the arrows must go by who is alive at the
  // press, not by an earlier list.
  village->Get(7)->health = 0;  // died: nobody is listed
  Played();
  for (bool next : {true, false}) {
    Step(next);
    EXPECT_EQ(game->selectedVillager, 7);
  }
  EXPECT_TRUE(Played().empty());
}

// A villager who is not in the list has no place to step from, so next takes the first of the age
// order (9) and previous the last (0).
TEST_F(DetailTest, AnUnlistedSelectionStepsToTheFirstOrLast) {
  ListedFixture();
  Open(3);  // the dead villager: shown, but not listed
  EXPECT_EQ(Value(V::Status), "Dead");
  Step(true);
  EXPECT_EQ(game->selectedVillager, 9);
  village->SelectVillager(5);  // the totem
  Step(false);
  EXPECT_EQ(game->selectedVillager, 0);
}

TEST_F(DetailTest, ACheckBoxSetsOrClearsThePreferenceAndTheFirstPressQueuesItsHintOnce) {
  Living(1);
  // With the welcome's flag cleared no welcome is queued, so the skill hint can be expected at the
  // front of the queue. A flag of 1 means the message is still to come; the first press sets it to
  // 0.
  game->record.messageFlags[TextId::DetailWelcome] = 0;
  game->record.messageFlags[TextId::FirstPreferredSkill] = 1;
  Open(1);
  struct Case {
    int x, y;
    int32_t preferred;
    std::vector<int> sounds;
  };
  // The cases build on each other, as each starts from the preference the last one left. At the
  // right edge x 788 still hits and 789 misses; a miss keeps Healing and plays nothing.
  const Case cases[] = {
      {750, 220, Skill::Farming, {70}},
      {747, 215, Skill::None, {70}},  // the same box again: cleared; edges are inside
      {788, 415, Skill::Parenting, {70}},
      {760, 310, Skill::Research, {70}},  // another box replaces it
      {770, 260, Skill::Building, {70}},
      {760, 350, Skill::Healing, {70}},
      {789, 350, Skill::Healing, {}},  // beside the boxes
      {760, 250, Skill::Healing, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    Played();
    ClickAt(c.x, c.y);
    EXPECT_EQ(village->Get(1)->preferredSkill, c.preferred);
    EXPECT_EQ(Played(), c.sounds);
  }
  EXPECT_EQ(game->record.messageFlags[TextId::FirstPreferredSkill], 0);
  int queued = 0;
  for (const QueuedMessage& m : game->messageQueue) queued += m.textId == TextId::FirstPreferredSkill;
  EXPECT_EQ(queued, 1);
  EXPECT_EQ(game->messageQueue[0].textId, TextId::FirstPreferredSkill);
  EXPECT_EQ(game->messageQueue[0].screenState, ScreenState::VillagerDetail);
}

TEST_F(DetailTest, TheCheckMarkStandsAtThePreferredSkillAndNowhereForNoneOrAnUnknownSkill) {
  Living(1);
  Open(1);
  auto marks = [&]() {
    DrawLog log(graphics);
    screen->DrawBackground();
    std::vector<Point> at;
    // The check mark is recognised by its x alone. The cases that expect no mark also show that no
    // other picture is drawn at 756.
    for (const DrawCall& c : log.calls)
      if (c.kind == DrawCall::Picture && c.x == 756) at.emplace_back(c.x, c.y);
    return at;
  };
  const std::pair<int32_t, std::vector<Point>> cases[] = {
      {Skill::Farming, {{756, 213}}},
      {Skill::Building, {{756, 255}}},
      {Skill::Research, {{756, 298}}},
      {Skill::Healing, {{756, 341}}},
      {Skill::Parenting, {{756, 382}}},
      {Skill::None, {}},
      {9, {}},
  };
  for (const auto& [skill, at] : cases) {
    village->Get(1)->preferredSkill = skill;
    EXPECT_EQ(marks(), at) << skill;
  }
}

// The typed case goes through the keyboard without first clicking the field, so the field must
// take keys as soon as the screen is open. Three Backspaces remove "Koa" before "Bo" is typed.
TEST_F(DetailTest, DoneStoresTheTypedNameCutToEighteenAndAnEmptyNameStaysEmpty) {
  struct Case {
    const char* what;
    std::function<void(TextField&)> edit;
    const char* stored;
  };
  const Case cases[] = {
      {"typed",
       [this](TextField&) {
         for (int i = 0; i < 3; ++i) Key(Char, 0, 8);  // Backspace
         for (char c : std::string("Bo")) Key(Char, 0, c);
       },
       "Bo"},
      {"emptied", [](TextField& f) { f.SetText(""); }, ""},
      {"too long", [](TextField& f) { f.SetText("ABCDEFGHIJKLMNOPQRSTUVWX"); }, "ABCDEFGHIJKLMNOPQR"},
  };
  Living(3, "Koa");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Done stored a name and left for the main game in the previous case, so the name, the state
    // and the screen are set up again.
    std::snprintf(village->Get(3)->name, kVillagerNameSize, "Koa");
    game->SetState(ScreenState::VillagerDetail);
    Open(3);
    ASSERT_EQ(Name(), "Koa");
    c.edit(*screen->GetNameField());
    Played();
    ClickAt(60, 575);
    EXPECT_EQ(Played(), std::vector<int>{74});
    EXPECT_STREQ(village->Get(3)->name, c.stored);
    EXPECT_EQ(game->screenState, ScreenState::MainGame);
  }
}

// Stepping away stores the name field into the villager being left, before the next one is shown.
// With only two listed, next leads from slot 1 to slot 2 whichever way they are sorted.
TEST_F(DetailTest, ANameLongerThanTheFieldTakesIsCutWhenKeptAndSteppingKeepsItToo) {
  Living(1, "ABCDEFGHIJKLMNOPQRSTUVWX");  // 24 characters, as a save may hold
  Living(2, "Ema");
  Open(1);
  Step(true);
  EXPECT_STREQ(village->Get(1)->name, "ABCDEFGHIJKLMNOPQR");
  Frames(*screen, 1);
  EXPECT_EQ(Name(), "Ema");
  EXPECT_TRUE(Key(KeyDown, Escape)) << "Escape is Done";
  EXPECT_STREQ(village->Get(2)->name, "Ema");
  EXPECT_EQ(game->screenState, ScreenState::MainGame);
}

// A hint needs an age below 360, the pointer on a parent, and both names present: a missing father
// silences the mother's hint too. The names are shown literally, so "%s%n%d" must not be read as a
// format.
TEST_F(DetailTest, HoveringOverAParentNamesItForFiveSecondsWhileTheVillagerIsYoung) {
  struct Case {
    const char* what;
    int32_t age, sex;
    const char *father, *mother;
    int x, y;
    const char* hint;
  };
  const Case cases[] = {
      {"mother", 200, 2, "Koa", "Luna", 170, 200, "Daughter of Luna"},
      {"father", 200, 2, "Koa", "Luna", 100, 200, "Daughter of Koa"},
      {"a son", 359, 1, "Koa", "Luna", 207, 234, "Son of Luna"},
      {"the father's edge", 200, 1, "Koa", "Luna", 119, 162, "Son of Koa"},
      {"between them", 200, 2, "Koa", "Luna", 140, 200, ""},
      {"grown up", 360, 2, "Koa", "Luna", 170, 200, ""},
      {"no father", 200, 2, "", "Luna", 170, 200, ""},
      {"no mother", 200, 2, "Koa", "", 100, 200, ""},
      {"a name that looks like a format", 200, 2, "Koa", "%s%n%d", 170, 200, "Daughter of %s%n%d"},
  };
  Living(0);
  Open(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Villager& v = *village->Get(0);
    v.age = c.age, v.sex = c.sex;
    std::snprintf(v.fatherName, kVillagerNameSize, "%s", c.father);
    std::snprintf(v.motherName, kVillagerNameSize, "%s", c.mother);
    // Puts up a hint and lets it run out, so that a text left by the previous case can't pass for
    // this one's.
    screen->ShowHint(TextId::SonOf, "");
    clock().AdvanceSeconds(10);
    Frames(*screen, 1);  // the hint line empty again
    EXPECT_FALSE(screen->OnMouse(MouseMove, c.x, c.y));
    EXPECT_EQ(Text(screen->GetValueLabel(V::Hint)), c.hint);
  }

  Villager& v = *village->Get(0);
  v.age = 200;
  std::snprintf(v.fatherName, kVillagerNameSize, "Koa");
  std::snprintf(v.motherName, kVillagerNameSize, "Luna");
  // The first move alone would last to second 5. The second move, at second 4, extends it to 9,
  // where the hint still shows; a second later it is gone. The villager's sex is still that of the
  // last case, hence "Daughter".
  screen->OnMouse(MouseMove, 170, 200);
  clock().AdvanceSeconds(4);
  screen->OnMouse(MouseMove, 171, 200);  // moving on re-arms it
  clock().AdvanceSeconds(5);
  Frames(*screen, 1);
  EXPECT_EQ(Text(screen->GetValueLabel(V::Hint)), "Daughter of Luna");
  clock().AdvanceSeconds(1);
  Frames(*screen, 1);
  EXPECT_EQ(Text(screen->GetValueLabel(V::Hint)), "");
}

TEST_F(DetailTest, WithoutASelectionNothingOfAVillagerIsDrawnAndDoneOnlyLeaves) {
  Living(0);
  game->record.messageFlags[TextId::DetailWelcome] = 1;
  // Set by hand, since Open with -1 does not touch the selection. Slot 0 holds a living villager,
  // so the screen must not fall back on somebody who is merely there.
  game->selectedVillager = -1;
  Open(-1);
  EXPECT_EQ(game->messageQueue[0].textId, TextId::DetailWelcome) << "the welcome all the same";
  DrawLog log(graphics);
  screen->DrawBackground();
  int pictures = 0;
  // Counts each draw that is not a plain fill, so a portrait, parent or check mark drawn for
  // nobody would raise the total above 4.
  for (const DrawCall& c : log.calls) pictures += c.kind != DrawCall::Fill;
  EXPECT_EQ(pictures, 4) << "the background and the three radios only";
  for (V::Value value : {V::Status, V::NursingCaption, V::Nursing, V::Age, V::Gender, V::Likes, V::Dislikes})
    EXPECT_EQ(Text(screen->GetValueLabel(value)), "") << value;
  EXPECT_EQ(Name(), "");

  ClickAt(750, 220);  // a check box: nobody to prefer anything
  for (int slot = 0; slot < kVillagerSlots; ++slot) EXPECT_EQ(village->Get(slot)->preferredSkill, 0);

  // A slot beyond the roster has to be treated like no selection: the labels stay empty, and Done
  // still plays its sound and leaves.
  game->selectedVillager = 300;  // out of the roster
  Frames(*screen, 1);
  EXPECT_EQ(Value(V::Age), "");
  Played();
  ClickAt(60, 575);
  EXPECT_EQ(Played(), std::vector<int>{74});
  EXPECT_EQ(game->screenState, ScreenState::MainGame);
}

}  // namespace
