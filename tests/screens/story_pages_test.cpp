// The intro pages and the ending: what turns a page, the remembered click, the
// tutorial answer's flags, F1 without an answer, the gong and the music.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/App.h"
#include "game/TextIds.h"
#include "screens/GameWonScreen.h"
#include "screens/IntroScreens.h"
#include "tests/screens/ScreenFixture.h"

namespace {

using testing_support::ScreenTest;

// Shared by all the story pages. It counts frames up to a state change, so a test can pin the
// exact frame on which a page hands over.
class StoryPageTest : public ScreenTest {
 protected:
  // Frames until the state changes (at most limit); the frame count, 0 if none.
  int FramesUntilLeft(Window& page, int limit) {
    // The starting state is remembered, so a change to any other state ends the count, even a
    // wrong one. The caller has to check separately where the page led.
    const int state = game->screenState;
    for (int frame = 1; frame <= limit; ++frame) {
      page.Update();
      if (game->screenState != state) return frame;
    }
    return 0;
  }
};

TEST_F(StoryPageTest, APressOrATypedCharacterTurnsThePageOnceItIsShownAndNothingElseDoes) {
  // The factory builds a new page for every input, so each run begins with a picture that has not
  // started to fade in.
  struct Page {
    const char* name;
    int state, next;
    std::function<std::unique_ptr<StoryPage>()> make;
  };
  const Page pages[] = {
      {"page 1", ScreenState::Intro1, ScreenState::Intro2, [] { return std::make_unique<IntroScreen1>(); }},
      {"page 2", ScreenState::Intro2, ScreenState::Intro3, [] { return std::make_unique<IntroScreen2>(); }},
      {"ending", ScreenState::GameWon, ScreenState::MainGame,
       [] { return std::make_unique<GameWonScreen>(); }},
  };
  struct Input {
    const char* what;
    bool mouse;
    EventType type;
    int key;
    bool turns;
  };
  // Only a mouse press and a typed character turn a page. F1 is in the list as a key that does
  // nothing here, unlike on the third intro page.
  const Input inputs[] = {
      {"a press", true, MouseDown, 0, true},         {"a typed character", false, Char, 'x', true},
      {"a release", true, MouseUp, 0, false},        {"a move", true, MouseMove, 0, false},
      {"an arrow key", false, KeyDown, Left, false}, {"F1", false, KeyDown, F1, false},
  };
  for (const Page& p : pages)
    for (const Input& in : inputs) {
      SCOPED_TRACE(testing::Message() << p.name << ", " << in.what);
      game->SetState(p.state);
      std::unique_ptr<StoryPage> page = p.make();
      page->SetActive(true);
      // The input arrives during the fade-in, ten frames along, and has to be remembered until the
      // picture is shown. A turn at frame 99 is therefore 99 - 10 = 89 frames away from here.
      Frames(*page, 10);
      const bool consumed = in.mouse ? InputDispatcher::Instance()->DispatchMouse(in.type, 300, 200)
                                     : Key(in.type, in.key, in.key);
      EXPECT_FALSE(consumed);
      // Fading in until frame 50, then 50 frames out: the state changes at frame 99.
      EXPECT_EQ(FramesUntilLeft(*page, 200), in.turns ? 89 : 0);
      // For the inputs that turn nothing, the zero above already says that 200 more frames left
      // the state alone.
      if (in.turns) {
        EXPECT_EQ(game->screenState, p.next);
        EXPECT_FALSE(page->IsActive());
      }
      page->SetActive(false);
    }
}

TEST_F(StoryPageTest, TheThirdPagesAnswerSetsTheOneShotFlagsAndStartsTheGame) {
  // The predicate gives the expected value of every flag by its id, so the whole table is checked,
  // not just the flags that an answer is about.
  struct Case {
    int button;
    int sound;
    std::function<bool(int)> flagSet;
    int clockSeconds;  // since the clock's epoch
    int32_t startTime;
  };
  // Yes keeps the flags from FirstOneShot upwards. No keeps just 422 and those from 446. A start
  // time of 0 means not started, so an answer at second 0 is stored as 1, while one at 7200 is
  // stored unchanged.
  const Case cases[] = {
      // In the clock's very first second the game still counts as started.
      {IntroScreen3::kYesId, 74, [](int id) { return id >= TextId::FirstOneShot; }, 0, 1},
      {IntroScreen3::kNoId, 73, [](int id) { return id == 422 || id >= 446; }, 7200, 7200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button == IntroScreen3::kYesId ? "Yes" : "No");
    game->SetState(ScreenState::Intro3);
    game->record.gameStartTime = 0;
    // With every flag at 1 beforehand, a flag that reads 0 afterwards was cleared by the answer.
    std::fill(std::begin(game->record.messageFlags), std::end(game->record.messageFlags), 1);
    // Moves the clock by the difference, so that it stands at the case's second whatever it read
    // before.
    clock().AdvanceSeconds(c.clockSeconds - App::ElapsedSeconds());
    IntroScreen3 page;
    page.SetActive(true);
    Frames(page, 49);
    EXPECT_EQ(page.FindChild(c.button), nullptr) << "no buttons until the picture is fully shown";
    // These clicks land where Yes and No will stand one frame later. They must be lost: this page
    // does not remember an early click as the others do.
    ClickAt(240, 560);
    ClickAt(440, 560);
    EXPECT_EQ(game->record.gameStartTime, 0);
    Frames(page, 1);
    ASSERT_NE(page.FindChild(IntroScreen3::kYesId), nullptr);
    ASSERT_NE(page.FindChild(IntroScreen3::kNoId), nullptr);
    // Reading the played sounds also empties the list, so the check after the answer sees that
    // answer's sound alone.
    Played();

    ClickAt(20, 20);
    Key(Char, 'y', 'y');
    EXPECT_EQ(game->record.gameStartTime, 0) << "beside the buttons or a key: no answer";

    ClickAt(c.button == IntroScreen3::kYesId ? 240 : 440, 560);
    EXPECT_EQ(Played(), std::vector<int>{c.sound});
    EXPECT_EQ(game->record.gameStartTime, c.startTime);
    // Both buttons are gone as soon as one is clicked, so no second answer can be given during the
    // fade-out.
    EXPECT_EQ(page.FindChild(IntroScreen3::kYesId), nullptr);
    EXPECT_EQ(page.FindChild(IntroScreen3::kNoId), nullptr);
    for (int id = 0; id < kMessageFlagCount; ++id)
      ASSERT_EQ(game->record.messageFlags[id], c.flagSet(id)) << id;
    // The answer comes between two frames, so the full 50 frames of fade-out follow it.
    EXPECT_EQ(FramesUntilLeft(page, 100), 50);
    EXPECT_EQ(game->screenState, ScreenState::MainGame);
  }
}

TEST_F(StoryPageTest, F1OnTheThirdPageEntersTheGameUnstartedWithNoHoursPlayed) {
  // With a start time of 0, a plain difference from the clock would give 30 hours played instead
  // of none.
  clock().AdvanceSeconds(30 * 3600);  // far from the clock's epoch
  game->SetState(ScreenState::Intro3);
  game->record.messageFlags[TextId::FirstOneShot] = 1;
  IntroScreen3 page;
  page.SetActive(true);
  Frames(page, 5);
  EXPECT_FALSE(Key(KeyDown, F1));
  // No frame runs after the key: F1 changes the state at once, even in the middle of the fade-in
  // and without a fade-out.
  EXPECT_EQ(game->screenState, ScreenState::MainGame);
  EXPECT_FALSE(page.IsActive());
  EXPECT_EQ(game->record.gameStartTime, 0);
  EXPECT_EQ(game->record.messageFlags[TextId::FirstOneShot], 1) << "no answer given";
  EXPECT_EQ(game->GetHoursPlayed(), 0) << "not the hours since the clock's epoch";
}

TEST_F(StoryPageTest, TheGongSoundsOnceWhenTheEndingIsFullyShownAndTheMusicGoesOn) {
  bank()->SelectSong(2);
  const std::string song = PlayingMusic();
  ASSERT_EQ(song, "song2.ogg");
  game->SetState(ScreenState::GameWon);
  GameWonScreen ending;
  ending.SetActive(true);
  // The click comes after 20 frames and 29 more follow, which makes 49. The gong must still be
  // silent then, so the early click does not bring it forward.
  Frames(ending, 20);
  InputDispatcher::Instance()->DispatchMouse(MouseDown, 400, 300);
  Frames(ending, 29);
  EXPECT_TRUE(Played().empty());
  Frames(ending, 1);
  EXPECT_EQ(Played(), std::vector<int>{72}) << "at frame 50";
  EXPECT_EQ(FramesUntilLeft(ending, 100), 49) << "the remembered click fades out at once";
  // The list was emptied at frame 50, so this covers the whole fade-out.
  EXPECT_TRUE(Played().empty()) << "the gong sounds once";
  EXPECT_EQ(PlayingMusic(), song);
}

TEST_F(StoryPageTest, TheIntroPagesPlayTheMenuTrackAndTheFirstRestartsItsFadeOnEveryActivation) {
  // Another song is chosen first, so that hearing the menu track proves the page switched to it.
  bank()->SelectSong(1);
  game->SetState(ScreenState::Intro1);
  IntroScreen1 page;
  page.SetActive(true);
  // Sixty frames are more than the fade-in's 50, so the level has reached 0, which is fully shown.
  Frames(page, 60);
  EXPECT_EQ(PlayingMusic(), "menu.ogg");
  EXPECT_EQ(page.GetFadeLevel(), 0.0f);
  page.SetActive(false);
  page.SetActive(true);
  // One frame takes a fiftieth off a full fade: 1 - 1/50 = 0.98. Without the restart the level
  // would still be 0.
  Frames(page, 1);
  EXPECT_FLOAT_EQ(page.GetFadeLevel(), 0.98f) << "from black again";
}

}  // namespace
