// The main screen's slow tick: every three wall-clock seconds the life
// simulation, the scenery, the stew and the fire, the finds, the tutorial, the
// random events, one queued message and the status line's feed.
#include <algorithm>
#include <cstdlib>

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/EffectSprites.h"
#include "game/Game.h"
#include "game/SoundBank.h"
#include "game/SoundEmitters.h"
#include "game/TextIds.h"
#include "island/BirdFlock.h"
#include "island/CollectableSpawner.h"
#include "island/LifeSimulation.h"
#include "island/SceneryLayer.h"
#include "island/WalkGrid.h"
#include "play/MainScreen.h"
#include "play/MainScreenData.h"

namespace {

// How far the camera must move before the tutorial praises the scroll.
constexpr int32_t kScrollPraiseDistance = 50;
constexpr SoundId kFireCrackle = 26;

}  // namespace

void MainScreen::SlowTick() {
  nextSlowTick_ = WallNow() + kSlowTickRearm;
  game_.nextSettleTime = static_cast<int32_t>(GameNow() + kSettleDelay);
  soundBank_.UpdateMusic(false, false);
  lifeSimulation_.Tick();
  scenery_.Rebuild();
  if (game_.stewTimeout != 0 && game_.stewTimeout < static_cast<int64_t>(GameNow())) game_.ResetStewPot();
  if (birds_.IsPerched()) birds_.ScareByVillagers();
  TendFinds();
  EndFire();
  SparkleStew();
  if (game_.GetPopulation() <= 0) ShowStatusText(TextId::TribeLost);
  QueueEndOfTutorial();
  RunEventScheduler();
  QueueTutorialStep();
  ShowQueuedMessage();
  ShowStatusFeed();
}

void MainScreen::TendFinds() {
  if (finds_.IsActive()) {
    effects_.Spawn(EffectKind::SparkleStrip2, finds_.x + 15, finds_.y + 10, 1, false, EffectMotion::Rise,
                   EffectLayer::WorldFront);
    finds_.CheckExpiry(0);
  } else if (!IsPaused(game_.record.gameSpeed)) {
    // Paused in any of its forms, no new find appears (the frame's other
    // pause tests read it the same way).
    finds_.MaybeSpawn(0);
  }
}

void MainScreen::EndFire() {
  GameRecord& record = game_.record;
  if (record.fireUntil == 0 || record.fireUntil >= static_cast<int64_t>(GameNow()) ||
      game_.fireEffectsPlaced == 0)
    return;
  effects_.ClearLooping();
  game_.fireEffectsPlaced = 0;
  soundEmitters_.RemoveKind(kFireCrackle);
  record.fireUntil = 0;
  // The pit's ground goes back to the cold pit, where the next fire is lit;
  // left as it was, drops there would answer that no fire burns and never
  // let a villager light one until something else rebuilt the island.
  walkGrid_.Build();
  scenery_.Rebuild();
}

void MainScreen::SparkleStew() {
  for (const main_screen_data::StewSparkle& s : main_screen_data::kStewSparkles) {
    if (game_.stewRecipe == 0 ||
        std::find(std::begin(s.recipes), std::end(s.recipes), game_.stewRecipe) == std::end(s.recipes))
      continue;
    for (int i = 0; i < s.count; ++i) {
      const int x = s.x + Random(s.rangeX);
      const int y = s.y + Random(s.rangeY);
      effects_.Spawn(s.kind, x, y, 1, false, EffectMotion::Rise, EffectLayer::WorldFront);
    }
  }
}

// The tutorial's last words, once its steps that matter are done.
void MainScreen::QueueEndOfTutorial() {
  const uint8_t* flags = game_.record.messageFlags;
  const bool stepsDone = flags[TextId::FirePitDone] == 0 && flags[TextId::MatingDone] == 0;
  if (flags[TextId::BasicsMastered] != 0 && flags[TextId::LastTutorialDone] == 0 && stepsDone)
    game_.QueueOneShot(TextId::BasicsMastered);
  else if (flags[TextId::RealTimeGame] != 0 && flags[TextId::BasicsMastered] == 0 && stepsDone)
    game_.QueueOneShot(TextId::RealTimeGame);
}

// The tutorial's first steps, which watch the player: at most one a tick.
void MainScreen::QueueTutorialStep() {
  uint8_t* flags = game_.record.messageFlags;
  const GameRecord& record = game_.record;
  const bool moved = std::abs(record.cameraX - tutorialCameraX_) > kScrollPraiseDistance ||
                     std::abs(record.cameraY - tutorialCameraY_) > kScrollPraiseDistance;
  auto rememberCamera = [&] {
    tutorialCameraX_ = record.cameraX;
    tutorialCameraY_ = record.cameraY;
  };
  if (flags[TextId::Welcome] != 0) {
    game_.QueueOneShot(TextId::Welcome);
  } else if (flags[TextId::DragViewStep] != 0) {
    game_.QueueOneShot(TextId::DragViewStep);
    rememberCamera();
  } else if (heldVillager_ == -1 && flags[TextId::DragViewDone] != 0) {
    if (moved && game_.QueueOneShot(TextId::DragViewDone)) rememberCamera();
  } else if (heldVillager_ != -1 && flags[TextId::VillagerMovedDone] != 0 &&
             flags[TextId::VillagerSelectedDone] == 0) {
    if (moved && game_.QueueOneShot(TextId::VillagerMovedDone))
      flags[TextId::DragViewDone] = flags[TextId::VillagerSelectedDone] = 0;
  }
}

// One message a tick, the oldest first; the next tick comes by how it closed.
void MainScreen::ShowQueuedMessage() {
  if (game_.IsMessageShowing()) {
    // A tick inside a live message's loop shows nothing more.
    ShowReplayButton(false);
    return;
  }
  for (QueuedMessage& entry : game_.messageQueue) {
    if (entry.screenState != ScreenState::MainGame) continue;
    const int32_t id = entry.textId;
    Log::Instance()->Printf("Displaying Tip (%d) message!", id);
    ShowReplayButton(false);
    const bool closedOtherwise = ShowMessage(id);
    const uint32_t now = WallNow();
    if (closedOtherwise)
      nextSlowTick_ = now - 1;  // the next frame
    else if (id == TextId::DragViewDone || id == TextId::VillagerSelectedDone)
      nextSlowTick_ = now + kSlowTickRearmAfterPraise;
    else
      nextSlowTick_ = now + kSlowTickRearm;
    entry = QueuedMessage{};
    return;
  }
  if (!replayShown_ && game_.GetReplayMessageId() != -1) ShowReplayButton(true);
}

// The first status message of the tick reaches the status line; the others are dropped.
void MainScreen::ShowStatusFeed() {
  int32_t* slots = game_.statusMessages;
  const int32_t* first = std::find_if(slots, slots + kStatusMessageSlots, [](int32_t id) { return id != 0; });
  if (first != slots + kStatusMessageSlots) ShowStatusText(*first);
  std::fill(slots, slots + kStatusMessageSlots, 0);
}

void MainScreen::ShowReplayButton(bool shown) {
  if (shown == replayShown_) return;
  if (shown)
    AddChild(replayButton_.get());
  else
    RemoveChild(replayButton_.get());
  replayShown_ = shown;
}
