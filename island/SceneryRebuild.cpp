// The scenery's sprite list, made anew from the game's state in drawing order:
// later sprites lie over earlier ones.
#include <climits>
#include <iterator>
#include <span>

#include "game/Game.h"
#include "island/CollectableSpawner.h"
#include "island/SceneryLayer.h"
#include "island/WalkGridData.h"

namespace {

using S = ScenerySheet;

// A sprite that shows while a progress value is below its threshold.
struct Until {
  // The sprite goes as soon as progress equals this value.
  int32_t x, y, cell, below;
};

// A sprite at a point, one cell of its sheet.
struct Placed {
  int32_t x, y, cell;
};

// A sprite that shows while a progress value lies strictly between two bounds.
struct Between {
  // Both bounds are exclusive.
  int32_t x, y, above, below;
};

// Cells of the Huts sheet. The unfinished hospital and sewing hut borrow them too.
constexpr int kHutStarted = 0, kHutHalfBuilt = 1, kHutFinished = 2, kLovelyHutBroken = 3;

// The briars' cells; their places and thresholds are the walk grid's bushes.
constexpr int32_t kBriarCells[] = {0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 0, 1};

// The order must match pieceTargets in AddGongArea, which pairs the two by index.
constexpr Placed kSmallGongPieces[] = {{663, 70, 0}, {702, 71, 1}, {663, 112, 2}};  // sunken, inlaid, boxed
constexpr Placed kTinyFlowers[] = {{587, 215, 0}, {632, 225, 1}, {637, 235, 2}, {714, 265, 3}, {756, 225, 0},
                                   {721, 270, 0}, {732, 225, 1}, {637, 205, 2}, {814, 231, 3}, {761, 320, 3},
                                   {772, 275, 2}, {677, 255, 2}, {854, 280, 1}};

struct Vine {
  ScenerySheet sheet;
  int32_t x, y, below;
};
// The first entry lies undermost and is also the first to go. At progress 600 the first two are
// gone and Vines2 and Vines1 remain.
constexpr Vine kVines[] = {{S::Vines4, 1486, 879, 250},
                           {S::Vines3, 1488, 857, 500},
                           {S::Vines2, 1501, 837, 750},
                           {S::Vines1, 1504, 800, 1000}};

// One cover goes for each 384 dug. At 800 the first two are gone (384 and 768) and seven of this
// sheet are left.
constexpr Until kMosaicCovers1[] = {{1144, 1399, 0, 384},  {1196, 1357, 1, 768},  {1268, 1331, 2, 1152},
                                    {1357, 1315, 3, 1536}, {1447, 1331, 4, 1920}, {1520, 1355, 5, 2304},
                                    {1504, 1471, 6, 2688}, {1418, 1541, 7, 3072}, {1283, 1552, 8, 3456}};
// The steps of 384 carry on from the first sheet up to 4608; the last cover stays until 5000.
constexpr Until kMosaicCovers2[] = {
    {1150, 1492, 0, 3840}, {1234, 1398, 1, 4224}, {1435, 1413, 2, 4608}, {1336, 1407, 3, 5000}};
// As an upper bound it leaves the scaffolding up until the dig is marked done.
constexpr int32_t kNoLimit = INT32_MAX;
// At 2000 dug the first three stand. At exactly 3456 the first has gone and the last has not yet
// come, since both tests are strict.
constexpr Between kRuinsScaffolding[] = {{1242, 1392, 0, 3456},        {1482, 1429, 1152, 3840},
                                         {1496, 1538, 1920, 4224},     {1382, 1419, 2304, 4608},
                                         {1192, 1553, 2688, kNoLimit}, {1377, 1420, 3456, kNoLimit}};

// The vegetables by the crops in the field, a group for each threshold passed.
struct VegetableGroup {
  int32_t above;
  // A view, not a copy: the arrays it points to must live as long as the table, as the constants
  // below do.
  std::span<const Placed> plants;
};
constexpr Placed kVegetablesAbove600[] = {{1075, 1011, 0}, {1047, 1101, 0}, {1012, 1195, 2},
                                          {1156, 1211, 4}, {1192, 1099, 5}, {1208, 1002, 5}};
constexpr Placed kVegetablesAbove400[] = {
    {1154, 1005, 3}, {1119, 1107, 3}, {1090, 1199, 3}, {1253, 1129, 1}, {1269, 1039, 5}};
constexpr Placed kVegetablesAbove200[] = {{1108, 1155, 3}, {1195, 1054, 5}, {1061, 1054, 0}, {1264, 1086, 5}};
constexpr Placed kVegetablesAbove0[] = {{1131, 1059, 3}, {1175, 1156, 4}, {1032, 1152, 2}, {1231, 1185, 1}};
// The groups add up: crops of 450 pass 400, 200 and 0 and show 5 + 4 + 4 = 13 plants. The group
// for the smallest crops comes last and so lies on top.
constexpr VegetableGroup kVegetables[] = {{600, kVegetablesAbove600},
                                          {400, kVegetablesAbove400},
                                          {200, kVegetablesAbove200},
                                          {0, kVegetablesAbove0}};

// Six coconuts per tree, each above its stock, then the leaves over them.
constexpr int32_t kCoconutsAbove[] = {50, 250, 450, 750, 1050, 1300};
struct At {
  int32_t x, y;
};
struct Tree {
  // Matched by index with kCoconutsAbove: a stock of 500 passes 50, 250 and 450 and shows the
  // first three on each tree.
  At coconuts[6];
  int32_t leafX, leafY;
};
constexpr Tree kTrees[] = {
    {{{388, 102}, {400, 108}, {385, 117}, {397, 120}, {385, 128}, {395, 127}}, 377, 90},
    {{{281, 22}, {293, 28}, {278, 37}, {290, 40}, {278, 48}, {288, 47}}, 271, 13},
    {{{513, 62}, {517, 68}, {510, 77}, {522, 80}, {510, 88}, {520, 87}}, 498, 56},
};

struct GraveFlowers {
  // Row times 10 plus column, counted from 0, as AddTreesFindAndGraves numbers the graves.
  int grave;
  Placed flowers;
};
// Grave 43 has two bunches.
constexpr GraveFlowers kGraveFlowers[] = {
    {2, {1233, 150, 0}},  {7, {1379, 160, 1}},  {10, {1187, 178, 0}}, {14, {1299, 190, 1}},
    {18, {1425, 180, 0}}, {22, {1260, 230, 0}}, {24, {1340, 220, 0}}, {29, {1522, 213, 0}},
    {32, {1333, 280, 0}}, {37, {1479, 280, 1}}, {43, {1233, 330, 0}}, {43, {1314, 342, 1}},
};
// Rows times columns must not exceed the number of graves in the game's record, which is indexed
// by them.
constexpr int kGraveRows = 5, kGraveColumns = 10;

// The collections' trophies: one cell of each, by the first kind of its set.
constexpr struct {
  int firstKind;
  // The cell is the number of a kind within the set, because the live find is drawn with its kind
  // as the cell of the same sheet.
  Placed trophy;
} kTrophies[] = {{0, {772, 517, 2}}, {12, {808, 511, 14}}, {24, {850, 503, 30}}, {36, {887, 497, 41}}};

// Cells of the CarriedItems sheet. OverviewOffsets in SceneryLayer.cpp tests 16, 19 and 20 as
// plain numbers, so a change here must be made there too.
constexpr int kKindling = 15, kCoconutCell = 16, kCauldron = 19, kCauldronWithStew = 20, kFoundItem = 23;

}  // namespace

void SceneryLayer::Rebuild() {
  // The steps below append after the last used entry, so without this the old sprites would stay
  // and the list would fill up. When it is full, the sprites added last are the ones dropped, the
  // graves first of all.
  ClearList();
  AddBuildings();
  AddCamp();
  AddGongArea();
  AddEastProjects();
  AddTreesFindAndGraves();
}

// The huts, the hospital, the research table and the sewing hut.
void SceneryLayer::AddBuildings() {
  const GameRecord& r = game_->record;
  auto done = [&](int k) { return r.projects[k].done != 0; };
  auto progress = [&](int k) { return r.projects[k].progress; };

  if (done(WorkTarget::Hut1)) {
    AddSpriteCell(S::Huts, 480, 576, kHutFinished);
  } else {
    // Unlike huts 2 and 3, this one shows its started state even at progress 0.
    if (progress(WorkTarget::Hut1) > 225) {
      AddSpriteCell(S::Huts, 480, 576, kHutHalfBuilt);
      AddSprite(S::Scaffolding, 580, 676);
    } else {
      AddSpriteCell(S::Huts, 480, 576, kHutStarted);
    }
    // Added beside the half-built state's own scaffolding, so past 225 two stand here.
    if (progress(WorkTarget::Hut1) > 0) AddSprite(S::Scaffolding, 500, 676);
  }

  // Huts 2 and 3 show once started.
  struct Hut {
    int target;
    // Progress must exceed halfBuilt for the second stage and scaffolded for the first
    // scaffolding. Hut 2 at progress 3 is a started hut with none; at 6 it gets one, and at 351 it
    // is half built with two.
    int32_t x, y, halfBuilt, scaffolded;
  };
  for (const Hut& hut :
       {Hut{WorkTarget::Hut2, 369, 805, 350, 5}, Hut{WorkTarget::Hut3, 448, 1015, 450, 10}}) {
    if (done(hut.target)) {
      AddSpriteCell(S::Huts, hut.x, hut.y, kHutFinished);
      // A finished hut skips the scaffolding test below, which its progress might still pass.
      continue;
    }
    if (progress(hut.target) > hut.halfBuilt) {
      AddSpriteCell(S::Huts, hut.x, hut.y, kHutHalfBuilt);
      AddSprite(S::Scaffolding, hut.x + 100, hut.y + 100);
    } else if (progress(hut.target) > 0) {
      AddSpriteCell(S::Huts, hut.x, hut.y, kHutStarted);
    }
    if (progress(hut.target) > hut.scaffolded) AddSprite(S::Scaffolding, hut.x + 20, hut.y + 100);
  }

  if (done(WorkTarget::Hospital)) {
    AddSprite(S::Hospital, 665, 1246);
  } else {
    // Until it is done the hospital is shown as two huts side by side; its own picture replaces
    // both.
    if (progress(WorkTarget::Hospital) > 600) {
      AddSpriteCell(S::Huts, 665, 1246, kHutHalfBuilt);
      AddSpriteCell(S::Huts, 775, 1255, kHutHalfBuilt);
      AddSprite(S::Scaffolding, 815, 1346);
    } else if (progress(WorkTarget::Hospital) > 0) {
      AddSpriteCell(S::Huts, 665, 1246, kHutStarted);
      AddSpriteCell(S::Huts, 775, 1255, kHutStarted);
    }
    // At progress 1 the two started huts stand without scaffolding.
    if (progress(WorkTarget::Hospital) >= 2) AddSprite(S::Scaffolding, 715, 1346);
  }

  const int32_t science = r.techLevels[TechArea::Science].level;
  // Below level 2 nothing is added.
  if (science >= 3) {
    AddSpriteCell(S::ResearchStates, 803, 552, 1);
  } else if (science == 2) {
    AddSpriteCell(S::ResearchStates, 803, 552, 0);
  }

  if (done(WorkTarget::SewingHut)) {
    AddSprite(S::ClothingHut, 485, 1402);
  } else if (progress(WorkTarget::SewingHut) > 0) {
    // There is no half-built stage: the started hut stays until the project is done, and just the
    // scaffolding grows.
    AddSpriteCell(S::Huts, 485, 1402, kHutStarted);
    if (progress(WorkTarget::SewingHut) >= 2) AddSprite(S::Scaffolding, 525, 1502);
    if (progress(WorkTarget::SewingHut) >= 200) AddSprite(S::Scaffolding, 545, 1535);
  }
}

// The sunken gong piece, the fire pit and the cauldron, the lovely hut, the
// tools, the crate and the finds of Exploration, the food store, the trophies.
void SceneryLayer::AddCamp() {
  const GameRecord& r = game_->record;
  auto done = [&](int k) { return r.projects[k].done != 0; };
  auto progress = [&](int k) { return r.projects[k].progress; };

  // The piece leaves its place as soon as progress is no longer 0, even before the project counts
  // as done.
  if (!done(WorkTarget::SunkenGongPiece) && progress(WorkTarget::SunkenGongPiece) == 0) {
    AddSprite(S::SunkenGong, 1417, 702);
  }

  if (game_->kindlingPlaced == 1) AddSpriteCell(S::CarriedItems, 734, 842, kKindling);
  if (game_->firewoodPlaced == 1) AddSprite(S::WoodPile, 714, 832);

  if (done(WorkTarget::Cauldron)) {
    // Being placed wins over the stew: with both set, the plain cauldron shows at its other spot.
    if (game_->cauldronPlaced != 0) {
      AddSpriteCell(S::CarriedItems, 759, 839, kCauldron);
    } else if (game_->stewRecipe != 0) {
      AddSpriteCell(S::CarriedItems, 753, 869, kCauldronWithStew);
    } else {
      AddSpriteCell(S::CarriedItems, 753, 869, kCauldron);
    }
  }

  // Once the hut is done no sprite is added, so the island picture shows through here.
  if (!done(WorkTarget::LovelyHut)) {
    AddSpriteCell(S::Huts, 249, 1244, kLovelyHutBroken);
    if (progress(WorkTarget::LovelyHut) > 0) AddSprite(S::Scaffolding, 236, 1335);
    if (progress(WorkTarget::LovelyHut) > 200) AddSprite(S::Scaffolding, 389, 1336);
  }

  if (done(WorkTarget::CuttingTool)) AddSprite(S::LeaningSpears, 758, 554);

  // The crate itself disappears with the end of the gong piece's project, not of its own.
  if (!done(WorkTarget::BoxedGongPiece)) {
    if (done(WorkTarget::Crate)) {
      AddSpriteCell(S::Crate, 62, 959, 1);
      // The piece lies on the opened crate until its project has made any progress.
      if (progress(WorkTarget::BoxedGongPiece) == 0) AddSpriteCell(S::CarriedItems, 94, 986, kFoundItem);
    } else {
      AddSpriteCell(S::Crate, 62, 959, 0);
    }
  }

  // Shows at exactly 1: both before and after that value there is no piece to see here.
  if (progress(WorkTarget::InlaidGongPiece) == 1) AddSpriteCell(S::CarriedItems, 1382, 1476, kFoundItem);

  if (r.techLevels[TechArea::Exploration].level >= 2) {
    // The pot needs Exploration 2 and an untouched cauldron project; the spear tips below need the
    // level alone.
    if (!done(WorkTarget::Cauldron) && progress(WorkTarget::Cauldron) == 0)
      AddSprite(S::CoveredPot, 85, 1460);
    AddSprite(S::SpearTips, 1076, 143);
  }

  // Tested from the largest down, with strict bounds: food of 300 still gives cell 0, and 50 or
  // less gives no sprite.
  if (r.food > 4000) {
    AddSpriteCell(S::FoodStore, 1087, 888, 2);
  } else if (r.food > 300) {
    AddSpriteCell(S::FoodStore, 1087, 888, 1);
  } else if (r.food > 50) {
    AddSpriteCell(S::FoodStore, 1087, 888, 0);
  }

  for (const auto& t : kTrophies) {
    if (game_->IsCollectionComplete(t.firstKind))
      AddSpriteCell(S::Collectables, t.trophy.x, t.trophy.y, t.trophy.cell);
  }
}

// The gong with its pieces and flowers once the briars are cleared, else the
// briars still standing.
void SceneryLayer::AddGongArea() {
  const GameRecord& r = game_->record;
  const ProjectState* projects = r.projects;
  if (projects[WorkTarget::Briars].done != 0) {
    // Added before the pieces so that they lie over it.
    AddSpriteCell(S::SmallGong, 704, 116, 3);
    const int pieceTargets[] = {WorkTarget::SunkenGongPiece, WorkTarget::InlaidGongPiece,
                                WorkTarget::BoxedGongPiece};
    for (int i = 0; i < 3; ++i) {
      const Placed& piece = kSmallGongPieces[i];
      if (projects[pieceTargets[i]].done != 0) AddSpriteCell(S::SmallGong, piece.x, piece.y, piece.cell);
    }
    for (const Placed& flower : kTinyFlowers) AddSpriteCell(S::TinyFlowers, flower.x, flower.y, flower.cell);
    // Cleared briars need no sprites, and their progress is not looked at again.
    return;
  }
  const int32_t cleared = projects[WorkTarget::Briars].progress;
  int bush = 0;
  // The rectangle table holds other things too, so bush counts the bushes met so far. The second
  // test keeps it within kBriarCells.
  for (int i = 0; i < kWalkGridRectCount && bush < static_cast<int>(std::size(kBriarCells)); ++i) {
    const WalkGridRect& rect = kWalkGridRects[i];
    if (rect.when != WalkWhen::BushStanding) continue;
    if (cleared < rect.threshold) AddSpriteCell(S::Briars, rect.left, rect.top, kBriarCells[bush]);
    // Counted even when the bush is already cleared, so that each one keeps its own cell. The
    // order of the bushes in the walk grid's table therefore decides which cell each gets.
    ++bush;
  }
}

// The vines, the dam with the field and the ruins or the flood, the scarecrow.
void SceneryLayer::AddEastProjects() {
  const GameRecord& r = game_->record;
  auto done = [&](int k) { return r.projects[k].done != 0; };
  auto progress = [&](int k) { return r.projects[k].progress; };

  for (const Vine& vine : kVines) {
    // The done flag is not consulted: the last vine goes when progress reaches 1000.
    if (progress(WorkTarget::VineWall) < vine.below) AddSprite(vine.sheet, vine.x, vine.y);
  }

  if (done(WorkTarget::Dam)) {
    // Comes before the vegetables, which would otherwise be hidden under the field.
    AddSprite(S::WetField, 1027, 1018);
    AddSprite(S::Dam, 1346, 1087);
    // When the dig is done, covers and scaffolding all go, whatever the progress says.
    if (!done(WorkTarget::RuinsDig)) {
      const int32_t dug = progress(WorkTarget::RuinsDig);
      for (const Until& c : kMosaicCovers1) {
        if (dug < c.below) AddSpriteCell(S::MosaicCovers1, c.x, c.y, c.cell);
      }
      for (const Until& c : kMosaicCovers2) {
        if (dug < c.below) AddSpriteCell(S::MosaicCovers2, c.x, c.y, c.cell);
      }
      for (const Between& s : kRuinsScaffolding) {
        if (dug > s.above && dug < s.below) AddSprite(S::Scaffolding, s.x, s.y);
      }
    }
    for (const VegetableGroup& group : kVegetables) {
      if (r.crops <= group.above) continue;
      for (const Placed& plant : group.plants) AddSpriteCell(S::Vegetables, plant.x, plant.y, plant.cell);
    }
  } else {
    // While the dam is unfinished the flood stands in for field, crops and ruins, even if the
    // record already holds crops.
    AddSprite(S::Flood, 1143, 1272);
    if (progress(WorkTarget::Dam) > 0) AddSprite(S::Scaffolding, 1424, 1247);
    if (progress(WorkTarget::Dam) > 212) AddSprite(S::Scaffolding, 1490, 1230);
  }

  if (done(WorkTarget::Scarecrow)) {
    AddSpriteCell(S::Scarecrow, 1200, 1025, 1);
  } else if (progress(WorkTarget::Scarecrow) == 1) {
    AddSpriteCell(S::Scarecrow, 1200, 1025, 0);
  }
}

// The coconuts in the trees, the live find and the graves.
void SceneryLayer::AddTreesFindAndGraves() {
  const GameRecord& r = game_->record;
  for (const Tree& tree : kTrees) {
    for (int i = 0; i < 6; ++i) {
      if (r.coconuts > kCoconutsAbove[i])
        AddSpriteCell(S::CarriedItems, tree.coconuts[i].x, tree.coconuts[i].y, kCoconutCell);
    }
    // The leaves are added even when a tree has no coconuts, and after them so that they partly
    // cover the fruit.
    AddSprite(S::LeafCover, tree.leafX, tree.leafY);
  }

  if (collectables_ != nullptr && collectables_->IsActive()) {
    // The shadow goes first so that the find lies over it. Both positions are copied now, so a
    // find that moves or goes is shown so at the next rebuild.
    AddSprite(S::Shadow, collectables_->x + 1, collectables_->y + 5);
    AddSpriteCell(S::Collectables, collectables_->x, collectables_->y, collectables_->kind);
  }

  for (int row = 0; row < kGraveRows; ++row) {
    for (int column = 0; column < kGraveColumns; ++column) {
      const int g = row * kGraveColumns + column;
      const int32_t age = r.graves[g].deathAge;
      // A death age of 0 or less marks an empty grave, which gets neither stone nor flowers.
      if (age <= 0) continue;
      // Runs through the whole table without stopping at a match, since one grave may have several
      // bunches. They are added before the stone and so lie under it.
      for (const GraveFlowers& f : kGraveFlowers) {
        if (f.grave == g) AddSpriteCell(S::GraveFlowers, f.flowers.x, f.flowers.y, f.flowers.cell);
      }
      // The stone's look is fixed by place and death age, so it stays the same at each rebuild.
      // Grave 24 (row 2, column 4) with death age 301 stands at 1353, 210 and takes cell 307 % 4 =
      // 3.
      AddSpriteCell(S::Graves, 1233 + 30 * column, 150 + 30 * row, (row + column + age) % 4);
    }
  }
}
