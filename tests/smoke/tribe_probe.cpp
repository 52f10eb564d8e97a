// Reads and prepares the current tribe that the game keeps under $HOME,
// through the game's own code, for the smoke test's drag with the real mouse.
//
//   zov_tribe_probe <game binary> prepare
//     The camera shows the village centre, the game is paused (nobody walks
//     off once the game has placed them), the tutorial is over and the next
//     random event a day away (no message or dialog in the way), the dead
//     are gone, the food bin and the sea are full, and everybody is a well
//     grown-up with no baby, no taught task, some farming skill and nothing
//     against water or fish. Prints
//     "<cornerX> <cornerY> <handX> <handY>": a hand held at the corner point
//     scrolls the view into a west corner of the island, and a villager let go
//     at the hand point there stands in the ocean.
//   zov_tribe_probe <game binary> fishing
//     Prints how many villagers have the taught task Fishing (and, on
//     stderr, what each is doing).
//   zov_tribe_probe <game binary> camera
//     Prints the saved camera: "<x> <y>".
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/App.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "game/Game.h"
#include "island/IslandServices.h"
#include "island/PlaceCode.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"

namespace {

// The village centre in the middle of the view.
constexpr Point kVillageCamera{795 - 500, 1122 - 242};

// A west corner of the camera's bounds, the hand point on the view's edge
// that scrolls there, and the hand points that keep it there (scrolling
// toward the corner or not at all).
struct Corner {
  Point camera, scrollingHand;
  Rect keepingHands;
};
constexpr Corner kCorners[] = {
    {{-205, 1205}, {225, 420}, {225, 128, 637, 420}},
    {{-205, -5}, {225, 25}, {225, 25, 637, 366}},
};

int Prepare(Game& game, IslandServices& services) {
  WalkGrid& grid = services.walkGrid();
  GameRecord& r = game.record;
  // However long the first run took, the second finds everybody well and fed: the dead are
  // gone (a press on remains lifts nothing) and the food bin full.
  Village& village = services.village();
  for (int i = 0; i < static_cast<int>(village.villagers.size()); ++i) {
    Villager& v = village.villagers[i];
    if (!v.inUse) continue;
    if (v.IsCorpse()) {
      village.FreeVillager(i);
      continue;
    }
    v.taughtTask = 0;
    v.age = std::max(v.age, kAdultAge + 20);
    v.processedAge = v.age;  // lived already: no catch-up of the years added
    v.babySince = 0;
    v.sick = 0;
    v.health = 100;
    for (int32_t& d : v.dislikes)
      if (d == Interest::Swimming || d == Interest::Fish) d = -1;
    v.farming = std::max(v.farming, 70);  // an unskilled fisher forgets the task at its first decision
  }
  r.food = std::max(r.food, 1000);
  r.fishStock = std::max(r.fishStock, 1100);  // as a new game's: no fisher disgusted by algae
  r.cameraX = kVillageCamera.x;
  r.cameraY = kVillageCamera.y;
  if (r.gameSpeed < kPausedOffset) r.gameSpeed += kPausedOffset;
  std::memset(r.messageFlags, 0, sizeof r.messageFlags);
  r.replayMessageId = -1;
  // No random event opens its dialog during the drag.
  r.nextEventTime += 24 * 3600;
  // A hand point well over the ocean (the foot's neighbourhood all water too).
  for (const Corner& c : kCorners) {
    for (int handY = c.keepingHands.top + 10; handY <= c.keepingHands.bottom - 10; handY += 5) {
      for (int handX = c.keepingHands.left + 80; handX <= c.keepingHands.right - 10; handX += 5) {
        const Point foot(handX - 5 + c.camera.x, handY + 46 + c.camera.y);
        bool ocean = foot.x < 800;
        for (int dy = -20; dy <= 20 && ocean; dy += 10)
          for (int dx = -20; dx <= 20 && ocean; dx += 10)
            ocean = grid.GetCell(foot.x + dx, foot.y + dy) == PlaceCode::Water;
        if (!ocean) continue;
        if (!game.SaveAll()) {
          std::fprintf(stderr, "tribe_probe: the tribe could not be written\n");
          return 1;
        }
        std::printf("%d %d %d %d\n", c.scrollingHand.x, c.scrollingHand.y, handX, handY);
        return 0;
      }
    }
  }
  std::fprintf(stderr, "tribe_probe: no ocean west of the village\n");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const char* home = std::getenv("HOME");
  const std::string command = argc >= 3 ? argv[2] : "";
  if (!home || argc != 3 || (command != "prepare" && command != "fishing" && command != "camera")) {
    std::fprintf(stderr, "usage: tribe_probe <game binary> prepare | fishing | camera  (with HOME set)\n");
    return 2;
  }
  platform::headless::HeadlessBackend& backend = platform::headless::InstallHeadlessBackend();
  backend.clock.SetNow(static_cast<int64_t>(std::time(nullptr)));
  backend.files.SetExecutablePath(argv[1]);
  backend.files.SetDocumentsFolder(std::string(home) + "/Documents");
  int result = 0;
  {
    Game& game = *Game::Instance();
    IslandServices services(game);
    services.MakeIsland();
    game.ScanSaveSlots();
    if (!game.HasTribe()) {
      std::fprintf(stderr, "tribe_probe: no tribe to read\n");
      result = 1;
    } else if (command == "prepare") {
      result = Prepare(game, services);
    } else if (command == "camera") {
      std::printf("%d %d\n", game.record.cameraX, game.record.cameraY);
    } else {
      int fishing = 0;
      for (const Villager& v : services.village().villagers) {
        if (!v.inUse) continue;
        fishing += v.taughtTask == TaughtTask::Fishing;
        std::fprintf(stderr, "tribe_probe: %s, taught %d, doing \"%s\", health %d\n", v.name, v.taughtTask,
                     v.statusText, v.health);
      }
      std::fprintf(stderr, "tribe_probe: food %d, game clock %lld\n", game.record.food,
                   static_cast<long long>(App::ElapsedSeconds()));
      std::printf("%d\n", fishing);
    }
  }
  Game::Destroy();
  return result;
}
