#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/PlaceCode.h"
#include "island/village/Village.h"
#include "tests/playthrough/GongRoute.h"

namespace playthrough {

namespace {

// The skill the tool place, the twisted wood and the crate ask for.
constexpr int32_t kMasterSkill = 88;
// A script's status text stays until the villager's next activity; a wait for
// its work result ends when the villager has turned to something else.
constexpr uint32_t kErrandSeconds = 240;
constexpr int kTries = 6;

bool StatusIs(const Villager& v, int32_t textId) {
  const char* text = TextManager::Instance()->GetString(textId);
  return text != nullptr && std::strncmp(v.statusText, text, kStatusTextSize) == 0;
}

}  // namespace

std::vector<int> GongRoute::WorkersFor(int32_t Villager::*skill, int32_t atLeast) const {
  std::vector<int> workers;
  for (int i : AdultsBy(skill))
    if (V(i).*skill >= atLeast && V(i).age > kAdultAge) workers.push_back(i);
  // The sick are called away by their illness again and again, the ones who
  // dislike work often put a task off, and the ones who feed the tribe are
  // best left at it.
  const Village* village = Village::Instance();
  auto handicaps = [&](int i) {
    const int32_t task = V(i).taughtTask;
    const bool feeds =
        task == TaughtTask::Crops || task == TaughtTask::Fishing || task == TaughtTask::Coconuts;
    return (V(i).sick != 0 ? 4 : 0) + (village->Dislikes(i, Interest::Work) ? 2 : 0) + (feeds ? 1 : 0);
  };
  std::stable_sort(workers.begin(), workers.end(), [&](int a, int b) { return handicaps(a) < handicaps(b); });
  return workers;
}

bool GongRoute::RunErrand(int villager, int32_t code, int32_t status, const std::function<bool()>& done,
                          const std::string& what) {
  const Point place = MiddleOf(code);
  if (place.x < 0) {
    Report(what + ": the island shows no place " + std::to_string(code));
    return false;
  }
  if (!DropOn(villager, place)) {
    Report(what + ": villager " + std::to_string(villager) + " could not be carried there");
    return false;
  }
  if (!StatusIs(V(villager), status)) {
    Report(what + ": villager " + std::to_string(villager) + " did not take it up (\"" +
           V(villager).statusText + "\")");
    return false;
  }
  PlayFor(kErrandSeconds, [&] { return done() || !StatusIs(V(villager), status); });
  if (!done())
    Report(what + ": villager " + std::to_string(villager) + " left off (\"" + V(villager).statusText +
           "\")");
  return done();
}

bool GongRoute::MakeTheCuttingTool() {
  if (Done(WorkTarget::CuttingTool)) return true;
  if (Level(TechArea::Exploration) < 2) {
    ADD_FAILURE() << "the tool place is found with Exploration 2; the tribe has level "
                  << Level(TechArea::Exploration);
    return false;
  }
  const std::vector<int> scientists = WorkersFor(&Villager::research, kMasterSkill);
  if (scientists.empty()) {
    ADD_FAILURE() << "no adult with research " << kMasterSkill
                  << " or more to make the cutting tool: " << TribeLine();
    return false;
  }
  if (Progress(WorkTarget::CuttingTool) < 1 && MiddleOf(PlaceCode::ToolPlace).x < 0) {
    // The main screen keeps its grid while a find lies about, so a level
    // bought meanwhile shows no new places until the game starts again.
    Report("the tool place is not on the island yet: away a moment");
    AwayFor(60);
    if (testing::Test::HasFatalFailure()) return false;
    if (MiddleOf(PlaceCode::ToolPlace).x < 0) {
      ADD_FAILURE() << "the island shows no tool place with Exploration " << Level(TechArea::Exploration);
      return false;
    }
  }
  auto laidOut = [&] { return Progress(WorkTarget::CuttingTool) >= 1 || Done(WorkTarget::CuttingTool); };
  auto made = [&] { return Done(WorkTarget::CuttingTool); };
  for (int attempt = 0; attempt < kTries && !made(); ++attempt) {
    const int scientist = scientists[static_cast<size_t>(attempt) % scientists.size()];
    if (!laidOut() &&
        !RunErrand(scientist, PlaceCode::ToolPlace, TextId::MakingCuttingTool, laidOut, "the tool's parts"))
      continue;
    Report("the cutting tool's parts laid out; villager " + std::to_string(scientist) +
           " to the twisted wood");
    RunErrand(scientist, PlaceCode::TwistedWood, TextId::MakingCuttingTool, made, "the twisted wood");
  }
  if (!made()) {
    ADD_FAILURE() << "the cutting tool was never made: " << TribeLine();
    return false;
  }
  Report("the cutting tool made: " + TribeLine());
  return true;
}

bool GongRoute::TeachTheBriars() {
  if (Done(WorkTarget::Briars)) return true;
  if (!Done(WorkTarget::CuttingTool)) {
    ADD_FAILURE() << "the briars are cut with the cutting tool, which is not made yet";
    return false;
  }
  // Master builders add a unit to each cut; without two of them the best
  // builders there are will do, slower.
  constexpr size_t kFewest = 2, kMost = 4;
  std::vector<int> builders = WorkersFor(&Villager::building, kMasterSkill);
  if (builders.size() > kMost) builders.resize(kMost);
  for (int i : WorkersFor(&Villager::building, 20))
    if (builders.size() < kFewest && std::find(builders.begin(), builders.end(), i) == builders.end())
      builders.push_back(i);
  if (builders.empty()) {
    ADD_FAILURE() << "no adult builder to clear the briars: " << TribeLine();
    return false;
  }
  auto taught = [&](int i) { return V(i).taughtTask == TaughtTask::Briars; };
  const int32_t before = Progress(WorkTarget::Briars);
  for (int round = 0; round < 3; ++round) {
    for (int i : builders) {
      if (taught(i)) continue;
      const Point at = BushesToCut();
      if (at.x < 0) {
        ADD_FAILURE() << "the island shows no thorny bush";
        return false;
      }
      if (!DropOn(i, at)) Report("villager " + std::to_string(i) + " could not be carried to the briars");
    }
    // The first cut shows the clearing is under way (and idle builders take
    // it up as a job from then on).
    PlayFor(kErrandSeconds, [&] {
      return Progress(WorkTarget::Briars) > before || Done(WorkTarget::Briars) ||
             !std::all_of(builders.begin(), builders.end(), taught);
    });
    if (std::all_of(builders.begin(), builders.end(), taught)) break;
  }
  std::string who;
  for (int i : builders) who += " " + std::to_string(i) + (taught(i) ? "" : " (not taught)");
  Report("briars " + std::to_string(Progress(WorkTarget::Briars)) + " of 3000, builders" + who);
  if (!std::all_of(builders.begin(), builders.end(), taught)) {
    ADD_FAILURE() << "the builders did not all keep the briars as their task:" << who << "; " << TribeLine();
    return false;
  }
  return true;
}

bool GongRoute::OpenTheCrateAndTakeThePiece() {
  if (Done(WorkTarget::BoxedGongPiece)) return true;
  constexpr size_t kAtTheCrate = 3;
  const std::vector<int> strong = WorkersFor(&Villager::building, kMasterSkill);
  if (!Done(WorkTarget::Crate) && strong.size() < kAtTheCrate) {
    ADD_FAILURE() << "the crate needs three adults with building " << kMasterSkill
                  << " or more: " << TribeLine();
    return false;
  }
  auto trying = [&](int i) { return StatusIs(V(i), TextId::OpeningCrate); };
  // A drop makes a villager forget its task: afterwards the three go back to
  // the work they were taught.
  std::vector<int32_t> tasks;
  for (int i = 0; i < Village::kSlots; ++i) tasks.push_back(V(i).taughtTask);
  for (int attempt = 0; attempt < kTries && !Done(WorkTarget::Crate); ++attempt) {
    // Each one counts the others at the crate when its own work is done: the
    // game paused while all three are dropped, so that none finishes first.
    std::vector<int> three;
    for (size_t k = 0; k < kAtTheCrate; ++k) three.push_back(strong[(attempt + k) % strong.size()]);
    PauseOrResume(true);
    for (int i : three) {
      for (int drop = 0; drop < 3 && !trying(i); ++drop) {
        const Point crate = MiddleOf(PlaceCode::Crate);
        if (crate.x < 0) break;
        // A villager under another is not the one a press lifts: the
        // game runs on a moment while they part.
        if (OtherOver(i)) {
          PauseOrResume(false);
          PlayFor(10, [&] { return !OtherOver(i); });
          PauseOrResume(true);
        }
        DropOn(i, crate);
      }
    }
    PauseOrResume(false);
    std::string who;
    for (int i : three) who += " " + std::to_string(i) + (trying(i) ? "" : " (not trying)");
    Report("at the crate:" + who);
    PlayFor(kErrandSeconds,
            [&] { return Done(WorkTarget::Crate) || std::none_of(three.begin(), three.end(), trying); });
    if (!Done(WorkTarget::Crate)) Report("the crate stayed shut; again");
  }
  if (!Done(WorkTarget::Crate)) {
    ADD_FAILURE() << "the crate never opened: " << TribeLine();
    return false;
  }
  Report("the crate open");
  for (int i : strong) TeachAgain(i, tasks[static_cast<size_t>(i)]);

  auto boxed = [&] { return Done(WorkTarget::BoxedGongPiece); };
  // Anyone can carry the piece: a healthy one (the sick drop what they carry
  // whenever they feel unwell again) without a task to forget, if there is one.
  std::vector<int> carriers = WorkersFor(&Villager::building, 0);
  std::stable_partition(carriers.begin(), carriers.end(),
                        [&](int i) { return V(i).taughtTask == TaughtTask::None; });
  std::stable_partition(carriers.begin(), carriers.end(), [&](int i) { return V(i).sick == 0; });
  if (carriers.empty()) {
    ADD_FAILURE() << "no adult to carry the boxed piece";
    return false;
  }
  auto carried = [&] {
    for (int i = 0; i < Village::kSlots; ++i)
      if (V(i).inUse != 0 && V(i).heldItem == HeldItem::FoundItem) return true;
    return false;
  };
  for (int attempt = 0; attempt < kTries && !boxed(); ++attempt) {
    if (Progress(WorkTarget::BoxedGongPiece) >= 1 && !carried()) {
      // Taken from the crate and dropped on the way, the piece is nowhere and
      // no one can take it again; the game puts it back when it starts again.
      Report("the boxed piece was dropped on the way: away a moment");
      AwayFor(60);
      if (testing::Test::HasFatalFailure()) return false;
    }
    const int carrier = carriers[static_cast<size_t>(attempt) % carriers.size()];
    RunErrand(carrier, PlaceCode::GongPieceA, TextId::RetrievingGongPiece, boxed, "the boxed piece");
  }
  if (!boxed()) {
    ADD_FAILURE() << "the boxed piece never reached the gong: " << TribeLine();
    return false;
  }
  Report("the boxed piece at the gong: " + TribeLine());
  return true;
}

void GongRoute::TeachAgain(int villager, int32_t task) {
  if (V(villager).taughtTask == task || V(villager).health <= 0) return;
  if (task != TaughtTask::Briars && task != TaughtTask::Crops && task != TaughtTask::Research) return;
  const Point place = PlaceToTeach(task);
  if (place.x < 0) return;
  DropOn(villager, place);
  Report("villager " + std::to_string(villager) + " taught task " + std::to_string(V(villager).taughtTask) +
         " again (was " + std::to_string(task) + ")");
}

Point GongRoute::BushesToCut() const {
  const Point standing = MiddleOf(PlaceCode::ThornyBush);
  return standing.x >= 0 ? standing : MiddleOf(PlaceCode::ClearedBush);
}

void GongRoute::PauseOrResume(bool pause) {
  if (IsPaused(game->record.gameSpeed) == pause) return;
  Type(" ");
  Deliver();
}

}  // namespace playthrough
