// Writes a new tribe through the game's own code into the documents folder
// under $HOME that the game uses: a new game in slot 1, current, started now.
// The game then starts straight on its main screen. Exit 0 when it worked.
//
//   zov_new_tribe <game binary>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/App.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "game/Game.h"
#include "island/IslandServices.h"

namespace {

constexpr int kSlot = 1;
constexpr const char* kTribeName = "Smoke";

int Write(Game& game) {
  game.ScanSaveSlots();
  game.NewGame();
  std::strncpy(game.record.tribeName, kTribeName, sizeof game.record.tribeName - 1);
  // As the tribe's naming and the last intro page leave it: named, current, started.
  std::strncpy(game.settings.slotNames[kSlot - 1], kTribeName, sizeof game.settings.slotNames[0] - 1);
  game.settings.slotUsed[kSlot - 1] = 1;
  game.settings.currentSlot = kSlot;
  game.settings.noTribe = 0;
  game.record.gameStartTime = static_cast<int32_t>(App::ElapsedSeconds() > 0 ? App::ElapsedSeconds() : 1);
  if (!game.SaveAll()) {
    std::fprintf(stderr, "new_tribe: the tribe could not be written\n");
    return 1;
  }
  std::printf("new_tribe: a new tribe of %d in slot %d\n", game.GetPopulation(), kSlot);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* home = std::getenv("HOME");
  if (argc != 2 || !home) {
    std::fprintf(stderr, "usage: new_tribe <game binary>  (with HOME set)\n");
    return 2;
  }
  // Real files and the real time, no window and no sound.
  platform::headless::HeadlessBackend& backend = platform::headless::InstallHeadlessBackend();
  backend.clock.SetNow(static_cast<int64_t>(std::time(nullptr)));
  backend.files.SetExecutablePath(argv[1]);  // the saves go where that program keeps them
  backend.files.SetDocumentsFolder(std::string(home) + "/Documents");
  int result = 0;
  {
    Game& game = *Game::Instance();
    IslandServices services(game);
    services.MakeIsland();
    result = Write(game);
  }
  Game::Destroy();
  return result;
}
