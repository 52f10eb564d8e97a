// Every walk ends: on a new tribe's island and on one where everything is
// built, walkers, runners and children walk from a few spots to every place
// of the walk grid and to the fixed points the scripts use. Each walk must
// end by arriving or by giving up, without its queue filling up; runners and
// children must get where walkers get.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "tests/island/support/IslandTest.h"

namespace {

using island_testing::IslandTest;

constexpr int kFrameCap = 12000;
constexpr uint32_t kMarkerSeconds = 100000;  // a pose behind the walk: the walk's own entry popped

// Each runner is compared with the walker before it.
struct Walk {
  const char* kind;
  int32_t age, speed, sick;
};
constexpr Walk kWalkers[] = {
    {"walker", 400, 100, 0}, {"runner", 400, 300, 0}, {"sick child", 100, 100, 1}, {"child", 100, 100, 0}};

// Spots in the open where the villagers start.
constexpr Point kStarts[] = {{1000, 820}, {420, 820}, {1200, 1280}, {640, 1200}, {1250, 380}};

// Points the scripts walk to, besides the places themselves.
constexpr Point kScriptPoints[] = {
    {1135, 972}, {760, 622},   {1131, 622}, {953, 408},   {712, 198},  {905, 716},  {799, 621},  {1550, 1077},
    {1505, 916}, {1358, 1083}, {950, 797},  {69, 1029},   {139, 1030}, {407, 312},  {301, 228},  {530, 279},
    {1062, 649}, {999, 440},   {1022, 266}, {1097, 698},  {128, 1474}, {1350, 556}, {1354, 404}, {1440, 386},
    {1414, 439}, {1200, 759},  {114, 1009}, {1399, 1496}, {785, 903},  {100, 436},  {223, 588},  {305, 452},
    {171, 677},  {1150, 992},  {359, 499},  {1300, 497},  {958, 861},  {557, 738},  {491, 298},  {990, 835},
    {960, 800},  {763, 684},   {812, 618},  {811, 835},   {816, 868},  {833, 853},  {902, 839},  {919, 704},
    {304, 1410}, {344, 1389},  {380, 712},  {382, 602},   {547, 430},  {962, 426},  {1204, 666}, {951, 770},
    {943, 1115}, {1137, 1299}, {884, 1537}, {503, 1501},  {643, 1239}, {825, 1064}, {707, 1405}, {982, 938},
    {848, 1105}, {574, 1275},  {330, 1132}, {242, 867},   {448, 500},  {638, 454},  {1180, 642}, {609, 425},
    {801, 1040}, {1140, 600},  {569, 385},  {761, 1000},  {911, 780},  {575, 740},  {460, 975},  {540, 1190},
    {760, 1430}, {570, 1595},  {740, 1410}, {580, 1570},
};

class WalkSweep : public IslandTest {
 protected:
  // One point inside each place of the grid: the cell of that code nearest
  // the middle of all its cells.
  std::vector<Point> PlacePoints() {
    std::map<int32_t, std::vector<Point>> cells;
    for (int c = 0; c < WalkGrid::kColumns; ++c) {
      for (int r = 0; r < WalkGrid::kRows; ++r) {
        const int32_t code = grid().GetCell(c * 10, r * 10);
        if (code >= PlaceCode::Water && code <= 74) cells[code].push_back({c * 10 + 5, r * 10 + 5});
      }
    }
    std::vector<Point> points;
    for (auto& [code, list] : cells) {
      int64_t sx = 0, sy = 0;
      for (const Point& p : list) sx += p.x, sy += p.y;
      const Point mid{static_cast<int>(sx / static_cast<int64_t>(list.size())),
                      static_cast<int>(sy / static_cast<int64_t>(list.size()))};
      points.push_back(*std::min_element(list.begin(), list.end(), [&](const Point& a, const Point& b) {
        auto d = [&](const Point& p) {
          return (p.x - mid.x) * (p.x - mid.x) + (p.y - mid.y) * (p.y - mid.y);
        };
        return d(a) < d(b);
      }));
    }
    return points;
  }

  void BuildEverything() {
    for (int t = 1; t < kProjectCount; ++t) record().projects[t].done = 1;
    for (TechLevelEntry& level : record().techLevels) level.level = 3;
    record().fireUntil = static_cast<int32_t>(GameClock()) + 100000;
    grid().Build();
  }

  struct Outcome {
    int arrived = 0, gaveUp = 0, unfinished = 0, worstQueue = 0;
    std::vector<std::string> runnerMisses;  // where a walker arrived and the runner or child did not
  };

  // Walks every start to every target with every kind of walker, as many at a
  // time as the roster holds.
  Outcome Sweep(const std::vector<Point>& targets) {
    struct Job {
      Point start, target;
      int walker;
    };
    std::vector<Job> jobs;
    for (const Point& start : kStarts) {
      for (const Point& target : targets) {
        for (int k = 0; k < static_cast<int>(std::size(kWalkers)); ++k) jobs.push_back({start, target, k});
      }
    }
    Outcome out;
    std::map<std::string, bool> walkerArrived;  // by kind and walk
    for (size_t first = 0; first < jobs.size(); first += Village::kSlots) {
      const size_t last = std::min(jobs.size(), first + Village::kSlots);
      struct Running {
        int slot;
        Point target;
        bool done = false, arrived = false;
        int worstQueue = 0;
      };
      std::vector<Running> running;
      for (size_t j = first; j < last; ++j) {
        const Job& job = jobs[j];
        const Walk& w = kWalkers[job.walker];
        const int v = AddVillager(0, 0, 1, w.age);
        EXPECT_GE(v, 0);
        villager(v).sick = w.sick;
        const Point start = village().ReachableTarget(v, job.start.x, job.start.y);
        villager(v).x = start.x - 20;
        villager(v).y = start.y - 65;
        // As a script queues it: a target the walker cannot enter moves.
        const Point target = village().ReachableTarget(v, job.target.x, job.target.y);
        village().PushAction(v, ActionType::WalkTo, target.x, target.y, 0, PushMode::Append, w.speed);
        village().PushAction(v, ActionType::Pose, 0, 0, kMarkerSeconds, PushMode::Append, 0);
        village().StartAction(v);
        running.push_back({v, target});
      }
      RunUntil(
          [&] {
            bool all = true;
            for (Running& r : running) {
              if (r.done) continue;
              const Villager& v = villager(r.slot);
              r.worstQueue = std::max(r.worstQueue, static_cast<int>(Queue(r.slot).size()));
              if (v.actions[0].type == ActionType::Pose && v.actions[0].seconds > kMarkerSeconds) {
                r.done = true;
                r.arrived = std::abs(v.x + 20 - r.target.x) <= 2 && std::abs(v.y + 65 - r.target.y) <= 2;
              } else if (v.actions[0].type == ActionType::Idle) {
                r.done = true;
              } else {
                all = false;
              }
            }
            return all;
          },
          kFrameCap);
      for (size_t j = first; j < last; ++j) {
        const Running& r = running[j - first];
        const Job& job = jobs[j];
        out.worstQueue = std::max(out.worstQueue, r.worstQueue);
        if (!r.done) ++out.unfinished;
        (r.arrived ? out.arrived : out.gaveUp) += r.done ? 1 : 0;
        const std::string key = std::to_string(job.start.x) + "," + std::to_string(job.start.y) + " -> " +
                                std::to_string(job.target.x) + "," + std::to_string(job.target.y);
        walkerArrived[std::to_string(job.walker) + key] = r.arrived;
        if (job.walker % 2 == 1 && walkerArrived[std::to_string(job.walker - 1) + key] && !r.arrived)
          out.runnerMisses.push_back(std::string(kWalkers[job.walker].kind) + " " + key);
        villager(r.slot).inUse = 0;
      }
    }
    return out;
  }

  void Check(const char* state) {
    for (Villager& v : village().villagers) v.inUse = 0;  // the founders make room
    std::vector<Point> targets = PlacePoints();
    targets.insert(targets.end(), std::begin(kScriptPoints), std::end(kScriptPoints));
    const Outcome out = Sweep(targets);
    SCOPED_TRACE(std::string(state) + ": " + std::to_string(out.arrived) + " walks arrived, " +
                 std::to_string(out.gaveUp) + " gave up");
    EXPECT_EQ(out.unfinished, 0) << "every walk ends";
    // 26 detours, one chain, the walk and the marker at the most: nothing is
    // ever pushed out of the queue.
    EXPECT_LE(out.worstQueue, 32);
    EXPECT_GE(out.arrived * 100, (out.arrived + out.gaveUp) * 95) << "nearly every place is reached";
    EXPECT_TRUE(out.runnerMisses.empty()) << out.runnerMisses.size() << " misses, the first "
                                          << (out.runnerMisses.empty() ? "" : out.runnerMisses[0]);
  }
};

TEST_F(WalkSweep, OnANewTribesIslandEveryWalkEnds) {
  StartNewGame();
  Check("new tribe");
}

TEST_F(WalkSweep, OnAnIslandWithEverythingBuiltEveryWalkEnds) {
  StartNewGame();
  BuildEverything();
  Check("everything built");
}

}  // namespace
