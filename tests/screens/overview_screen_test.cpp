// The overview map: where a press points the main game's camera, the life
// tick's cadence, the village standing still while paused, the 21-frame fade
// that hands over to the main game, the wind, the counters and the ways out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/TextField.h"
#include "island/village/Village.h"
#include "island/village/VillagerTypes.h"
#include "screens/OverviewScreen.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using testing_support::DrawLog;

// Runs the overview map against a small island and a hand-moved clock. A frame here is one Update;
// game time passes only when a test advances the clock, so frame counts and seconds are checked
// apart. A press on the map sets the camera in the game record and starts a fade, whose last frame
// changes the game state. Open builds a new screen while Visit re-enters the same one, which is
// how the tests tell what lasts between visits.
class OverviewTest : public testing_support::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    island = std::make_unique<testing_support::ScreenIsland>();
    village = &island->village;
    scenery = &island->scenery;
    clock().AdvanceSeconds(1000);
    game->SetState(ScreenState::Overview);
    game->messageShowing = 1;  // queued messages wait: no popup runs in these tests
  }
  void TearDown() override {
    // The screen was built with references to the island's village and scenery, so it must go
    // first.
    screen.reset();
    island.reset();
    ScreenTest::TearDown();
  }
  void Open() {
    // Replaces any earlier screen but leaves the tick count alone, so ticks add up over a whole
    // test.
    screen = std::make_unique<OverviewScreen>(*village, *scenery, [this] { ++ticks; });
    screen->SetActive(true);
  }
  void Visit() {
    game->SetState(ScreenState::Overview);
    screen->SetActive(true);
  }
  void Frame() { screen->Update(); }
  static std::string Text(const TextField* field) {
    char buffer[64];
    field->GetText(buffer, sizeof buffer);
    return buffer;
  }
  // The Done button speaks for all the controls, since the fade takes them away and brings them
  // back together.
  bool ControlsShown() const { return screen->FindChild(OverviewScreen::kDoneId) != nullptr; }

  std::unique_ptr<testing_support::ScreenIsland> island;
  // Points into island, which owns it; the same goes for scenery.
  Village* village = nullptr;
  SceneryLayer* scenery = nullptr;
  std::unique_ptr<OverviewScreen> screen;
  int ticks = 0;
};

TEST_F(OverviewTest, APressOnTheMapPointsTheCameraThereHeldToTheIslandViewsRange) {
  struct Case {
    int x, y;
    bool handsOver;
    int cameraX, cameraY;
  };
  // One map pixel is 4 island units: the camera is 4 * (x - 190) - 500 and 4 * (y - 62) - 237. The
  // middle, (399, 272), gives 836 - 500 = 336 and 840 - 237 = 603. The results are then held to
  // -205..885 and -5..1205, each axis by itself. The map's edges, 190 and 608 across and 62 and
  // 482 down, still count as inside.
  const Case cases[] = {
      {190, 62, true, -205, -5},    // the map's top-left corner: (-500, -237) held
      {608, 482, true, 885, 1205},  // its bottom-right corner: (1172, 1443) held
      {399, 272, true, 336, 603},   // the middle, as it is
      {300, 62, true, -60, -5},     // one axis held, the other not
      {189, 300, false, 111, 222},  // just outside, left and right
      {609, 300, false, 111, 222}, {400, 483, false, 111, 222},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    // Values that no press in the table yields, so a camera left alone can be told from one that
    // was set.
    game->record.cameraX = 111;
    game->record.cameraY = 222;
    Open();
    Played();
    // OnMouse returns false even for a press that starts the fade, so the result does not show
    // whether it was taken.
    EXPECT_FALSE(screen->OnMouse(MouseDown, c.x, c.y));
    EXPECT_EQ(screen->IsFadingOut(), c.handsOver);
    EXPECT_EQ(ControlsShown(), !c.handsOver) << "the fade takes the buttons and labels away";
    EXPECT_EQ(Played(), c.handsOver ? std::vector<int>{79} : std::vector<int>{});
    EXPECT_EQ(game->record.cameraX, c.cameraX);
    EXPECT_EQ(game->record.cameraY, c.cameraY);
  }
  Open();
  EXPECT_FALSE(screen->OnMouse(MouseUp, 399, 272));
  EXPECT_FALSE(screen->OnMouse(MouseMove, 399, 272));
  EXPECT_FALSE(screen->IsFadingOut()) << "only a press";
}

TEST_F(OverviewTest, EachVisitStartsWithALifeTickAndThenOneEveryThirdSecond) {
  Open();
  struct Step {
    int advance;  // game-clock seconds before the frame
    int ticks;
  };
  // Ticks fall at seconds 0, 3, 6 and 16 after opening. The jump of ten seconds brings one tick,
  // not three: missed ones are not made up for.
  const Step steps[] = {{0, 1}, {0, 1}, {1, 1}, {1, 1}, {1, 2}, {2, 2}, {1, 3}, {10, 4}};
  for (const Step& s : steps) {
    clock().AdvanceSeconds(s.advance);
    Frame();
    EXPECT_EQ(ticks, s.ticks) << "at game clock " << App::ElapsedSeconds();
    // Every frame moves the settle time to 40 seconds ahead, so it does not come due while the map
    // is open.
    EXPECT_EQ(game->nextSettleTime, App::ElapsedSeconds() + 40);
  }
  screen->SetActive(false);
  clock().AdvanceSeconds(1);
  Visit();
  Frame();
  EXPECT_EQ(ticks, 5) << "a new visit ticks at once, a second after the last tick";
}

TEST_F(OverviewTest, WhilePausedTheVillagersStandStillButTheTickAndTheCountersGoOn) {
  const int v = village->CreateVillagerEx(1, 0, 0, 1, 400, "", "", 0, 0, 0, 0, 500, 500, false);
  ASSERT_GE(v, 0);
  village->ClearActions(v);
  // A one-second pose, then a crouch: the update ends the pose once its second is past.
  village->PushAction(v, ActionType::Pose, 0, 0, 1, 0, 0);
  village->PushAction(v, ActionType::Crouch, 0, 0, 30, 0, 0);
  village->StartAction(v);
  // A pause is an offset added to the speed, so the speed underneath is kept.
  game->record.gameSpeed = GameSpeed::Normal + kPausedOffset;
  game->record.food = 40;
  Open();
  for (int second = 0; second < 6; ++second) {
    // Thirty frames run in each of the seconds 0 to 5, with ticks at 0 and 3, hence two. The clock
    // goes on during the pause, so the pose is long overdue and only the pause holds it.
    for (int f = 0; f < 30; ++f) Frame();
    clock().AdvanceSeconds(1);
  }
  EXPECT_EQ(village->Get(v)->actions[0].type, ActionType::Pose) << "the pose outlasts its second";
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(Text(screen->GetPopulationValue()), "1");
  EXPECT_EQ(Text(screen->GetFoodValue()), "40");
  game->record.food = 39;
  game->record.techPoints = 12;
  Frame();
  EXPECT_EQ(Text(screen->GetFoodValue()), "39");
  EXPECT_EQ(Text(screen->GetTechValue()), "12");

  game->record.gameSpeed = GameSpeed::Normal;
  // One frame is enough to end the overdue pose and start the crouch.
  Frame();
  EXPECT_EQ(village->Get(v)->actions[0].type, ActionType::Crouch)
      << "the village lives on while the game runs";
}

TEST_F(OverviewTest, APressFadesToWhiteForTwentyOneFramesAndHandsOverToTheMainGame) {
  Open();
  screen->OnMouse(MouseDown, 399, 272);
  // Each frame adds 0.04, so the level is 0.80 after twenty; the next frame hands over and sets it
  // back to 0.
  for (int frame = 1; frame <= 20; ++frame) {
    Frame();
    ASSERT_EQ(game->screenState, ScreenState::Overview) << "frame " << frame;
    EXPECT_NEAR(screen->GetFadeLevel(), 0.04f * frame, 1e-4f);
    if (frame == 5) {
      // A second press goes on with the fade: the camera again, the sound again.
      Played();
      // The level goes on from 0.20 instead of starting again, while the camera moves to this
      // press, held to (-205, -5).
      screen->OnMouse(MouseDown, 190, 62);
      EXPECT_EQ(Played(), std::vector<int>{79});
    }
  }
  {
    // The last frame drawn: the island unclipped under a white veil of 0.80.
    DrawLog log(graphics);
    screen->Draw();
    ASSERT_FALSE(log.calls.empty());
    // The veil has to be the last call, as it lies over everything drawn before it.
    const DrawCall& veil = log.calls.back();
    EXPECT_EQ(veil.kind, DrawCall::Fill);
    EXPECT_EQ(veil.rect, Rect(0, 0, 800, 600));
    EXPECT_EQ(std::vector<float>({veil.red, veil.green, veil.blue}), std::vector<float>({1, 1, 1}));
    EXPECT_NEAR(veil.alpha, 0.80f, 1e-4f);
    EXPECT_EQ(graphics->GetClipRect(), Rect(0, 0, 800, 600));
  }
  Frame();
  EXPECT_EQ(game->screenState, ScreenState::MainGame);
  EXPECT_FALSE(screen->IsActive());
  EXPECT_FALSE(screen->IsFadingOut());
  EXPECT_EQ(screen->GetFadeLevel(), 0.0f);
  EXPECT_EQ(game->record.cameraX, -205);
  EXPECT_EQ(game->record.cameraY, -5);
  ASSERT_TRUE(ControlsShown()) << "back for the next visit";

  // The next visit is at rest: the controls wake with the screen, the map is clipped.
  Visit();
  Frame();
  ClickAt(60, 575);
  EXPECT_EQ(game->screenState, ScreenState::MainGame) << "Done answers again";
}

TEST_F(OverviewTest, EscapeDuringTheFadeLeavesItAsItIsAndTheNextVisitFinishesIt) {
  Open();
  screen->OnMouse(MouseDown, 399, 272);
  for (int frame = 0; frame < 5; ++frame) Frame();
  Played();
  EXPECT_TRUE(Key(KeyDown, Escape));
  EXPECT_EQ(Played(), std::vector<int>{76});
  EXPECT_EQ(game->screenState, ScreenState::MainGame);
  EXPECT_TRUE(screen->IsFadingOut());
  EXPECT_FALSE(ControlsShown());

  Visit();
  // The five frames from before Escape still count, so fifteen more reach the twentieth without
  // leaving.
  for (int frame = 6; frame <= 20; ++frame) Frame();
  EXPECT_EQ(game->screenState, ScreenState::Overview);
  EXPECT_FALSE(ControlsShown()) << "no buttons while it fades";
  Frame();
  EXPECT_EQ(game->screenState, ScreenState::MainGame) << "the 21st frame of the fade";
  // The camera of the press before Escape is kept: 336 is the middle of the map.
  EXPECT_EQ(game->record.cameraX, 336);
}

TEST_F(OverviewTest, DoneMenuAndEscapeLeaveWithTheirSoundAndNoOtherKeyDoesAnything) {
  game->record.cameraX = 111;
  Open();
  // F1 is the odd one out: it is not taken, plays nothing and leaves the state alone, unlike on
  // the help screen.
  ExpectWaysOut(*screen, ScreenState::Overview,
                {ClickWay("Done", 60, 575, {76}, ScreenState::MainGame),
                 ClickWay("Menu", 190, 575, {76}, ScreenState::Title),
                 KeyWay("Escape", Escape, true, {76}, ScreenState::MainGame),
                 KeyWay("F1", F1, false, {}, ScreenState::Overview)});
  EXPECT_EQ(game->record.cameraX, 111) << "the camera stays";
}

TEST_F(OverviewTest, TheWindBlowsElevenToTwentySecondsApartFirstDueWithinTenOfTheScreensMaking) {
  game->record.gameSpeed = GameSpeed::Normal + kPausedOffset;  // the village draws nothing
  bank()->SetDefaultVolume(1.0f);
  testing_support::ScriptedRandom draws;
  draws.Then(10, 4);
  Open();  // due 4 seconds from now, played once the clock is past it
  // Each draw plus 11 is the gap to the next gust. The first sounds at second 5, past its due time
  // of 4; then 5 + 11 = 16 and 16 + 20 = 36. The last draw is used up at 36, for a gust beyond the
  // loop.
  draws.Then(10, 0).Then(10, 9).Then(10, 9);
  std::vector<int> playedAt;
  for (int second = 0; second <= 40; ++second) {
    Frame();
    for (const auto& [file, volume] : PlayingEffects()) {
      playedAt.push_back(second);
      EXPECT_EQ(volume, 25) << "a tenth of the default volume";
    }
    // Ends the sound, so that one still playing is not counted again in the next second.
    EndEffects();
    clock().AdvanceSeconds(1);
  }
  EXPECT_EQ(playedAt, (std::vector<int>{5, 16, 36}));
  EXPECT_EQ(draws.Remaining(), 0u);
}

TEST_F(OverviewTest, TheFirstVisitOfATribeQueuesTheWelcomeOnce) {
  // A flag of 1 means the welcome is still to come; queueing it sets the flag to 0, so the second
  // visit adds nothing.
  game->record.messageFlags[TextId::OverviewWelcome] = 1;
  Open();
  Frame();
  screen->SetActive(false);
  Visit();
  Frame();
  EXPECT_EQ(game->record.messageFlags[TextId::OverviewWelcome], 0);
  EXPECT_EQ(game->messageQueue[0].textId, TextId::OverviewWelcome);
  EXPECT_EQ(game->messageQueue[0].screenState, ScreenState::Overview);
  // A screen state of 0 marks the slot as empty, so only one message was queued.
  EXPECT_EQ(game->messageQueue[1].screenState, 0);
}

TEST_F(OverviewTest, AtRestTheIslandIsDrawnInsideTheMapOnly) {
  game->NewGame();
  Open();
  Frame();
  struct ClipLog : DrawObserver {
    explicit ClipLog(Graphics* g) : graphics(g) { graphics->SetDrawObserver(this); }
    // The observer is a local object, so it must take itself off the graphics before it
    // disappears.
    ~ClipLog() override { graphics->SetDrawObserver(nullptr); }
    // A draw call does not carry its clip, so the clip is read from the graphics at the moment of
    // the call.
    void OnDraw(const DrawCall& call) override { clips.push_back({call.kind, graphics->GetClipRect()}); }
    Graphics* graphics;
    std::vector<std::pair<DrawCall::Kind, Rect>> clips;
  };
  ClipLog log(graphics);
  screen->DrawBackground();
  ASSERT_GT(log.clips.size(), 8u) << "the background, the scenery and the founders";
  EXPECT_EQ(log.clips.front().second, Rect(0, 0, 800, 600)) << "the background unclipped";
  // Starts at 1 because the first call is the unclipped background.
  for (size_t i = 1; i < log.clips.size(); ++i) EXPECT_EQ(log.clips[i].second, OverviewScreen::kMapRect) << i;
  EXPECT_EQ(graphics->GetClipRect(), Rect(0, 0, 800, 600)) << "and reset";
}

}  // namespace
