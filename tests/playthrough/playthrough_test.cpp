// The game played from the title, stage by stage. Each stage starts from the
// tribe the stage before it kept (in this run, or the stored one under
// fixtures/ when it runs alone) and keeps its own at its end.
#include "tests/playthrough/PlayThrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "game/Game.h"
#include "island/village/Village.h"
#include "screens/IntroScreens.h"
#include "screens/TitleScreen.h"

namespace playthrough {
namespace {

constexpr char kTribeName[] = "Sundrift";

class Play : public PlayThrough {
 protected:
  // The title of a first run, New, the name typed and confirmed with Enter,
  // the three intro pages (a click on each of the first two, Yes on the last)
  // and the main screen with its seven founders.
  void NameANewTribe() {
    Launch();
    ASSERT_EQ(game->screenState, ScreenState::Title) << "a first run starts on the title";
    ASSERT_EQ(Slot(), 0);

    ClickButton(ScreenState::Title, TitleScreen::kPlayId);
    Wait(400);
    Type(kTribeName);
    Wait(200);
    Key(kVkEnter);
    ASSERT_TRUE(Deliver()) << "the naming dialog did not take the name";
    ASSERT_TRUE(FramesUntil([&] { return game->screenState == ScreenState::Intro1; }, 300))
        << "naming the tribe does not lead to the first intro page";
    EXPECT_STREQ(game->record.tribeName, kTribeName);
    EXPECT_EQ(Slot(), 1) << "the first tribe takes the first slot";

    for (int page : {ScreenState::Intro1, ScreenState::Intro2}) {
      ASSERT_TRUE(FramesUntil([&] { return game->screenState == page; }, 600));
      Click({400, 100});
      ASSERT_TRUE(FramesUntil([&] { return game->screenState != page; }, 600))
          << "a click does not turn intro page " << page;
    }
    ASSERT_TRUE(
        FramesUntil([&] { return ActiveButton(ScreenState::Intro3, IntroScreen3::kYesId) != nullptr; }, 900))
        << "the last intro page asks nothing";
    ClickButton(ScreenState::Intro3, IntroScreen3::kYesId);
    ASSERT_TRUE(FramesUntil([&] { return game->screenState == ScreenState::MainGame; }, 900))
        << "Yes does not lead into the game";
    EXPECT_NE(game->record.gameStartTime, 0) << "the game has not started";
    EXPECT_EQ(Living().size(), 7u) << "a new tribe has seven founders";
    Report("a new tribe on the main screen");
  }
};

TEST_F(Play, ANewTribeIsNamedAndComesBackByteForByte) {
  NameANewTribe();
  if (HasFatalFailure()) return;
  PlayFor(60);
  EXPECT_EQ(game->screenState, ScreenState::MainGame);
  SaveQuitAndContinue();
  if (HasFatalFailure()) return;
  EXPECT_EQ(game->screenState, ScreenState::MainGame) << "a second run starts on the tribe's main screen";
  EXPECT_STREQ(game->record.tribeName, kTribeName);
  KeepStage("named");
  Report("named, saved, quit and continued");
}

// From the stored end of the first stage: the game plays on until the first
// story event falls due, 900 game-clock seconds into the game; its dialog is
// answered by a click on the first answer and then on OK.
TEST_F(Play, TheFirstStoryEventIsAnsweredThroughItsButtons) {
  ContinueFrom(StoredStages() / "named");
  Launch();
  if (HasFatalFailure()) return;
  ASSERT_EQ(game->screenState, ScreenState::MainGame) << "the stored tribe does not continue";
  ASSERT_STREQ(game->record.tribeName, kTribeName);
  const int64_t due = game->record.nextEventTime;
  ASSERT_GT(due, GameClock()) << "the stored stage is past its first event";
  const auto anEvent = [&] {
    return std::any_of(opened.begin(), opened.end(), [](const Opened& o) { return o.kind == "event"; });
  };
  PlayFor(static_cast<uint32_t>(due - GameClock() + 30), anEvent);
  Report("the first event");
  ASSERT_TRUE(anEvent()) << "no story event came by game clock " << GameClock() << " (due at " << due << ")";
  const auto event =
      std::find_if(opened.begin(), opened.end(), [](const Opened& o) { return o.kind == "event"; });
  EXPECT_EQ(event->choice, 1) << "the first answer was not taken";
  EXPECT_GT(game->record.nextEventTime, due) << "the next event is not scheduled";
  SaveQuitAndContinue();
  if (HasFatalFailure()) return;
  KeepStage("first-event");
}

}  // namespace
}  // namespace playthrough
