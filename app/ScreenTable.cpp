// The game's screens: which state shows each, when it is made and deleted,
// and what its activation does besides showing it.
#include "app/GameShell.h"
#include "game/GameEnums.h"
#include "island/IslandServices.h"
#include "island/LifeSimulation.h"
#include "play/MainScreen.h"
#include "screens/CollectionsScreen.h"
#include "screens/GameWonScreen.h"
#include "screens/HelpScreen.h"
#include "screens/IntroScreens.h"
#include "screens/LoadingScreen.h"
#include "screens/NoticeBanner.h"
#include "screens/OverviewScreen.h"
#include "screens/ProgressMeter.h"
#include "screens/PuzzleScreen.h"
#include "screens/SplashScreen.h"
#include "screens/StatusMeters.h"
#include "screens/TechScreen.h"
#include "screens/TitleScreen.h"
#include "screens/VillagerDetailScreen.h"

namespace {

using Made = GameShell::Made;

template <typename S>
std::unique_ptr<Window> New(IslandServices&) {
  return std::make_unique<S>();
}
// A screen made over the services.
template <typename S>
std::unique_ptr<Window> NewOver(IslandServices& services) {
  return std::make_unique<S>(services);
}

using MakeScreen = std::unique_ptr<Window> (*)(IslandServices&);

// The map runs the village and its life tick, and draws the scenery.
std::unique_ptr<Window> NewOverview(IslandServices& services) {
  LifeSimulation* life = &services.lifeSimulation();
  return std::make_unique<OverviewScreen>(services.village(), services.scenery(), [life] { life->Tick(); });
}

// A row as the table reads: how it is made, then what else it does.
struct Row : GameShell::Screen {
  Row DroppedBy(int state, int orState = 0) const {
    Row row = *this;
    row.droppedBy = {state, orState};
    return row;
  }
  Row DroppedOnLeaving() const {
    Row row = *this;
    row.droppedOnLeaving = true;
    return row;
  }
  Row Before(void (GameShell::*hook)(bool fromUpdate)) const {
    Row row = *this;
    row.beforeActivate = hook;
    return row;
  }
  Row After(void (GameShell::*hook)()) const {
    Row row = *this;
    row.afterActivate = hook;
    return row;
  }
  Row EachUpdate(void (GameShell::*hook)()) const {
    Row row = *this;
    row.eachUpdate = hook;
    return row;
  }
};

// Made by the loading frame of that stage, kept to shut-down.
Row AtStage(int stage, int state, const char* name, MakeScreen make) {
  return {{.state = state, .name = name, .make = make, .made = Made::AtLoadingStage, .when = stage}};
}
// Made by Init.
Row AtInit(int state, const char* name, MakeScreen make) {
  return {{.state = state, .name = name, .make = make, .made = Made::AtInit, .when = 0}};
}
// Made anew, with the other rows of the same entry state, when that state is
// activated without its screen.
Row OnEntryTo(int entry, int state, const char* name, MakeScreen make) {
  return {{.state = state, .name = name, .make = make, .made = Made::OnEntry, .when = entry}};
}

}  // namespace

// In the order shut-down deletes them; rows made together are made in this
// order too (the puzzles, the collections and the help; the intro pages).
const GameShell::Screen GameShell::kScreens[] = {
    AtStage(1, ScreenState::MainGame, "MainScreen", NewOver<MainScreen>).Before(&GameShell::SetUpBirds),
    AtStage(2, ScreenState::Title, "TitleScreen", New<TitleScreen>).After(&GameShell::RestDragonflies),
    AtStage(3, ScreenState::VillagerDetail, "VillagerDetailScreen", New<VillagerDetailScreen>),
    AtStage(4, ScreenState::Puzzles, "PuzzleScreen", New<PuzzleScreen>),
    AtStage(4, ScreenState::Collections, "CollectionsScreen", New<CollectionsScreen>),
    AtStage(5, ScreenState::Overview, "OverviewScreen", NewOverview),
    AtStage(6, ScreenState::Tech, "TechScreen", New<TechScreen>),
    AtInit(ScreenState::Splash, "SplashScreen", New<SplashScreen>).DroppedBy(ScreenState::Loading),
    // Play drops the first two intro pages; the third stays until the pages are made anew.
    OnEntryTo(ScreenState::Intro1, ScreenState::Intro1, "IntroScreen1", New<IntroScreen1>)
        .DroppedBy(ScreenState::MainGame)
        .Before(&GameShell::RestartFirstIntroPage),
    OnEntryTo(ScreenState::Intro1, ScreenState::Intro2, "IntroScreen2", New<IntroScreen2>)
        .DroppedBy(ScreenState::MainGame),
    OnEntryTo(ScreenState::Intro1, ScreenState::Intro3, "IntroScreen3", New<IntroScreen3>),
    AtStage(4, ScreenState::Help, "HelpScreen", New<HelpScreen>),
    OnEntryTo(ScreenState::GameWon, ScreenState::GameWon, "GameWonScreen", New<GameWonScreen>)
        .DroppedOnLeaving(),
    AtInit(ScreenState::Loading, "LoadingScreen", New<LoadingScreen>)
        .DroppedBy(ScreenState::MainGame, ScreenState::Title)
        .EachUpdate(&GameShell::RunLoadingStage),
};

const GameShell::LoadingWork GameShell::kLoadingWork[] = {
    {.stage = 1, .beforeScreens = &GameShell::MakeIslandServices},
    // The title is made after the save slots were scanned.
    {.stage = 2, .beforeScreens = &GameShell::ScanSlotsAndSetVolumes},
    {.stage = 6, .afterScreens = &GameShell::BuildIsland},
};

const GameShell::ScreenService GameShell::kScreenServices[] = {
    {"NoticeBanner", &NoticeBanner::Destroy},
    {"StatusMeters", &StatusMeters::Destroy},
    {"ProgressMeter", &ProgressMeter::Destroy},
};

std::span<const GameShell::Screen> GameShell::Screens() { return kScreens; }

std::span<const GameShell::LoadingWork> GameShell::LoadingWorks() { return kLoadingWork; }

std::span<const GameShell::ScreenService> GameShell::ScreenServices() { return kScreenServices; }
