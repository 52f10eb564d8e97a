// The save slots: reading and writing the settings and the tribes, the
// autosave, the choice of the tribe to play, starting over and deleting.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/SaveHeader.h"
#include "engine/platform/Backend.h"
#include "engine/platform/FileSystem.h"
#include "game/EffectSprites.h"
#include "game/Game.h"
#include "game/RecordCodec.h"
#include "game/RecordSanitiser.h"
#include "game/SoundEmitters.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "game/VillageLink.h"

namespace {

constexpr SoundId kFireCrackle = 26;
// A record that needs more repairs than this is not one of our tribes, whatever
// its header says (random bytes need thousands); a few damaged fields, even a
// whole damaged villager, stay well below it and are repaired.
constexpr size_t kHopelessRepairs = 256;
// Work on these cannot be resumed half-done after a reload.
constexpr int32_t kRestartedProjects[] = {WorkTarget::Cauldron, WorkTarget::SunkenGongPiece,
                                          WorkTarget::InlaidGongPiece, WorkTarget::BoxedGongPiece,
                                          WorkTarget::CuttingTool};
constexpr int kMaxAsideNames = 99;

platform::FileSystem& Files() { return *platform::Get().files; }
Log& Logger() { return *Log::Instance(); }

bool IsTribeSlot(int slot) { return slot >= 1 && slot <= kSaveSlotCount; }
bool IsSecondCopy(int slot) {
  return slot > Game::kSecondCopyOffset && slot <= Game::kSecondCopyOffset + kSaveSlotCount;
}

bool Exists(const std::string& path) { return Files().IsFile(path) || Files().IsFolder(path); }

// Why a file that exists did not pass the save container's checks.
std::string WhyUnreadable(const std::string& path, size_t payloadSize) {
  const size_t wanted = SaveHeader::kSize + payloadSize;
  std::optional<std::vector<uint8_t>> bytes = Files().ReadFile(path, wanted);
  if (!bytes) return "it cannot be read";
  std::optional<SaveHeader> header = SaveHeader::Decode(*bytes);
  if (!header) return "it holds " + std::to_string(bytes->size()) + " bytes, too few for a save file";
  if (!header->HasMagic()) return "it is no save file of this game";
  if (header->payloadSize != payloadSize) {
    return "it holds a record of " + std::to_string(header->payloadSize) + " bytes where " +
           std::to_string(payloadSize) + " belong";
  }
  if (bytes->size() < wanted) {
    return "it is cut short at " + std::to_string(bytes->size()) + " of " + std::to_string(wanted) + " bytes";
  }
  return "it cannot be read";
}

// The latest game-clock second the tribe is known to have lived through.
int64_t LatestMoment(const GameRecord& r) {
  int64_t latest = std::max<int64_t>(r.lastLifeTick, r.gameStartTime);
  const int saved = CountSavedVillagers(r);
  for (int i = 0; i < saved; ++i) latest = std::max<int64_t>(latest, r.villagerSaves[i].ageClock);
  return latest;
}

}  // namespace

// ---- Reading ---------------------------------------------------------------

bool Game::Load(int slot) {
  if (slot == 0) return LoadSettings(false);
  if (IsTribeSlot(slot)) return LoadTribe(slot);
  Logger().Printf("There is no save slot %d to load.", slot);
  return false;
}

bool Game::LoadSettings(bool quiet) {
  std::vector<uint8_t> bytes(kSettingsRecordSize);
  uint32_t epoch = 0;
  if (!ReadSaveFileKeepEpoch(bytes.data(), bytes.size(), 0, epoch)) {
    NoteUnreadable(0, kSettingsRecordSize, quiet);
    return false;
  }
  SettingsRecord read{};
  DecodeSettingsRecord(bytes, read);
  SanitiseSettingsRecord(read, !quiet);
  settings = read;
  unreadable_[0] = false;
  if (ReadIniInt("ForceFullScreen", 0, kIniFile) != 0) {
    settings.fullscreen = 1;
  } else if (ReadIniInt("ForceWindowed", 0, kIniFile) != 0) {
    settings.fullscreen = 0;
  }
  CommitEpoch(epoch, 0, quiet);
  return true;
}

bool Game::ReadTribe(int slot, GameRecord& into, uint32_t& epoch) {
  std::vector<uint8_t> bytes(kGameRecordSize);
  if (!ReadSaveFileKeepEpoch(bytes.data(), bytes.size(), slot, epoch)) {
    NoteUnreadable(slot, kGameRecordSize, false);
    return false;
  }
  const std::string path = GetSaveFilePath(slot);
  DecodeGameRecord(bytes, into);
  if (into.version != kRecordVersion) {
    unreadable_[slot] = true;
    Logger().Printf(
        "Save slot %d (%s) is not loaded: it holds a tribe of format %d, not %d. The file is kept.", slot,
        path.c_str(), into.version, kRecordVersion);
    return false;
  }
  const std::vector<std::string> repairs = SanitiseGameRecord(into, false);
  if (repairs.size() > kHopelessRepairs) {
    unreadable_[slot] = true;
    Logger().Printf(
        "Save slot %d (%s) is not loaded: %zu of its fields are out of range, so it is no tribe of this "
        "game. "
        "The file is kept.",
        slot, path.c_str(), repairs.size());
    return false;
  }
  LogRepairs(("tribe in slot " + std::to_string(slot)).c_str(), repairs);
  unreadable_[slot] = false;
  return true;
}

bool Game::LoadTribe(int slot) {
  if (village == nullptr) {
    Logger().Printf("Tribe slot %d is not loaded: there is no village to hold its villagers yet.", slot);
    return false;
  }
  auto read = std::make_unique<GameRecord>();
  uint32_t epoch = 0;
  if (!ReadTribe(slot, *read, epoch)) {
    // A damaged file falls back on its second copy, written beside it by every
    // full save and so as recent.
    const int copy = slot + kSecondCopyOffset;
    if (!unreadable_[slot] || !Exists(GetSaveFilePath(copy)) || !ReadTribe(copy, *read, epoch)) return false;
    Logger().Printf("Tribe slot %d is loaded from its second copy (slot %d).", slot, copy);
  }

  record = *read;
  CommitEpoch(epoch, LatestMoment(record), false);
  tribeSetUp_ = true;
  for (int32_t target : kRestartedProjects) {
    ProjectState& project = record.projects[target];
    if (project.done == 0 && project.progress > 0) project.progress = 0;
  }

  // What lives only while a tribe is played starts anew: the stew pot and the
  // fire pit's effects, the messages and the selection, which would otherwise
  // carry over from the tribe played before. The kindling and firewood stay.
  ResetStewPot();
  stewEffectVillager = -1;
  outfitRequestVillager = -1;
  apparitionUntil = 0;
  EffectSprites::Instance()->ClearLooping();
  fireEffectsPlaced = 0;
  SoundEmitters* emitters = SoundEmitters::Instance();
  emitters->RemoveKind(kFireCrackle);
  emitters->StopAllPlaying();
  for (QueuedMessage& message : messageQueue) message = QueuedMessage{};
  std::fill(std::begin(statusMessages), std::end(statusMessages), 0);
  selectedVillager = -1;
  previousVillager = -1;

  // The villagers come back, then the walk grid of this tribe, which their new
  // plans read.
  village->LoadVillagers();
  village->RebuildWalkGrid();
  village->ReplanAfterLoad();
  Logger().Printf("Loaded the tribe \"%s\" from slot %d.", record.tribeName, slot);
  return true;
}

void Game::NoteUnreadable(int slot, size_t payloadSize, bool quiet) {
  const std::string path = GetSaveFilePath(slot);
  unreadable_[slot] = Exists(path);
  if (quiet) return;
  if (!unreadable_[slot]) {
    Logger().Printf("Save slot %d has no file (%s).", slot, path.c_str());
  } else {
    Logger().Printf("Save slot %d (%s) is not loaded: %s. The file is kept.", slot, path.c_str(),
                    WhyUnreadable(path, payloadSize).c_str());
  }
}

void Game::CommitEpoch(uint32_t fileEpoch, int64_t reached, bool quiet) {
  const int64_t now = Clock::Now();
  if (fileEpoch <= now) {
    SetEpoch(fileEpoch);
    return;
  }
  // The wall clock was set back after the file was written. A game clock
  // started at 0 would lie before the tribe's own moments (its villagers' last
  // ageing, its last life tick), so it goes on from the latest of them.
  const int64_t resume = std::clamp<int64_t>(reached, 0, now);
  SetEpoch(now - resume);
  if (!quiet) {
    Logger().Printf("The clock reads %s, before the saved epoch %s; the game clock goes on from second %lld.",
                    Log::AscTime(now).c_str(), Log::AscTime(fileEpoch).c_str(),
                    static_cast<long long>(resume));
  }
}

// ---- Writing ---------------------------------------------------------------

bool Game::Save(int slot) {
  if (slot == 0) return WriteSlot(0, EncodeSettingsRecord(settings));
  if (!IsTribeSlot(slot) && !IsSecondCopy(slot)) {
    Logger().Printf("There is no save slot %d to write.", slot);
    return false;
  }
  if (!tribeSetUp_ || village == nullptr) {
    Logger().Printf("Save slot %d is not written: no tribe has been set up yet.", slot);
    return false;
  }
  village->SaveVillagers();
  return WriteSlot(slot, EncodeGameRecord(record));
}

bool Game::WriteSlot(int slot, const std::vector<uint8_t>& payload) {
  if (!SetAsideUnreadable(slot)) return false;
  if (WriteSaveFile(payload.data(), payload.size(), slot)) return true;
  Logger().Printf("Could not write %s; the file there is as it was.", GetSaveFilePath(slot).c_str());
  return false;
}

bool Game::SetAsideUnreadable(int slot) {
  if (!unreadable_[slot]) return true;
  const std::string path = GetSaveFilePath(slot);
  if (!Exists(path)) {
    unreadable_[slot] = false;
    return true;
  }
  for (int n = 1; n <= kMaxAsideNames; ++n) {
    const std::string aside = path + ".bad" + (n > 1 ? std::to_string(n) : std::string());
    if (Exists(aside)) continue;
    if (!Files().RenameFile(path, aside)) break;
    unreadable_[slot] = false;
    Logger().Printf("Kept the unreadable %s as %s before writing the slot anew.", path.c_str(),
                    aside.c_str());
    return true;
  }
  Logger().Printf("Could not set the unreadable %s aside, so slot %d is not written and the file stays.",
                  path.c_str(), slot);
  return false;
}

bool Game::SaveAll() {
  bool ok = Save(0);
  const int slot = settings.currentSlot;
  if (slot != 0) {
    const bool tribe = Save(slot);
    ok = ok && tribe;
    Save(slot + kSecondCopyOffset);
  }
  return ok;
}

void Game::SaveOnExit() {
  Save(settings.currentSlot);
  Save(0);
}

void Game::AutosaveTick() {
  const int64_t now = Clock::Now();
  if (nextAutosaveTime - now > kAutosaveInterval) {
    // The wall clock went back: without a new deadline no autosave would come
    // until the clock reached the old one again.
    nextAutosaveTime = now + kAutosaveInterval;
    Logger().Printf("The clock went back; the next autosave is due in %lld seconds.",
                    static_cast<long long>(kAutosaveInterval));
    return;
  }
  if (now <= nextAutosaveTime) return;
  nextAutosaveTime = now + kAutosaveInterval;
  if (!SaveAll()) Logger().Printf("The autosave did not write everything.");
}

// ---- Choosing the tribe ----------------------------------------------------------

void Game::ScanSaveSlots() {
  NewGame();
  if (!Load(0)) {
    SetDefaultSettings();
    Logger().Printf("Default settings are taken and saved.");
    Save(0);
  }
  const char* freeName = TextManager::Instance()->GetString(TextId::NewPlayer);
  for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
    const bool loaded = Load(slot);
    CopyText(settings.slotNames[slot - 1], loaded ? record.tribeName : freeName);
    settings.slotUsed[slot - 1] = loaded ? 1 : 0;
  }
  LoadCurrentTribe();
}

Game::CurrentTribe Game::LoadCurrentTribe() {
  settings.noTribe = 0;
  const int wanted = settings.currentSlot;
  if (wanted != 0 && Load(wanted)) return CurrentTribe::Loaded;
  for (int slot = 1; slot <= kSaveSlotCount; ++slot) {
    // The wanted slot just failed; reading it again would only fail again.
    if (slot == wanted || settings.slotUsed[slot - 1] == 0) continue;
    if (Load(slot)) {
      settings.currentSlot = slot;
      return CurrentTribe::Loaded;
    }
  }
  NewGame();
  SetDefaultOptions();
  settings.currentSlot = 0;
  settings.noTribe = 1;
  Logger().Printf("No tribe could be loaded; a blank new game is set up.");
  return CurrentTribe::BlankNewGame;
}

bool Game::StartOver() {
  char name[kTribeNameSize];
  std::copy(std::begin(record.tribeName), std::end(record.tribeName), name);
  NewGame();
  std::copy(std::begin(name), std::end(name), record.tribeName);
  return SaveAll();
}

bool Game::DeleteSave(int slot) {
  if (!IsTribeSlot(slot)) {
    Logger().Printf("There is no tribe slot %d to delete.", slot);
    return false;
  }
  const bool tribe = RemoveSlotFile(slot);
  const bool copy = RemoveSlotFile(slot + kSecondCopyOffset);
  return tribe && copy;
}

bool Game::RemoveSlotFile(int slot) {
  const std::string path = GetSaveFilePath(slot);
  if (Exists(path) && DeleteSaveFile(slot) != 0) {
    Logger().Printf("Could not delete %s; it is still there.", path.c_str());
    return false;
  }
  unreadable_[slot] = false;
  return true;
}
