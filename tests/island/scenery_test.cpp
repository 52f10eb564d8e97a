// The scenery layer: the sprites the tribe's progress calls for, in drawing
// order, the shore waves, and the drawing in the island view and on the
// overview map.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <ostream>
#include <vector>

#include "engine/Image.h"
#include "game/ImageFiles.h"
#include "island/CollectableSpawner.h"
#include "island/SceneryLayer.h"
#include "tests/island/support/IslandPictures.h"
#include "tests/island/support/IslandTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;
using S = ScenerySheet;
using testing_support::RecordingGraphics;

// The fields of a SceneryEntry that the tests compare. The image pointer is left out because List
// checks it against the sheet number. The defaulted comparison lets whole lists be compared and
// searched, so a match needs the same sheet, cell and position.
struct Sprite {
  int sheet;
  int cell;  // -1 the whole picture
  int x, y;
  bool operator==(const Sprite&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, which then
// show the fields instead of raw bytes. It has to stay in the namespace of Sprite for that.
void PrintTo(const Sprite& s, std::ostream* os) {
  *os << "{sheet " << s.sheet << ", cell " << s.cell << ", (" << s.x << ", " << s.y << ")}";
}

class Scenery : public IslandTest {
 public:
  // Set in the constructor because GoogleTest runs it before SetUp, so the flag is in place by the
  // time IslandTest::SetUp runs.
  Scenery() { withSceneryPictures = true; }

 protected:
  void SetUp() override {
    IslandTest::SetUp();
    StartNewGame();
    // Fetched after the new game has started: the first test reads the list without a Rebuild and
    // expects the new game's scenery in it.
    layer = SceneryLayer::Instance();
  }

  // Copies the list as it stands, in drawing order, without rebuilding it. A change to the record
  // is therefore not seen here until Rebuild has run; use Rebuilt for that.
  std::vector<Sprite> List() {
    std::vector<Sprite> sprites;
    for (int i = 0; i < layer->EntryCount(); ++i) {
      const SceneryEntry& e = layer->Entry(i);
      // Each entry holds both a sheet number and an image pointer, and the two must agree.
      // Checking it here covers every test that reads the list.
      EXPECT_EQ(e.image, layer->Sheet(static_cast<ScenerySheet>(e.sheet)));
      sprites.push_back({e.sheet, e.cell, e.x, e.y});
    }
    return sprites;
  }
  std::vector<Sprite> Rebuilt() {
    layer->Rebuild();
    return List();
  }
  // Rebuilds first, then looks for an exact match: the right picture at another position or with
  // another cell doesn't count.
  bool Shows(const Sprite& sprite) {
    const std::vector<Sprite> sprites = Rebuilt();
    return std::find(sprites.begin(), sprites.end(), sprite) != sprites.end();
  }
  // Rebuilds first, then counts the entries of one sheet whatever their cell or position.
  int Count(int sheet) {
    const std::vector<Sprite> sprites = Rebuilt();
    return static_cast<int>(
        std::count_if(sprites.begin(), sprites.end(), [&](const Sprite& s) { return s.sheet == sheet; }));
  }
  // A reference into the live record, so writing through it changes the game state. The list
  // follows at the next rebuild.
  ProjectState& Project(int target) { return record().projects[target]; }

  // Borrowed from the singleton. After SceneryLayer::Destroy it has to be fetched again, as the
  // last test does.
  SceneryLayer* layer = nullptr;
};

class DrawnScenery : public Scenery {
 public:
  // Set before SetUp runs, like the picture flag in the base class.
  DrawnScenery() { withGraphics = true; }

 protected:
  // Dereferences drawing(), so it belongs in fixtures that set withGraphics.
  RecordingGraphics& recorded() { return *drawing(); }
};

TEST_F(Scenery, ANewGameShowsItsStartingScenery) {
  // The order is part of the expectation, since the list is drawn from front to back and later
  // sprites cover earlier ones.
  std::vector<Sprite> expected = {
      {S::Huts, 0, 480, 576},     {S::Scaffolding, -1, 500, 676}, {S::SunkenGong, -1, 1417, 702},
      {S::Huts, 3, 249, 1244},    {S::Crate, 0, 62, 959},         {S::FoodStore, 0, 1087, 888},
      {S::Briars, 0, 675, 240},   {S::Briars, 1, 801, 230},       {S::Briars, 1, 614, 218},
      {S::Briars, 0, 539, 178},   {S::Briars, 0, 742, 210},       {S::Briars, 1, 665, 193},
      {S::Briars, 1, 697, 187},   {S::Briars, 0, 773, 173},       {S::Briars, 0, 832, 168},
      {S::Briars, 1, 859, 124},   {S::Briars, 1, 780, 124},       {S::Briars, 1, 715, 143},
      {S::Briars, 0, 608, 150},   {S::Briars, 1, 667, 141},       {S::Vines4, -1, 1486, 879},
      {S::Vines3, -1, 1488, 857}, {S::Vines2, -1, 1501, 837},     {S::Vines1, -1, 1504, 800},
      {S::Flood, -1, 1143, 1272},
  };
  // One row for each palm: six coconut positions, then the position of the leaf cover. The cover
  // comes after the six so that it is drawn over them.
  const int trees[3][7][2] = {
      {{388, 102}, {400, 108}, {385, 117}, {397, 120}, {385, 128}, {395, 127}, {377, 90}},
      {{281, 22}, {293, 28}, {278, 37}, {290, 40}, {278, 48}, {288, 47}, {271, 13}},
      {{513, 62}, {517, 68}, {510, 77}, {522, 80}, {510, 88}, {520, 87}, {498, 56}}};
  for (const auto& tree : trees) {
    for (int i = 0; i < 6; ++i) expected.push_back({S::CarriedItems, 16, tree[i][0], tree[i][1]});
    expected.push_back({S::LeafCover, -1, tree[6][0], tree[6][1]});
  }
  // Read without a rebuild, then again after one. The second check would fail if Rebuild added to
  // the old list instead of replacing it.
  EXPECT_EQ(List(), expected) << "built with the layer";
  EXPECT_EQ(Rebuilt(), expected) << "and the same again";
}

// Most thresholds are tried with the values on either side of them, so a slip from "more than" to
// "at least" shows up as a failed case.
TEST_F(Scenery, EachSpriteShowsFromItsThreshold) {
  // One change to a new game, and whether the sprite must then be in the list.
  struct Case {
    const char* what;
    std::function<void(Game&)> set;
    Sprite sprite;
    bool shows;
  };
  // These helpers return a function that runs later, in the loop below. The captures are by value
  // because the parameters are gone by then.
  auto progress = [](int target, int32_t value) {
    return [=](Game& g) { g.record.projects[target].progress = value; };
  };
  // Finishes the dam before making the other change. The mosaic covers and the vegetables are not
  // listed without it, as the new game's list and the "crops 601 without the dam" case show.
  auto withDam = [](std::function<void(Game&)> then) {
    return [=](Game& g) {
      g.record.projects[WorkTarget::Dam].done = 1;
      then(g);
    };
  };
  auto food = [](int32_t value) { return [=](Game& g) { g.record.food = value; }; };
  auto coconuts = [](int32_t value) { return [=](Game& g) { g.record.coconuts = value; }; };
  auto crops = [](int32_t value) { return [=](Game& g) { g.record.crops = value; }; };
  auto science = [](int32_t level) {
    return [=](Game& g) { g.record.techLevels[TechArea::Science].level = level; };
  };
  // Obstacles go in equal shares of the work, rounded down. The first of 14 briars goes at 3000 /
  // 14 = 214, the first of 4 vines at 1000 / 4 = 250 and the first of 13 mosaic covers at 5000 /
  // 13 = 384; the last of each goes at the full amount. Stores work the other way: a sprite
  // appears once the amount is above its limit, as with food at 51 or coconuts at 51.
  const Case cases[] = {
      {"food 50", food(50), {S::FoodStore, 0, 1087, 888}, false},
      {"food 51", food(51), {S::FoodStore, 0, 1087, 888}, true},
      {"food 300", food(300), {S::FoodStore, 0, 1087, 888}, true},
      {"food 301", food(301), {S::FoodStore, 1, 1087, 888}, true},
      {"food 4000", food(4000), {S::FoodStore, 1, 1087, 888}, true},
      {"food 4001", food(4001), {S::FoodStore, 2, 1087, 888}, true},
      {"hut 1 at 225", progress(WorkTarget::Hut1, 225), {S::Huts, 0, 480, 576}, true},
      {"hut 1 at 226", progress(WorkTarget::Hut1, 226), {S::Huts, 1, 480, 576}, true},
      {"hut 1 at 226", progress(WorkTarget::Hut1, 226), {S::Scaffolding, -1, 580, 676}, true},
      {"hut 1 at 0", progress(WorkTarget::Hut1, 0), {S::Huts, 0, 480, 576}, true},
      {"hut 1 at 0", progress(WorkTarget::Hut1, 0), {S::Scaffolding, -1, 500, 676}, false},
      {"hut 2 at 0", progress(WorkTarget::Hut2, 0), {S::Huts, 0, 369, 805}, false},
      {"hut 2 at 5", progress(WorkTarget::Hut2, 5), {S::Huts, 0, 369, 805}, true},
      {"hut 2 at 5", progress(WorkTarget::Hut2, 5), {S::Scaffolding, -1, 389, 905}, false},
      {"hut 2 at 6", progress(WorkTarget::Hut2, 6), {S::Scaffolding, -1, 389, 905}, true},
      {"hut 2 at 350", progress(WorkTarget::Hut2, 350), {S::Huts, 0, 369, 805}, true},
      {"hut 2 at 351", progress(WorkTarget::Hut2, 351), {S::Huts, 1, 369, 805}, true},
      {"hut 2 at 351", progress(WorkTarget::Hut2, 351), {S::Scaffolding, -1, 469, 905}, true},
      {"hut 2 at 351", progress(WorkTarget::Hut2, 351), {S::Scaffolding, -1, 389, 905}, true},
      {"hut 3 at 10", progress(WorkTarget::Hut3, 10), {S::Scaffolding, -1, 468, 1115}, false},
      {"hut 3 at 11", progress(WorkTarget::Hut3, 11), {S::Scaffolding, -1, 468, 1115}, true},
      {"hut 3 at 450", progress(WorkTarget::Hut3, 450), {S::Huts, 0, 448, 1015}, true},
      {"hut 3 at 451", progress(WorkTarget::Hut3, 451), {S::Huts, 1, 448, 1015}, true},
      {"hospital at 1", progress(WorkTarget::Hospital, 1), {S::Huts, 0, 775, 1255}, true},
      {"hospital at 1", progress(WorkTarget::Hospital, 1), {S::Scaffolding, -1, 715, 1346}, false},
      {"hospital at 2", progress(WorkTarget::Hospital, 2), {S::Scaffolding, -1, 715, 1346}, true},
      {"hospital at 601", progress(WorkTarget::Hospital, 601), {S::Huts, 1, 665, 1246}, true},
      {"hospital at 601", progress(WorkTarget::Hospital, 601), {S::Scaffolding, -1, 815, 1346}, true},
      {"sewing hut at 1", progress(WorkTarget::SewingHut, 1), {S::Huts, 0, 485, 1402}, true},
      {"sewing hut at 1", progress(WorkTarget::SewingHut, 1), {S::Scaffolding, -1, 525, 1502}, false},
      {"sewing hut at 199", progress(WorkTarget::SewingHut, 199), {S::Scaffolding, -1, 545, 1535}, false},
      {"sewing hut at 200", progress(WorkTarget::SewingHut, 200), {S::Scaffolding, -1, 545, 1535}, true},
      {"lovely hut at 200", progress(WorkTarget::LovelyHut, 200), {S::Scaffolding, -1, 236, 1335}, true},
      {"lovely hut at 200", progress(WorkTarget::LovelyHut, 200), {S::Scaffolding, -1, 389, 1336}, false},
      {"lovely hut at 201", progress(WorkTarget::LovelyHut, 201), {S::Scaffolding, -1, 389, 1336}, true},
      {"science 1", science(1), {S::ResearchStates, 0, 803, 552}, false},
      {"science 2", science(2), {S::ResearchStates, 0, 803, 552}, true},
      {"science 3", science(3), {S::ResearchStates, 1, 803, 552}, true},
      {"scarecrow at 1", progress(WorkTarget::Scarecrow, 1), {S::Scarecrow, 0, 1200, 1025}, true},
      {"scarecrow at 2", progress(WorkTarget::Scarecrow, 2), {S::Scarecrow, 0, 1200, 1025}, false},
      {"vines at 249", progress(WorkTarget::VineWall, 249), {S::Vines4, -1, 1486, 879}, true},
      {"vines at 250", progress(WorkTarget::VineWall, 250), {S::Vines4, -1, 1486, 879}, false},
      {"vines at 999", progress(WorkTarget::VineWall, 999), {S::Vines1, -1, 1504, 800}, true},
      {"vines at 1000", progress(WorkTarget::VineWall, 1000), {S::Vines1, -1, 1504, 800}, false},
      {"briars at 213", progress(WorkTarget::Briars, 213), {S::Briars, 0, 675, 240}, true},
      {"briars at 214", progress(WorkTarget::Briars, 214), {S::Briars, 0, 675, 240}, false},
      {"briars at 2999", progress(WorkTarget::Briars, 2999), {S::Briars, 1, 667, 141}, true},
      {"briars at 3000", progress(WorkTarget::Briars, 3000), {S::Briars, 1, 667, 141}, false},
      {"dam at 212", progress(WorkTarget::Dam, 212), {S::Scaffolding, -1, 1490, 1230}, false},
      {"dam at 213", progress(WorkTarget::Dam, 213), {S::Scaffolding, -1, 1490, 1230}, true},
      {"ruins at 383", withDam(progress(WorkTarget::RuinsDig, 383)), {S::MosaicCovers1, 0, 1144, 1399}, true},
      {"ruins at 384",
       withDam(progress(WorkTarget::RuinsDig, 384)),
       {S::MosaicCovers1, 0, 1144, 1399},
       false},
      {"ruins at 4999",
       withDam(progress(WorkTarget::RuinsDig, 4999)),
       {S::MosaicCovers2, 3, 1336, 1407},
       true},
      {"ruins at 5000",
       withDam(progress(WorkTarget::RuinsDig, 5000)),
       {S::MosaicCovers2, 3, 1336, 1407},
       false},
      {"ruins at 0", withDam(progress(WorkTarget::RuinsDig, 0)), {S::Scaffolding, -1, 1242, 1392}, false},
      {"ruins at 1", withDam(progress(WorkTarget::RuinsDig, 1)), {S::Scaffolding, -1, 1242, 1392}, true},
      {"ruins at 3456",
       withDam(progress(WorkTarget::RuinsDig, 3456)),
       {S::Scaffolding, -1, 1242, 1392},
       false},
      {"ruins at 3456",
       withDam(progress(WorkTarget::RuinsDig, 3456)),
       {S::Scaffolding, -1, 1377, 1420},
       false},
      {"ruins at 3457",
       withDam(progress(WorkTarget::RuinsDig, 3457)),
       {S::Scaffolding, -1, 1377, 1420},
       true},
      {"crops 0", withDam(crops(0)), {S::Vegetables, 3, 1131, 1059}, false},
      {"crops 1", withDam(crops(1)), {S::Vegetables, 3, 1131, 1059}, true},
      {"crops 600", withDam(crops(600)), {S::Vegetables, 0, 1075, 1011}, false},
      {"crops 601", withDam(crops(601)), {S::Vegetables, 0, 1075, 1011}, true},
      {"crops 601 without the dam", crops(601), {S::Vegetables, 3, 1131, 1059}, false},
      {"coconuts 50", coconuts(50), {S::CarriedItems, 16, 388, 102}, false},
      {"coconuts 51", coconuts(51), {S::CarriedItems, 16, 388, 102}, true},
      {"coconuts 1300", coconuts(1300), {S::CarriedItems, 16, 395, 127}, false},
      {"coconuts 1301", coconuts(1301), {S::CarriedItems, 16, 395, 127}, true},
  };
  // Restored before each case so that changes don't add up. The setters touch nothing outside the
  // record, so copying it back is enough.
  const GameRecord newGame = record();
  for (const Case& c : cases) {
    record() = newGame;
    c.set(game());
    EXPECT_EQ(Shows(c.sprite), c.shows) << c.what << ": " << testing::PrintToString(c.sprite);
  }
  record() = newGame;
  // The sixth coconut of a tree needs 1301, so 1300 leaves five in each of three trees, 15 in all.
  // The sheet's other cells, for the cauldron and the gong piece, don't show in a new game and so
  // don't disturb the count.
  record().coconuts = 1300;
  EXPECT_EQ(Count(S::CarriedItems), 15) << "five coconuts in each tree";
}

TEST_F(Scenery, AFinishedHutShowsInTheGridAndTheScenery) {
  EXPECT_EQ(grid().GetCell(500, 600), PlaceCode::Hut1Site);
  EXPECT_TRUE(Shows({S::Huts, 0, 480, 576}));

  // The hut's last unit of work finishes it; the grid and the scenery follow
  // at their next rebuilds.
  Project(WorkTarget::Hut1).done = 1;
  // Setting done changes neither the grid nor the list by itself. Each has its own rebuild, and
  // both are needed after a project finishes.
  grid().Build();
  EXPECT_EQ(grid().GetCell(500, 600), PlaceCode::Hut1);
  EXPECT_EQ(grid().GetCell(500, 720), PlaceCode::Free);
  const std::vector<Sprite> sprites = Rebuilt();
  // Hut 1 is the first entry of the list, so the finished picture, cell 2, must take the place of
  // cell 0 at the front.
  EXPECT_EQ(sprites.front(), (Sprite{S::Huts, 2, 480, 576}));
  // In a new game the only scaffolding is that of hut 1, so none may be left once it is finished.
  EXPECT_EQ(std::count_if(sprites.begin(), sprites.end(),
                          [](const Sprite& s) { return s.sheet == S::Scaffolding; }),
            0);
}

// The steps build on each other: a project finished in one block stays finished in the next unless
// it is reset, so their order matters.
TEST_F(Scenery, FinishedProjectsChangeWholeCorners) {
  // The briars cleared: the gong with the pieces found so far, and its flowers.
  Project(WorkTarget::Briars).done = 1;
  // With one gong piece found, its cell 1 is listed along with cell 3, while cell 0 stays out.
  Project(WorkTarget::InlaidGongPiece).done = 1;
  EXPECT_EQ(Count(S::Briars), 0);
  EXPECT_TRUE(Shows({S::SmallGong, 3, 704, 116}));
  EXPECT_TRUE(Shows({S::SmallGong, 1, 702, 71}));
  EXPECT_FALSE(Shows({S::SmallGong, 0, 663, 70}));
  EXPECT_EQ(Count(S::TinyFlowers), 13);

  // The dam built: the field is watered and the flood is gone; the ruins dug, no covers.
  Project(WorkTarget::Dam).done = 1;
  EXPECT_EQ(Count(S::Flood), 0);
  EXPECT_TRUE(Shows({S::WetField, -1, 1027, 1018}));
  EXPECT_TRUE(Shows({S::Dam, -1, 1346, 1087}));
  // The covers come from two sheets, so the counts are added. Counting starts after the dam is
  // done, because before that there are no covers to dig away.
  EXPECT_EQ(Count(S::MosaicCovers1) + Count(S::MosaicCovers2), 13);
  Project(WorkTarget::RuinsDig).done = 1;
  EXPECT_EQ(Count(S::MosaicCovers1) + Count(S::MosaicCovers2), 0);

  // The crate opened shows the gong piece until it is taken.
  Project(WorkTarget::Crate).done = 1;
  EXPECT_TRUE(Shows({S::Crate, 1, 62, 959}));
  EXPECT_TRUE(Shows({S::CarriedItems, 23, 94, 986}));
  // Progress of 1 is enough to hide the piece, while the open crate stays. The crate itself goes
  // when the piece is done.
  Project(WorkTarget::BoxedGongPiece).progress = 1;
  EXPECT_FALSE(Shows({S::CarriedItems, 23, 94, 986}));
  Project(WorkTarget::BoxedGongPiece).done = 1;
  EXPECT_EQ(Count(S::Crate), 0);

  // The cauldron: placed on the fire, full of stew, or standing by.
  Project(WorkTarget::Cauldron).done = 1;
  EXPECT_TRUE(Shows({S::CarriedItems, 19, 753, 869}));
  game().stewRecipe = 4;
  EXPECT_TRUE(Shows({S::CarriedItems, 20, 753, 869}));
  // stewRecipe is still 4 here, so being placed takes precedence over the stew: the picture goes
  // back to cell 19 and moves to (759, 839).
  game().cauldronPlaced = 1;
  EXPECT_TRUE(Shows({S::CarriedItems, 19, 759, 839}));

  // Explorers find the covered pot until the cauldron is found, and the spear tips.
  Project(WorkTarget::Cauldron).done = 0;
  // An unfinished cauldron is not enough for the pot to show. Exploration must also be at level 2,
  // which the next line sets.
  EXPECT_FALSE(Shows({S::CoveredPot, -1, 85, 1460}));
  record().techLevels[TechArea::Exploration].level = 2;
  EXPECT_TRUE(Shows({S::CoveredPot, -1, 85, 1460}));
  EXPECT_TRUE(Shows({S::SpearTips, -1, 1076, 143}));
}

TEST_F(Scenery, TrophiesTheFindAndTheGraves) {
  // Marks kinds 12 to 23 and none below, so the trophy with cell 14 shows and the one with cell 2
  // doesn't.
  for (int kind = 12; kind < 24; ++kind) record().collected[kind] = 1;
  EXPECT_TRUE(Shows({S::Collectables, 14, 808, 511}));
  EXPECT_FALSE(Shows({S::Collectables, 2, 772, 517}));

  CollectableSpawner::Instance()->PlaceFixed();
  // Read back instead of assumed, because the find's cell in the list is its kind.
  const int kind = CollectableSpawner::Instance()->kind;
  std::vector<Sprite> sprites = Rebuilt();
  const auto find = std::find(sprites.begin(), sprites.end(), Sprite{S::Collectables, kind, 259, 275});
  // Must stop the test on a miss, since the next line steps back from the iterator and reads
  // through it.
  ASSERT_NE(find, sprites.end());
  // The shadow has to be the entry directly before the find, so that the find is drawn over it.
  EXPECT_EQ(*(find - 1), (Sprite{S::Shadow, -1, 260, 280})) << "its shadow under it";

  // Graves 43 (row 4, column 3) and 2; a grave of age 0 is a free one.
  record().graves[43].deathAge = 500;
  record().graves[2].deathAge = 1;
  record().graves[3].deathAge = 0;
  sprites = Rebuilt();
  // The graves and their flowers end the list, and five entries are expected: three flowers and
  // two graves. Grave 3 adds none, as its age is 0.
  const std::vector<Sprite> graves(sprites.end() - 5, sprites.end());
  // The stone's cell is (row + column + age at death) % 4. Grave 2 gives (0 + 2 + 1) % 4 = 3, and
  // grave 43 gives 507 % 4 = 3.
  EXPECT_EQ(graves, (std::vector<Sprite>{{S::GraveFlowers, 0, 1233, 150},
                                         {S::Graves, (0 + 2 + 1) % 4, 1233 + 60, 150},
                                         {S::GraveFlowers, 0, 1233, 330},
                                         {S::GraveFlowers, 1, 1314, 342},
                                         {S::Graves, (4 + 3 + 500) % 4, 1233 + 90, 150 + 120}}));
}

TEST_F(DrawnScenery, TheListIsDrawnAtTheCameraThenTheOverlay) {
  record().cameraX = 300;
  record().cameraY = 400;
  Image arrow;
  // The overlay is placed in island coordinates like the sprites, so with the camera at (300, 400)
  // it must be drawn at (700, 300).
  layer->SetOverlayImage(&arrow, 1000, 700);
  recorded().Clear();
  layer->Draw();
  const std::vector<DrawCall>& calls = recorded().calls;
  // One call for each entry plus one for the overlay. This has to hold before calls[0] and
  // calls.back() are read.
  ASSERT_EQ(static_cast<int>(calls.size()), layer->EntryCount() + 1);
  EXPECT_EQ(calls[0].kind, DrawCall::CellIndex);
  EXPECT_EQ(calls[0].image, layer->Sheet(S::Huts));
  EXPECT_EQ(calls[0].index, 0);
  EXPECT_EQ(calls[0].x, 480 - 300);
  EXPECT_EQ(calls[0].y, 576 - 400);
  // The scaffolding's cell is -1, so it is drawn as a whole picture and not by cell index like the
  // hut before it.
  EXPECT_EQ(calls[1].kind, DrawCall::Picture);
  EXPECT_EQ(calls[1].image, layer->Sheet(S::Scaffolding));
  EXPECT_EQ(calls.back().image, &arrow);
  EXPECT_EQ(calls.back().x, 700);
  EXPECT_EQ(calls.back().y, 300);

  // The layer keeps the pointer it was given, and arrow is local to this test. Clearing it keeps
  // the layer from holding a pointer to a destroyed image.
  layer->ClearOverlayImage();
  recorded().Clear();
  layer->Draw();
  EXPECT_EQ(static_cast<int>(recorded().calls.size()), layer->EntryCount());
}

TEST_F(DrawnScenery, RollingWavesComeInSlowFadeAndStartAgain) {
  record().cameraX = 0;
  record().cameraY = 0;
  // Runs one frame of the waves and returns its cell draws. DrawWaves both moves and draws them,
  // so each call advances the state that the checks below rely on.
  auto frame = [&] {
    recorded().Clear();
    layer->DrawWaves();
    return recorded().Of(DrawCall::CellIndex);
  };
  // Seven waves are drawn; the first medium wave rolls a pixel a frame.
  std::vector<DrawCall> calls = frame();
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[0].image, layer->Sheet(S::MediumWaves));
  // The phase counts tenths of a pixel and is advanced before drawing. It is 10 after the first
  // frame, which puts the wave at (-2580 + 10) / 10 = -257.
  EXPECT_EQ(calls[0].x, (-2580 + 10) / 10);
  EXPECT_EQ(calls[0].y, 138);
  EXPECT_FLOAT_EQ(calls[0].opacity, 0.5f);
  // With the frame above this makes 350 frames of 10, so the phase is 3500 and fading has not
  // begun.
  for (int f = 1; f < 350; ++f) frame();
  EXPECT_EQ(layer->Wave(0).phase, 3500);
  EXPECT_FLOAT_EQ(layer->Wave(0).alpha, 0.5f);
  // Then half a pixel a frame, fading, up to 3800 and one step beyond.
  for (int f = 0; f < 61; ++f) frame();
  EXPECT_EQ(layer->Wave(0).phase, 3805);
  EXPECT_NEAR(layer->Wave(0).alpha, -0.11f, 1e-4) << "below 0 by the end";
  {
    testing_support::ScriptedRandom draws;
    // The first draw of this frame is wave 0's: 120 out of 500 gives a new phase of 120 - 500 =
    // -380. ThenAnything lets further draws in the frame pass. The block ends the script before
    // the later frames.
    draws.Then(500, 120).ThenAnything();
    frame();
  }
  EXPECT_EQ(layer->Wave(0).phase, 120 - 500);
  EXPECT_FLOAT_EQ(layer->Wave(0).alpha, 0.5f);

  // While the game is paused they are drawn where they stand.
  const ShoreWave before = layer->Wave(5);
  // A paused game is marked by adding kPausedOffset to the speed. The waves must still be drawn,
  // but without a step in phase or angle.
  record().gameSpeed += kPausedOffset;
  calls = frame();
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(layer->Wave(5).phase, before.phase);
  EXPECT_EQ(layer->Wave(5).angle, before.angle);
  // Call numbers are not record numbers: record 5 is the fourth wave drawn. The camera is at 0, so
  // its x is simply the phase in whole pixels.
  EXPECT_EQ(calls[3].x, before.phase / 10);
}

TEST_F(DrawnScenery, ShoreFoamSwingsWithItsAngle) {
  record().cameraX = 10;
  record().cameraY = 20;
  layer->DrawWaves();
  const std::vector<DrawCall> calls = recorded().Of(DrawCall::CellIndex);
  // Record 5: angle -355 degrees, so 400 x cos(sin(5 degrees)) = 398.
  EXPECT_EQ(layer->Wave(5).phase, 398);
  // The angle moves by half a degree a frame, from -355 to -354.5.
  EXPECT_DOUBLE_EQ(layer->Wave(5).angle, -354.5);
  EXPECT_EQ(calls[3].image, layer->Sheet(S::ShoreFoam1));
  // The phase is in tenths of a pixel, so 398 / 10 gives 39 in whole pixels, less the camera's 10.
  EXPECT_EQ(calls[3].x, 39 - 10);
  EXPECT_EQ(calls[3].y, 128 - 20);
  // The opacity follows the phase: 398 / 500 - 0.3 = 0.496, so the foam fades as it swings back.
  EXPECT_FLOAT_EQ(calls[3].opacity, 398.0f / 500.0f - 0.3f);
  EXPECT_EQ(calls[4].image, layer->Sheet(S::ShoreFoam2));
  EXPECT_EQ(calls[4].y, 571 - 20);
}

TEST_F(DrawnScenery, TheOverviewShowsAQuarterLessTheCell) {
  // Level 2 brings the spear tips into the list but leaves the find off the map, so both sides of
  // that rule can be checked from one drawing.
  record().techLevels[TechArea::Exploration].level = 2;
  CollectableSpawner::Instance()->PlaceFixed();
  // The find and the spear tips must be in the list before the map is drawn, so the rebuild comes
  // after both changes.
  layer->Rebuild();
  recorded().Clear();
  layer->DrawOnOverview();
  // A reference, which the lambdas below capture in turn. After each Clear and redraw they count
  // the new calls without being set up again.
  const std::vector<DrawCall>& calls = recorded().calls;
  const int w = island_testing::kTestCellWidth, h = island_testing::kTestCellHeight;
  // Counts draws of a sheet at an exact place and at 25 percent. The checks expect 1, so a sprite
  // drawn twice fails as well as one left out.
  auto drawnAt = [&](const GridImage* sheet, int x, int y) {
    return std::count_if(calls.begin(), calls.end(), [&](const DrawCall& c) {
      return c.image == sheet && c.x == x && c.y == y && c.percent == 25;
    });
  };
  // An island position becomes a map position by taking off one cell size, dividing by 4 and
  // adding an offset that depends on the sheet. The offsets differ below, for example 162 for huts
  // and 127 for the flood.
  EXPECT_EQ(drawnAt(layer->Sheet(S::Huts), (480 - w) / 4 + 162, (576 - h) / 4 + 41), 1);
  EXPECT_EQ(drawnAt(layer->Sheet(S::Vines1), (1504 - w) / 4 + 165, (800 - h) / 4 + 41), 1);
  EXPECT_EQ(drawnAt(layer->Sheet(S::Flood), (1143 - w) / 4 + 127, (1272 - h) / 4 + 14), 1);
  EXPECT_EQ(drawnAt(layer->Sheet(S::Briars), (675 - w) / 4 + 175, (240 - h) / 4 + 41), 1);
  EXPECT_EQ(drawnAt(layer->Sheet(S::SpearTips), (1076 - w) / 4 + 185, (143 - h) / 4 + 56), 1);
  // Ignores position and scale, for sheets that must not appear on the map at all.
  auto drawnFrom = [&](const GridImage* sheet) {
    return std::count_if(calls.begin(), calls.end(), [&](const DrawCall& c) { return c.image == sheet; });
  };
  EXPECT_EQ(drawnFrom(layer->Sheet(S::CarriedItems)), 0) << "no coconuts";
  EXPECT_EQ(drawnFrom(layer->Sheet(S::Shadow)), 0);
  EXPECT_EQ(drawnFrom(layer->Sheet(S::Collectables)), 0) << "the find only at Exploration 3";
  EXPECT_EQ(drawnFrom(layer->Sheet(S::FireStrip)), 0);

  record().techLevels[TechArea::Exploration].level = 3;
  // The fire burns while the clock is below fireUntil, so one more than the present time is the
  // shortest fire that still shows.
  record().fireUntil = static_cast<int32_t>(GameClock() + 1);
  recorded().Clear();
  // There is no Rebuild after the level and the fire change, so both must show on the map from the
  // drawing alone.
  layer->DrawOnOverview();
  EXPECT_EQ(drawnAt(layer->Sheet(S::Collectables), (259 - w) / 4 + 185, (275 - h) / 4 + 59), 1);
  // The fire must be the last thing drawn, at a fixed place on the map. The assertion stops the
  // test before the position of some other sprite is compared.
  ASSERT_EQ(recorded().calls.back().image, layer->Sheet(S::FireStrip));
  EXPECT_EQ(recorded().calls.back().x, 315);
  EXPECT_EQ(recorded().calls.back().y, 205);

  // The fire is out once the clock reaches its end.
  AdvanceGameClock(1);
  recorded().Clear();
  layer->DrawOnOverview();
  EXPECT_NE(recorded().calls.back().image, layer->Sheet(S::FireStrip));
}

TEST_F(Scenery, PicturesThatDoNotLoadAreLoggedAndTheLayerWorksOn) {
  // SetUp has already loaded the pictures, so the layer must be destroyed, the file removed and a
  // new layer made, in that order, for the load to fail.
  SceneryLayer::Destroy();
  std::filesystem::remove(programFolder / "images" / Images::SmallHuts.name);
  layer = SceneryLayer::Instance();
  const std::string log = LogText();
  // The log also holds the earlier, successful load of the same picture. Searching from the end
  // finds the latest attempt, and the error must come after it.
  const size_t last = log.rfind(std::string("Loading Graphic -> ") + Images::SmallHuts.name);
  ASSERT_NE(last, std::string::npos);
  EXPECT_NE(log.find("BITMAPNOTFOUND", last), std::string::npos);
  // A picture that fails to load leaves an empty sheet of width 0, not a null pointer, and the
  // other sheets still load.
  EXPECT_EQ(layer->Sheet(S::Huts)->GetWidth(), 0);
  EXPECT_EQ(layer->Sheet(S::Crate)->GetCellWidth(), island_testing::kTestCellWidth);
  // The list depends on the record and not on the pictures, so the hut keeps its entry even with
  // an empty sheet.
  EXPECT_EQ(List().front(), (Sprite{S::Huts, 0, 480, 576}));
  // The game's own pointer must follow to the new layer, as the old one was destroyed above.
  EXPECT_EQ(game().scenery, layer);
}

}  // namespace
