// The inlaid piece lies under the mosaic by the ruins until an Elder Totem is
// set on its spot; then anyone fetches it to the gong. Once the gong is whole,
// a click on it shows the ending, and a click there brings the village back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/TextField.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/PlaceCode.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"
#include "play/MainScreen.h"
#include "screens/GameWonScreen.h"
#include "tests/playthrough/GongRoute.h"

namespace playthrough {
namespace {

// The fetch: a crouch at the mosaic, then the walk across the island to the gong.
constexpr uint32_t kFetchSeconds = 300;
// A carrier that has not picked the piece up by then never will.
constexpr int kPickUpFrames = 60 * 30;
// A carrier seen this long without the piece before it reached the gong lost it.
constexpr int kLostFrames = 3 * 30;
constexpr int kTries = 4;
constexpr const char* kGongSoundFile = "gong1.ogg";

// The first Elder Totem of the roster, or -1.
int ElderTotem() {
  const Village* village = Village::Instance();
  for (int i = 0; i < Village::kSlots; ++i)
    if (village->villagers[i].inUse != 0 && village->villagers[i].isTotem != 0) return i;
  return -1;
}

// A cell of the place whose neighbours that far off are the place too, so a
// villager let go a little off still lands on it.
std::function<bool(Point)> WellInside(int32_t code, int margin) {
  return [code, margin](Point p) {
    const WalkGrid* grid = WalkGrid::Instance();
    for (const Point d : {Point(-margin, 0), Point(margin, 0), Point(0, -margin), Point(0, margin)})
      if (grid->GetCell(p.x + d.x, p.y + d.y) != code) return false;
    return true;
  };
}

// No villager's sprite covers the world point: a press there picks the place.
bool NobodyOver(Point world) {
  for (const Villager& v : Village::Instance()->villagers)
    if (v.inUse != 0 && Rect(v.x, v.y, v.x + 40, v.y + 65).Contains(world.x, world.y)) return false;
  return true;
}

int GongSoundsPlaying(platform::headless::RecordingAudio& audio) {
  int n = 0;
  for (const auto& play : audio.PlayingSamples())
    n += std::filesystem::path(play.path).filename() == kGongSoundFile;
  return n;
}

}  // namespace

bool GongRoute::PlaceTheTotemAndTakeThePiece() {
  if (Done(WorkTarget::InlaidGongPiece)) return true;
  const Point spot = PlaceOf(PlaceCode::MosaicSpot, WellInside(PlaceCode::MosaicSpot, 12));
  if (spot.x < 0) {
    ADD_FAILURE() << "no totem spot by the mosaic: the dam and the ruins dig come first";
    return false;
  }
  const int totem = ElderTotem();
  if (totem < 0) {
    ADD_FAILURE()
        << "no Elder Totem stands in the village: a villager with three skills at 88 needs a life tick";
    return false;
  }
  std::vector<int> tried;
  for (int attempt = 1; attempt <= kTries; ++attempt) {
    // Set down again after a lost fetch, the totem uncovers the piece anew.
    if (Progress(WorkTarget::InlaidGongPiece) != 1) {
      if (!DropOn(totem, spot) || Progress(WorkTarget::InlaidGongPiece) != 1) {
        Report("the Elder Totem did not uncover the piece, try " + std::to_string(attempt));
        PlayFor(5);
        continue;
      }
      Report("the Elder Totem set on its spot: the inlaid piece lies uncovered");
    }
    // A drop makes the fetcher forget its taught task: a well villager without
    // one is asked first, one that failed already last.
    std::vector<int> adults = AdultsBy(&Villager::health);
    if (adults.empty()) {
      ADD_FAILURE() << "no adult to fetch the inlaid piece";
      return false;
    }
    std::stable_sort(adults.begin(), adults.end(), [&](int a, int b) {
      auto rank = [&](int i) {
        return (std::ranges::count(tried, i) * 4) + (V(i).sick != 0) * 2 +
               (V(i).taughtTask != TaughtTask::None);
      };
      return rank(a) < rank(b);
    });
    const int carrier = adults.front();
    tried.push_back(carrier);
    if (!DropOn(carrier, spot)) {
      Report("villager " + std::to_string(carrier) + " could not be dropped on the mosaic");
      continue;
    }
    Report("villager " + std::to_string(carrier) + " fetches the inlaid piece");
    // Until the piece is in the gong, or the errand is seen to have failed.
    int frames = 0, without = 0;
    bool held = false;
    PlayFor(kFetchSeconds, [&] {
      if (Done(WorkTarget::InlaidGongPiece)) return true;
      const bool holding = V(carrier).heldItem == HeldItem::FoundItem;
      held = held || holding;
      without = held && !holding ? without + 1 : 0;
      return (!held && ++frames > kPickUpFrames) || without > kLostFrames || !V(carrier).IsAlive();
    });
    if (Done(WorkTarget::InlaidGongPiece)) {
      PlayFor(5);  // the news of the piece, and the gong shown
      Report("the inlaid piece is in the gong: " + TribeLine());
      return true;
    }
    Report("villager " + std::to_string(carrier) + (held ? " lost the inlaid piece" : " never picked it up") +
           ", try " + std::to_string(attempt));
  }
  ADD_FAILURE() << "the inlaid piece never reached the gong in " << kTries << " tries";
  return false;
}

bool GongRoute::StrikeTheGongAndWin() {
  if (!Done(WorkTarget::RestoredGong)) {
    std::string missing;
    for (int32_t piece : {WorkTarget::BoxedGongPiece, WorkTarget::SunkenGongPiece,
                          WorkTarget::InlaidGongPiece, WorkTarget::Briars})
      if (!Done(piece)) missing += " " + std::to_string(piece);
    ADD_FAILURE() << "the gong is not restored; projects not done:" << missing;
    return false;
  }
  auto news = [&] {
    return std::ranges::any_of(opened,
                               [](const Opened& o) { return o.textId == TextId::GongRestoredMessage; });
  };
  // The news of the restored gong shows first when still to come this run.
  PlayFor(10, news);
  Report(news() ? "the gong is whole: its news was read" : "the gong is whole");

  const auto gongFree = [&](Point p) { return WellInside(PlaceCode::Gong, 10)(p) && NobodyOver(p); };
  bool won = false;
  for (int attempt = 1; attempt <= kTries && !won; ++attempt) {
    const Point gong = PlaceOf(PlaceCode::Gong, gongFree);
    if (gong.x < 0) {
      PlayFor(3);  // villagers crowd the gong: a moment later
      continue;
    }
    LookAt(gong);
    const Point at(gong.x - Camera().x, gong.y - Camera().y);
    if (!MainScreen::kViewRect.Contains(at.x, at.y) || !NobodyOver(gong)) continue;
    Click(at);
    Deliver();
    won = FramesUntil([&] { return game->screenState == ScreenState::GameWon; }, 30);
  }
  if (!won) {
    ADD_FAILURE() << "a click on the restored gong never showed the ending";
    return false;
  }
  GameWonScreen* ending = nullptr;
  if (!FramesUntil([&] { return (ending = dynamic_cast<GameWonScreen*>(Shown())) && ending->IsActive(); },
                   30)) {
    ADD_FAILURE() << "the game-won state shows no game-won screen";
    return false;
  }
  // The device's earlier effects played out, so the gong's play is the one seen.
  backend().audio.StopAllSounds();
  const float veiled = ending->GetFadeLevel();
  const bool shownWhole = FramesUntil([&] { return ending->IsFadeInDone(); }, 120);
  const bool gongSounded = GongSoundsPlaying(backend().audio) == 1;
  EXPECT_GT(veiled, 0.5f) << "the ending did not fade in from black";
  EXPECT_TRUE(shownWhole && ending->GetFadeLevel() == 0.0f) << "the ending never showed whole";
  EXPECT_TRUE(gongSounded) << "the gong did not sound as the ending showed";
  // Its last line is the ending's last line of story.
  char line[TextField::kMaxLength + 1] = {};
  if (auto* last = dynamic_cast<TextField*>(ending->FindChild(-1))) last->GetText(line, sizeof line);
  const bool itsStory = std::string(line) == TextManager::Instance()->GetString(TextId::GameWonStory + 5);
  EXPECT_TRUE(itsStory) << "the ending's last line is \"" << line << "\"";
  Report("the ending shows");

  PlayFor(3);  // the player reads it
  Click({400, 300});
  const bool back = FramesUntil([&] { return game->screenState == ScreenState::MainGame; }, 200);
  Window* village = Shown();
  const bool villageShown = back && village != nullptr && village->IsActive();
  EXPECT_TRUE(villageShown) << "a click on the ending did not bring the village back";
  PlayFor(2);
  Report("back in the village after the ending: " + TribeLine());
  return veiled > 0.5f && shownWhole && gongSounded && itsStory && villageShown;
}

}  // namespace playthrough
