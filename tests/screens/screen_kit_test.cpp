// What the screens share: the message-queue drain, the first visit's welcome,
// the sound before a message and the picture stories' fade.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/TextIds.h"
#include "screens/PictureFade.h"
#include "screens/ScreenKit.h"
#include "tests/game/SoundBankFixture.h"

namespace {

using testing_support::SoundBankFixture;

class ScreenKitTest : public SoundBankFixture {};

TEST_F(ScreenKitTest, TheDrainShowsOnlyTheScreensOwnEntriesInOrderAndStopsWhileOneIsShowing) {
  // Ids paired with screen states fill slots 0 to 4 in this order. The entries for states 1 and 5
  // sit between those for 18, so the walk has to step over another screen's entry without stopping
  // at it or removing it.
  const std::pair<int, int> queued[] = {{415, 18}, {500, 1}, {416, 18}, {401, 5}, {417, 18}};
  for (auto [id, state] : queued) game->QueueMessage(id, state);

  std::vector<int> shown;
  screen_kit::DrainMessageQueue(*game, 18, [&](int id) { shown.push_back(id); });
  EXPECT_EQ(shown, (std::vector<int>{415, 416, 417})) << "several in one walk";
  // Shown entries are zeroed where they stand and nothing moves up: 500 stays in slot 1 and 401 in
  // slot 3. The rows not listed are zero too, so slot 4, which held 417, must also be empty.
  const int left[kMessageQueueSize][2] = {{0, 0}, {500, 1}, {0, 0}, {401, 5}};
  for (int i = 0; i < kMessageQueueSize; ++i) {
    EXPECT_EQ(game->messageQueue[i].textId, left[i][0]) << i;
    EXPECT_EQ(game->messageQueue[i].screenState, left[i][1]) << i;
  }

  // A message that stays up (a live popup) stops the walk after it.
  for (int id : {420, 421, 422}) game->QueueMessage(id, 18);
  shown.clear();
  screen_kit::DrainMessageQueue(*game, 18, [&](int id) {
    shown.push_back(id);
    // Plays the part of a popup that stays open. The drain has to look at this flag again after
    // each callback, or 421 would be shown on top of 420.
    game->messageShowing = 1;
  });
  EXPECT_EQ(shown, std::vector<int>{420});
  EXPECT_EQ(game->messageQueue[2].textId, 421) << "still waiting";
  shown.clear();
  // The flag is still 1 from the walk before, so the drain must stop before its first entry
  // although 421 is waiting for this very screen.
  screen_kit::DrainMessageQueue(*game, 18, [&](int id) { shown.push_back(id); });
  EXPECT_TRUE(shown.empty()) << "nothing while a message shows";
}

TEST_F(ScreenKitTest, TheMessageSoundPlaysOnlyForTheTutorialAndOneShotIds) {
  game->messageShowing = 1;  // the message itself is refused: only the sound is left to see
  // Neighbouring ids pin both edges: 388 is silent and 389 sounds, 482 sounds and 483 is silent.
  for (auto [id, sounded] : {std::pair{388, false}, {389, true}, {482, true}, {483, false}, {97, false}}) {
    SCOPED_TRACE(id);
    screen_kit::ShowScreenMessage(id, nullptr);
    EXPECT_EQ(PlayingEffects().size(), sounded ? 1u : 0u);
    if (sounded) {
      EXPECT_EQ(PlayingEffects()[0].first, "tap.ogg");
    }
    // Without this the tap of 389 would still be playing when 482 and 483 are counted.
    EndEffects();
  }
}

TEST_F(ScreenKitTest, TheFirstVisitQueuesItsWelcomeOncePerTribe) {
  game->record.messageFlags[TextId::CollectionsWelcome] = 1;
  screen_kit::QueueFirstVisit(*game, TextId::CollectionsWelcome, 18);
  screen_kit::QueueFirstVisit(*game, TextId::CollectionsWelcome, 18);
  EXPECT_EQ(game->record.messageFlags[TextId::CollectionsWelcome], 0);
  EXPECT_EQ(game->messageQueue[0].textId, TextId::CollectionsWelcome);
  EXPECT_EQ(game->messageQueue[0].screenState, 18);
  EXPECT_EQ(game->messageQueue[1].screenState, 0) << "queued once";
}

TEST_F(ScreenKitTest, AFullQueueKeepsTheWelcomeDueUntilThereIsRoom) {
  game->record.messageFlags[TextId::PuzzlesWelcome] = 1;
  // The rest of the test depends on there being no free slot, so a refused entry ends it here.
  for (int i = 0; i < kMessageQueueSize; ++i) ASSERT_TRUE(game->QueueMessage(100 + i, ScreenState::Tech));
  // The flag may be cleared only after the queue has taken the message. Cleared on a refusal, the
  // welcome would be lost, because later calls queue nothing once the flag is 0.
  screen_kit::QueueFirstVisit(*game, TextId::PuzzlesWelcome, ScreenState::Puzzles);
  EXPECT_EQ(game->record.messageFlags[TextId::PuzzlesWelcome], 1) << "still to show";

  game->messageQueue[4] = {};
  screen_kit::QueueFirstVisit(*game, TextId::PuzzlesWelcome, ScreenState::Puzzles);
  EXPECT_EQ(game->record.messageFlags[TextId::PuzzlesWelcome], 0);
  EXPECT_EQ(game->messageQueue[4].textId, TextId::PuzzlesWelcome);
  EXPECT_EQ(game->messageQueue[4].screenState, ScreenState::Puzzles);
}

// Frame by frame: the veil's level and what each frame brought.
struct FadeRun {
  // Entry i belongs to frame i + 1, so levels[49] is frame 50.
  std::vector<float> levels;
  int fadeInEnded = 0, fadedOut = 0;  // the frame (from 1) of each, 0: never
};

// Frames count from 1, so a leaveAtFrame of 0 never matches and means no request. Only the first
// frame of each event is kept.
FadeRun RunFade(PictureFade& fade, int frames, int leaveAtFrame, bool lateFirst = false) {
  FadeRun run;
  for (int frame = 1; frame <= frames; ++frame) {
    if (frame == leaveAtFrame) fade.RequestLeave();
    PictureFade::Event e = fade.Update(lateFirst && frame == 1);
    run.levels.push_back(fade.GetLevel());
    if (e == PictureFade::Event::FadeInEnded && !run.fadeInEnded) run.fadeInEnded = frame;
    if (e == PictureFade::Event::FadedOut && !run.fadedOut) run.fadedOut = frame;
  }
  return run;
}

TEST_F(ScreenKitTest, TheFadeShowsThePictureAtFrameFiftyAndLeavesFiftyFramesAfterTheRequest) {
  struct Case {
    const char* what;
    bool endAtZero, lateFirst;
    int leaveAt;  // the request comes before this frame's update
    int fadedOut;
  };
  const Case cases[] = {
      {"a click during the fade-in is remembered", false, false, 10, 99},
      {"the first page's end-at-zero rule ends on the same frame", true, false, 10, 99},
      {"a late first frame only speeds up that frame", false, true, 10, 99},
      {"a click once shown", false, false, 61, 110},
      {"no click", false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PictureFade fade(c.endAtZero);
    // A run with a request stops on the expected last frame, so IsStarted below is read straight
    // after the reset. Without one, 150 frames show that the picture does not leave by itself.
    FadeRun run = RunFade(fade, c.fadedOut ? c.fadedOut : 150, c.leaveAt, c.lateFirst);
    EXPECT_EQ(run.fadeInEnded, 50);
    EXPECT_EQ(run.fadedOut, c.fadedOut);
    EXPECT_FLOAT_EQ(run.levels[0], c.lateFirst ? 0.96f : 0.98f);
    // Frame 25 stands at 1 - 25 * 0.02 = 0.5 in every case. The late first frame drops to 0.96
    // instead of 0.98, but the extra step is not carried forward.
    EXPECT_NEAR(run.levels[24], 0.5f, 1e-5);
    EXPECT_GT(run.levels[48], 0.0f) << "still a trace of the veil at frame 49";
    // Compared exactly: a remainder left by adding up float steps would fail here.
    EXPECT_EQ(run.levels[49], 0.0f) << "fully shown at frame 50";
    if (c.fadedOut) {
      // Index fadedOut - 2 is the frame before the last, for example levels[97], frame 98, when
      // the fade ends at 99.
      EXPECT_NEAR(run.levels[c.fadedOut - 2], 0.96f, 1e-5) << "darkening to the last";
      EXPECT_FALSE(fade.IsStarted()) << "the state resets for the next visit";
    }
  }
}

TEST_F(ScreenKitTest, ARestartedFadeBeginsAgainFromBlack) {
  PictureFade fade;
  // Sixty frames take the fade past its end at 50, so the restart is tried on a picture already
  // fully shown.
  RunFade(fade, 60, 0);
  fade.Restart();
  FadeRun again = RunFade(fade, 60, 0);
  EXPECT_FLOAT_EQ(again.levels[0], 0.98f);
  EXPECT_EQ(again.fadeInEnded, 50);
}

}  // namespace
