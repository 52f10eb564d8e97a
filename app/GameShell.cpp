/*
 * Drives the program's screens from the table returned by Screens(), where a row's position is
 * also the index of its owned window in screens_. Update and Draw each read the game's screen
 * state afresh, delete screens that go on leaving, activate the state's screen if needed and pass
 * the call on to it. The remaining screens and services are built from inside Update, as the
 * loading state's per-update hook. Init has to run first, because it sets game_ and services_,
 * which the frame calls use unchecked.
 */
#include "app/GameShell.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Graphics.h"
#include "engine/InputDispatcher.h"
#include "engine/Log.h"
#include "engine/Music.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "engine/platform/Backend.h"
#include "engine/platform/FileSystem.h"
#include "game/Game.h"
#include "game/GameFonts.h"
#include "game/SoundBank.h"
#include "game/TextManager.h"
#include "island/BirdFlock.h"
#include "island/Dragonflies.h"
#include "island/IslandServices.h"
#include "island/SceneryLayer.h"
#include "island/WalkGrid.h"
#include "screens/IntroScreens.h"
#include "screens/LoadingScreen.h"

namespace {

constexpr int kLoadingStages = 7;  // building frames, the first and the last build nothing

// A picture request looks for the images folder beside the program, then one
// level up; without either the game runs on without its pictures.
void ReportMissingImages() {
  platform::FileSystem& files = *platform::Get().files;
  const std::string folder = App::ProgramFolder();
  if (!files.IsFolder(folder + "images") && !files.IsFolder(folder + "../images"))
    Log::Instance()->Printf(
        "No images folder beside the program (%simages): the game runs without its pictures.",
        folder.c_str());
}

}  // namespace

// Sized once and never resized, so a reference from Slot stays valid while other screens are made
// or deleted.
GameShell::GameShell() : screens_(Screens().size()) {}

GameShell::~GameShell() = default;

const GameShell::Screen* GameShell::RowOf(int state) {
  for (const Screen& row : Screens())
    if (row.state == state) return &row;
  return nullptr;
}

std::unique_ptr<Window>& GameShell::Slot(const Screen& row) {
  // The index comes from the row's address, so row must be an element of the table itself; a copy
  // would give a meaningless index.
  return screens_[static_cast<size_t>(&row - Screens().data())];
}

Window* GameShell::ScreenOf(int state) const {
  const Screen* row = RowOf(state);
  return row ? screens_[static_cast<size_t>(row - Screens().data())].get() : nullptr;
}

// Rows are made in table order: AtLoadingStage with 4 makes the puzzle, collections and help
// screens. A slot that is still full loses its old window only after the new one is built.
void GameShell::MakeScreens(Made made, int when) {
  for (const Screen& row : Screens())
    if (row.made == made && row.when == when) Slot(row) = row.make(*services_);
}

bool GameShell::Init() {
  game_ = Game::Instance();
  graphics_ = Graphics::Instance();
  services_ = std::make_unique<IslandServices>(*game_);
  services_->texts().CreateFont();
  ReportMissingImages();
  if (graphics_) {
    if (game_->settings.fullscreen != 0 && graphics_->IsWindowed())
      graphics_->SetFullScreen();
    else if (game_->settings.fullscreen == 0 && !graphics_->IsWindowed())
      graphics_->SetWindowed();
  }
  defaultFont_ = std::make_unique<BurweedFont>();
  if (graphics_) graphics_->SetDefaultFont(defaultFont_.get());
  MakeScreens(Made::AtInit, 0);
  InputDispatcher::Instance()->Register(this, EventMaskNotify, false);
  return true;
}

bool GameShell::OnNotify(NotifyCode code, int parameter) {
  if (code == FocusChanged) {
    const bool lost = parameter == 0;
    Sound::SuspendMasterVolume(lost);
    Music::SetPaused(lost);
  }
  return false;
}

// Runs at the start of Update and Draw, so a screen that changes the state in its own Update is
// deleted only after that call has returned.
void GameShell::DropLeftScreens() {
  for (const Screen& row : Screens())
    if (row.droppedOnLeaving && game_->screenState != row.state) Slot(row).reset();
}

void GameShell::Update() {
  DropLeftScreens();
  const int state = game_->screenState;
  if (const Screen* row = RowOf(state)) {
    ActivateIfNeeded(state, true);
    // Null while the screen still waits for its loading stage. The pointer is held across the
    // hook, so a hook must not delete its own state's screen; RunLoadingStage fills only
    // AtLoadingStage slots, and the loading screen is an AtInit one.
    if (Window* screen = Slot(*row).get()) {
      if (row->eachUpdate) (this->*row->eachUpdate)();
      screen->Update();
    }
  }
  game_->AutosaveTick();
}

void GameShell::Draw() {
  DropLeftScreens();
  const int state = game_->screenState;
  if (!RowOf(state)) return;
  // A screen's own update may have handed over during this frame: the new
  // state's screen is activated before its first draw.
  ActivateIfNeeded(state, false);
  if (Window* screen = ScreenOf(state)) screen->Draw();
}

// The state must have a row, which both callers check first. An active screen returns early, so
// the hooks and the deletions below run once per activation.
void GameShell::ActivateIfNeeded(int state, bool fromUpdate) {
  const Screen& row = *RowOf(state);
  std::unique_ptr<Window>& screen = Slot(row);
  if (screen && screen->IsActive()) return;
  if (!screen) {
    // Only a screen made on entry is made here; the others wait for their loading stage.
    if (row.made != Made::OnEntry || row.when != state) return;
    // Empties the whole group before remaking it: entering Intro1 also deletes a leftover third
    // page, so old and new pages never exist together.
    for (const Screen& other : Screens())
      if (other.made == Made::OnEntry && other.when == state) Slot(other).reset();
    MakeScreens(Made::OnEntry, state);
  }
  if (row.beforeActivate) (this->*row.beforeActivate)(fromUpdate);
  screen->SetActive(true);
  if (row.afterActivate) (this->*row.afterActivate)();
  // Unused droppedBy entries hold 0, so this relies on no activated state being numbered 0.
  for (const Screen& other : Screens())
    if (std::find(other.droppedBy.begin(), other.droppedBy.end(), state) != other.droppedBy.end())
      Slot(other).reset();
}

void GameShell::SetUpBirds(bool /*fromUpdate*/) {
  BirdFlock& birds = services_->birds();
  if (game_->CheckBirdsEatCrops())
    birds.InitPerched(true);
  else if (Random(100) < 9)
    Random(50) == 0 ? birds.InitFlying() : birds.InitPerched(false);
  else
    birds.Reset();
}

// The page starts its timing and fade-in afresh when shown from an update.
void GameShell::RestartFirstIntroPage(bool fromUpdate) {
  // No null check is needed, as ActivateIfNeeded has filled the slot before it runs this hook.
  if (fromUpdate) ScreenAs<IntroScreen1>(ScreenState::Intro1)->ClearStarted();
}

void GameShell::RestDragonflies() { services_->dragonflies().Init(false); }

// The main screen is made with them, on this frame.
void GameShell::MakeIslandServices() { services_->MakeIsland(); }

void GameShell::ScanSlotsAndSetVolumes() {
  game_->ScanSaveSlots();
  SoundBank& sounds = services_->soundBank();
  sounds.SetMusicVolume(game_->record.musicVolume);
  sounds.SetDefaultVolume(game_->record.soundVolume);
}

void GameShell::BuildIsland() {
  services_->scenery().Rebuild();
  services_->walkGrid().Build();
}

// Work before the screens comes first because stage 1 must set up the island services before
// MainScreen is made over them.
void GameShell::RunLoadingStage() {
  for (const LoadingWork& work : LoadingWorks())
    if (work.stage == loadingStage_ && work.beforeScreens) (this->*work.beforeScreens)();
  MakeScreens(Made::AtLoadingStage, loadingStage_);
  for (const LoadingWork& work : LoadingWorks())
    if (work.stage == loadingStage_ && work.afterScreens) (this->*work.afterScreens)();
  // Stage 0 has no rows, so the first frame only sets progress to 20; stage 6 ends with 80. At 7
  // the counter stops, and further frames find nothing to build.
  if (loadingStage_ < kLoadingStages) {
    ++loadingStage_;
    ScreenAs<LoadingScreen>(ScreenState::Loading)->SetProgress(loadingStage_ * 10 + 10);
  }
}

void GameShell::TearDown(const char* name, const std::function<void()>& step) {
  step();
  if (tearDownObserver_) tearDownObserver_(name);
}

void GameShell::Shutdown() {
  InputDispatcher::Instance()->Unregister(this, EventMaskNotify);
  game_->SaveOnExit();

  // Empty slots are reported too, so the observer hears every row's name whether or not its screen
  // was made.
  for (const Screen& row : Screens()) TearDown(row.name, [&] { Slot(row).reset(); });

  // Graphics holds a bare pointer to the font, so it is cleared before the font is freed.
  if (graphics_) graphics_->SetDefaultFont(nullptr);
  defaultFont_.reset();

  for (const ScreenService& service : ScreenServices()) TearDown(service.name, service.destroy);
  // The services, from the last made to the first; the sound bank and the
  // texts with them.
  if (services_) services_->SetTearDownObserver(tearDownObserver_);
  services_.reset();
}

// Reads the same tables as Shutdown, so both keep one order; the default font is freed without a
// name and is not listed.
std::vector<std::string> GameShell::TearDownOrder() {
  std::vector<std::string> names;
  for (const Screen& row : Screens()) names.push_back(row.name);
  for (const ScreenService& service : ScreenServices()) names.push_back(service.name);
  const std::vector<std::string> services = IslandServices::TearDownOrder();
  names.insert(names.end(), services.begin(), services.end());
  return names;
}
