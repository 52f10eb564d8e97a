// The island projects a unit of work moves on: the buildings and clearings,
// the gong pieces, the crate, the craft pieces and the new clothes.
#include <cstring>
#include <iterator>

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/Game.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"

namespace {

// The steps of a construction's completion; each row runs its own in its own order.
enum class Completion : uint8_t {
  // Zero, so the unfilled tail of a shorter steps list holds it, and the completion loop passes
  // over those entries without effect.
  End,
  Done,
  Grid,
  Scenery,
  SolveHours,
  Message,
  Counter,
  ForgetTask,
  NoCrops,      // the dammed field starts bare
  FirstGrowth,  // and grows after a quarter of the usual wait
  GongRestored,
  GongView,  // once, with the sparkles
};
using C = Completion;

// One building or clearing as data. ResolveConstruction applies the row's rates and risks at every
// unit and runs its steps once, on completion. A further project needs a row here and an entry in
// WorkResultOf, which routes the target to that method.
struct Construction {
  int32_t target;
  bool doubled;       // one more a unit outside the catch-up
  bool builderBonus;  // one more a unit from a master builder
  int injuryChance;   // percent
  // Random(15) gives 0 to 14, so an injury can also cost nothing.
  int injuryLoss;     // health lost: Random(injuryLoss)
  bool injuryHint;
  // Its one argument is the worker's name; injuryLog takes the name and then the remaining health
  // as an integer, so the format strings must match that.
  const char* unitLog;  // logged at every unit; null none
  const char* injuryLog;
  // Counted in progress, not in units of work, since one unit can add up to three.
  int32_t threshold;
  int32_t message;
  // Used by the Counter step alone. Where it equals the threshold it trims an overshoot; Hut1
  // lists no Counter step and keeps the progress it reached.
  int32_t counterAfter;
  // Run from left to right. Done has to stand before GongRestored, because TestGongRestored gives
  // up while the briars are not marked done.
  Completion steps[11];
};

// The dam shows how the rates add up: a master builder outside the catch-up adds 1 + 1 + 1 = 3 a
// unit, so 142 units reach 426, past the threshold of 425, and the Counter step sets it back to
// 425. During the catch-up the same worker adds 2.
constexpr Construction kConstructions[] = {
    {WorkTarget::LovelyHut,
     false,
     false,
     2,
     15,
     true,
     "%s worked on the loveshack.",
     "%s was injured while working on the loveshack.  Remaining health: %i",
     400,
     TextId::LovelyHutMessage,
     1,
     {C::Done, C::Grid, C::Scenery, C::SolveHours, C::Message, C::Counter, C::ForgetTask}},
    {WorkTarget::Hospital,
     true,
     false,
     2,
     15,
     true,
     nullptr,
     "%s was injured while working on the hospital.  Remaining health: %i",
     1200,
     TextId::HospitalMessage,
     1200,
     {C::Done, C::SolveHours, C::Message, C::Counter, C::ForgetTask, C::Grid, C::Scenery}},
    {WorkTarget::SewingHut,
     false,
     false,
     2,
     15,
     true,
     nullptr,
     "%s was injured while working on the sewing hut.  Remaining health: %i",
     400,
     TextId::SewingHutMessage,
     400,
     {C::Done, C::SolveHours, C::Message, C::Counter, C::ForgetTask, C::Grid, C::Scenery}},
    {WorkTarget::Dam,
     true,
     true,
     2,
     10,
     false,
     nullptr,
     "%s was injured while working on the dam.  Remaining health: %i",
     425,
     TextId::DamMessage,
     425,
     {C::Done, C::NoCrops, C::SolveHours, C::Message, C::Counter, C::ForgetTask, C::FirstGrowth}},
    {WorkTarget::VineWall,
     true,
     true,
     2,
     10,
     false,
     nullptr,
     "%s was injured while clearing away the vines.  Remaining health: %i",
     1000,
     TextId::VineWallMessage,
     1000,
     {C::Done, C::SolveHours, C::Message, C::Counter, C::ForgetTask}},
    {WorkTarget::RuinsDig,
     false,
     true,
     1,
     15,
     true,
     nullptr,
     "%s was injured while working the dig. Remaining health: %i",
     5000,
     TextId::RuinsDigMessage,
     5000,
     {C::Done, C::SolveHours, C::Message, C::Counter, C::ForgetTask, C::Scenery}},
    {WorkTarget::Briars,
     true,
     true,
     2,
     10,
     false,
     nullptr,
     "%s was injured while clearing away the briars.  Remaining health: %i",
     3000,
     TextId::BriarsMessage,
     3000,
     {C::Done, C::SolveHours, C::Message, C::Counter, C::ForgetTask, C::GongRestored, C::Grid, C::Scenery,
      C::GongView}},
    {WorkTarget::Hut1,
     true,
     false,
     2,
     15,
     true,
     "%s worked on hut 1.",
     "%s was injured while working on hut 1.  Remaining health: %i",
     450,
     TextId::HutMessage,
     -1,
     {C::Done, C::Grid, C::Scenery, C::SolveHours, C::Message, C::ForgetTask}},
    {WorkTarget::Hut2,
     true,
     false,
     2,
     15,
     true,
     nullptr,
     "%s was injured while working on hut 2.  Remaining health: %i",
     700,
     TextId::HutMessage,
     700,
     {C::Done, C::SolveHours, C::Message, C::Counter, C::ForgetTask, C::Grid, C::Scenery}},
    {WorkTarget::Hut3,
     true,
     false,
     2,
     15,
     true,
     nullptr,
     "%s was injured while working on hut 3.  Remaining health: %i",
     900,
     TextId::HutMessage,
     900,
     {C::Done, C::SolveHours, C::Message, C::Counter, C::ForgetTask, C::Grid, C::Scenery}},
};

// The building skill from which a worker earns the extra progress of a builderBonus row.
constexpr int32_t kMasterBuilder = 88;
constexpr int32_t kGrowthSeconds = 600;  // a quarter of the growth wait, per minute of game speed

// The gong pieces: the message each one's first placing queues.
struct GongPiece {
  int32_t target;
  int32_t message;
  bool alwaysShown;  // the camera turns to the gong even before the briars are cleared
};
constexpr GongPiece kGongPieces[] = {
    {WorkTarget::BoxedGongPiece, TextId::BoxedGongMessage, true},
    {WorkTarget::SunkenGongPiece, TextId::SunkenGongMessage, false},
    {WorkTarget::InlaidGongPiece, TextId::InlaidGongMessage, true},
};

// A retrieved piece marks its gong piece's counter as uncovered.
struct UncoveredPiece {
  int32_t target;
  // The project whose progress is set, which is not the target that was worked on.
  int32_t piece;
  int32_t counter;
};
constexpr UncoveredPiece kUncoveredPieces[] = {
    {WorkTarget::PondItem, WorkTarget::SunkenGongPiece, 1},
    {WorkTarget::GongPieceB, WorkTarget::InlaidGongPiece, 2},
};

constexpr int kCrateHelpers = 3;
constexpr int32_t kCrateSound = 97;
constexpr int32_t kClothesPrice = 5000;
constexpr int32_t kScarecrowUnits = 2;
constexpr int32_t kAlgaeFishUnits = 10;

// A linear search that returns the first row for the target, or null when there is none; callers
// test for null before they use the row. The pointer leads into the table itself, so nothing has
// to be freed.
template <typename Row, size_t N>
const Row* RowOf(const Row (&rows)[N], int32_t target) {
  for (const Row& row : rows)
    if (row.target == target) return &row;
  return nullptr;
}

}  // namespace

// Indexes villagers directly and so relies on ResolveWork having checked the slot. The order
// matters: progress first, then the risk of injury, then completion, and last the possible restart
// of the cycle, which looks at the done flag and the task that completion may have changed.
void Village::ResolveConstruction(int villager, int32_t target) {
  const Construction* row = RowOf(kConstructions, target);
  if (row == nullptr) return;
  Villager& v = villagers[villager];
  GameRecord& record = game_->record;
  ProjectState& project = record.projects[target];

  project.progress += 1;
  if (row->doubled && game_->catchUpMode == 0) project.progress += 1;
  if (row->builderBonus && v.building >= kMasterBuilder) project.progress += 1;
  if (row->unitLog != nullptr) log_->Printf(row->unitLog, v.name);
  InjureWorker(villager, row->injuryChance, row->injuryLoss, row->injuryHint, row->injuryLog);

  // Progress goes on counting after completion, so the done flag is what keeps the steps from
  // running a second time.
  if (project.progress >= row->threshold && project.done == 0) {
    for (Completion step : row->steps) {
      switch (step) {
        case C::End:
          break;
        case C::Done:
          project.done = 1;
          break;
        case C::Grid:
          walkGrid_->Build();
          break;
        case C::Scenery:
          RebuildScenery();
          break;
        case C::SolveHours:
          record.solveHours[target] = game_->SolveHoursNow();
          break;
        case C::Message:
          QueueCompletionMessage(row->message);
          break;
        case C::Counter:
          project.progress = row->counterAfter;
          break;
        case C::ForgetTask:
          v.taughtTask = 0;
          break;
        case C::NoCrops:
          record.crops = 0;
          break;
        case C::FirstGrowth: {
          // A paused game would give a speed that is no measure of the wait, so the normal speed
          // stands in. The wait grows with the speed value: a value of 2 would give 1200 seconds.
          // The sum is taken in 64 bits before it is narrowed.
          const int32_t speed = IsPaused(record.gameSpeed) ? int32_t{GameSpeed::Normal} : record.gameSpeed;
          record.nextGrowthTime =
              static_cast<int32_t>(App::ElapsedSeconds() + int64_t{kGrowthSeconds} * speed);
          break;
        }
        case C::GongRestored:
          TestGongRestored();
          break;
        case C::GongView:
          ShowGong(true);
          break;
      }
    }
  }
  // Runs after every unit, not just the last; targets without a restart row return from it at
  // once.
  MaybeRestartCycle(villager, target);
}

// Runs when a carried piece is set down at the gong. The done flag is set before TestGongRestored
// so that the last piece can complete the gong, and before the walk grid and the scenery are
// rebuilt.
void Village::ResolveGongPiece(int, int32_t target) {
  const GongPiece* piece = RowOf(kGongPieces, target);
  if (piece == nullptr) return;
  GameRecord& record = game_->record;
  record.projects[target].done = 1;
  RecordFirstCompletion(target, piece->message);
  TestGongRestored();
  walkGrid_->Build();
  RebuildScenery();
  // Before the briars are cleared, a boxed or inlaid piece turns the camera without sparkles and a
  // sunken one leaves the view alone. Afterwards each of the three gets the view with sparkles.
  const bool briarsCleared = record.projects[WorkTarget::Briars].done != 0;
  if (piece->alwaysShown) ShowGong(false);
  if (briarsCleared) ShowGong(true);
}

// The boxed piece's progress tells whether it has left its place: 0 is still there, 1 is taken. A
// second villager on the same errand finds 1 and loses its remaining actions, among them the walk
// to the gong and the placing.
void Village::ResolveGongPieceA(int villager, int32_t) {
  ProjectState& boxed = game_->record.projects[WorkTarget::BoxedGongPiece];
  if (boxed.progress < 1) {
    boxed.progress = 1;
    RebuildScenery();
  } else {
    // The piece was taken already: the rest of the errand has nothing to carry.
    ClearActions(villager);
  }
}

// Sets the counter rather than adding to it, so a repeated result leaves the same value. The piece
// becomes done only later, through ResolveGongPiece.
void Village::ResolveUncoveredPiece(int, int32_t target) {
  const UncoveredPiece* row = RowOf(kUncoveredPieces, target);
  if (row == nullptr) return;
  game_->record.projects[row->piece].progress = row->counter;
  RebuildScenery();
}

// The first unit brings progress to 1, the second to 2 and completes it. The scenery is rebuilt
// after both. Further units set done again, but RecordFirstCompletion keeps the hours and message
// to the first time.
void Village::ResolveScarecrow(int, int32_t target) {
  ProjectState& project = game_->record.projects[target];
  project.progress += 1;
  if (project.progress >= kScarecrowUnits) {
    project.done = 1;
    RecordFirstCompletion(target, TextId::ScarecrowMessage);
  }
  RebuildScenery();
}

void Village::ResolveCuttingTool(int, int32_t target) {
  ProjectState& project = game_->record.projects[target];
  if (project.progress < 1) {
    project.progress = 1;  // the first half: the tool's parts are laid out
    return;
  }
  // Progress stays at 1 from here on; done alone marks the finished tool.
  project.done = 1;
  RebuildScenery();
  RecordFirstCompletion(target, TextId::CuttingToolMessage);
}

// The early return freezes progress at 10 once the work is done, so the solve hours and the
// message belong to the tenth unit alone.
void Village::ResolveAlgaeEatingFish(int, int32_t target) {
  GameRecord& record = game_->record;
  ProjectState& project = record.projects[target];
  if (project.done != 0) return;
  project.progress += 1;
  if (project.progress < kAlgaeFishUnits) return;
  project.done = 1;
  record.solveHours[target] = game_->SolveHoursNow();
  game_->QueueOneShot(TextId::SustainableFishingMessage);
}

// Two targets share the Cauldron project: its own target finishes it, while CauldronAttempt only
// raises its progress. Writing to projects[target] would split the two.
void Village::ResolveCauldron(int, int32_t target) {
  ProjectState& cauldron = game_->record.projects[WorkTarget::Cauldron];
  if (target == WorkTarget::Cauldron) {
    cauldron.done = 1;
  } else {
    cauldron.progress += 1;
  }
  RebuildScenery();
}

// Opening takes enough adults at the same moment, so the count is made when a worker's result
// comes due, not when it sets out. With two trying, the worker ends up confused and the crate
// stays shut; with three it opens.
void Village::ResolveCrate(int villager, int32_t target) {
  const char* trying = text_->GetString(TextId::OpeningCrate);
  int helpers = 0;
  for (const Villager& v : villagers) {
    // Helpers are known by their status text, which must come from the same text id that
    // TryToOpenCrate sets. A villager aged exactly kAdultAge does not count.
    if (v.inUse != 0 && v.health > 0 && v.age > kAdultAge &&
        std::strncmp(v.statusText, trying, kStatusTextSize) == 0) {
      ++helpers;
    }
  }
  if (helpers < kCrateHelpers) {
    BeConfused(villager, TextId::TooHardAlone);
    return;
  }
  if (sounds_ != nullptr) sounds_->PlaySound(kCrateSound);
  game_->record.projects[target].done = 1;
  RebuildScenery();
  walkGrid_->Build();
}

void Village::ResolveNewClothes(int villager, int32_t) {
  // The points are checked when the work is finished, as they may have been spent on the way;
  // exactly 5000 is enough. The queue is cleared before the confusion is queued, or it would be
  // wiped with the rest.
  if (game_->record.techPoints < kClothesPrice) {
    ClearActions(villager);
    BeConfused(villager, TextId::TooFewPointsForClothes);
    return;
  }
  game_->ChangeTechPoints(-kClothesPrice);
  // There is one slot for the request, so a later one replaces it. RemoveFromVillage resets it if
  // this villager leaves.
  game_->outfitRequestVillager = villager;
}
