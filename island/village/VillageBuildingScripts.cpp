// The building and craft scripts.
// To add a script: declare it in VillageBuildingScripts.inc, write it here from ScriptSteps.
#include "engine/Random.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "island/village/ScriptSteps.h"
#include "island/village/Village.h"

namespace {

// Plans the building and craft work as chains of steps for one villager: walks, poses, sounds and
// carried things, with the work reported through Result. Each script takes its builder from
// ScriptFor, gives up if that tests false, and calls Start once the plan is complete. Random
// branches are drawn while planning, so a plan is settled before its first step runs. ClearBriars
// also reads the progress in the game record, both to choose the spot and to see whether work is
// left.
constexpr int32_t kDirtCrunch = 22, kHammering = 27, kCarving = 98, kScraping = 86, kTearing = 85;
// The dig sounds, one drawn at each dig.
constexpr int32_t kDigSounds[] = {90, 95, 96, 14};

// Spots drawn anew at each walk: x from lo to hi, then y.
constexpr Span kHutX{289, 403}, kHutY{1386, 1393};
constexpr Span kBeachX{29, 228}, kBeachY{1405, 1543};
constexpr Span kDigX{1230, 1599}, kDigY{1380, 1559};
constexpr Span kStreamX{1427, 1496}, kStreamY{1285, 1294};
constexpr Span kDamEndX{1255, 1261}, kDamEndY{1285, 1294};
constexpr Span kScarecrowWoodX{1054, 1093}, kScarecrowWoodY{309, 333};
constexpr Span kToolWoodX{1054, 1068}, kToolWoodY{310, 324};

constexpr int kDriftwoodChance = 25;

// Where the briars are cut, by how far the clearing has got: one band below
// each bound, and in each band one of its areas drawn.
struct BriarArea {
  int32_t x, width, y, height;  // x + R(width), y + R(height)
};
// areas counts the filled entries of area; the rest are zero. It must match the row, or a draw
// could pick an empty area at 0, 0.
struct BriarBand {
  int32_t below;
  int areas;
  BriarArea area[4];
};
constexpr int32_t kBriarsCleared = 3000;
// The bounds must ascend, since the first one above the progress wins. They are exclusive: 213
// falls in the first band, 214 in the second.
constexpr BriarBand kBriarBands[] = {
    {214, 4, {{560, 39, 267, 8}, {621, 40, 307, 8}, {683, 110, 327, 8}, {811, 60, 317, 8}}},
    {428, 4, {{559, 39, 265, 8}, {619, 70, 305, 8}, {751, 40, 325, 8}, {811, 70, 315, 8}}},
    {856, 4, {{560, 39, 265, 8}, {619, 70, 305, 8}, {751, 70, 296, 8}, {841, 70, 257, 8}}},
    {1070, 4, {{610, 39, 237, 8}, {670, 60, 277, 8}, {751, 70, 296, 8}, {841, 70, 257, 8}}},
    {1284, 3, {{610, 39, 237, 8}, {670, 70, 277, 8}, {790, 120, 256, 8}}},
    {1498, 3, {{610, 70, 237, 8}, {701, 70, 267, 8}, {790, 120, 256, 8}}},
    {1712, 3, {{610, 80, 237, 8}, {711, 50, 227, 8}, {780, 120, 256, 8}}},
    {1926, 3, {{610, 80, 237, 8}, {711, 80, 227, 8}, {840, 70, 256, 8}}},
    {2140, 3, {{610, 80, 237, 8}, {711, 80, 227, 8}, {810, 130, 207, 8}}},
    {2354, 3, {{610, 80, 237, 8}, {711, 80, 227, 8}, {810, 50, 207, 8}}},
    {2568, 2, {{610, 80, 237, 8}, {711, 80, 227, 8}}},
    {2782, 2, {{610, 80, 237, 8}, {711, 30, 227, 8}}},
    {kBriarsCleared, 1, {{671, 70, 226, 8}}},
};

// The cutting point for briars cleared as far as progress: the band's area by
// one draw, then x and y.
Point BriarPoint(int32_t progress) {
  const BriarBand* band = &kBriarBands[0];
  // band is set before the test, so progress at or past the last bound still gets the last band.
  // For progress 1000 the loop stops at 1070; if area 1 is drawn, x lies in 670 to 729 and y in
  // 277 to 284.
  for (const BriarBand& b : kBriarBands) {
    band = &b;
    if (progress < b.below) break;
  }
  const BriarArea& a = band->area[Random(band->areas)];
  // x and y are drawn in statements of their own because C++ leaves the order of function
  // arguments open; this keeps x the first draw.
  const int32_t x = a.x + Random(a.width);
  const int32_t y = a.y + Random(a.height);
  return {x, y};
}

}  // namespace

void Village::RebuildLovelyHut(int villager) {
  ScriptSteps s = ScriptFor(villager, "RebuildLovelyHut");
  if (!s) return;
  s.Status(TextId::RebuildingHut).Walk(kHutX, kHutY).Face(Facing::UpRight, 0).Stand(2).Work(2).Crouch(2);
  s.Sound(kHammering).Work(4).Stop();
  // One plan in four fetches driftwood from the beach. Both branches end with hammering at the
  // hut, so the steps below can follow either.
  if (Random(100) < kDriftwoodChance) {
    s.Walk(kBeachX, kBeachY).Sound(kDirtCrunch).Work(5).Stop().Hold(HeldItem::Driftwood);
    s.Walk(kHutX, kHutY).Crouch(3).Sound(kDirtCrunch).Drop().Stop().Sound(kHammering).Work(4).Stop();
  } else {
    s.Walk(kHutX, kHutY).Sound(kHammering).Work(4).Stop();
  }
  // Practice comes before the result on purpose: a failed practice replaces the queue, and the
  // Result behind it is then never reached.
  s.Practise(Skill::Building).Walk(kHutX, kHutY).Sound(kHammering).Work(4).Stop();
  s.Result(WorkTarget::LovelyHut).Start();
}

void Village::UncoverRuins(int villager) {
  ScriptSteps s = ScriptFor(villager, "UncoverRuins");
  if (!s) return;
  // Called once for each Sound, so the two digs draw separately and may sound alike.
  auto dig = [] { return kDigSounds[Random(4)]; };
  s.Status(TextId::UncoveringRuins).Walk(kDigX, kDigY).Stand(2).CrouchPose(3);
  s.Walk(kDigX, kDigY).CrouchPose(3).Crouch(2).Sound(dig()).CrouchPose(3).Stop();
  s.Practise(Skill::Building);
  s.Walk(kDigX, kDigY)
      .CrouchPose(3)
      .Sound(dig())
      .Crouch(2)
      .Stop()
      .Result(WorkTarget::RuinsDig)
      .Stand(3)
      .Start();
}

void Village::BuildDam(int villager) {
  ScriptSteps s = ScriptFor(villager, "BuildDam");
  if (!s) return;
  s.Status(TextId::BuildingDam).Walk(kStreamX, kStreamY).Crouch(3).Sound(kDirtCrunch).Work(3).Stop();
  // The driftwood is part of each dam plan, not a matter of chance as at the hut.
  s.Walk(kBeachX, kBeachY).Crouch(3).Hold(HeldItem::Driftwood);
  s.Walk(kStreamX, kStreamY).Crouch(3).Drop().Sound(kHammering).Work(3).Stop();
  s.Practise(Skill::Building);
  s.Walk(kDamEndX, kDamEndY).Walk(kStreamX, kStreamY).Sound(kHammering).Work(3).Stop();
  s.Result(WorkTarget::Dam).Start();
}

void Village::BuildScarecrow(int villager) {
  ScriptSteps s = ScriptFor(villager, "BuildScarecrow");
  if (!s) return;
  s.Status(TextId::BuildingScarecrow).Walk(kScarecrowWoodX, kScarecrowWoodY).Stand(1).Crouch(3);
  s.Walk(kScarecrowWoodX, kScarecrowWoodY).Crouch(3).Sound(kCarving).Hold(HeldItem::Driftwood).Stop();
  s.Walk(1179, 615).Walk(1231, 1096).Crouch(3).Sound(kDirtCrunch).Drop().Stop();
  // The result comes before the last hammering, so it does not depend on that final stretch being
  // played out. No skill is practised here.
  s.Sound(kHammering).Work(3).Stop().Result(WorkTarget::Scarecrow).Sound(kHammering).Work(3).Stop().Start();
}

void Village::StartCuttingTool(int villager) {
  ScriptSteps s = ScriptFor(villager, "StartCuttingTool");
  if (!s) return;
  s.Status(TextId::MakingCuttingTool).Walk(1096, 184).Sound(kDirtCrunch).Crouch(2);
  s.Hold(HeldItem::ToolMaterials).Stop();
  s.Walk(1080, 679).Walk(824, 661).Walk(798, 622).Crouch(1).Drop().Hide(2);
  // Both cutting tool scripts report to the same work target; this one then hints at the wood that
  // FinishCuttingTool goes to fetch. The hint shows only if the villager is selected when the step
  // runs.
  s.Result(WorkTarget::CuttingTool).Hint(TextId::SpecialWoodNeeded).Start();
}

void Village::FinishCuttingTool(int villager) {
  ScriptSteps s = ScriptFor(villager, "FinishCuttingTool");
  if (!s) return;
  s.Status(TextId::MakingCuttingTool).Walk(kToolWoodX, kToolWoodY).Sound(kDirtCrunch).Crouch(2).Stop();
  s.Walk(kToolWoodX, kToolWoodY).Sound(kDirtCrunch).Crouch(2).Hold(HeldItem::Driftwood).Stop();
  s.Walk(1064, 670).Walk(790, 684).Walk(798, 614).Hide(2);
  s.Walk(756, 614).Sound(kHammering).Work(3).Stop().Crouch(2).Drop();
  s.Sound(kHammering).Work(5).Stop().Result(WorkTarget::CuttingTool).Start();
}

void Village::RetrieveCauldron(int villager) {
  ScriptSteps s = ScriptFor(villager, "RetrieveCauldron");
  if (!s) return;
  s.Status(TextId::RetrievingCauldron).Walk(115, 1493).Sound(kScraping).Crouch(2);
  // Two targets are reported: the attempt before the cauldron is in hand, and the cauldron itself
  // at the end of the carry. Resolving work may replace the queue, so the carry happens only if
  // the attempt leaves these steps in place.
  s.Result(WorkTarget::CauldronAttempt).Hold(HeldItem::Cauldron).Stop();
  s.Walk(240, 1151).Walk(709, 1009).Walk(794, 931).Walk(794, 910).Sound(kScraping).Crouch(2);
  s.Result(WorkTarget::Cauldron).Drop().Stop().Start();
}

void Village::ClearBriars(int villager, bool walkFirst) {
  ScriptSteps s = ScriptFor(villager, "ClearBriars");
  if (!s) return;
  s.Status(TextId::CuttingBriars);
  // Only the approach is optional; with walkFirst false the villager takes up the tool at once and
  // goes straight to the briars.
  if (walkFirst) s.Walk(682, 515).Walk(760, 632).Walk(760, 622).Crouch(2);
  s.Hold(HeldItem::CuttingTool).Walk(720, 381).Face(Facing::UpRight, 0).Stand(1);
  const int32_t progress = game_->record.projects[WorkTarget::Briars].progress;
  if (progress >= kBriarsCleared) {
    // Nothing left to cut: the tool is put away, the status stays until the next activity.
    ClearActions(villager);
    Villager& v = villagers[villager];
    // Only a taught task of briars is ended here; one for other work is kept.
    if (v.taughtTask == TaughtTask::Briars) v.taughtTask = TaughtTask::None;
    return;
  }
  const Point at = BriarPoint(progress);
  s.Walk(at.x, at.y).Work(3).Sound(kTearing).Crouch(3).Stop().Work(3).Sound(kTearing).Crouch(2).Stop();
  // Uses the same drawn point, 10 to the right, so both cuts belong to one patch. Drawing again
  // could land in another area of the band.
  s.Walk(at.x + 10, at.y).Sound(kTearing).Crouch(3).Stop().Work(3).Sound(kTearing).Crouch(3).Stop();
  s.Practise(Skill::Building).Result(WorkTarget::Briars);
  // The result is already reported when the villager leaves. The way back ends at 760, 622, the
  // same spot where the walkFirst approach ends, and the tool is dropped there.
  s.Walk(694, 478).Walk(760, 632).Walk(760, 622).Crouch(2).Drop().Start();
}
