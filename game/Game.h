#pragma once
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/App.h"
#include "game/GameEnums.h"
#include "game/Records.h"
#include "game/TextIds.h"

class CollectablesLink;
class EffectSprites;
class SceneryLink;
class VillageLink;
class Window;

// A message waiting for the screen of its state; state 0 marks a free entry.
struct QueuedMessage {
  int32_t textId = 0;
  int32_t screenState = 0;
};
inline constexpr int kMessageQueueSize = 10;
inline constexpr int kStatusMessageSlots = 10;

// The game's one application object: the current tribe (`record`), the settings
// (`settings`) and the running program's transient state. Every part of the game
// reads and writes these fields directly.
class Game : public App {
 public:
  // The object, built on first use; App::Instance returns the same object.
  static Game* Instance();
  static void EnsureCreated() { Instance(); }
  static void Destroy();

  // Builds the game object: the clock's epoch and the random seed (App), the
  // start state, the camera, the autosave deadline, the default options and the
  // settings from slot 0 (or the defaults). The program builds it through
  // Instance; a test may build its own, which then is the instance.
  Game();
  ~Game() override;
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The application's constant answers.
  const char* GetTitle() override { return "Tiwara: Sundrift"; }
  const char* GetSaveBaseName() override { return "Orvia2"; }  // files "Orvia2" + slot + ".zov"
  int GetWidth() override { return 800; }
  int GetHeight() override { return 600; }
  int GetColourDepth() override { return 32; }
  int GetState() override { return screenState; }
  bool IsWindowed() override { return settings.fullscreen == 0; }

  // ---- Save slots (GameSaves.cpp) -------------------------------------------
  // Slot 0 holds the settings, slots 1 to 5 a tribe each, slot n + 20 the second
  // copy of tribe n, written with it and read only when slot n's file is damaged.
  //
  // A load replaces the live record only when the file passed every check (the
  // container, the version, the repair pass); only then does the file's epoch
  // become the game clock's. A tribe load then rebuilds the villagers, builds
  // the walk grid and lets each villager plan anew. A file that exists but does
  // not load is kept: the first write to its slot renames it aside (".bad"
  // added) and logs that. Every write is atomic: on failure the old file stays
  // and the result is false.
  bool Load(int slot) override;
  // A tribe slot writes nothing (false) until a tribe was set up by a new game
  // or a load, so an unset record never overwrites a tribe.
  bool Save(int slot) override;
  // The settings, the current tribe and its second copy; false when the
  // settings or the tribe could not be written (the copy's result is ignored).
  bool SaveAll();
  // What the program saves as it ends: the current tribe (the settings while
  // none is current), then the settings; no second copy.
  void SaveOnExit();
  // Once the wall clock is past the autosave deadline: the deadline moves 600
  // seconds on from now, then SaveAll. Called at the end of every frame.
  void AutosaveTick();
  // At start-up: a blank tribe, the settings (or the defaults, written at once),
  // the names of the five slots from their files, then the current tribe.
  void ScanSaveSlots();
  // What LoadCurrentTribe settled on.
  enum class CurrentTribe {
    Loaded,        // a tribe slot loaded and is currentSlot
    BlankNewGame,  // no slot loaded: a blank new game, currentSlot 0, noTribe 1
  };
  // Loads currentSlot, else the first used slot that loads (which becomes
  // current), else sets up a blank new game with the default options.
  CurrentTribe LoadCurrentTribe();
  // A new tribe under the same name in the same slot, saved at once; the
  // SaveAll result.
  bool StartOver();
  // Removes the tribe's file and its second copy; false (and logged) when
  // either is still there.
  bool DeleteSave(int slot);
  // True once a new game or a tribe load has set up the live tribe.
  bool HasTribe() const { return tribeSetUp_; }
  // True when the slot holds a file that did not load and is kept until the
  // slot is written (the tribe dialog may tell the player).
  bool HasUnreadableFile(int slot) const {
    return slot >= 0 && slot < static_cast<int>(std::size(unreadable_)) && unreadable_[slot];
  }

  // ---- New game (NewGame.cpp) -----------------------------------------------
  // A fresh tribe in the live record: everything cleared, the starting stocks by
  // difficulty, the first hut part-built, the seven founders. The options, the
  // replay message, the maker label and the last life tick stay. Saves nothing.
  void NewGame();

  // The screen to show from the shell's next update on.
  void SetState(int32_t state) { screenState = state; }

  // Music 0.5 with all four songs, sound 0.5, normal difficulty, normal speed.
  void SetDefaultOptions();
  // No slot in play, five free "NEW PLAYER" slots, and full screen when the
  // settings file asks for it (FullScreen or ForceFullScreen).
  void SetDefaultSettings();

  // Posts a message for the screen of that state into the first free queue
  // entry; false (and nothing stored) when all ten are taken.
  bool QueueMessage(int32_t textId, int32_t state);
  // Queues the one-shot message for the screen of that state while its flag
  // says it is still to show, and clears the flag once it is queued: with the
  // queue full it stays due. True when queued.
  bool QueueOneShot(int32_t textId, int32_t state = ScreenState::MainGame);
  bool IsMessageShowing() const { return messageShowing != 0; }
  // Shows the message as a popup over the calling screen and returns when it
  // has closed: true when it closed other than by its OK button (the screen
  // changed, the tutorial moved on, the game quits), false after OK or when
  // nothing was shown (another message is up, or the step cannot be shown).
  // The tutorial's instructions first move the camera and point their arrow;
  // its "done" messages post the next instruction.
  bool ShowMessage(int32_t textId, Window* parent);
  // The tutorial's instructions that wait for the player to act: the even ids
  // of the tutorial up to its last step.
  static bool IsTutorialStep(int32_t textId) {
    return textId >= TextId::FirstTutorial && textId <= TextId::LastTutorialStep && textId % 2 == 0;
  }
  // The instruction the main screen's replay button shows again, or -1 once the
  // tutorial is over.
  int32_t GetReplayMessageId() const;

  // Queries and rules shared by the subsystems.
  int GetPopulation() const;
  int CountTotems() const;
  bool AnyGraveUsed() const;
  int GetCultureActivityChance() const;
  // Whole hours of game clock since the game started; 0 while no game has
  // started and when the clock reads earlier than the start (after the clock's
  // epoch moved).
  int GetHoursPlayed() const;
  bool CheckTechRequirement(int32_t target) const;
  bool CheckBirdsEatCrops();
  bool IsFishStockExhausted() const;
  bool IsCollectionComplete(int firstKind) const;
  bool AllPuzzlesSolved() const;
  // The puzzles whose done flag is set (any non-zero byte counts once), 0 to 16.
  int CountSolvedPuzzles() const;
  // Tech points change by delta and stay within 0 to the counter's top: a
  // loss stops at 0, a gain at the largest value the save holds.
  void ChangeTechPoints(int64_t delta);
  // Points won by work: the tech points and the points-earned statistic rise.
  void EarnTechPoints(int32_t points);
  // The whole hours of play stored when a project completes; at least 1, so 0
  // still reads as "not solved".
  int32_t SolveHoursNow() const;
  int GetKarma() const { return 0; }
  int CountIngredient(int32_t herb) const;
  void ResetStewPot();
  void CookStew();
  // The recipe the three pot places make (1 to 18); the first matching rule wins.
  static int32_t ChooseStewRecipe(const int32_t (&pot)[3]);

  // The current tribe, saved in its slot.
  GameRecord record{};
  // The settings, saved in slot 0.
  SettingsRecord settings{};

  // Transient state, never saved.
  int32_t potIngredients[3] = {};  // herbs in the stew pot (StewHerb1..StewHerb6); 0 empty
  uint8_t cauldronPlaced = 0;
  int32_t stewRecipe = 0;   // the stew in the pot; 0 none
  int32_t stewTimeout = 0;  // game clock at which the cooked stew goes away
  uint8_t stewFoodAdded = 0;
  uint8_t stewWaterAdded = 0;
  uint8_t kindlingPlaced = 0;
  uint8_t firewoodPlaced = 0;
  int32_t stewEffectVillager = -1;     // villager under a stew's effect
  uint8_t fireEffectsPlaced = 0;       // the burning fire's sprites and sound are placed
  int32_t apparitionUntil = 0;         // game clock until which the gong vision shows
  int32_t outfitRequestVillager = -1;  // whose outfit dialog the main screen opens
  uint8_t catchUpMode = 0;             // 1 while catch-up work is resolved at once
  int32_t screenState = ScreenState::Splash;
  QueuedMessage messageQueue[kMessageQueueSize];
  int32_t statusMessages[kStatusMessageSlots] = {};  // text ids for the status line; 0 empty
  int32_t selectedVillager = -1;
  int32_t previousVillager = -1;
  int32_t nextSettleTime = 0;      // game clock of the villagers' next re-plan
  VillageLink* village = nullptr;  // the Village attaches itself when it is built
  EffectSprites* effects = nullptr;
  SceneryLink* scenery = nullptr;            // set by the scenery layer while it exists
  CollectablesLink* collectables = nullptr;  // set by the collectable spawner while it exists
  int64_t nextAutosaveTime = 0;              // wall clock
  uint8_t messageShowing = 0;                // 1 while a message popup is up

  static constexpr int kSecondCopyOffset = 20;       // tribe n's second copy lives in slot n + 20
  static constexpr int64_t kAutosaveInterval = 600;  // wall-clock seconds
  static constexpr const char* kIniFile = "zov.ini";

 private:
  bool LoadSettings(bool quiet);
  bool LoadTribe(int slot);
  bool ReadTribe(int slot, GameRecord& into, uint32_t& epoch);
  void CommitEpoch(uint32_t fileEpoch, int64_t reached, bool quiet);
  bool WriteSlot(int slot, const std::vector<uint8_t>& payload);
  bool SetAsideUnreadable(int slot);
  bool RemoveSlotFile(int slot);
  void NoteUnreadable(int slot, size_t payloadSize, bool quiet);

  bool tribeSetUp_ = false;
  // Slots whose file exists but did not load; set aside before the slot is written.
  bool unreadable_[kSecondCopyOffset + kSaveSlotCount + 1] = {};
  static Game* instance_;
};
