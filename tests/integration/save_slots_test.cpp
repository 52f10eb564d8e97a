#include <gtest/gtest.h>

#include <cstring>

#include "engine/Clock.h"
#include "game/TextIds.h"
#include "tests/integration/SaveSlotsFixture.h"

namespace save_testing {
namespace {

constexpr size_t kTribeFileSize = SaveHeader::kSize + kGameRecordSize;
constexpr size_t kSettingsFileSize = SaveHeader::kSize + kSettingsRecordSize;

TEST_F(SaveSlots, WithNoSaveFilesAtAllTheGameStartsBlankAndWritesDefaultSettings) {
  record().musicVolume = 0.2f;  // whatever the options were, the blank game gets the defaults
  game().ScanSaveSlots();

  EXPECT_EQ(SaveFolderNames(), std::vector<std::string>{"Orvia20.zov"}) << "the settings only";
  EXPECT_EQ(FileBytes(0).size(), kSettingsFileSize);
  for (int i = 0; i < kSaveSlotCount; ++i) {
    EXPECT_STREQ(settings().slotNames[i], "NEW PLAYER");
    EXPECT_EQ(settings().slotUsed[i], 0);
  }
  EXPECT_EQ(settings().currentSlot, 0);
  EXPECT_EQ(settings().noTribe, 1);
  EXPECT_EQ(record().musicVolume, 0.5f);
  EXPECT_EQ(record().gameStartTime, 0) << "no game in progress: the title menu comes next";
  EXPECT_TRUE(game().HasTribe());
  EXPECT_EQ(VillagersInUse(), 7);
  EXPECT_EQ(game().LoadCurrentTribe(), Game::CurrentTribe::BlankNewGame);

  const std::string log = LogText();
  EXPECT_NE(log.find("Save slot 0 has no file"), std::string::npos) << log;
  EXPECT_NE(log.find("Save slot 5 has no file"), std::string::npos) << log;
  EXPECT_NE(log.find("a blank new game"), std::string::npos) << log;
}

TEST_F(SaveSlots, ANewGameSavedAndReloadedSavesToTheSameBytes) {
  game().ScanSaveSlots();
  NameTribe(1, "Kawa");
  const Bytes settingsFile = FileBytes(0), tribeFile = FileBytes(1);
  EXPECT_EQ(tribeFile.size(), kTribeFileSize);
  EXPECT_EQ(FileBytes(21), tribeFile) << "the second copy";
  const uint32_t epoch = EpochOf(tribeFile);

  clock().AdvanceSeconds(3600);  // the program was closed for an hour
  Restart();
  EXPECT_EQ(settings().currentSlot, 1);
  EXPECT_EQ(settings().slotUsed[0], 1);
  EXPECT_STREQ(settings().slotNames[0], "Kawa");
  EXPECT_STREQ(record().tribeName, "Kawa");
  EXPECT_EQ(settings().noTribe, 0);
  EXPECT_EQ(VillagersInUse(), 7);
  EXPECT_EQ(App::Epoch(), epoch) << "the game clock is the saved one";
  EXPECT_EQ(App::ElapsedSeconds(), 3600) << "and counts the time the program was closed";

  ASSERT_TRUE(game().SaveAll());
  EXPECT_EQ(FileBytes(1), tribeFile);
  EXPECT_EQ(FileBytes(21), tribeFile);
  // The settings differ in one byte only: whether the last choice of a tribe
  // found none, true for the blank game the tribe was named in, false for the
  // reload that found it. From then on they stay the same too.
  Bytes settingsAgain = FileBytes(0);
  constexpr size_t kNoTribeAt = SaveHeader::kSize + offsetof(SettingsRecord, noTribe);
  EXPECT_EQ(settingsFile[kNoTribeAt], 1);
  EXPECT_EQ(settingsAgain[kNoTribeAt], 0);
  settingsAgain[kNoTribeAt] = 1;
  EXPECT_EQ(settingsAgain, settingsFile);

  const Bytes settingsReloaded = FileBytes(0);
  Restart();
  ASSERT_TRUE(game().SaveAll());
  EXPECT_EQ(FileBytes(0), settingsReloaded);
  EXPECT_EQ(FileBytes(1), tribeFile);
  EXPECT_EQ(FileBytes(21), tribeFile);
}

TEST_F(SaveSlots, SavingWritesTheSettingsTheTribeAndItsSecondCopy) {
  game().ScanSaveSlots();
  NameTribe(3, "Mora");
  EXPECT_EQ(SaveFolderNames(), (std::vector<std::string>{"Orvia20.zov", "Orvia223.zov", "Orvia23.zov"}));

  // The copy's write failing alone does not fail the save; the settings or the
  // tribe failing does, and the other writes still run.
  files().FailWritesAfter(static_cast<long>(kSettingsFileSize + kTribeFileSize + 1000));
  EXPECT_TRUE(game().SaveAll());
  // The tribe failing fails the save, though the settings before it were written.
  settings().previousSlot = 4;
  record().food += 50;
  const Bytes settingsFile = FileBytes(0), tribeFile = FileBytes(3);
  files().FailWritesAfter(static_cast<long>(kSettingsFileSize + 1000));
  EXPECT_FALSE(game().SaveAll());
  EXPECT_NE(FileBytes(0), settingsFile);
  EXPECT_EQ(FileBytes(3), tribeFile);
  files().FailWritesAfter(100);
  EXPECT_FALSE(game().SaveAll());
}

TEST_F(SaveSlots, ATribeSaveBeforeAnyTribeWasSetUpWritesNothing) {
  game().ScanSaveSlots();
  NameTribe(2, "Oku");
  const Bytes tribeFile = FileBytes(2);

  // Shut-down during the first loading stages: the village exists, no tribe
  // has been loaded into it yet.
  ShutDown();
  Boot();
  EXPECT_EQ(settings().currentSlot, 2) << "the settings were read when the game object was built";
  EXPECT_FALSE(game().HasTribe());
  EXPECT_FALSE(game().SaveAll());
  EXPECT_EQ(FileBytes(2), tribeFile);
  EXPECT_EQ(FileBytes(22), tribeFile);
  EXPECT_TRUE(HasFile(0));
}

TEST_F(SaveSlots, TheAutosaveRunsOnceWhenTheClockPassesItsDeadline) {
  game().ScanSaveSlots();
  NameTribe(1, "Kawa");
  auto removeFiles = [this] {
    for (int slot : {0, 1, 21}) std::filesystem::remove(SlotPath(slot));
  };
  const int64_t deadline = game().nextAutosaveTime;
  removeFiles();

  clock().SetNow(deadline);
  game().AutosaveTick();
  EXPECT_FALSE(HasFile(0)) << "not before the clock is past the deadline";

  clock().SetNow(deadline + 1);
  game().AutosaveTick();
  EXPECT_TRUE(HasFile(0) && HasFile(1) && HasFile(21));
  EXPECT_EQ(game().nextAutosaveTime, deadline + 1 + Game::kAutosaveInterval);

  removeFiles();
  clock().AdvanceMs(33);  // the next frame
  game().AutosaveTick();
  EXPECT_FALSE(HasFile(0) || HasFile(1) || HasFile(21)) << "one autosave, not two";

  // A clock set back by an hour: the deadline follows it rather than waiting.
  clock().SetNow(deadline - 3600);
  game().AutosaveTick();
  EXPECT_FALSE(HasFile(0));
  EXPECT_EQ(game().nextAutosaveTime, deadline - 3600 + Game::kAutosaveInterval);
  EXPECT_NE(LogText().find("The clock went back"), std::string::npos);
  clock().SetNow(deadline - 3600 + Game::kAutosaveInterval + 1);
  game().AutosaveTick();
  EXPECT_TRUE(HasFile(0) && HasFile(1));
}

TEST_F(SaveSlots, ALoadRestartsHalfDoneWorkAndTheTransientStateOfTheTribeBefore) {
  game().ScanSaveSlots();
  NameTribe(2, "Second");
  NameTribe(1, "First");
  // Half-done work that cannot be resumed, finished work, and a hut under way.
  ProjectState* p = record().projects;
  p[WorkTarget::Cauldron].progress = 5;
  p[WorkTarget::SunkenGongPiece] = {3, 1, {}};
  p[WorkTarget::CuttingTool].progress = 2;
  p[WorkTarget::Hut1].progress = 300;
  ASSERT_TRUE(game().SaveAll());
  // The first tribe's transient state while it is played.
  game().kindlingPlaced = 1;
  game().stewRecipe = 3;
  game().potIngredients[0] = WorkTarget::StewHerb2;
  game().fireEffectsPlaced = 1;
  game().apparitionUntil = 99;
  game().outfitRequestVillager = 4;
  game().stewEffectVillager = 2;
  ASSERT_TRUE(game().QueueMessage(458, ScreenState::MainGame));
  game().statusMessages[0] = TextId::Nothing;
  village().SelectVillager(3);
  game().previousVillager = 1;

  // The tribe dialog switches to the second tribe and back.
  settings().previousSlot = 1;
  settings().currentSlot = 2;
  ASSERT_EQ(game().LoadCurrentTribe(), Game::CurrentTribe::Loaded);
  EXPECT_STREQ(record().tribeName, "Second");
  EXPECT_EQ(game().stewRecipe, 0);
  EXPECT_EQ(game().potIngredients[0], 0);
  EXPECT_EQ(game().fireEffectsPlaced, 0);
  EXPECT_EQ(game().apparitionUntil, 0);
  EXPECT_EQ(game().outfitRequestVillager, -1);
  EXPECT_EQ(game().stewEffectVillager, -1);
  EXPECT_EQ(game().messageQueue[0].screenState, 0);
  EXPECT_EQ(game().statusMessages[0], 0);
  EXPECT_EQ(game().selectedVillager, -1);
  EXPECT_EQ(game().previousVillager, -1);
  for (const Villager& v : village().villagers) EXPECT_EQ(v.selected, 0);
  EXPECT_EQ(game().kindlingPlaced, 1) << "kept, as the fire pit's kindling always was";

  settings().currentSlot = 1;
  ASSERT_EQ(game().LoadCurrentTribe(), Game::CurrentTribe::Loaded);
  EXPECT_EQ(p[WorkTarget::Cauldron].progress, 0);
  EXPECT_EQ(p[WorkTarget::CuttingTool].progress, 0);
  EXPECT_EQ(p[WorkTarget::SunkenGongPiece].progress, 3) << "finished work keeps its progress";
  EXPECT_EQ(p[WorkTarget::Hut1].progress, 300);
}

TEST_F(SaveSlots, AFailedCurrentSlotFallsBackOnTheFirstUsedSlotThatLoads) {
  game().ScanSaveSlots();
  NameTribe(4, "Four");
  NameTribe(2, "Two");
  settings().currentSlot = 5;  // chosen, but never saved
  settings().slotUsed[4] = 1;
  ASSERT_EQ(game().LoadCurrentTribe(), Game::CurrentTribe::Loaded);
  EXPECT_EQ(settings().currentSlot, 2);
  EXPECT_STREQ(record().tribeName, "Two");
  EXPECT_EQ(settings().noTribe, 0);
}

TEST_F(SaveSlots, StartingOverKeepsTheNameAndTheSlotAndSavesAtOnce) {
  game().ScanSaveSlots();
  NameTribe(2, "Kawa");
  record().stats[StatIndex::BabiesMade] = 12;
  record().gameStartTime = 500;
  ASSERT_TRUE(game().SaveAll());

  ASSERT_TRUE(game().StartOver());
  EXPECT_STREQ(record().tribeName, "Kawa");
  EXPECT_EQ(settings().currentSlot, 2);
  Restart();
  EXPECT_STREQ(record().tribeName, "Kawa");
  EXPECT_EQ(settings().currentSlot, 2);
  EXPECT_EQ(record().stats[StatIndex::BabiesMade], 0);
  EXPECT_EQ(record().gameStartTime, 0);
}

TEST_F(SaveSlots, DeletingATribeRemovesBothCopiesAndSaysWhenItCannot) {
  game().ScanSaveSlots();
  NameTribe(1, "One");
  NameTribe(2, "Two");
  EXPECT_TRUE(game().DeleteSave(1));
  EXPECT_FALSE(HasFile(1));
  EXPECT_FALSE(HasFile(21));
  EXPECT_TRUE(game().DeleteSave(1)) << "nothing left to delete is no failure";

  // Something in the copy's place that cannot be removed.
  std::filesystem::remove(SlotPath(22));
  std::filesystem::create_directories(SlotPath(22) / "inside");
  EXPECT_FALSE(game().DeleteSave(2));
  EXPECT_FALSE(HasFile(2)) << "the tribe's own file is gone";
  EXPECT_NE(LogText().find("Could not delete " + SlotPath(22).string()), std::string::npos);
  EXPECT_FALSE(game().DeleteSave(0));
  EXPECT_FALSE(game().DeleteSave(6));
}

}  // namespace
}  // namespace save_testing
