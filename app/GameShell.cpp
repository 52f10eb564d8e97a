#include "app/GameShell.h"

#include "engine/App.h"
#include "engine/Graphics.h"
#include "engine/InputDispatcher.h"
#include "engine/Log.h"
#include "engine/Music.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "engine/platform/Backend.h"
#include "engine/platform/FileSystem.h"
#include "game/EffectSprites.h"
#include "game/Game.h"
#include "game/GameFonts.h"
#include "game/SoundBank.h"
#include "game/SoundEmitters.h"
#include "game/TextFormatter.h"
#include "game/TextManager.h"
#include "island/BirdFlock.h"
#include "island/CollectableSpawner.h"
#include "island/Dragonflies.h"
#include "island/LifeSimulation.h"
#include "island/SceneryLayer.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"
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

constexpr int kLoadingStages = 7;  // building frames, the first and the last build nothing

// A picture request looks for the images folder beside the program, then one
// level up; without either the game runs on without its pictures.
void ReportMissingImages() {
  platform::FileSystem& files = *platform::Get().files;
  const std::string folder = App::ProgramFolder();
  if (!files.IsFolder(folder + "images") && !files.IsFolder(folder + "../images"))
    Log::Instance()->Printf("No images folder beside the program (%simages): the game runs without its pictures.",
                            folder.c_str());
}

}  // namespace

GameShell::GameShell() = default;

GameShell::~GameShell() = default;

bool GameShell::HasScreen(int state) {
  switch (state) {
    case ScreenState::MainGame:
    case ScreenState::Title:
    case ScreenState::Splash:
    case ScreenState::Overview:
    case ScreenState::Tech:
    case ScreenState::VillagerDetail:
    case ScreenState::Puzzles:
    case ScreenState::Collections:
    case ScreenState::GameWon:
    case ScreenState::Intro1:
    case ScreenState::Intro2:
    case ScreenState::Intro3:
    case ScreenState::Loading:
    case ScreenState::Help:
      return true;
    default:
      return false;
  }
}

Window* GameShell::ScreenOf(int state) const {
  switch (state) {
    case ScreenState::MainGame: return mainScreen_.get();
    case ScreenState::Title: return titleScreen_.get();
    case ScreenState::Splash: return splashScreen_.get();
    case ScreenState::Overview: return overviewScreen_.get();
    case ScreenState::Tech: return techScreen_.get();
    case ScreenState::VillagerDetail: return villagerDetailScreen_.get();
    case ScreenState::Puzzles: return puzzleScreen_.get();
    case ScreenState::Collections: return collectionsScreen_.get();
    case ScreenState::GameWon: return gameWonScreen_.get();
    case ScreenState::Intro1: return introScreen1_.get();
    case ScreenState::Intro2: return introScreen2_.get();
    case ScreenState::Intro3: return introScreen3_.get();
    case ScreenState::Loading: return loadingScreen_.get();
    case ScreenState::Help: return helpScreen_.get();
    default: return nullptr;
  }
}

bool GameShell::Init() {
  game_ = Game::Instance();
  graphics_ = Graphics::Instance();
  TextManager::Instance()->CreateFont();
  ReportMissingImages();
  gameWonScreen_.reset();
  if (graphics_) {
    if (game_->settings.fullscreen != 0 && graphics_->IsWindowed())
      graphics_->SetFullScreen();
    else if (game_->settings.fullscreen == 0 && !graphics_->IsWindowed())
      graphics_->SetWindowed();
  }
  defaultFont_ = std::make_unique<BurweedFont>();
  if (graphics_) graphics_->SetDefaultFont(defaultFont_.get());
  splashScreen_ = std::make_unique<SplashScreen>();
  loadingScreen_ = std::make_unique<LoadingScreen>();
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

void GameShell::DropGameWonScreen() {
  if (gameWonScreen_ && game_->screenState != ScreenState::GameWon) gameWonScreen_.reset();
}

void GameShell::Update() {
  DropGameWonScreen();
  const int state = game_->screenState;
  if (HasScreen(state)) {
    Window* screen = ScreenOf(state);
    const bool madeOnEntry = state == ScreenState::GameWon || state == ScreenState::Intro1;
    if (screen ? !screen->IsActive() : madeOnEntry) {
      Activate(state, true);
      screen = ScreenOf(state);
    }
    if (screen) {
      if (state == ScreenState::Loading) RunLoadingStage();
      screen->Update();
    }
  }
  game_->AutosaveTick();
}

void GameShell::Draw() {
  DropGameWonScreen();
  const int state = game_->screenState;
  if (!HasScreen(state)) return;
  // A screen's own update may have handed over during this frame: the new
  // state's screen is activated before its first draw.
  Window* screen = ScreenOf(state);
  const bool madeOnEntry = state == ScreenState::GameWon || state == ScreenState::Intro1;
  if (screen ? !screen->IsActive() : madeOnEntry) {
    Activate(state, false);
    screen = ScreenOf(state);
  }
  if (screen) screen->Draw();
}

void GameShell::Activate(int state, bool fromUpdate) {
  switch (state) {
    case ScreenState::MainGame:
      SetUpBirds();
      mainScreen_->SetActive(true);
      loadingScreen_.reset();
      if (introScreen2_) {
        introScreen1_.reset();
        introScreen2_.reset();
      }
      break;
    case ScreenState::Title:
      titleScreen_->SetActive(true);
      if (dragonflies_) dragonflies_->Init(false);
      loadingScreen_.reset();
      break;
    case ScreenState::GameWon:
      if (!gameWonScreen_) gameWonScreen_ = std::make_unique<GameWonScreen>();
      gameWonScreen_->SetActive(true);
      break;
    case ScreenState::Intro1:
      if (!introScreen1_) {
        introScreen3_.reset();  // a third page kept from an earlier intro
        introScreen1_ = std::make_unique<IntroScreen1>();
        introScreen2_ = std::make_unique<IntroScreen2>();
        introScreen3_ = std::make_unique<IntroScreen3>();
      }
      if (!introScreen1_->IsActive()) {
        if (fromUpdate) introScreen1_->ClearStarted();
        introScreen1_->SetActive(true);
      }
      break;
    case ScreenState::Loading:
      loadingScreen_->SetActive(true);
      splashScreen_.reset();
      break;
    default:
      if (Window* screen = ScreenOf(state)) screen->SetActive(true);
      break;
  }
}

void GameShell::SetUpBirds() {
  BirdFlock* birds = BirdFlock::Instance();
  if (game_->CheckBirdsEatCrops())
    birds->InitPerched(true);
  else if (Random(100) < 9)
    Random(50) == 0 ? birds->InitFlying() : birds->InitPerched(false);
  else
    birds->Reset();
}

void GameShell::RunLoadingStage() {
  switch (loadingStage_) {
    case 1:
      mainScreen_ = std::make_unique<MainScreen>();
      break;
    case 2:
      walkGrid_ = WalkGrid::Instance();
      sceneryLayer_ = SceneryLayer::Instance();
      dragonflies_ = Dragonflies::Instance();
      birdFlock_ = BirdFlock::Instance();
      soundBank_ = SoundBank::Instance();
      game_->ScanSaveSlots();
      soundBank_->SetMusicVolume(game_->record.musicVolume);
      soundBank_->SetDefaultVolume(game_->record.soundVolume);
      titleScreen_ = std::make_unique<TitleScreen>();
      break;
    case 3:
      villagerDetailScreen_ = std::make_unique<VillagerDetailScreen>();
      break;
    case 4:
      puzzleScreen_ = std::make_unique<PuzzleScreen>();
      collectionsScreen_ = std::make_unique<CollectionsScreen>();
      helpScreen_ = std::make_unique<HelpScreen>();
      break;
    case 5:
      overviewScreen_ = std::make_unique<OverviewScreen>();
      break;
    case 6:
      techScreen_ = std::make_unique<TechScreen>();
      sceneryLayer_->Rebuild();
      walkGrid_->Build();
      break;
    default:
      break;
  }
  if (loadingStage_ < kLoadingStages) {
    ++loadingStage_;
    loadingScreen_->SetProgress(loadingStage_ * 10 + 10);
  }
}

void GameShell::TearDown(const char* name, const std::function<void()>& step) {
  step();
  if (tearDownObserver_) tearDownObserver_(name);
}

void GameShell::Shutdown() {
  InputDispatcher::Instance()->Unregister(this, EventMaskNotify);
  // The current tribe (slot 0, the settings, while none is current), then the settings.
  game_->Save(game_->settings.currentSlot);
  game_->Save(0);

  TearDown("MainScreen", [this] { mainScreen_.reset(); });
  TearDown("TitleScreen", [this] { titleScreen_.reset(); });
  TearDown("VillagerDetailScreen", [this] { villagerDetailScreen_.reset(); });
  TearDown("PuzzleScreen", [this] { puzzleScreen_.reset(); });
  TearDown("CollectionsScreen", [this] { collectionsScreen_.reset(); });
  TearDown("OverviewScreen", [this] { overviewScreen_.reset(); });
  TearDown("TechScreen", [this] { techScreen_.reset(); });
  TearDown("SplashScreen", [this] { splashScreen_.reset(); });
  TearDown("IntroScreen1", [this] { introScreen1_.reset(); });
  TearDown("IntroScreen2", [this] { introScreen2_.reset(); });
  TearDown("IntroScreen3", [this] { introScreen3_.reset(); });
  TearDown("HelpScreen", [this] { helpScreen_.reset(); });
  TearDown("GameWonScreen", [this] { gameWonScreen_.reset(); });
  TearDown("LoadingScreen", [this] { loadingScreen_.reset(); });

  if (graphics_) graphics_->SetDefaultFont(nullptr);
  defaultFont_.reset();

  TearDown("Dragonflies", &Dragonflies::Destroy);
  TearDown("BirdFlock", &BirdFlock::Destroy);
  TearDown("WalkGrid", &WalkGrid::Destroy);
  TearDown("NoticeBanner", &NoticeBanner::Destroy);
  TearDown("SceneryLayer", &SceneryLayer::Destroy);
  TearDown("SoundEmitters", &SoundEmitters::Destroy);
  TearDown("EffectSprites", &EffectSprites::Destroy);
  TearDown("LifeSimulation", &LifeSimulation::Destroy);
  TearDown("Village", &Village::Destroy);
  TearDown("StatusMeters", &StatusMeters::Destroy);
  TearDown("ProgressMeter", &ProgressMeter::Destroy);
  TearDown("TextManager", &TextManager::Destroy);
  // Nothing else frees these two; after them only the sound bank and the game
  // are left for the end of the program.
  TearDown("CollectableSpawner", &CollectableSpawner::Destroy);
  TearDown("TextFormatter", &TextFormatter::Destroy);
  walkGrid_ = nullptr;
  sceneryLayer_ = nullptr;
  dragonflies_ = nullptr;
  birdFlock_ = nullptr;
}
