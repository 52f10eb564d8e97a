/*
 * Runs the main screen headless over real island services and lets a test step it frame by frame.
 * SetUp builds from the island up to the screen, and TearDown takes it down again from the screen.
 * Dialogs reach AnswerDialog through the modal hook, which records them in opened and closes them
 * from answers. Sounds pass from the audio backend into played_ through CollectSounds, after each
 * updated frame, as a dialog opens and when Played is called, so they keep their order.
 */
#include "tests/play/support/PlayTest.h"

#include <filesystem>
#include <typeinfo>

#include "engine/App.h"
#include "engine/Graphics.h"
#include "game/EffectSprites.h"
#include "game/Game.h"
#include "game/GameFonts.h"
#include "game/MessageDialog.h"
#include "game/MessagePopup.h"
#include "game/SoundFiles.h"
#include "game/TextManager.h"
#include "island/IslandServices.h"
#include "island/WalkGrid.h"
#include "screens/OutfitDialog.h"

namespace play_testing {

namespace {

constexpr int kCellSize = 10;
constexpr int kGridCells = 168;

}  // namespace

PlayTest::PlayTest() {
  withGraphics = true;
  withSounds = true;
}

PlayTest::~PlayTest() = default;

void PlayTest::SetUp() {
  IslandTest::SetUp();
  services_ = std::make_unique<IslandServices>(game());
  services_->MakeIsland();
  if (withGameArt) {
    services_->texts().CreateFont();
    defaultFont_ = std::make_unique<BurweedFont>();
    Graphics::Instance()->SetDefaultFont(defaultFont_.get());
  }
  Dialog::SetModalHook([this](Dialog& dialog) { AnswerDialog(dialog); });
  screen_ = std::make_unique<MainScreen>(*services_);
}

void PlayTest::TearDown() {
  // The screen was built over the services, so it is switched off and destroyed while they still
  // exist.
  if (screen_ && screen_->IsActive()) screen_->SetActive(false);
  screen_.reset();
  Dialog::SetModalHook(nullptr);
  // Graphics was given a bare pointer to the font, so it is cleared before the font is freed.
  if (defaultFont_) Graphics::Instance()->SetDefaultFont(nullptr);
  defaultFont_.reset();
  services_.reset();
  IslandTest::TearDown();
}

void PlayTest::PrepareProgramFolder() {
  if (withGameArt)
    std::filesystem::create_directory_symlink(std::filesystem::path(ZOV_BINARY_DIR) / "images",
                                              programFolder / "images");
}

void PlayTest::Show() {
  game().SetState(ScreenState::MainGame);
  screen_->SetActive(true);
}

void PlayTest::Update(int frames) {
  for (int i = 0; i < frames; ++i) {
    screen_->Update();
    CollectSounds();
  }
}

uint32_t PlayTest::WallClock() { return static_cast<uint32_t>(clock().Now()); }

void PlayTest::AdvanceWall(int64_t seconds) { clock().AdvanceSeconds(static_cast<uint64_t>(seconds)); }

void PlayTest::AdvanceWallOnly(int64_t seconds) {
  // The game clock follows the wall clock, so its value is read first and put back afterwards.
  const uint32_t game = GameClock();
  AdvanceWall(seconds);
  SetGameClock(game);
}

void PlayTest::AnswerDialog(Dialog& dialog) {
  CollectSounds();  // those the opening played
  OpenedDialog seen;
  seen.live = dialog.IsLive();
  if (auto* message = dynamic_cast<MessagePopup*>(&dialog)) {
    seen.kind = "message";
    seen.textId = message->GetTextId();
  } else if (dynamic_cast<MessageDialog*>(&dialog)) {
    seen.kind = "question";
  } else if (dynamic_cast<OutfitDialog*>(&dialog)) {
    seen.kind = "outfit";
  } else {
    seen.kind = typeid(dialog).name();
  }
  // Recorded before whileOpen runs, so the callback finds this dialog in opened. It may also still
  // add to answers, which are read only afterwards.
  opened.push_back(seen);
  if (whileOpen) whileOpen(dialog);
  const play_testing::Answer answer = answers.empty() ? Answer::Ok : answers.front();
  if (!answers.empty()) answers.pop_front();
  if (answer == Answer::Otherwise) return;
  int button = -1;
  if (seen.kind == "question")
    button = answer == Answer::Cancel ? MessageDialog::kCancelId : MessageDialog::kOkId;
  else if (seen.kind == "message")
    button = MessagePopup::kOkId;
  else if (seen.kind == "outfit")
    button = OutfitDialog::kOkId;
  // A kind with no known button keeps -1 and gets no notification. Ok and Cancel differ for a
  // question only.
  if (button != -1) dialog.OnNotify(ControlClicked, button);
}

std::vector<int32_t> PlayTest::MessagesShown() const {
  std::vector<int32_t> ids;
  for (const OpenedDialog& d : opened)
    if (d.kind == "message") ids.push_back(d.textId);
  return ids;
}

void PlayTest::CollectSounds() {
  for (const auto& play : backend().audio.PlayingSamples()) {
    const std::string file = std::filesystem::path(play.path).filename().string();
    for (const SoundFile& f : kSoundFiles)
      if (file == f.file) played_.push_back(f.id);
  }
  // Stopped so that the next collection does not find the same samples and count them twice.
  backend().audio.StopAllSounds();
}

std::vector<SoundId> PlayTest::Played() {
  CollectSounds();
  std::vector<SoundId> out;
  out.swap(played_);
  return out;
}

int PlayTest::CountEffects(int32_t kind, int32_t layer) const {
  const EffectSprites* effects = EffectSprites::Instance();
  int n = 0;
  for (int i = 0; i < EffectSprites::kSlots; ++i) {
    const EffectSlot& slot = effects->Slot(i);
    n += slot.inUse != 0 && slot.kind == kind && (layer == -1 || slot.layer == layer);
  }
  return n;
}

Point PlayTest::FindWorldPointWithCode(int32_t code, const std::function<bool(Point)>& test) {
  for (int row = 0; row < kGridCells; ++row) {
    for (int column = 0; column < kGridCells; ++column) {
      // The middle of the cell: column 3, row 2 gives (35, 25).
      const Point p(column * kCellSize + kCellSize / 2, row * kCellSize + kCellSize / 2);
      if (grid().GetCell(p.x, p.y) == code && (!test || test(p))) return p;
    }
  }
  ADD_FAILURE() << "no cell of the walk grid holds code " << code;
  return {};
}

Point PlayTest::ScreenPointOf(Point world) {
  // With the camera at (100, 50), world point (250, 90) shows at (150, 40).
  return {world.x - record().cameraX, world.y - record().cameraY};
}

}  // namespace play_testing
