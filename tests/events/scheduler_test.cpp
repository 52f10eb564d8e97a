// The random events' timetable on the main screen: when an event falls due,
// which kind it is and when the next one comes, what makes a due event wait,
// the paused game, how an event's dialog meets the slow tick's own timing,
// and ten hours of a new game with its events coming and going on their own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Dialog.h"
#include "game/GameEnums.h"
#include "game/TextIds.h"
#include "play/ChoiceDialog.h"
#include "play/EventScheduler.h"
#include "play/FindDialog.h"
#include "play/HappeningDialog.h"
#include "play/RandomEventDialog.h"
#include "tests/play/support/PlayTest.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TestFolders.h"

namespace {

using event_scheduler::EventTurn;
using play_testing::PlayTest;
using testing_support::ScriptedRandom;

constexpr SoundId kEventSound = 101;
constexpr int64_t kHour = 3600;

// An event dialog as the scheduler opened it.
struct SeenEvent {
  EventTurn turn = EventTurn::NotDue;
  int64_t at = 0;  // the game clock, from the start of the game
  int magnitude = 0;
  bool closed = false;
};

EventTurn TurnOf(const Dialog& dialog) {
  if (typeid(dialog) == typeid(RandomEventDialog)) return EventTurn::Story;
  if (typeid(dialog) == typeid(HappeningDialog)) return EventTurn::Happening;
  if (typeid(dialog) == typeid(FindDialog)) return EventTurn::Find;
  return EventTurn::NotDue;
}

class SchedulerTest : public PlayTest {
 protected:
  SchedulerTest() { withGameArt = true; }

  // A new game whose tutorial is over, so that only events open dialogs; the
  // screen shown and its first slow tick run.
  void SetUp() override {
    PlayTest::SetUp();
    StartNewGame();
    start = GameClock();
    for (int id = TextId::FirstOneShot; id <= TextId::LastOneShot; ++id) record().messageFlags[id] = 0;
    // Each event dialog is answered as a player would: a story's or a find's
    // first answer, then OK; a happening's OK. Its frames then run until it
    // has faded out.
    whileOpen = [this](Dialog& dialog) {
      const EventTurn turn = TurnOf(dialog);
      if (turn == EventTurn::NotDue) return;
      SeenEvent seen{turn, static_cast<int64_t>(GameClock()) - start};
      if (auto* happening = dynamic_cast<HappeningDialog*>(&dialog)) {
        seen.magnitude = happening->GetMagnitude();
        happening->OnNotify(ControlClicked, HappeningDialog::kOkId);
      } else if (auto* choice = dynamic_cast<ChoiceDialog*>(&dialog)) {
        choice->OnNotify(ControlClicked, ChoiceDialog::kChoiceAId);
        choice->OnNotify(ControlClicked, ChoiceDialog::kOkId);
      }
      for (int frame = 0; frame < 100 && !dialog.IsClosed(); ++frame) dialog.Update();
      seen.closed = dialog.IsClosed();
      if (whileEventOpen) whileEventOpen();
      events.push_back(seen);
    };
    Show();
    Update();
  }

  // One slow tick at that game-clock second from the start (the wall clock
  // moves on by a tick's period).
  void TickAt(int64_t second) {
    AdvanceWallOnly(3);
    SetGameClock(start + second);
    Update();
  }
  std::vector<uint8_t> SlotBytes(int slot) {
    return testing_support::ReadBytes(game().GetSaveFilePath(slot));
  }
  int64_t NextEventIn() { return record().nextEventTime - start; }
  int32_t Seen() { return record().stats[StatIndex::EventsSeen]; }
  int EventSounds() {
    int n = 0;
    for (SoundId id : Played()) n += id == kEventSound;
    return n;
  }

  int64_t start = 0;
  std::vector<SeenEvent> events;
  std::function<void()> whileEventOpen;
};

TEST_F(SchedulerTest, TheFirstEventIsAStoryAt900SecondsTheSecondComes1800LaterAndTheNextTenToNineteenHours) {
  EXPECT_EQ(NextEventIn(), 900);
  TickAt(899);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(NextEventIn(), 900);

  Played();
  TickAt(900);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].turn, EventTurn::Story);
  EXPECT_EQ(events[0].at, 900);
  EXPECT_TRUE(events[0].closed);
  EXPECT_EQ(NextEventIn(), 900 + 1800);
  EXPECT_EQ(Seen(), 1);
  EXPECT_EQ(EventSounds(), 1);

  TickAt(2699);
  EXPECT_EQ(events.size(), 1u);
  TickAt(2700);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].at, 2700);
  const int64_t gap = NextEventIn() - 2700;
  EXPECT_GE(gap, 10 * kHour);
  EXPECT_LE(gap, 19 * kHour);
  EXPECT_EQ(gap % kHour, 0);
  EXPECT_EQ(Seen(), 2);

  TickAt(2700 + gap - 1);
  EXPECT_EQ(events.size(), 2u);
  TickAt(2700 + gap + 1);  // a tick late: counted from when it opened
  ASSERT_EQ(events.size(), 3u);
  EXPECT_GE(NextEventIn() - (2700 + gap + 1), 10 * kHour);
}

TEST_F(SchedulerTest, TheKindAndTheNextTimeComeFromTheDrawsAndTheCountOfEventsSeen) {
  struct Case {
    const char* name;
    int32_t seen;
    std::vector<int> hundreds;  // the Random(100) draws, in order
    int hours;                  // the Random(10) draw of the gap; -1 none
    EventTurn turn;
    int64_t gap;
    int block;
  };
  const Case cases[] = {
      {"a game's first event is a story whatever is drawn", 0, {99}, -1, EventTurn::Story, 1800, 1},
      {"a story below 20", 3, {19}, 0, EventTurn::Story, 10 * kHour, 1},
      {"a happening below 50", 3, {20, 49}, 9, EventTurn::Happening, 19 * kHour, 4},
      {"else a find", 3, {20, 50}, 4, EventTurn::Find, 14 * kHour, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    Played();
    record().stats[StatIndex::EventsSeen] = c.seen;
    record().nextEventTime = static_cast<int32_t>(start + 100);
    SetGameClock(start + 200);
    {
      ScriptedRandom random;
      random.ThenAny({0});  // the adult
      for (int d : c.hundreds) random.Then(100, d);
      if (c.hours != -1) random.Then(10, c.hours);
      random.ThenAnything();  // the dialog's own
      EXPECT_EQ(event_scheduler::RunDueEvent(&screen()), c.turn);
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].turn, c.turn);
    EXPECT_TRUE(events[0].closed);
    EXPECT_EQ(NextEventIn(), 200 + c.gap) << "re-armed from when it opened";
    EXPECT_EQ(Seen(), c.seen + 1);
    EXPECT_EQ(EventSounds(), 1);
    const std::string line = "Triggering event in block " + std::to_string(c.block) + ". Current time is " +
                             std::to_string(start + 200) + ", next event at " +
                             std::to_string(start + 200 + c.gap);
    EXPECT_NE(LogText().find(line), std::string::npos) << line;
  }
}

TEST_F(SchedulerTest, AHappeningsMagnitudeIsAThirdOfThePeopleAtMostTen) {
  struct Case {
    int population, magnitude;
  };
  for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{8, 2}, Case{30, 10}, Case{40, 10}})
    EXPECT_EQ(event_scheduler::HappeningMagnitude(c.population), c.magnitude) << c.population;

  // Two people: the dialog is asked for 0 and makes it 1, without a draw.
  village().ResetForNewGame();
  AddVillager(800, 700, 1, 400);
  AddVillager(810, 700, 2, 400);
  record().stats[StatIndex::EventsSeen] = 1;
  record().nextEventTime = static_cast<int32_t>(start);
  ScriptedRandom random;
  random.ThenAny({0}).Then(100, 20).Then(100, 0).Then(10, 0).ThenAnything();
  EXPECT_EQ(event_scheduler::RunDueEvent(&screen()), EventTurn::Happening);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].magnitude, 1);
}

TEST_F(SchedulerTest, ADueEventWaitsWithoutReArmingForPeopleForAnAdultAndForItsAgeingToCatchUp) {
  struct Case {
    const char* name;
    std::vector<int32_t> ages;  // the living; a negative age is a corpse of that age
    bool catchingUp;            // the adult is a unit of ageing behind
    int64_t due;                // from now
    EventTurn turn;
  };
  const Case cases[] = {
      {"not due yet", {400}, false, 1, EventTurn::NotDue},
      {"nobody lives", {-400}, false, 0, EventTurn::NotDue},
      {"only children", {100, 200}, false, 0, EventTurn::Waiting},
      {"the adult is catching up", {400, 100}, true, 0, EventTurn::Waiting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    village().ResetForNewGame();
    int adult = -1;
    for (int32_t age : c.ages) {
      const int i = age < 0 ? AddCorpse(800, 700, -age) : AddVillager(800, 700, 1, age);
      if (age >= 280) adult = i;
    }
    if (c.catchingUp) villager(adult).processedAge = villager(adult).age - 1;
    record().stats[StatIndex::EventsSeen] = 1;
    const int32_t due = static_cast<int32_t>(GameClock() + c.due);
    record().nextEventTime = due;
    Played();
    ScriptedRandom random;
    random.ThenAnything();
    EXPECT_EQ(event_scheduler::RunDueEvent(&screen()), c.turn);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(record().nextEventTime, due);
    EXPECT_EQ(Seen(), 1);
    EXPECT_EQ(EventSounds(), 0);
  }

  // The last case's adult catches up in the next slow tick's ageing, and the
  // event that waited opens in the same tick.
  TickAt(static_cast<int64_t>(GameClock()) - start + 3);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(Seen(), 2);
}

TEST_F(SchedulerTest, ADueEventOpensWhileTheGameIsPaused) {
  TickAt(10);
  record().gameSpeed += kPausedOffset;
  record().nextEventTime = static_cast<int32_t>(start + 10);  // due since the last tick
  TickAt(13);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].turn, EventTurn::Story);
  EXPECT_TRUE(events[0].closed);

  // The paused time moves a deadline still to come, so none falls due.
  record().nextEventTime = static_cast<int32_t>(start + 20);
  for (int64_t t = 16; t < 100; t += 3) TickAt(t);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_GT(NextEventIn(), 100);
}

TEST_F(SchedulerTest, AfterAnEventThatTookLongTheNextFrameTicksAndNoOverrunIsLogged) {
  // The player reads the story for half a minute.
  whileEventOpen = [this] { AdvanceWall(30); };
  record().nextEventTime = static_cast<int32_t>(start + 10);
  TickAt(10);
  ASSERT_EQ(events.size(), 1u);
  whileEventOpen = nullptr;
  const uint32_t deadline = screen().GetNextSlowTick();
  EXPECT_LT(deadline, WallClock()) << "the deadline set as the tick began has passed";
  Update();
  EXPECT_EQ(screen().GetNextSlowTick(), WallClock() + 2) << "the next frame ticked";
  EXPECT_EQ(LogText().find("Seconds Timer out of bounds!"), std::string::npos);
}

TEST_F(SchedulerTest, ACarriedVillagerIsPutDownBeforeAnEventOpens) {
  const int v = AddVillager(700, 700, 1, 400);
  screen().HoldVillager(v, {400, 300});
  ASSERT_EQ(screen().GetHeldVillager(), v);
  int heldWhileOpen = -2, draggedWhileOpen = -2;
  whileEventOpen = [&] {
    heldWhileOpen = screen().GetHeldVillager();
    draggedWhileOpen = village().Get(v)->dragged;
  };
  record().nextEventTime = static_cast<int32_t>(start + 10);
  TickAt(10);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(heldWhileOpen, -1);
  EXPECT_EQ(draggedWhileOpen, 0);
}

// A seeded new game over ten hours of game clock, one frame a second: its
// events open when due and close on their own, the tribe loses nothing to
// them, and what it saves loads and saves again to the same bytes.
TEST_F(SchedulerTest, TenHoursOfANewGameSeeItsEventsComeAndGoAndTheTribeSavesAsItLoads) {
  game().settings.currentSlot = 1;
  game().settings.slotUsed[0] = 1;
  for (int64_t second = 1; second <= 10 * kHour; ++second) {
    AdvanceWall(1);
    Update();
  }
  ASSERT_EQ(events.size(), 2u) << "a story at 900 seconds, then one 1,800 seconds later";
  EXPECT_EQ(events[0].turn, EventTurn::Story);
  for (const SeenEvent& e : events) EXPECT_TRUE(e.closed) << e.at;
  EXPECT_NEAR(static_cast<double>(events[0].at), 900, 3);
  EXPECT_NEAR(static_cast<double>(events[1].at - events[0].at), 1800, 3);
  EXPECT_EQ(Seen(), 2);
  EXPECT_GT(game().GetPopulation(), 0);

  ASSERT_TRUE(game().Save(1));
  const std::vector<uint8_t> saved = SlotBytes(1);
  ASSERT_TRUE(game().Load(1));
  EXPECT_EQ(Seen(), 2);
  ASSERT_TRUE(game().Save(1));
  EXPECT_EQ(SlotBytes(1), saved);
}

}  // namespace
