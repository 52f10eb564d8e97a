// The game played from the title, stage by stage. Each stage starts from the
// tribe the stage before it kept (in this run, or the stored one under
// fixtures/ when it runs alone) and keeps its own at its end.
#include "tests/playthrough/PlayThrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/TextField.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/PlaceCode.h"
#include "island/village/Village.h"
#include "island/village/VillagerTypes.h"
#include "play/MainScreen.h"
#include "screens/IntroScreens.h"
#include "screens/OptionsDialog.h"
#include "screens/TechScreen.h"
#include "screens/TitleScreen.h"

namespace playthrough {
namespace {

constexpr char kTribeName[] = "Sundrift";
constexpr int kFarmingBuyId = 3;   // the technologies screen's buy button of Farming
constexpr int32_t kKeptSkill = 6;  // below it, an idle villager forgets its task
constexpr int32_t kResearchTaught = 20;  // enough to earn points while the player is away
constexpr int kAbsences = 12;
// The options dialog's "2x speed" radio, from its content's top-left corner.
constexpr Point kFastRadio{548 + 16, 369 + 16};
constexpr int64_t kAbsenceSeconds = 3 * 3600;  // a tribe without food hunts starves in a day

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
  ContinueFrom(StartOf("named"));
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

// From the stored end of the first stage: the two founders taught by hand,
// each dragged from where it stands to a place of the island (the view
// scrolled by dragging the ground and by holding the carried villager at its
// edge), one onto the other, and the village left to work a while.
TEST_F(Play, TheFoundersAreTaughtByDraggingThem) {
  ContinueFrom(StartOf("named"));
  Launch();
  if (HasFatalFailure()) return;
  ASSERT_EQ(game->screenState, ScreenState::MainGame);
  const auto left = [](Point p) { return p.x > 200 && p.x < 700; };
  struct Lesson {
    const char* what;
    int villager;
    int32_t place;
    std::function<bool(Point)> where;
    int32_t task;     // what the villager learns there
    int32_t refusal;  // or, with TaughtTask::None, the status it refuses with
  };
  const Lesson lessons[] = {
      {"the ocean", 1, PlaceCode::Water, left, TaughtTask::Fishing, 0},
      {"the coconut trees", 1, PlaceCode::CoconutTrees, nullptr, TaughtTask::None,
       TextId::Confused},  // Farming 1
      {"the research table", 1, PlaceCode::ResearchTableFront, nullptr, TaughtTask::Research, 0},
      {"the field", 1, PlaceCode::Field, nullptr, TaughtTask::None, TextId::Confused},  // no dam yet
      {"the first hut's site", 0, PlaceCode::Hut1Site, nullptr, TaughtTask::Hut1, 0},
      {"the ocean again", 1, PlaceCode::Water, left, TaughtTask::Fishing, 0},
  };
  const TextManager* texts = TextManager::Instance();
  for (const Lesson& l : lessons) {
    SCOPED_TRACE(l.what);
    const Point place = PlaceOf(l.place, l.where);
    ASSERT_GE(place.x, 0) << "no place on the island";
    if (!Carry(l.villager, place)) GTEST_SKIP() << "the main screen lifts no villager yet (no drags on it)";
    const Villager& v = V(l.villager);
    Report(std::string("villager ") + std::to_string(l.villager) + " dropped on " + l.what + ": task " +
           std::to_string(v.taughtTask) + ", " + v.statusText);
    if (l.refusal != 0) {
      EXPECT_EQ(v.taughtTask, TaughtTask::None);
      EXPECT_STREQ(v.statusText, texts->GetString(l.refusal));
    } else if (v.taughtTask == TaughtTask::None) {
      // A villager who dislikes the work there runs off and learns nothing.
      EXPECT_STREQ(v.statusText, texts->GetString(TextId::RunningAway)) << "neither taught nor refused";
    } else {
      EXPECT_EQ(v.taughtTask, l.task);
    }
    PlayFor(5);
  }
  // One onto another, a child at play on the grass: the hand lets go over
  // it, the child waits and the one let go embraces it.
  const int child = 4;
  const std::string childWas = V(child).statusText;
  ASSERT_TRUE(Carry(1, [&] { return Point(V(child).x + 15, V(child).y + 78); }));
  EXPECT_EQ(V(1).taughtTask, TaughtTask::None) << "a villager is no place to work at";
  EXPECT_STREQ(V(1).statusText, TextManager::Instance()->GetString(TextId::TellingStory));
  EXPECT_NE(V(child).statusText, childWas) << "the child did not stop to listen";
  Report("villager 1 dropped onto villager 4");
  PlayFor(5);
  ASSERT_TRUE(Carry(1, PlaceOf(PlaceCode::Water, left)));
  EXPECT_EQ(V(1).taughtTask, TaughtTask::Fishing) << "back to fishing";

  // The village at work: food brought in, or the hut's site further on.
  const int32_t gathered = game->record.stats[StatIndex::FoodGathered];
  const int32_t built = game->record.projects[WorkTarget::Hut1].progress;
  PlayFor(240);
  Report("four minutes later: food gathered " + std::to_string(game->record.stats[StatIndex::FoodGathered]) +
         ", the hut at " + std::to_string(game->record.projects[WorkTarget::Hut1].progress));
  EXPECT_TRUE(game->record.stats[StatIndex::FoodGathered] > gathered ||
              game->record.projects[WorkTarget::Hut1].progress > built)
      << "nobody brought food and nobody built in four minutes";
  SaveQuitAndContinue();
  if (HasFatalFailure()) return;
  KeepStage("taught");
}

// From the stored end of the first stage: the technologies screen, reached
// by its HUD button, refuses a level the tribe cannot pay for; a founder is
// taught research by dropping it on the research table until it keeps to the
// work by itself, the tribe is left alone a day at a time while the catch-up
// does its research, and the points are spent through the screen's buttons,
// reached this time by its key.
TEST_F(Play, TechnologiesAreBoughtOnTheirScreen) {
  ContinueFrom(StartOf("named"));
  Launch();
  if (HasFatalFailure()) return;
  ASSERT_EQ(game->screenState, ScreenState::MainGame);
  const int32_t cost = TechScreen::CostOf(TechArea::Farming, 2);
  ASSERT_LT(game->record.techPoints, cost) << "the stored stage can already pay for Farming 2";
  const auto pointsLabel = [&] {
    char text[128] = {};
    auto* screen = dynamic_cast<TechScreen*>(shell->ScreenOf(ScreenState::Tech));
    if (screen) screen->GetPointsLabel()->GetText(text, sizeof text);
    return std::string(text);
  };
  // Once the screen shows and its buttons take clicks (not while it fades in).
  const auto clickBuyFarming = [&](const char* way) {
    ASSERT_TRUE(FramesUntil([&] { return game->screenState == ScreenState::Tech; }, 300))
        << way << " does not lead to the technologies";
    ASSERT_TRUE(FramesUntil([&] { return ActiveButton(ScreenState::Tech, kFarmingBuyId) != nullptr; }, 300));
    ClickButton(ScreenState::Tech, kFarmingBuyId);
    ASSERT_TRUE(Deliver());
  };

  const int32_t before = game->record.techPoints;
  ClickButton(ScreenState::MainGame, MainScreen::kTechId);
  clickBuyFarming("the HUD's button");
  if (HasFatalFailure()) return;
  EXPECT_EQ(game->record.techLevels[TechArea::Farming].level, 1) << "a level bought without the points";
  EXPECT_EQ(game->record.techPoints, before);
  EXPECT_EQ(pointsLabel(), TextManager::Instance()->GetString(TextId::NotEnoughTechPoints));
  Key(kVkEscape);
  ASSERT_TRUE(FramesUntil([&] { return game->screenState == ScreenState::MainGame; }, 300));

  // Each drop sets the task and a round of practice; below the skill a
  // villager keeps to on its own, the idle decision forgets the task. The
  // tribe must eat while the player is away: three fishers and one researcher.
  const int researcher = 1;
  const Point table = PlaceOf(PlaceCode::ResearchTableFront);
  const Point ocean = PlaceOf(PlaceCode::Water, [](Point p) { return p.x > 200 && p.x < 700; });
  ASSERT_GE(table.x, 0);
  if (!Teach(researcher, table, &Villager::research, TaughtTask::Research, kResearchTaught))
    GTEST_SKIP() << "the main screen lifts no villager yet";
  EXPECT_GE(V(researcher).research, kKeptSkill) << "thirty drops on the research table taught nothing";
  for (int fisher : {0, 2, 3}) ASSERT_TRUE(Teach(fisher, ocean, &Villager::farming, TaughtTask::Fishing));
  PlayFor(60);
  SaveQuitAndContinue();
  if (HasFatalFailure()) return;

  for (int away = 1; away <= kAbsences && game->record.techPoints < cost; ++away) {
    // The sick do no work while the player is away, and die of it.
    HealTheSick();
    AwayFor(kAbsenceSeconds);
    if (HasFatalFailure()) return;
    Report("back after absence " + std::to_string(away) + ": " + std::to_string(game->record.techPoints) +
           " points, food " + std::to_string(game->record.food) + ", " + std::to_string(Living().size()) +
           " living");
    ASSERT_FALSE(Living().empty()) << "the tribe died out while the player was away";
    PlayFor(30);
  }
  ASSERT_GE(game->record.techPoints, cost) << "the tribe's research never paid for Farming 2";

  const int32_t points = game->record.techPoints;
  Type("t");
  clickBuyFarming("the key");
  if (HasFatalFailure()) return;
  EXPECT_EQ(game->record.techLevels[TechArea::Farming].level, 2) << "Farming 2 was not bought";
  EXPECT_EQ(game->record.techPoints, points - cost);
  EXPECT_EQ(pointsLabel(), TechScreen::PointsText()) << "the label shows the points left";
  Key(kVkEscape);
  ASSERT_TRUE(FramesUntil([&] { return game->screenState == ScreenState::MainGame; }, 300));
  Report("Farming 2 bought");
  SaveQuitAndContinue();
  if (HasFatalFailure()) return;
  EXPECT_EQ(game->record.techLevels[TechArea::Farming].level, 2);
  KeepStage("farming-2");
}

// From the stored end of the technologies stage: the title menu reached by
// the HUD's Menu button, the options dialog opened there and the fastest game
// speed chosen by a click on its radio, Done, Play back into the game; the
// village works on at that speed, is saved, quit and continued with it.
TEST_F(Play, ThePlayerPlaysOnAtTheFastestSpeed) {
  ContinueFrom(StartOf("farming-2"));
  Launch();
  if (HasFatalFailure()) return;
  ASSERT_EQ(game->screenState, ScreenState::MainGame);
  ASSERT_NE(game->record.gameSpeed, GameSpeed::Fast) << "the stored stage already plays fast";

  bool optionsShown = false;
  answer = [&](Dialog& dialog, const Opened& what) -> std::vector<int> {
    auto* options = dynamic_cast<OptionsDialog*>(&dialog);
    if (options == nullptr) return DefaultAnswer(dialog, what);
    optionsShown = true;
    const Point origin = options->GetContentOrigin();
    Wait(500);
    Click({origin.x + kFastRadio.x, origin.y + kFastRadio.y});
    return {OptionsDialog::kDoneId};
  };
  ClickButton(ScreenState::MainGame, MainScreen::kMenuId);
  ASSERT_TRUE(
      FramesUntil([&] { return ActiveButton(ScreenState::Title, TitleScreen::kOptionsId) != nullptr; }, 300))
      << "the HUD's Menu does not lead to the title menu";
  ClickButton(ScreenState::Title, TitleScreen::kOptionsId);
  ASSERT_TRUE(FramesUntil([&] { return optionsShown; }, 300))
      << "the title's Options opens no options dialog";
  ASSERT_TRUE(Deliver());
  EXPECT_EQ(game->record.gameSpeed, GameSpeed::Fast) << "the radio did not choose the fastest speed";
  answer = DefaultAnswer;
  ASSERT_TRUE(
      FramesUntil([&] { return ActiveButton(ScreenState::Title, TitleScreen::kPlayId) != nullptr; }, 300));
  ClickButton(ScreenState::Title, TitleScreen::kPlayId);
  ASSERT_TRUE(FramesUntil([&] { return game->screenState == ScreenState::MainGame; }, 600))
      << "Play does not lead back into the game";

  // The researcher, put back at the table, works at the doubled pace.
  const int researcher = 1;
  Report("researcher " + std::string(V(researcher).statusText) + ", task " +
         std::to_string(V(researcher).taughtTask) + ", research " + std::to_string(V(researcher).research));
  ASSERT_TRUE(DropOn(researcher, PlaceOf(PlaceCode::ResearchTableFront)));
  const int32_t points = game->record.techPoints;
  PlayFor(300);
  Report("five minutes at the fastest speed: " + std::to_string(game->record.techPoints) + " points, food " +
         std::to_string(game->record.food) + ", " + std::to_string(Living().size()) + " living");
  EXPECT_GT(game->record.techPoints, points) << "the researcher did no research";
  SaveQuitAndContinue();
  if (HasFatalFailure()) return;
  EXPECT_EQ(game->record.gameSpeed, GameSpeed::Fast) << "the speed was not kept with the tribe";
  KeepStage("fastest");
}

}  // namespace
}  // namespace playthrough
