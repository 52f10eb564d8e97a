/*
 * Creates and destroys the one game object, fills in its start state and default values, and
 * queues messages for the screens. Construction sets the tribe's options first, then reads the
 * settings and uses defaults only if that read fails. One-shot messages pass through the ordinary
 * queue, guarded by flags kept in the tribe's record.
 */
#include "game/Game.h"

#include <cstring>

#include "engine/Clock.h"
#include "game/TextIds.h"
#include "game/TextManager.h"

Game* Game::instance_ = nullptr;

Game* Game::Instance() {
  // The result is not assigned here because the constructor stores the pointer itself, early
  // enough that a call to Instance from its own body finds this object instead of building
  // another.
  if (instance_ == nullptr) new Game();
  return instance_;
}

void Game::Destroy() {
  delete instance_;
  instance_ = nullptr;
}

Game::Game() {
  if (instance_ == nullptr) instance_ = this;
  screenState = ScreenState::Splash;
  record.cameraX = 500;
  record.cameraY = 500;
  record.gameStartTime = 0;
  selectedVillager = -1;
  nextAutosaveTime = Clock::Now() + kAutosaveInterval;
  CopyText(record.makerLabel, "ZOV Games");
  record.makerLabelLength = static_cast<int32_t>(std::strlen(record.makerLabel));
  SetDefaultOptions();
  // Read quietly: nothing may be logged before the single-instance check, or a
  // second copy would start the running copy's log anew. The slot scan reads
  // the settings again and logs what it finds.
  if (!LoadSettings(true)) SetDefaultSettings();
  messageShowing = 0;
  record.replayMessageId = -1;
}

Game::~Game() {
  if (instance_ == this) instance_ = nullptr;
}

void Game::SetDefaultOptions() {
  record.musicVolume = 0.5f;
  for (int32_t& song : record.songEnabled) song = 1;
  record.soundVolume = 0.5f;
  record.difficulty = Difficulty::Normal;
  record.gameSpeed = GameSpeed::Normal;
}

void Game::SetDefaultSettings() {
  settings.currentSlot = 0;
  settings.previousSlot = 0;
  bool fullScreen =
      ReadIniInt("FullScreen", 0, kIniFile) != 0 || ReadIniInt("ForceFullScreen", 0, kIniFile) != 0;
  settings.fullscreen = fullScreen ? 1 : 0;
  const char* newPlayer = TextManager::Instance()->GetString(TextId::NewPlayer);
  for (int i = 0; i < kSaveSlotCount; ++i) {
    CopyText(settings.slotNames[i], newPlayer);
    settings.slotUsed[i] = 0;
  }
  settings.noTribe = 0;
  settings.settingsVersion = kRecordVersion;
}

bool Game::QueueMessage(int32_t textId, int32_t state) {
  for (QueuedMessage& entry : messageQueue) {
    // The state passed in must not be 0, or the entry just filled would still count as free and be
    // overwritten.
    if (entry.screenState == 0) {
      entry.textId = textId;
      entry.screenState = state;
      return true;
    }
  }
  return false;
}

bool Game::QueueOneShot(int32_t textId, int32_t state) {
  // The range test comes first because textId indexes messageFlags.
  if (textId < 0 || textId >= kMessageFlagCount || record.messageFlags[textId] == 0) return false;
  if (!QueueMessage(textId, state)) return false;
  record.messageFlags[textId] = 0;
  return true;
}
