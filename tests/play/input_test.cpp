// The main screen's mouse gestures, keys and HUD buttons, sent through the
// input dispatcher as the window sends them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/TextField.h"
#include "game/EffectSprites.h"
#include "game/TextIds.h"
#include "island/CollectableSpawner.h"
#include "island/PlaceCode.h"
#include "play/GraveDialog.h"
#include "play/MainScreenData.h"
#include "tests/play/support/GestureTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using play_testing::GestureTest;
using Label = MainScreen::HudLabel;

// A point of a HUD button (without its picture loaded, its one pixel).
Point ButtonPoint(int id) {
  // Looks the button up in the screen's own table, so the tests follow a button that is moved. An
  // unknown id marks the test as failed but does not stop it; the point (0, 0) is returned.
  for (const main_screen_data::HudButton& b : main_screen_data::kHudButtons)
    if (b.id == id) return {b.x, b.y};
  ADD_FAILURE() << "no button " << id;
  return {};
}

// Fixture for gestures on a new game. Most tests put a villager or a place under the pointer, send
// Press, Move and Release, and then check the screen, the record, the sounds and the capture. A
// press stays down until the test releases it.
class InputTest : public GestureTest {
 protected:
  void SetUp() override {
    GestureTest::SetUp();
    StartNewGame();
    Show();
    Update();  // the first slow tick and its welcome
    // Drops what the start itself caused. Played hands over the sounds since its last call, so
    // calling it here leaves later checks with only the sounds of their own actions.
    opened.clear();
    Played();
  }
  // Founder 0 in the middle of the view, on the village's plain ground.
  int Founder() {
    record().cameraX = 300;
    record().cameraY = 860;
    villager(0).x = 780;
    villager(0).y = 1080;
    return 0;
  }
  std::string StatusLine() { return screen().GetHudText(Label::Status); }
  // What the status line shows for a text id.
  std::string StatusOf(int32_t textId) {
    screen().ShowStatusText(textId);
    std::string text = StatusLine();
    screen().ShowStatusText(TextId::GamePaused);  // something else again
    return text;
  }
  // A press on the world point with nobody there (the villagers moved away).
  void PressOnPlace(Point world) {
    // A villager standing on the spot would be selected in place of the ground being pressed, so
    // all of them are moved to a far corner first.
    for (int i = 0; i < Village::kSlots; ++i)
      if (villager(i).inUse) villager(i).x = villager(i).y = 5;
    LookAt(world);
    Press(ScreenPointOf(world));
  }
};

// The limit applies to each axis by itself, not to the distance: (4, -4) is about 5.7 pixels away
// and still does not lift, while (5, 0) does. The selection made by the press outlasts the release
// in every case.
TEST_F(InputTest, APressOnAVillagerSelectsItAndOnlyAMoveOfFivePixelsLiftsIt) {
  struct Case {
    const char* what;
    Point by;
    bool corpse;
    bool lifted;
  };
  for (const Case& c :
       {Case{"4 px both ways only selects", {4, -4}, false, false},
        Case{"5 px in x lifts", {5, 0}, false, true}, Case{"5 px in y lifts", {0, -5}, false, true},
        Case{"a corpse never lifts", {20, 20}, true, false}}) {
    SCOPED_TRACE(c.what);
    const int v = Founder();
    villager(v).health = c.corpse ? 0 : 90;
    const Point before(villager(v).x, villager(v).y);
    EXPECT_TRUE(Press(At(v)));
    // The screen holds the capture from the press on, before it is known whether the villager will
    // be lifted, so later moves reach it wherever the pointer goes.
    EXPECT_EQ(Capture(), &screen());
    EXPECT_EQ(game().selectedVillager, v);
    Move(c.by);
    EXPECT_EQ(screen().GetHeldVillager(), c.lifted ? v : -1);
    EXPECT_EQ(villager(v).dragged, c.lifted ? 1 : 0);
    if (!c.lifted) {
      // Without a lift the pointer's small move must not shift the villager at all.
      EXPECT_EQ(Point(villager(v).x, villager(v).y), before);
    }
    Release();
    EXPECT_EQ(Capture(), nullptr);
    EXPECT_EQ(screen().GetHeldVillager(), -1);
    EXPECT_EQ(villager(v).dragged, 0);
    EXPECT_EQ(game().selectedVillager, v);
  }
}

TEST_F(InputTest, ALiftPlaysTheVillagersVoiceAndRaisesDustAndDropsWhatItCarries) {
  const int v = Founder();
  villager(v).sex = 1;
  villager(v).familyIndex = 13;
  villager(v).heldItem = HeldItem::Fish;
  Press(At(v));
  Move({0, 6});
  // The family index wraps around 11 voices that start at 46 for this sex: 13 % 11 is 2, so sound
  // 48 is expected.
  EXPECT_EQ(Played(), std::vector<SoundId>{13 % 11 + 46});
  EXPECT_EQ(CountEffects(EffectKind::Dust), 4);
  // The item leaves the hand as an effect on the back layer, and heldItem is cleared together with
  // it, so it cannot be dropped a second time.
  EXPECT_EQ(CountEffects(EffectKind::CarriedItem, EffectLayer::WorldBack), 1);
  EXPECT_EQ(villager(v).heldItem, HeldItem::Nothing);
}

// The hand is kept between 225 and 775 in x and 25 and 420 in y, wherever the pointer goes. The
// scroll speed depends on how near an edge the pointer is: at (637, 366) nothing scrolls, and one
// pixel further both axes do.
TEST_F(InputTest, ACarryHoldsTheHandInTheViewAndScrollsNearItsEdges) {
  const int v = Founder();
  Press(At(v));
  struct Case {
    Point to, hand, velocity;
  };
  for (const Case& c : {Case{{790, 470}, {775, 420}, {6, 4}}, Case{{100, 0}, {225, 25}, {-7, -5}},
                        Case{{637, 366}, {637, 366}, {0, 0}}, Case{{638, 367}, {638, 367}, {3, 3}}}) {
    MoveTo(c.to);
    // The villager's position follows from the limited hand plus the camera. With the camera at
    // (300, 860) and the hand at (775, 420), x is 775 - 5 + 300 - 20 = 1050 and y is 420 + 13 +
    // 860 - 32 = 1261.
    EXPECT_EQ(Point(villager(v).x, villager(v).y),
              Point(c.hand.x - 5 + record().cameraX - 20, c.hand.y + 13 + record().cameraY - 32));
    EXPECT_EQ(screen().GetScrollVelocity(), c.velocity);
  }
  MoveTo({790, 300});
  const int cameraX = record().cameraX;
  // The pointer does not move here. Update shifts the camera by 6, and the villager must shift by
  // the same amount in the world, or it would slide out from under the hand.
  Update();
  EXPECT_EQ(record().cameraX, cameraX + 6) << "6 px a frame at the right edge";
  EXPECT_EQ(villager(v).x, 775 - 5 + record().cameraX - 20) << "still under the hand";
}

TEST_F(InputTest, ADragOnTheGroundMovesTheCameraWithinItsBounds) {
  PressOnPlace({800, 800});
  const Point camera(record().cameraX, record().cameraY);
  EXPECT_TRUE(screen().IsScrollDragging());
  Move({-30, 20});
  // The ground follows the pointer, so the camera goes the other way: 30 to the left adds 30 to
  // its x, 20 down takes 20 from its y.
  EXPECT_EQ(Point(record().cameraX, record().cameraY), Point(camera.x + 30, camera.y - 20));
  Move({5000, 5000});
  // The furthest the camera goes to the upper left. The island view starts at (205, 5) on the
  // screen, so a camera at (-205, -5) puts the world's origin exactly in the view's corner.
  EXPECT_EQ(Point(record().cameraX, record().cameraY), Point(-205, -5));
  Release();
  EXPECT_FALSE(screen().IsScrollDragging());
}

// Checks that the carry gives the capture back at the release; if the screen kept it, the click
// would not arrive at the button.
TEST_F(InputTest, AfterTheReleaseAPressOnAHudButtonReachesTheButton) {
  const int v = Founder();
  Press(At(v));
  Move({10, 0});
  Release();
  Click(ButtonPoint(MainScreen::kTechId));
  EXPECT_EQ(game().screenState, ScreenState::Tech);
  EXPECT_FALSE(screen().IsActive());
}

TEST_F(InputTest, APressOnTheHudActsOnNothingOfTheIslandHiddenUnderIt) {
  // The restored gong, a used grave and a villager lie under a bare part of the HUD.
  record().projects[WorkTarget::RestoredGong].done = 1;
  record().graves[10].deathAge = 400;
  // x 150 is left of the island view, which begins at 205. The two cameras bring the world points
  // (650, 100) and (1250, 200) under this same spot.
  const Point hud(150, 100);
  for (const Point camera : {Point(500, 0), Point(1100, 100)}) {
    record().cameraX = camera.x;
    record().cameraY = camera.y;
    villager(3).x = camera.x + hud.x - 20;
    villager(3).y = camera.y + hud.y - 32;
    // Villager 1 is selected while villager 3 lies under the pointer, so a wrongly accepted press
    // would show as a changed selection.
    game().selectedVillager = 1;
    Press(hud);
    Release();
    EXPECT_EQ(game().screenState, ScreenState::MainGame);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(game().selectedVillager, 1) << "nothing picked";
  }
}

// A press only prepares a lift, and the selection can change before the pointer has moved far
// enough. The move must then lift nobody, neither the villager pressed nor the one selected since.
TEST_F(InputTest, APendingLiftIsDroppedWhenItsVillagerIsNoLongerTheSelectedOne) {
  struct Case {
    const char* what;
    void (*meanwhile)(InputTest&, int);
  };
  for (const Case& c :
       {Case{"a tutorial popup cleared the selection",
             [](InputTest&t, int) { t.village().ClearSelection(); }},
        Case{"another villager was selected", [](InputTest&t, int) { t.village().SelectVillager(2); }},
        Case{"the villager was freed", [](InputTest&t, int v) { t.village().FreeVillager(v); }}}) {
    SCOPED_TRACE(c.what);
    const int v = Founder();
    Press(At(v));
    c.meanwhile(*this, v);
    Move({20, 0});
    EXPECT_EQ(screen().GetHeldVillager(), -1);
    EXPECT_FALSE(screen().IsLiftPending());
    for (int i = 0; i < Village::kSlots; ++i) EXPECT_EQ(villager(i).dragged, 0) << i;
    Release();
    // The last case empties slot 0, which Founder needs, so a new game fills it again for any case
    // that follows.
    if (!villager(v).inUse) StartNewGame();
  }
}

// An interrupted carry ends like a cancelled one: the villager is no longer held or dragged and
// the capture is free, but the place under it has no effect.
TEST_F(InputTest, AScreenChangeOrADialogDuringACarryPutsTheVillagerDownWithoutADrop) {
  struct Case {
    const char* what;
    void (*during)(InputTest&);
    int32_t state;
  };
  for (const Case& c : {Case{"the Tech key", [](InputTest& t) { t.Type('t'); }, ScreenState::Tech},
                        Case{"Escape", [](InputTest& t) { t.KeyDown(Escape); }, ScreenState::Title},
                        Case{"a message", [](InputTest& t) { t.screen().ShowMessage(TextId::FishingTip); },
                             ScreenState::MainGame}}) {
    SCOPED_TRACE(c.what);
    // The Tech and Escape cases leave the main screen, so it is shown again before the next carry.
    if (!screen().IsActive()) Show();
    const int v = Founder();
    const Point ocean = FindWorldPointWithCode(PlaceCode::Water, [](Point p) { return p.x < 700; });
    Press(At(v));
    Move({10, 0});
    // Stops here if no carry began; otherwise the checks below would pass without testing
    // anything.
    ASSERT_EQ(screen().GetHeldVillager(), v);
    // Placed over water after the move, since moving would set the position from the hand again. A
    // real drop here would teach fishing, so an untouched taughtTask proves that there was none,
    // even after the late release.
    villager(v).x = ocean.x - 20;
    villager(v).y = ocean.y - 65;
    c.during(*this);
    EXPECT_EQ(game().screenState, c.state);
    EXPECT_EQ(screen().GetHeldVillager(), -1);
    EXPECT_EQ(villager(v).dragged, 0);
    EXPECT_EQ(Capture(), nullptr);
    Release();
    EXPECT_EQ(villager(v).taughtTask, TaughtTask::None) << "not taught to fish";
  }
}

// A place that belongs to a project answers according to that project's state: the field speaks
// only once the dam is done, a finished hut falls silent, and the thorny bush says nothing at
// progress 0 while the cleared bush tells its percentage.
TEST_F(InputTest, APressOnAPlaceShowsItsTooltipWhileItsProjectAllows) {
  struct Case {
    int32_t code;
    int32_t project;  // its done flag and progress set first
    uint8_t done;
    int32_t progress;
    int32_t textId;  // 0: the line stays as it was
  };
  const Case cases[] = {
      {PlaceCode::CoconutTrees, 0, 0, 0, TextId::CoconutsLeft},
      {PlaceCode::ResearchTable, 0, 0, 0, TextId::TechPointsValue},
      {PlaceCode::FoodBin, 0, 0, 0, TextId::FoodAvailable},
      {PlaceCode::Hut1Site, WorkTarget::Hut1, 0, 3, TextId::Hut1Built},
      {PlaceCode::Hut2, WorkTarget::Hut2, 1, 0, 0},
      {PlaceCode::Hospital, WorkTarget::Hospital, 0, 0, TextId::HospitalBuilt},
      {PlaceCode::ThornyBush, WorkTarget::Briars, 0, 0, 0},
      {PlaceCode::ClearedBush, WorkTarget::Briars, 0, 4, TextId::ThornsCleared},
      {PlaceCode::VineWall, WorkTarget::VineWall, 1, 4, 0},
      {PlaceCode::Stream, WorkTarget::Dam, 0, 1, TextId::DamBuilt},
      {PlaceCode::Field, WorkTarget::Dam, 0, 9, 0},
      {PlaceCode::Field, WorkTarget::Dam, 1, 9, TextId::CropsLeft},
      {PlaceCode::SewingHutSite, WorkTarget::SewingHut, 0, 0, TextId::SewingHutBuilt},
      {PlaceCode::Ruins, WorkTarget::RuinsDig, 0, 2, TextId::RuinsRestored},
      {PlaceCode::Free, 0, 0, 0, 0},
  };
  const Point spot(820, 820);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    grid().FillRect(Rect(spot.x - 5, spot.y - 5, spot.x + 5, spot.y + 5), c.code);
    // Project 0 stands for a place that depends on none, so the record is left alone.
    if (c.project != 0) {
      record().projects[c.project].done = c.done;
      record().projects[c.project].progress = c.progress;
    }
    // Worked out before the press but after the record is set, so that both texts contain the same
    // numbers. For text id 0 the expected line is the pause text, which StatusOf has also left on
    // the screen.
    const std::string expected = c.textId != 0 ? StatusOf(c.textId) : StatusOf(TextId::GamePaused);
    PressOnPlace(spot);
    Release();
    EXPECT_EQ(StatusLine(), expected);
  }
}

// Winning takes both the gong's own code and the restored flag: the code without the flag does
// nothing, and neither does the place in front of it with the flag set.
TEST_F(InputTest, APressOnWaterSplashesAndTheRestoredGongEndsTheGameFromItsOwnCodeOnly) {
  PressOnPlace(FindWorldPointWithCode(PlaceCode::Water));
  Release();
  EXPECT_EQ(Played(), std::vector<SoundId>{65});
  EXPECT_EQ(CountEffects(EffectKind::Waves, EffectLayer::WorldBack), 1);

  struct Case {
    int32_t code;
    uint8_t restored;
    bool won;
  };
  const Point spot(820, 820);
  // The winning case comes last because it leaves the main screen, and the others need that screen
  // active.
  for (const Case c : {Case{PlaceCode::Gong, 0, false}, Case{PlaceCode::GongFront, 1, false},
                       Case{PlaceCode::Gong, 1, true}}) {
    SCOPED_TRACE(c.code);
    grid().FillRect(Rect(spot.x - 5, spot.y - 5, spot.x + 5, spot.y + 5), c.code);
    record().projects[WorkTarget::RestoredGong].done = c.restored;
    PressOnPlace(spot);
    EXPECT_EQ(game().screenState, c.won ? ScreenState::GameWon : ScreenState::MainGame);
    EXPECT_EQ(screen().IsActive(), !c.won);
    // The game is left during the press itself, so the screen must not take the capture
    // afterwards; it would keep the mouse from whatever is shown next.
    EXPECT_EQ(Capture(), c.won ? nullptr : &screen()) << "no capture once the screen is left";
    Release();
  }
}

TEST_F(InputTest, TheTipSpotShowsATipWithItsSound) {
  const std::string tip = StatusOf(TextId::FirstTip + 7);
  testing_support::ScriptedRandom random;
  // The scripted draw makes the choice predictable: 7 out of 50 picks the text FirstTip + 7, the
  // one read above.
  random.Then(50, 7).ThenAnything();
  Click({180, 500});
  EXPECT_EQ(Played(), std::vector<SoundId>{73});
  EXPECT_EQ(StatusLine(), tip);
}

// The result of Type differs by key: the pause key, the digits and an unknown letter give false,
// while keys that leave the screen give true.
TEST_F(InputTest, TheKeysPauseGlideAndActAsTheHudButtons) {
  EXPECT_FALSE(Type(' '));
  // Pausing adds an offset to the speed instead of replacing it, so the former speed can be found
  // again by taking the offset off.
  EXPECT_EQ(record().gameSpeed, GameSpeed::Normal + kPausedOffset);
  EXPECT_FALSE(Type(' '));
  EXPECT_EQ(record().gameSpeed, GameSpeed::Normal) << "space twice: the former speed";
  EXPECT_EQ(StatusLine(), "");
  // Here taking the offset off would leave a speed of 0 and the game would still stand, so the
  // normal speed is used instead.
  record().gameSpeed = kPausedOffset;
  Type(' ');
  EXPECT_EQ(record().gameSpeed, GameSpeed::Normal) << "exactly 999 resumes at normal speed";

  // Targets for keys 1 to 9, laid out like a number pad: 1 is the lower left of the island, 9 the
  // upper right. Key 5 aims at y 570, a little lower than its neighbours 4 and 6 at 500.
  const Point glides[] = {{-150, 1200}, {300, 1200}, {850, 1200}, {-150, 500}, {300, 570},
                          {850, 500},   {-150, 0},   {300, 0},    {850, 0}};
  for (int k = 0; k < 9; ++k) {
    EXPECT_FALSE(Type(static_cast<char>('1' + k)));
    EXPECT_EQ(screen().GetGlideTarget(), glides[k]) << k + 1;
  }

  struct Case {
    bool code;  // Escape by its key code, else a character
    char key;
    int32_t state;
  };
  for (const Case c : {Case{false, 'c', ScreenState::Collections}, Case{false, 'M', ScreenState::Overview},
                       Case{false, 'p', ScreenState::Puzzles}, Case{false, 'T', ScreenState::Tech},
                       Case{false, 'D', ScreenState::VillagerDetail}, Case{true, 0, ScreenState::Title}}) {
    SCOPED_TRACE(c.key);
    Show();
    // Selected again in each round because leaving the screen clears the selection.
    game().selectedVillager = 2;
    EXPECT_TRUE(c.code ? KeyDown(Escape) : Type(c.key));
    EXPECT_EQ(game().screenState, c.state);
    EXPECT_FALSE(screen().IsActive());
  }
  Show();
  EXPECT_FALSE(Type('x'));
  EXPECT_EQ(game().screenState, ScreenState::MainGame);
}

// Leaving clears the selection and keeps it as previousVillager, which the detail button can use
// later. The menu button is the exception: it clears the selection too but leaves the older value
// 4 in place.
TEST_F(InputTest, TheButtonsLeaveForTheirScreensRememberingTheSelection) {
  struct Case {
    int id;
    int32_t state;
    SoundId sound;
    int32_t previous;  // after leaving with villager 2 selected and 4 before
  };
  for (const Case c : {Case{MainScreen::kMenuId, ScreenState::Title, 73, 4},
                       Case{MainScreen::kTechId, ScreenState::Tech, 75, 2},
                       Case{MainScreen::kMapId, ScreenState::Overview, 76, 2},
                       Case{MainScreen::kPuzzlesId, ScreenState::Puzzles, 77, 2},
                       Case{MainScreen::kCollectionsId, ScreenState::Collections, 77, 2}}) {
    SCOPED_TRACE(c.id);
    Show();
    village().SelectVillager(2);
    game().previousVillager = 4;
    // Starts a glide so that its reset can be seen; a target of Point() means that none is left
    // running.
    screen().GlideTo({300, 0});
    Click(ButtonPoint(c.id));
    EXPECT_EQ(game().screenState, c.state);
    EXPECT_EQ(game().selectedVillager, -1);
    EXPECT_EQ(villager(2).selected, 0);
    EXPECT_EQ(game().previousVillager, c.previous);
    EXPECT_EQ(screen().GetGlideTarget(), Point());
    EXPECT_EQ(Played(), std::vector<SoundId>{c.sound});
  }
}

TEST_F(InputTest, TheMenuTakesALiveFindAway) {
  CollectableSpawner::Instance()->PlaceFixed();
  // Makes sure there is a find to lose, or the check after the click would prove nothing.
  ASSERT_TRUE(CollectableSpawner::Instance()->IsActive());
  Click(ButtonPoint(MainScreen::kMenuId));
  EXPECT_FALSE(CollectableSpawner::Instance()->IsActive());
}

// The choice goes from the selected villager to the previous one to the highest living slot, and
// each must be alive. With 4 and 6 dead and 4 as the previous one, slot 5 is shown. The button's
// sound plays even when nobody can be shown.
TEST_F(InputTest, DetailShowsTheSelectedThePreviousOrTheLastLivingVillager) {
  struct Case {
    const char* what;
    int selected, previous;
    std::vector<int> dead;
    int shown;  // -1: nobody alive, the screen stays
  };
  const Case cases[] = {
      {"the selected", 3, 4, {}, 3},
      {"none selected: the one before", -1, 4, {}, 4},
      {"the one before died: the highest living slot", -1, 4, {4, 6}, 5},
      {"the selected died", 6, -1, {6}, 5},
      {"nobody alive", -1, 2, {0, 1, 2, 3, 4, 5, 6}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartNewGame();
    Show();
    for (int d : c.dead) villager(d).health = 0;
    village().SelectVillager(c.selected);
    game().previousVillager = c.previous;
    Click(ButtonPoint(MainScreen::kDetailId));
    EXPECT_EQ(Played(), std::vector<SoundId>{74});
    EXPECT_EQ(game().selectedVillager, c.shown);
    if (c.shown == -1) {
      EXPECT_EQ(game().screenState, ScreenState::MainGame);
      EXPECT_TRUE(screen().IsActive());
      // With nobody alive the stored previous villager, 2 in this case, is forgotten as well.
      EXPECT_EQ(game().previousVillager, -1);
    } else {
      EXPECT_EQ(game().screenState, ScreenState::VillagerDetail);
      EXPECT_EQ(villager(c.shown).selected, 1);
      screen().SetActive(false);
    }
  }
}

// Calls the handler directly, so only the effect of the button is tested. The next slow tick is
// moved into the past, which makes the following Update run it at once instead of waiting for its
// turn.
TEST_F(InputTest, ReplayQueuesTheTutorialStepForTheNextFrame) {
  record().replayMessageId = TextId::FishingStep;
  screen().OnNotify(ControlClicked, MainScreen::kReplayId);
  EXPECT_EQ(game().messageQueue[0].textId, TextId::FishingStep);
  EXPECT_LT(screen().GetNextSlowTick(), WallClock());
}

TEST_F(InputTest, AUsedGraveOpensItsStoneAndThePressEndsThere) {
  record().graves[40].deathAge = 1119;
  const Point world(1240, 299);  // the line between rows 3 and 4: row 4
  // The stone's index is read while the dialog is open, through this callback; -1 remains if no
  // stone appeared.
  int seen = -1;
  whileOpen = [&seen](Dialog& d) {
    if (auto* stone = dynamic_cast<GraveDialog*>(&d)) seen = stone->GetGraveIndex();
  };
  // The dialog runs its own loop inside the press, so its answer has to be ready beforehand for
  // the press to return.
  answers = {play_testing::Answer::Otherwise};
  PressOnPlace(world);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(seen, 40);
  EXPECT_EQ(Played(), std::vector<SoundId>{78});
  EXPECT_FALSE(screen().IsScrollDragging());
  EXPECT_EQ(Capture(), nullptr) << "the stone's loop took the release";
  // The next click goes to the button under it.
  Click(ButtonPoint(MainScreen::kTechId));
  EXPECT_EQ(game().screenState, ScreenState::Tech);
}

// The same point as in the test before, but deathAge 0 marks the grave as free. The press then
// counts as one on plain ground and starts a scroll, which holds the capture until the release.
TEST_F(InputTest, AFreeGraveOpensNothingAndThePressScrolls) {
  record().graves[40].deathAge = 0;
  PressOnPlace({1240, 299});
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(screen().IsScrollDragging());
  EXPECT_EQ(Capture(), &screen());
  Release();
}

}  // namespace
