/*
 * Checks the grid that gives each 10 by 10 patch of the island a place code, from the filling of
 * single rectangles up to whole rebuilds and the debug overlay. The state tests share one path:
 * start a new game, change the saved record, call Build, then read codes back with GetCell. Build
 * has to follow the change, because it is the step that turns the record into codes. Build also
 * writes to the record when it opens a site, so the order of builds within a test matters. The
 * rectangle table has a test of its own that needs no island.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/App.h"
#include "island/WalkGrid.h"
#include "island/WalkGridData.h"
#include "tests/island/support/IslandTest.h"

namespace {

using island_testing::IslandTest;

class WalkGridTest : public IslandTest {
 public:
  // How many cells hold the code, and whether exactly those of the column
  // and row spans (end exclusive) do.
  int Count(int32_t code) {
    int n = 0;
    // GetCell takes island coordinates, not indices, so c * 10 is the first unit of column c and
    // each cell is read exactly once.
    for (int c = 0; c < WalkGrid::kColumns; ++c) {
      for (int r = 0; r < WalkGrid::kRows; ++r) n += grid().GetCell(c * 10, r * 10) == code;
    }
    return n;
  }
  bool FillsExactly(int32_t code, int c0, int c1, int r0, int r1) {
    for (int c = 0; c < WalkGrid::kColumns; ++c) {
      for (int r = 0; r < WalkGrid::kRows; ++r) {
        // With c0 equal to c1 no cell is ever inside, so a span of 0, 0, 0, 0 demands that the
        // code appears nowhere.
        bool inside = c >= c0 && c < c1 && r >= r0 && r < r1;
        // Both directions count: a cell inside without the code fails, and so does a cell outside
        // that has it.
        if ((grid().GetCell(c * 10 + 5, r * 10 + 5) == code) != inside) return false;
      }
    }
    return true;
  }
};

TEST_F(WalkGridTest, PointsMapToCellsColumnFirstAndOffTheGridReadOutside) {
  constexpr int32_t kMark = 99;  // a code no rectangle writes
  // Both edges are multiples of 10 and the end is exclusive, so this fills one cell, column 167
  // and row 167, the last of the grid.
  grid().FillRect(Rect(1670, 1670, 1680, 1680), kMark);
  grid().FillRect(Rect(0, 0, 1, 1), kMark + 1);
  grid().FillRect(Rect(30, 0, 31, 1), kMark + 2);  // column 3, row 0
  EXPECT_EQ(grid().GetCell(1679, 1679), kMark);
  EXPECT_EQ(grid().GetCell(1670, 1670), kMark);
  // 1680 / 10 is 168, one past the last column, while 1679 / 10 is still 167.
  EXPECT_EQ(grid().GetCell(1680, 0), PlaceCode::Outside);
  EXPECT_EQ(grid().GetCell(0, 1680), PlaceCode::Outside);
  EXPECT_EQ(grid().GetCell(0, -10), PlaceCode::Outside);
  EXPECT_EQ(grid().GetCell(-10, 0), PlaceCode::Outside);
  // -5 / 10 is 0, so the point lands in the first column and reads the mark there; -10 / 10 is -1
  // and falls off the grid.
  EXPECT_EQ(grid().GetCell(-5, 0), kMark + 1) << "division truncates toward zero";
  EXPECT_EQ(grid().GetCell(9, 9), kMark + 1);
  EXPECT_EQ(grid().GetCell(35, 4), kMark + 2);
  // The point (4, 35) is column 0, row 3. It would read this mark only if the two axes were
  // swapped.
  EXPECT_NE(grid().GetCell(4, 35), kMark + 2) << "x picks the column, y the row";
}

TEST_F(WalkGridTest, FillRectCoversEveryCellTheSpanTouches) {
  constexpr int32_t kMark = 99;
  // The start is divided by 10 rounding down and the end rounding up. For 11 to 31 that gives
  // columns 1 up to but not including 4; for 10 to 30 it gives 1 up to 3. The result is false only
  // in the case that starts beyond the grid, and even there cells are filled; a rectangle that
  // covers nothing still returns true.
  struct Case {
    Rect area;
    bool result;
    int c0, c1, r0, r1;  // the cells filled, ends exclusive
  } cases[] = {
      {Rect(1472, 374, 1472, 374), true, 147, 148, 37, 38},   // one point: one cell
      {Rect(1570, 953, 1570, 1025), true, 0, 0, 0, 0},        // zero width on a multiple of 10
      {Rect(1025, 1637, 1000, 1626), true, 0, 0, 0, 0},       // right of left, bottom above top
      {Rect(1521, 825, 1683, 907), true, 152, 168, 82, 91},   // cut at the grid's edge
      {Rect(10, 20, 30, 40), true, 1, 3, 2, 4},               // ends on multiples of 10 stop before
      {Rect(11, 21, 31, 41), true, 1, 4, 2, 5},               // and otherwise take the cell
      {Rect(1700, 100, 1750, 115), false, 167, 168, 10, 12},  // starts beyond: pulled to the last column
      {Rect(-30, -30, 15, 15), true, 0, 2, 0, 2},             // negative edges count as 0
  };
  for (const Case& c : cases) {
    // The rebuild wipes the mark of the case before, and the count proves it, so leftover cells
    // cannot blur the next result.
    grid().Build();
    ASSERT_EQ(Count(kMark), 0);
    EXPECT_EQ(grid().FillRect(c.area, kMark), c.result);
    EXPECT_TRUE(FillsExactly(kMark, c.c0, c.c1, c.r0, c.r1))
        << "(" << c.area.left << "," << c.area.top << ")-(" << c.area.right << "," << c.area.bottom
        << ") filled " << Count(kMark) << " cells";
  }
}

// Adds a started game and short ways to change its record. The helpers leave the grid alone, so a
// test calls Build after using them.
class WalkGridStates : public WalkGridTest {
 public:
  void SetUp() override {
    WalkGridTest::SetUp();
    StartNewGame();
  }
  ProjectState& Project(int target) { return record().projects[target]; }
  void Done(int target) { Project(target).done = 1; }
  void Level(int area, int level) { record().techLevels[area].level = level; }
  // Adds villagers up to the wanted number, or frees them from the last slot downwards, so those
  // in the low slots stay. If no villager can be added, ASSERT_GE leaves this helper; otherwise
  // the loop would go on forever with a population that no longer grows.
  void Population(int people) {
    while (game().GetPopulation() < people) ASSERT_GE(AddVillager(800, 700, 1, 400), 0);
    for (int i = Village::kSlots - 1; i >= 0 && game().GetPopulation() > people; --i) {
      if (villager(i).inUse != 0) villager(i).inUse = 0;
    }
  }
};

// The grid in named states of the island, each probed at points inside the
// places that state changes.
struct Probe {
  int x, y;
  int32_t code;
};
// The function changes the record after StartNewGame and before Build, so it must not count on
// codes from its own changes being in the grid yet.
struct GridState {
  std::string name;
  std::function<void(WalkGridStates&)> setUp;
  std::vector<Probe> probes;
};

TEST_F(WalkGridStates, TheIslandReadsRightInEachState) {
  using PC = PlaceCode;
  // These places must read the same in every state below, which catches a conditional rectangle
  // that spills over a neighbour.
  const std::vector<Probe> kFixed = {
      {100, 300, PC::Water},
      {1450, 700, PC::Water},
      {700, 100, PC::Gong},
      {900, 600, PC::ResearchTable},
      {900, 640, PC::ResearchTableFront},
      {1150, 930, PC::FoodBin},
      {1150, 990, PC::FoodBinFront},
      {1300, 200, PC::BurialGround},
      {1200, 1100, PC::Field},
      {300, 150, PC::CoconutTrees},
      {300, 1300, PC::LovelyHut},
      {1550, 930, PC::VineWallFront},
      {1600, 1000, PC::VineWall},
      {1420, 400, PC::PondLedge},
      {1300, 530, PC::PondBank},
      {200, 80, PC::DryGrass},
      {200, 1500, PC::DryWood},
      {1070, 290, PC::TwistedWood},
      {943, 568, PC::RouteResearch},
      {1472, 374, PC::RouteNorthEast},
      {1420, 364, PC::RouteNorthEast},
      {1590, 1360, PC::HerbPlant6},
      {1275, 50, PC::HerbPlant5},
      {10, 10, PC::Blocked},
      {1000, 800, PC::Free},
  };
  // Each state starts from a new game and nothing carries over, so a late state has to set its
  // earlier steps again, such as the dam before the ruins. Several probes repeat a point from
  // another state to show its code changing: (500, 735) is part of hut 1's site and becomes free
  // ground once the smaller hut stands.
  const std::vector<GridState> states = {
      {"new game",
       [](WalkGridStates&) {},
       {{500, 600, PC::Hut1Site},
        {500, 735, PC::Hut1Site},
        {450, 870, PC::Free},
        {500, 1100, PC::Free},
        {800, 1300, PC::Free},
        {580, 1500, PC::Free},
        {1500, 1300, PC::Stream},
        {1400, 1450, PC::OtherWater},
        {720, 300, PC::ThornyBush},
        {870, 290, PC::ThornyBush},
        {100, 1000, PC::Crate},
        {750, 850, PC::FirePit},
        {750, 890, PC::FirePit},
        {1090, 150, PC::Free},
        {780, 900, PC::Free}}},
      {"hut 1 past half built",
       [](WalkGridStates& t) { t.record().projects[WorkTarget::Hut1].progress = 226; },
       {{500, 600, PC::Hut1}, {500, 705, PC::Hut1}, {500, 715, PC::Free}, {500, 735, PC::Free}}},
      {"hut 2 and 3 sites opened by the population",
       [](WalkGridStates& t) { t.Population(31); },
       {{450, 870, PC::Hut2Site}, {450, 945, PC::Hut2Site}, {500, 1100, PC::Hut3Site}}},
      {"huts 2 and 3 built",
       [](WalkGridStates& t) {
         // One hut gets there by progress and the other by its done flag, so both ways of counting
         // as built are covered.
         t.record().projects[WorkTarget::Hut2].progress = 351;
         t.record().projects[WorkTarget::Hut3].done = 1;
       },
       {{450, 870, PC::Hut2}, {450, 945, PC::Free}, {500, 1100, PC::Hut3}, {500, 1150, PC::Free}}},
      {"hospital site opened by medicine and engineering",
       [](WalkGridStates& t) {
         t.record().techLevels[TechArea::Medicine].level = 3;
         t.record().techLevels[TechArea::Engineering].level = 3;
       },
       {{650, 1300, PC::HospitalSite}, {800, 1300, PC::HospitalSite}}},
      {"hospital past half built",
       [](WalkGridStates& t) { t.record().projects[WorkTarget::Hospital].progress = 601; },
       {{800, 1300, PC::Hospital},
        {650, 1300, PC::Free},
        {712, 1335, PC::RouteHospital},
        {852, 1357, PC::RouteHospital},
        {830, 1380, PC::HospitalSite},
        {745, 1385, PC::HospitalSite}}},
      {"sewing hut site and hut",
       [](WalkGridStates& t) {
         t.record().techLevels[TechArea::Culture].level = 2;
         t.record().techLevels[TechArea::Science].level = 2;
       },
       {{580, 1500, PC::SewingHutSite}}},
      {"sewing hut built",
       [](WalkGridStates& t) { t.record().projects[WorkTarget::SewingHut].done = 1; },
       {{580, 1500, PC::SewingHut}}},
      {"crate opened",
       [](WalkGridStates& t) { t.record().projects[WorkTarget::Crate].done = 1; },
       {{100, 990, PC::GongPieceA}, {100, 1020, PC::Free}}},
      {"boxed gong piece taken",
       [](WalkGridStates& t) {
         // The crate has to be opened here as well, since a new game still shows it closed at this
         // place.
         t.record().projects[WorkTarget::Crate].done = 1;
         t.record().projects[WorkTarget::BoxedGongPiece].done = 1;
       },
       {{100, 990, PC::Free}, {100, 1020, PC::Free}}},
      {"explored",
       [](WalkGridStates& t) { t.record().techLevels[TechArea::Exploration].level = 2; },
       {{100, 1470, PC::CauldronSpot}, {1090, 150, PC::ToolPlace}}},
      {"cauldron found, cutting tool made",
       [](WalkGridStates& t) {
         // The level alone would show the cauldron spot and the tool place, as in the state
         // before. The two done flags have to win over it and turn those points back into dry wood
         // and free ground.
         t.record().techLevels[TechArea::Exploration].level = 2;
         t.record().projects[WorkTarget::Cauldron].done = 1;
         t.record().projects[WorkTarget::CuttingTool].done = 1;
       },
       {{100, 1470, PC::DryWood}, {780, 900, PC::StewPot}, {1090, 150, PC::Free}}},
      {"a fire burning",
       [](WalkGridStates& t) { t.record().fireUntil = static_cast<int32_t>(t.GameClock() + 100); },
       {{750, 850, PC::FireBurning}, {750, 890, PC::Free}}},
      {"a fire whose time has passed",
       [](WalkGridStates& t) { t.record().fireUntil = static_cast<int32_t>(t.GameClock() - 1); },
       {{750, 850, PC::FirePit}, {750, 890, PC::FirePit}}},
      {"dam built",
       [](WalkGridStates& t) { t.record().projects[WorkTarget::Dam].done = 1; },
       {{1500, 1250, PC::Blocked},
        {1500, 1284, PC::RouteDam},
        {1500, 1213, PC::RouteDam},
        {1500, 1300, PC::Free},
        {1400, 1450, PC::Ruins},
        {1400, 1480, PC::Ruins}}},
      {"ruins dug, inlaid piece in the mosaic",
       [](WalkGridStates& t) {
         t.record().projects[WorkTarget::Dam].done = 1;
         t.record().projects[WorkTarget::RuinsDig].done = 1;
       },
       {{1400, 1480, PC::MosaicSpot}, {1400, 1450, PC::Ruins}}},
      {"inlaid piece being taken",
       [](WalkGridStates& t) {
         t.record().projects[WorkTarget::Dam].done = 1;
         t.record().projects[WorkTarget::RuinsDig].done = 1;
         // The project is started but not done, and that is already enough to turn the mosaic spot
         // back into plain ruins.
         t.record().projects[WorkTarget::InlaidGongPiece].progress = 2;
       },
       {{1400, 1480, PC::Ruins}}},
      {"briars at 1000",
       [](WalkGridStates& t) { t.record().projects[WorkTarget::Briars].progress = 1000; },
       {{720, 300, PC::ClearedBush},
        {870, 290, PC::ClearedBush},
        {620, 285, PC::ClearedBush},
        {550, 240, PC::ClearedBush},
        {800, 275, PC::ThornyBush},
        {900, 150, PC::ThornyBush}}},
      {"briars cleared",
       [](WalkGridStates& t) { t.record().projects[WorkTarget::Briars].done = 1; },
       {{700, 190, PC::GongFront}, {720, 300, PC::Free}, {900, 150, PC::Free}}},
  };

  // The codes a built grid may hold. A new code in the rectangle table has to be added here too,
  // or the scan of all cells below fails.
  const std::set<int32_t> stored = {0,  1,  3,  6,  9,  10, 11, 12, 13, 14, 16, 18, 19, 20, 21, 22, 24, 25,
                                    27, 31, 32, 36, 37, 38, 39, 40, 41, 45, 49, 50, 55, 56, 57, 58, 59, 60,
                                    61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 76, 77, 78, 79};
  for (const GridState& state : states) {
    SCOPED_TRACE(state.name);
    StartNewGame();
    state.setUp(*this);
    grid().Build();
    for (const Probe& p : state.probes) {
      EXPECT_EQ(grid().GetCell(p.x, p.y), p.code) << "at (" << p.x << ", " << p.y << ")";
    }
    for (const Probe& p : kFixed) {
      EXPECT_EQ(grid().GetCell(p.x, p.y), p.code) << "fixed place at (" << p.x << ", " << p.y << ")";
    }
    // The spot the load nudge heads for stands on open ground in every state.
    EXPECT_FALSE(IsBlockedCode(grid().GetCell(815, 1187)));
    // The probes see only chosen points; this scan finds a stray code anywhere. It asserts, so the
    // first bad cell ends the test instead of printing up to 168 * 168 failures.
    for (int c = 0; c < WalkGrid::kColumns; ++c) {
      for (int r = 0; r < WalkGrid::kRows; ++r) {
        const int32_t code = grid().GetCell(c * 10, r * 10);
        ASSERT_TRUE(stored.count(code)) << "cell (" << c << ", " << r << ") holds " << code;
      }
    }
  }
}

TEST_F(WalkGridStates, ASiteThatOpensStaysOpen) {
  // With hut 2 untouched, the thirteenth person opens its site for good.
  Population(12);
  grid().Build();
  EXPECT_EQ(Project(WorkTarget::Hut2).progress, 0);
  EXPECT_EQ(grid().GetCell(450, 870), PlaceCode::Free);
  Population(13);
  grid().Build();
  // Build itself raised the progress from 0 to 1. That 1 in the record keeps the site open when
  // the population falls back to 12 below.
  EXPECT_EQ(Project(WorkTarget::Hut2).progress, 1);
  EXPECT_EQ(grid().GetCell(450, 870), PlaceCode::Hut2Site);
  Population(12);
  grid().Build();
  EXPECT_EQ(grid().GetCell(450, 870), PlaceCode::Hut2Site);

  // The technology sites do the same, and a started site keeps its progress.
  Level(TechArea::Culture, 2);
  Level(TechArea::Science, 2);
  Level(TechArea::Medicine, 3);
  Level(TechArea::Engineering, 3);
  // A site already under way: opening may lift a progress of 0 to 1, but must not set this 40 back
  // to 1.
  Project(WorkTarget::Hospital).progress = 40;
  grid().Build();
  EXPECT_EQ(Project(WorkTarget::SewingHut).progress, 1);
  EXPECT_EQ(Project(WorkTarget::Hospital).progress, 40);
  // One of the two levels behind each site drops again, so only the stored progress can keep the
  // sites on the grid.
  Level(TechArea::Culture, 1);
  Level(TechArea::Medicine, 1);
  grid().Build();
  EXPECT_EQ(grid().GetCell(580, 1500), PlaceCode::SewingHutSite);
  EXPECT_EQ(grid().GetCell(650, 1300), PlaceCode::HospitalSite);
  EXPECT_EQ(Project(WorkTarget::Hut3).progress, 0) << "a site that never opened stays untouched";
}

TEST_F(WalkGridStates, ARebuildWipesALiveFindsMark) {
  // The code is read first instead of assumed, so the test holds whatever the place is.
  const int32_t before = grid().GetCell(1005, 805);
  // Fills columns 100 and 101 in rows 80 and 81; the probed point lies in the first of these
  // cells.
  grid().FillRect(Rect(1000, 800, 1020, 820), PlaceCode::Collectable);
  EXPECT_EQ(grid().GetCell(1005, 805), PlaceCode::Collectable);
  grid().Build();
  EXPECT_EQ(grid().GetCell(1005, 805), before);
}

TEST(WalkGridData, EveryRectangleIsOnTheIslandWithAKnownCodeAndCondition) {
  // Stops a table that is empty or cut short from passing because the loop has little to check.
  ASSERT_GT(kWalkGridRectCount, 150);
  for (int i = 0; i < kWalkGridRectCount; ++i) {
    const WalkGridRect& r = kWalkGridRects[i];
    SCOPED_TRACE("rectangle " + std::to_string(i));
    // The limit is 1683 although the cells end at 1680; FillRect cuts the last units off.
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= 1683 && r.bottom <= 1683);
    EXPECT_TRUE(r.code >= 0 && r.code <= 79 && r.code != 75 && r.code != 47 && r.code != 48);
    // Relies on BushCut having the highest value of the conditions; one added after it would fail
    // here.
    EXPECT_LE(r.when, WalkWhen::BushCut);
    // A threshold goes with the two bush conditions and no others: they must have one that is not
    // zero, and the rest must leave it at zero.
    EXPECT_EQ(r.threshold != 0, r.when == WalkWhen::BushStanding || r.when == WalkWhen::BushCut);
  }
}

}  // namespace

namespace {

class WalkGridDrawing : public island_testing::IslandTest {
 public:
  // The constructor runs before SetUp, so the flag is in place by the time the fixture is set up.
  WalkGridDrawing() { withGraphics = true; }
};

TEST_F(WalkGridDrawing, TheDebugOverlayTintsEveryCellButFreeGround) {
  StartNewGame();  // camera (850, 500)
  // Drops what was drawn so far, so that the calls counted below come from DebugDraw alone.
  drawing()->Clear();
  grid().DebugDraw();
  // Counts the cells of the whole grid whose code is not 0, on screen or not; the overlay is
  // expected to draw them all.
  int expected = 0;
  for (int c = 0; c < WalkGrid::kColumns; ++c) {
    for (int r = 0; r < WalkGrid::kRows; ++r) expected += grid().GetCell(c * 10, r * 10) != 0;
  }
  const std::vector<DrawCall> fills = drawing()->Of(DrawCall::Fill);
  EXPECT_EQ(static_cast<int>(fills.size()), expected);
  // Equal sizes mean the overlay issues fills and no other kind of drawing call.
  EXPECT_EQ(fills.size(), drawing()->calls.size());

  auto fillOf = [&](int c, int r) -> const DrawCall* {
    // Island coordinates minus the camera give the screen position, and each side is drawn in by 1
    // to leave a gap between cells. Cell (147, 37) becomes (621, -129) to (629, -121). Another
    // camera start would break these numbers.
    const Rect want(10 * c - 850 + 1, 10 * r - 500 + 1, 10 * (c + 1) - 850 - 1, 10 * (r + 1) - 500 - 1);
    for (const DrawCall& f : fills) {
      if (f.rect == want) return &f;
    }
    return nullptr;
  };
  struct Case {
    int c, r;
    float red, green, blue;
  } cases[] = {
      {1, 1, 0.9f, 0.5f, 0.5f},     // the rim
      {70, 10, 0.8f, 0.8f, 0.5f},   // the gong
      {10, 30, 0.5f, 0.9f, 0.5f},   // the ocean
      {50, 60, 0.8f, 0.8f, 0.9f},   // hut 1's site
      {147, 37, 0.2f, 0.2f, 0.9f},  // a route cell
  };
  for (const Case& k : cases) {
    const DrawCall* f = fillOf(k.c, k.r);
    // Asserts because the pointer is read right after; a cell that was not drawn gives null.
    ASSERT_NE(f, nullptr) << k.c << ", " << k.r;
    EXPECT_FLOAT_EQ(f->red, k.red);
    EXPECT_FLOAT_EQ(f->green, k.green);
    EXPECT_FLOAT_EQ(f->blue, k.blue);
    EXPECT_FLOAT_EQ(f->alpha, 0.6f);
  }
  EXPECT_EQ(fillOf(100, 80), nullptr) << "free ground is not drawn";
}

}  // namespace
