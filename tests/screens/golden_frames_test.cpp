// Each screen and dialog as the player sees it, against its stored frame
// (ZOV_UPDATE_GOLDEN=1 stores anew).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "screens/CollectionsScreen.h"
#include "screens/GameWonScreen.h"
#include "screens/HelpScreen.h"
#include "screens/IntroScreens.h"
#include "screens/NoticeBanner.h"
#include "screens/OutfitDialog.h"
#include "screens/OverviewScreen.h"
#include "screens/PuzzleScreen.h"
#include "screens/StatisticsDialog.h"
#include "screens/TechScreen.h"
#include "screens/TribeNames.h"
#include "screens/VillagerDetailScreen.h"
#include "screens/score/ScoreUploader.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/ScriptedHttp.h"

namespace {

using testing_support::GoldenPath;
using testing_support::MatchesGolden;
using testing_support::PresentFrame;
using testing_support::VillageScreenTest;

// Compares whole rendered frames with stored pictures. The first test walks a table: for each
// entry it enters the game state, builds the screen, activates it, runs some frames, sends any
// input, draws and compares. The second draws the puzzle screen, then the statistics dialog over
// it, then the overview map. Both first fill the shared game record with fixed values that the
// screens draw from, so changing one of those values can call for new stored pictures.
class ScreensGolden : public VillageScreenTest {};

// The statistics dialog as DoModal draws it: over its screen under the veil.
struct StatisticsOver : StatisticsDialog {
  StatisticsOver(Window* screen, MakeUploader upload) : StatisticsDialog(0, std::move(upload)) {
    background_ = screen;
  }
};

TEST_F(ScreensGolden, EachScreenLooksAsStored) {
  struct Case {
    const char* name;
    int state;
    std::function<std::unique_ptr<Window>()> make;
    int frames;
    std::function<void(Window&)> then;  // input after the frames; may be empty
  };
  auto click = [this](int x, int y) { return [this, x, y](Window&) { ClickAt(x, y); }; };
  // The table holds callables, so no screen is built here: the constructors run inside the loop,
  // after the record below has been filled in.
  const Case cases[] = {
      {"intro_page1", ScreenState::Intro1, [] { return std::make_unique<IntroScreen1>(); }, 50, nullptr},
      {"intro_page2_half_faded", ScreenState::Intro2, [] { return std::make_unique<IntroScreen2>(); }, 25,
       nullptr},
      {"intro_page3_question", ScreenState::Intro3, [] { return std::make_unique<IntroScreen3>(); }, 50,
       nullptr},
      {"game_won", ScreenState::GameWon, [] { return std::make_unique<GameWonScreen>(); }, 50, nullptr},
      {"help_page2", ScreenState::Help, [] { return std::make_unique<HelpScreen>(); }, 1, click(428, 570)},
      {"help_credits", ScreenState::Help, [] { return std::make_unique<HelpScreen>(); }, 1, click(193, 575)},
      {"collections", ScreenState::Collections, [] { return std::make_unique<CollectionsScreen>(); }, 1,
       [](Window& w) { w.OnMouse(MouseMove, 100, 120); }},
      {"tech", ScreenState::Tech, [] { return std::make_unique<TechScreen>(); }, 51,
       [](Window& w) { w.OnMouse(MouseMove, 200, 250); }},
      {"villager_detail", ScreenState::VillagerDetail,
       [] { return std::make_unique<VillagerDetailScreen>(); }, 2,
       [](Window& w) { w.OnMouse(MouseMove, 170, 200); }},
      {"outfit_dialog", ScreenState::MainGame, [] { return std::make_unique<OutfitDialog>(3); }, 10, nullptr},
  };
  for (int kind : {0, 1, 5, 10, 12, 19, 23, 26, 33, 36, 38, 45}) game->record.collected[kind] = 1;
  game->record.projects[WorkTarget::SunkenGongPiece].done = 1;
  game->record.projects[WorkTarget::BoxedGongPiece].done = 1;
  // The technologies: some levels bought, the points to spend.
  clock().AdvanceSeconds(100);
  game->messageShowing = 1;
  for (auto& entry : game->record.techLevels) entry.level = 1;
  game->record.techLevels[TechArea::Farming].level = 2;
  game->record.techLevels[TechArea::Science].level = 2;
  game->record.techLevels[TechArea::Culture].level = 3;
  game->record.techPoints = 12345;
  // A young nursing mother with both parents known, selected.
  Villager& v = Living(3, "Tiki");
  v.age = 300, v.bodyVariant = 7, v.headVariant = 4;
  std::snprintf(v.fatherName, sizeof v.fatherName, "Koa");
  std::snprintf(v.motherName, sizeof v.motherName, "Luna");
  v.fatherBody = 2, v.fatherHead = 5, v.motherBody = 9, v.motherHead = 1;
  v.babySince = 290, v.processedAge = 300;
  // Every slot goes to -1 first, so that only likes 6 and 34 and dislike 13 remain, whatever the
  // villager began with.
  for (auto& like : v.likes) like = -1;
  for (auto& dislike : v.dislikes) dislike = -1;
  v.likes[0] = 6, v.likes[1] = 34, v.dislikes[0] = 13;
  v.farming = 40, v.building = 75, v.research = 12, v.healing = 100, v.parenting = 3, v.health = 64;
  v.preferredSkill = Skill::Research;
  village->SelectVillager(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The state is set before the screen is made, so the constructor already finds the game in it.
    game->SetState(c.state);
    std::unique_ptr<Window> screen = c.make();
    screen->SetActive(true);
    Frames(*screen, c.frames);
    // Calling an empty std::function throws, hence the check.
    if (c.then) c.then(*screen);
    // Draws after the input, so that the compared frame shows what the click or the pointer move
    // did.
    screen->Draw();
    EXPECT_TRUE(MatchesGolden(PresentFrame(), GoldenPath("screens", c.name)));
    screen->SetActive(false);
  }
}

TEST_F(ScreensGolden, PuzzlesStatisticsAndOverviewLookAsStored) {
  game->NewGame();
  tribe_names::Store(game->record.tribeName, "Reef");
  WalkGrid::Instance()->Build();
  SceneryLayer::Instance()->Rebuild();
  for (int puzzle : {0, 1, 5, 10, 14}) game->record.projects[kPuzzleTargets[puzzle]].done = 1;
  game->record.food = 87;
  game->record.techPoints = 240;
  // Gives 1, 4, 7 and so on up to 31: eleven different numbers, so two swapped values would show
  // in the picture.
  for (int i = 0; i < 11; ++i) game->record.stats[i] = 3 * i + 1;
  game->messageShowing = 1;  // the welcomes wait: no popup runs here

  game->SetState(ScreenState::Puzzles);
  {
    PuzzleScreen puzzles;
    puzzles.SetActive(true);
    Frames(puzzles, 1);
    puzzles.Draw();
    EXPECT_TRUE(MatchesGolden(PresentFrame(), GoldenPath("screens", "puzzles")));

    // A refresh that came back: the new ranks and the notice that says so.
    testing_support::ScriptedHttp http;
    // The one row of the reply carries the tribe name stored above, Reef.
    http.responses = {
        testing_support::ScriptedHttp::Reply(";highscores\nReef,1,12,40,7,3,9,2,5,8,1,4,6,2,3\n;success\n")};
    // The callback holds http by reference and passes its address on, so http must outlive the
    // dialog. It is declared earlier and therefore destroyed later; puzzles, the dialog's
    // background, is older still.
    StatisticsOver statistics(&puzzles, [&http] {
      ScoreServerSettings settings;
      settings.address = "http://scores.example/scoresKH2.php";
      return std::make_unique<ScoreUploaderHandle>(settings, &http);
    });
    statistics.SetActive(true);
    for (int i = 0; i < 10; ++i) statistics.Update();
    // No Update comes between this and the Draw, so the picture shows what RefreshRanks leaves by
    // itself.
    statistics.RefreshRanks();
    statistics.Draw();
    EXPECT_TRUE(MatchesGolden(PresentFrame(), GoldenPath("screens", "statistics")));
    statistics.SetActive(false);
    puzzles.SetActive(false);
  }

  game->SetState(ScreenState::Overview);
  {
    // The life tick is an empty callback here, so running a frame changes nothing in the tribe
    // through it.
    OverviewScreen overview(*village, *SceneryLayer::Instance(), [] {});
    overview.SetActive(true);
    Frames(overview, 1);
    overview.Draw();
    EXPECT_TRUE(MatchesGolden(PresentFrame(), GoldenPath("screens", "overview")));
    overview.SetActive(false);
  }

  // The banner is a singleton and outlives the dialog that raised it; without this its notice
  // could carry over into a later test.
  NoticeBanner::Destroy();
}

}  // namespace
