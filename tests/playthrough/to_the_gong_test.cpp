// The game played on from the fastest speed to the restored gong and the
// ending: technologies bought with the research of long absences, the dam,
// the stew that lets a diver stay under, the cutting tool and the briars, the
// ruins, the crate and the Elder Totem, each stage from the tribe the one
// before it kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Game.h"
#include "island/PlaceCode.h"
#include "island/village/Village.h"
#include "island/village/VillagerTypes.h"
#include "tests/playthrough/GongRoute.h"

namespace playthrough {
namespace {

class ToTheGong : public GongRoute {};

// Engineering 2 paid for with the researchers' points; two builders taught at
// the stream build the dam while the player is away, and the field it waters
// is tended from then on: the sea alone no longer feeds a growing tribe.
TEST_F(ToTheGong, TheDamWatersTheField) {
  ContinueStage("fastest");
  if (HasFatalFailure()) return;
  ASSERT_FALSE(Done(WorkTarget::Dam)) << "the stored stage has its dam";
  EXPECT_TRUE(HealTheSick()) << "a healer's drops cured nobody";
  // Three at the research table, two at the coconut trees: the sea is
  // fished out and the coconuts must feed the tribe until the field does.
  const Point table = PlaceOf(PlaceCode::ResearchTableFront);
  const Point trees = PlaceOf(PlaceCode::CoconutTrees);
  std::vector<int> adults = AdultsBy(&Villager::research);
  for (size_t i = 0; i < adults.size(); ++i) {
    if (i < 3)
      Teach(adults[i], table, &Villager::research, TaughtTask::Research, 20);
    else
      Teach(adults[i], trees, &Villager::farming, TaughtTask::Coconuts);
  }
  Report("taught: " + TribeLine());
  ASSERT_TRUE(SaveUpFor(TechArea::Engineering, 8, 5400)) << "Engineering 2 was never paid for";
  const Point stream = PlaceOf(PlaceCode::Stream);
  ASSERT_GE(stream.x, 0);
  // Every adult at the dam while the last of the food lasts: the sooner the
  // field is watered, the fewer go hungry.
  const std::vector<int> builders = AdultsBy(&Villager::building);
  for (int builder : builders) Teach(builder, stream, &Villager::building, TaughtTask::Dam);
  Report("at the dam: " + TribeLine());
  ASSERT_TRUE(AwayCaring([&] { return Done(WorkTarget::Dam); }, 12, 5400)) << "the dam was never built";
  const Point field = PlaceOf(PlaceCode::Field);
  const std::vector<int> farmers = AdultsBy(&Villager::farming);
  for (size_t i = 0; i < farmers.size(); ++i) {
    if (i < 3)
      Teach(farmers[i], field, &Villager::farming, TaughtTask::Crops);
    else
      Teach(farmers[i], table, &Villager::research, TaughtTask::Research);
  }
  PlayFor(60);
  Report("the field tended: " + TribeLine());
  EXPECT_GE(std::count_if(farmers.begin(), farmers.end(), [&](int i) { return V(i).taughtTask == TaughtTask::Crops; }), 2)
      << "the field has too few farmers";
  EndStage("dam");
}

// From the dam: the field feeds the tribe while the researchers pay for
// Exploration 2 (the cauldron and the tool place are found) and Science 2
// (research pays better), the sick cured before each absence.
TEST_F(ToTheGong, TheIslandIsExploredAndScienceAdvances) {
  ContinueStage("dam");
  if (HasFatalFailure()) return;
  ASSERT_EQ(Level(TechArea::Exploration), 1);
  // The birds eat the crops once the first harvests are in: a scarecrow, made
  // of the twisted wood by a good farmer, keeps them off.
  const Point wood = PlaceOf(PlaceCode::TwistedWood);
  for (int round = 0; round < 6 && !Done(WorkTarget::Scarecrow); ++round) {
    const int farmer = AdultsBy(&Villager::farming).front();
    ASSERT_TRUE(DropOn(farmer, wood));
    PlayFor(240, [&] { return V(farmer).actions[0].type == 0; });
    Report("scarecrow at " + std::to_string(Progress(WorkTarget::Scarecrow)) + ", " + V(farmer).statusText);
  }
  ASSERT_TRUE(Done(WorkTarget::Scarecrow)) << "no scarecrow was made";
  ASSERT_TRUE(SaveUpFor(TechArea::Exploration, 12, 3 * 3600)) << "Exploration 2 was never paid for";
  ASSERT_TRUE(SaveUpFor(TechArea::Science, 12, 3 * 3600)) << "Science 2 was never paid for";
  EndStage("explored");
}

}  // namespace
}  // namespace playthrough
