// The slow tick: its timing and re-arming by how a message closed, the
// tutorial's chain, the status line's feed, the replay button, the stew, the
// fire's end, the finds and a lost tribe.
#include <gtest/gtest.h>

#include <vector>

#include "game/EffectSprites.h"
#include "game/TextIds.h"
#include "island/CollectableSpawner.h"
#include "tests/play/support/PlayTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using play_testing::Answer;
using play_testing::PlayTest;

constexpr int32_t kPlain = 441;       // a message that is no tutorial text
// A second id makes the order of two queued messages visible in the list of those shown.
constexpr int32_t kOtherPlain = 442;  // another

// Each test sets up flags, queues or stew and fire state, moves the wall clock past the slow
// tick's deadline and runs a frame. The tick fires only once the clock is beyond the deadline, so
// a deadline of now + 2 means three seconds of waiting. What it did is read from the dialogs
// opened, the status line, the effect slots and the new deadline.
class SlowTickTest : public PlayTest {
 protected:
  // A tribe whose tutorial is over, so that only what a test queues shows.
  void SetUp() override {
    // The base has to be set up and the new game started before the flags are cleared, as the
    // clearing works on the record of that new tribe. Tests of the tutorial raise the flags they
    // need again.
    PlayTest::SetUp();
    StartNewGame();
    for (int id = TextId::FirstOneShot; id <= TextId::LastOneShot; ++id) record().messageFlags[id] = 0;
  }
  // Runs frames until a slow tick ran (the deadline moved), at most one
  // second of frames; how many frames it took.
  int FramesToTick(int limit = 30) {
    // A tick is recognised by its new deadline alone. The result counts frames from 1, which
    // leaves 0 free to mean that no tick came within the limit.
    const uint32_t before = screen().GetNextSlowTick();
    for (int f = 1; f <= limit; ++f) {
      Update();
      if (screen().GetNextSlowTick() != before) return f;
    }
    return 0;
  }
};

TEST_F(SlowTickTest, TheFirstFrameAfterActivationTicksThenEveryThreeWallClockSeconds) {
  Show();
  EXPECT_EQ(FramesToTick(), 1);
  EXPECT_EQ(screen().GetNextSlowTick(), WallClock() + 2);
  AdvanceWall(2);
  // Thirty frames at exactly the deadline must not tick. One more second makes the clock greater
  // than the deadline, and the next frame does.
  EXPECT_EQ(FramesToTick(), 0) << "not at the deadline itself";
  AdvanceWall(1);
  EXPECT_EQ(FramesToTick(), 1);
  screen().SetActive(false);
  Show();
  EXPECT_EQ(FramesToTick(), 1) << "at once after coming back";
}

TEST_F(SlowTickTest, AShownMessageSetsTheNextTickByHowItClosed) {
  struct Case {
    int32_t id;
    Answer answer;
    // A value of 2 gives a tick three seconds after closing and 6 gives one after seven. With -1
    // the deadline is already past, so the very next frame ticks.
    int64_t rearm;  // the next tick's deadline, from the time the message closed
  };
  const Case cases[] = {
      {kPlain, Answer::Ok, 2},
      {kPlain, Answer::Otherwise, -1},
      {TextId::DragViewDone, Answer::Ok, 6},
      {TextId::VillagerSelectedDone, Answer::Ok, 6},
      {TextId::VillagerSelectedDone, Answer::Otherwise, -1},
  };
  Show();
  Update();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << (c.answer == Answer::Ok ? " OK" : " otherwise"));
    // Ten seconds passes the longest deadline an earlier case can leave, which is 6.
    AdvanceWall(10);
    game().QueueMessage(c.id, ScreenState::MainGame);
    answers = {c.answer};
    // The wall clock moves on while the message shows.
    whileOpen = [this](Dialog&) { AdvanceWall(4); };
    opened.clear();
    Update();
    whileOpen = nullptr;
    EXPECT_EQ(MessagesShown(), std::vector<int32_t>{c.id});
    // Both sides are widened to 64 bits so that adding -1 is plain signed arithmetic and is not
    // mixed with the unsigned clock.
    EXPECT_EQ(static_cast<int64_t>(screen().GetNextSlowTick()), int64_t{WallClock()} + c.rearm);
    EXPECT_EQ(game().messageQueue[0].screenState, 0) << "the entry is freed";
  }
}

TEST_F(SlowTickTest, OneMessageATickTheOldestFirstAndTheNextAtOnceAfterOneThatClosedItself) {
  Show();
  Update();
  // Being queued first, this entry takes slot 0. The tick has to pass over it and leave it there,
  // which is checked once both others have been shown.
  game().QueueMessage(kPlain, ScreenState::Tech);  // another screen's stays
  game().QueueMessage(kPlain, ScreenState::MainGame);
  game().QueueMessage(kOtherPlain, ScreenState::MainGame);
  AdvanceWall(3);
  // Otherwise leaves the deadline in the past, so the second message appears without the clock
  // moving. The Ok after it brings back the normal wait.
  answers = {Answer::Otherwise, Answer::Ok};
  Update();
  EXPECT_EQ(MessagesShown(), std::vector<int32_t>{kPlain});
  Update();
  EXPECT_EQ(MessagesShown(), (std::vector<int32_t>{kPlain, kOtherPlain})) << "on the very next frame";
  EXPECT_EQ(game().messageQueue[0].screenState, ScreenState::Tech);
  AdvanceWall(3);
  Update();
  EXPECT_EQ(MessagesShown().size(), 2u);
}

TEST_F(SlowTickTest, AfterTheOkOfASelectionsPraiseTheNextMessageComesSevenSecondsLater) {
  Show();
  Update();
  AdvanceWall(3);
  game().QueueMessage(TextId::VillagerSelectedDone, ScreenState::MainGame);
  game().QueueMessage(kPlain, ScreenState::MainGame);
  Update();
  // The Ok set the deadline to 6 seconds ahead, so the sixth second only reaches it and the
  // seventh passes it. A frame is run at every second to catch a message that comes early.
  for (int second = 1; second <= 6; ++second) {
    AdvanceWall(1);
    Update();
  }
  EXPECT_EQ(MessagesShown().size(), 1u) << "six seconds on";
  AdvanceWall(1);
  Update();
  EXPECT_EQ(MessagesShown(), (std::vector<int32_t>{TextId::VillagerSelectedDone, kPlain}));
}

TEST_F(SlowTickTest, TheFirstStatusMessageOfATickReachesTheStatusLineAndTheOthersAreDropped) {
  Show();
  Update();
  // Slots filled by the earlier tick are cleared, so that slot 2 is certain to be the first one in
  // use.
  for (int i = 0; i < kStatusMessageSlots; ++i) game().statusMessages[i] = 0;
  game().statusMessages[2] = TextId::GamePaused;  // texts without a value
  game().statusMessages[3] = TextId::TribeLost;
  game().statusMessages[9] = TextId::WelcomeStatus;
  AdvanceWall(3);
  Update();
  EXPECT_EQ(screen().GetHudText(MainScreen::HudLabel::Status), "GAME PAUSED");
  // The texts from slots 3 and 9 are not kept for a later tick: all slots are empty after one.
  for (int32_t slot : game().statusMessages) EXPECT_EQ(slot, 0);
  EXPECT_EQ(screen().GetStatusExpiry(), GameClock() + 5);
}

TEST_F(SlowTickTest, TheTutorialWelcomesThenAsksForAScrollAndPraisesItThenTheCarry) {
  // This undoes the clearing in SetUp and puts the whole tutorial back to waiting.
  for (int id = TextId::FirstOneShot; id <= TextId::LastOneShot; ++id) record().messageFlags[id] = 1;
  Show();
  auto tick = [this] {
    // Seven seconds passes even the longer wait that follows a praise, so each call to this helper
    // is sure to tick.
    AdvanceWall(7);
    Update();
  };
  Update();
  EXPECT_EQ(MessagesShown(), std::vector<int32_t>{TextId::Welcome});
  EXPECT_TRUE(opened.back().live) << "a tutorial text keeps the island running";
  tick();
  EXPECT_EQ(MessagesShown().back(), TextId::DragViewStep);
  EXPECT_EQ(record().messageFlags[TextId::DragViewStep], 0);
  tick();
  EXPECT_EQ(MessagesShown().size(), 2u) << "the view has not moved";
  record().cameraX += 50;
  tick();
  EXPECT_EQ(MessagesShown().size(), 2u) << "50 pixels are not enough";
  // The movement is measured from where the view stood when the step was given, so this single
  // pixel makes 51 in total and passes the limit of 50.
  record().cameraX += 1;
  tick();
  ASSERT_EQ(MessagesShown().size(), 3u);
  EXPECT_EQ(MessagesShown().back(), TextId::DragViewDone);
  tick();  // the next instruction, posted by the praise
  EXPECT_EQ(MessagesShown().back(), TextId::DragViewDone + 1);

  // Pressing a villager shows its praise and clears its flag (the input does
  // that); then carrying it while the view moves.
  record().messageFlags[TextId::VillagerSelectedDone] = 0;
  // Raised again on purpose: the check at the end then shows that the praise for carrying clears
  // this flag as well.
  record().messageFlags[TextId::DragViewDone] = 1;
  const int v = AddVillager(700, 700, 1, 400);
  screen().HoldVillager(v, {400, 300});
  // A tick with the villager already in hand comes before the view moves, and the 51 pixels are
  // then measured from there. The count is taken after it, so that only the praise is counted.
  tick();
  const size_t shown = MessagesShown().size();
  record().cameraY += 51;
  tick();
  ASSERT_EQ(MessagesShown().size(), shown + 1);
  EXPECT_EQ(MessagesShown().back(), TextId::VillagerMovedDone);
  for (int32_t id : {TextId::VillagerMovedDone, TextId::DragViewDone, TextId::VillagerSelectedDone})
    EXPECT_EQ(record().messageFlags[id], 0) << id;
}

TEST_F(SlowTickTest, TheTutorialsLastWordsWaitForItsStepsThatMatter) {
  struct Case {
    const char* what;
    std::vector<int32_t> set;
    std::vector<int32_t> shown;
  };
  // A flag in the set means that text is still to come. BasicsMastered waits while any of the
  // three praises is outstanding, and RealTimeGame waits for BasicsMastered, so no case shows more
  // than one text.
  const Case cases[] = {
      {"mastered", {TextId::BasicsMastered, TextId::RealTimeGame}, {TextId::BasicsMastered}},
      {"the fire pit's praise to come",
       {TextId::BasicsMastered, TextId::RealTimeGame, TextId::FirePitDone},
       {}},
      {"the couple's praise to come", {TextId::BasicsMastered, TextId::RealTimeGame, TextId::MatingDone}, {}},
      {"the last step's praise to come",
       {TextId::BasicsMastered, TextId::RealTimeGame, TextId::LastTutorialDone},
       {}},
      {"mastered shown: the real-time note", {TextId::RealTimeGame}, {TextId::RealTimeGame}},
      {"nothing left", {}, {}},
  };
  Show();
  Update();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int id = TextId::FirstOneShot; id <= TextId::LastOneShot; ++id) record().messageFlags[id] = 0;
    for (int32_t id : c.set) record().messageFlags[id] = 1;
    opened.clear();
    AdvanceWall(3);
    Update();
    EXPECT_EQ(MessagesShown(), c.shown);
  }
}

TEST_F(SlowTickTest, TheReplayButtonShowsWhileNothingWaitsAndGoesWhileAMessageShows) {
  // The raised flag says the tutorial is still going on, and the id below gives the button
  // something to replay.
  record().messageFlags[TextId::LastTutorialDone] = 1;
  record().replayMessageId = TextId::ResearchStep;
  Show();
  Update();
  EXPECT_NE(screen().FindChild(MainScreen::kReplayId), nullptr);

  // A tutorial hint keeps the screen live; its frames run further ticks.
  const int32_t hint = TextId::LastTutorial - 3;
  game().QueueMessage(hint, ScreenState::MainGame);
  // The two start from opposite values: the first turns true only if the dialog really opened, and
  // the second stays true only if every nested tick left the button away.
  bool goneWhileShown = false, goneOnNestedTicks = true;
  whileOpen = [&](Dialog& dialog) {
    goneWhileShown = screen().FindChild(MainScreen::kReplayId) == nullptr;
    for (int i = 0; i < 3; ++i) {
      AdvanceWall(3);
      // Updating the dialog also runs the live screen under it. With three seconds added each
      // time, every pass brings a nested slow tick while the message is open.
      dialog.Update();
      goneOnNestedTicks = goneOnNestedTicks && screen().FindChild(MainScreen::kReplayId) == nullptr;
    }
  };
  AdvanceWall(3);
  Update();
  // The callback holds references to local variables, so it is removed as soon as the message has
  // been seen.
  whileOpen = nullptr;
  EXPECT_EQ(MessagesShown(), std::vector<int32_t>{hint}) << "nested ticks show nothing more";
  EXPECT_TRUE(goneWhileShown);
  EXPECT_TRUE(goneOnNestedTicks);
  EXPECT_EQ(screen().FindChild(MainScreen::kReplayId), nullptr)
      << "gone during the tick that showed a message";
  AdvanceWall(3);
  Update();
  EXPECT_NE(screen().FindChild(MainScreen::kReplayId), nullptr) << "back on the next";

  record().messageFlags[TextId::LastTutorialDone] = 0;  // the tutorial is over
  AdvanceWall(3);
  Update();
  EXPECT_TRUE(screen().IsReplayShown()) << "shown until a message changes it";
}

TEST_F(SlowTickTest, EachSpecialStewSparklesOverThePot) {
  struct Case {
    int32_t recipe;
    int32_t kind;
    int count;
  };
  // Recipes 1 and 9 are the contrast: they are no special stew, so the kind named beside them must
  // not appear at all.
  const Case cases[] = {
      {2, EffectKind::Algae, 1},          {18, EffectKind::Algae, 1},
      {3, EffectKind::Rainbow, 1},        {17, EffectKind::Rainbow, 1},
      {5, EffectKind::SharpSparkle, 3},   {14, EffectKind::SparkleStrip2, 2},
      {16, EffectKind::SparkleStrip2, 2}, {1, EffectKind::SparkleStrip2, 0},
      {9, EffectKind::Rainbow, 0},
  };
  Show();
  Update();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recipe);
    // Only the front layer is emptied, because the sparkles of earlier cases are there. The
    // falling water on the back layer is left alone.
    for (int i = 0; i < EffectSprites::kSlots; ++i)
      if (EffectSprites::Instance()->Slot(i).layer == EffectLayer::WorldFront)
        EffectSprites::Instance()->FreeSlot(i);
    CollectableSpawner::Instance()->Reset();  // no find to sparkle over this tick
    game().stewRecipe = c.recipe;
    // The deadline is set afresh 900 seconds ahead in each case, so the stew cannot spoil during
    // the three seconds before the tick.
    game().stewTimeout = static_cast<int32_t>(GameClock() + 900);
    AdvanceWall(3);
    Update();
    EXPECT_EQ(CountEffects(c.kind, EffectLayer::WorldFront), c.count);
  }
}

TEST_F(SlowTickTest, ASpoiledStewIsThrownAway) {
  Show();
  // Recipe 5 would give three sparkles if it were still good, so the zero at the end shows that
  // the spoiled stew is gone before any are placed.
  game().stewRecipe = 5;
  game().cauldronPlaced = 1;
  game().stewTimeout = static_cast<int32_t>(GameClock() - 1);
  Update();
  EXPECT_EQ(game().stewRecipe, 0);
  EXPECT_EQ(game().cauldronPlaced, 0);
  EXPECT_EQ(CountEffects(EffectKind::SharpSparkle, EffectLayer::WorldFront), 0);
}

TEST_F(SlowTickTest, ALiveFindSparklesAndGoesWhenItsTimeIsUpAndNoneAppearsWhilePaused) {
  CollectableSpawner& finds = *CollectableSpawner::Instance();
  // Placed before Show, since activation leaves the island as it is when a find lies on it.
  finds.PlaceFixed();
  Show();
  Update();
  EXPECT_EQ(CountEffects(EffectKind::SparkleStrip2, EffectLayer::WorldFront), 1);
  AdvanceWall(CollectableSpawner::kLifetime + 1);
  Update();
  EXPECT_FALSE(finds.IsActive());

  // Pausing adds an offset to the speed, so the chosen speed is kept underneath and subtracting
  // the offset brings it back. The slow tick goes by the wall clock and still runs.
  record().gameSpeed += kPausedOffset;
  record().techLevels[TechArea::Exploration].level = 3;
  {
    // Every chance taken: only the pause keeps a find away.
    testing_support::ScriptedRandom draws;
    // A zero passes any roll that asks for a number below some limit, and 2000 of them are laid in
    // for the five ticks.
    for (int i = 0; i < 2000; ++i) draws.ThenAny({0});
    for (int tick = 0; tick < 5; ++tick) {
      AdvanceWall(3);
      Update();
    }
  }
  EXPECT_FALSE(finds.IsActive());
}

TEST_F(SlowTickTest, ALostTribeIsToldSoEveryTickEvenWhilePaused) {
  // A tribe counts as lost when no villager slot is in use.
  for (int i = 0; i < Village::kSlots; ++i) villager(i).inUse = 0;
  record().gameSpeed += kPausedOffset;
  Show();
  game().QueueMessage(kPlain, ScreenState::MainGame);
  Update();
  EXPECT_EQ(MessagesShown(), std::vector<int32_t>{kPlain}) << "messages show while paused";
  // The paused line comes every frame after the tick.
  EXPECT_EQ(screen().GetHudText(MainScreen::HudLabel::Status), "GAME PAUSED");
  // With the pause lifted, its line no longer covers the status text, and the tick's own message
  // about the lost tribe can be read.
  record().gameSpeed -= kPausedOffset;
  AdvanceWall(3);
  Update();
  EXPECT_EQ(screen().GetHudText(MainScreen::HudLabel::Status), "Your tribe has been lost! Game over.");
}

}  // namespace
