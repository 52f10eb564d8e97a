#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/SaveHeader.h"
#include "game/Game.h"
#include "island/IslandServices.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TestFolders.h"

namespace save_testing {

using Bytes = std::vector<uint8_t>;

// The program's objects as the shell builds them up to the slot scan (the game
// object, then the walk grid and the village of the main screen), over a save
// folder of the test's own; Restart tears them down in shut-down order and
// builds them anew, as a second run of the program would find the files.
class SaveSlots : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    Boot();
  }
  void TearDown() override {
    ShutDown();
    HeadlessTest::TearDown();
  }

  void Boot() {
    Game::Instance();
    WalkGrid::Instance();
    Village::Instance();
  }
  void ShutDown() {
    IslandServices::DestroyAll();
    Game::Destroy();
  }
  // A later run of the program, up to and with the slot scan.
  void Restart() {
    ShutDown();
    Boot();
    game().ScanSaveSlots();
  }

  Game& game() { return *Game::Instance(); }
  Village& village() { return *Village::Instance(); }
  GameRecord& record() { return game().record; }
  SettingsRecord& settings() { return game().settings; }

  // A tribe named the way the naming dialog does it: a new game, its name,
  // the slot taken and current, everything saved.
  void NameTribe(int slot, const char* name) {
    game().NewGame();
    CopyText(record().tribeName, name);
    CopyText(settings().slotNames[slot - 1], name);
    settings().slotUsed[slot - 1] = 1;
    settings().currentSlot = slot;
    ASSERT_TRUE(game().SaveAll());
  }

  std::filesystem::path SlotPath(int slot) { return game().GetSaveFilePath(slot); }
  bool HasFile(int slot) { return std::filesystem::exists(SlotPath(slot)); }
  Bytes FileBytes(int slot) { return testing_support::ReadBytes(SlotPath(slot)); }
  void PutFile(int slot, const Bytes& bytes) { testing_support::WriteBytes(SlotPath(slot), bytes); }
  std::string LogText() { return testing_support::ReadText(game().SaveFolder() + "zovLog.txt"); }
  // The files in the save folder but the log, by name.
  std::vector<std::string> SaveFolderNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(game().SaveFolder())) {
      const std::string name = entry.path().filename().string();
      if (name != "zovLog.txt") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  int VillagersInUse() {
    int n = 0;
    for (const Villager& v : village().villagers) n += v.inUse != 0;
    return n;
  }

  // The epoch in a save file's header.
  static uint32_t EpochOf(const Bytes& file) { return GetU32(file.data() + 4); }
  static void SetEpochOf(Bytes& file, uint32_t epoch) { PutU32(file.data() + 4, epoch); }
};

}  // namespace save_testing
