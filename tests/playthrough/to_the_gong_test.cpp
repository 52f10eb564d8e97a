// The game played on from the fastest speed to the restored gong and the
// ending: technologies bought with the research of long absences, the dam,
// the stew that lets a diver stay under, the cutting tool and the briars, the
// ruins, the crate and the Elder Totem, each stage from the tribe the one
// before it kept.
#include <gtest/gtest.h>

#include <string>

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
  ASSERT_TRUE(SaveUpFor(TechArea::Engineering)) << "Engineering 2 was never paid for";
  const Point stream = PlaceOf(PlaceCode::Stream);
  ASSERT_GE(stream.x, 0);
  const std::vector<int> builders = AdultsBy(&Villager::building);
  ASSERT_GE(builders.size(), 2u);
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(Teach(builders[i], stream, &Villager::building, TaughtTask::Dam));
  ASSERT_TRUE(AwayCaring([&] { return Done(WorkTarget::Dam); }, 8)) << "the dam was never built";
  const Point field = PlaceOf(PlaceCode::Field);
  for (int farmer : {builders[0], builders[1]})
    ASSERT_TRUE(Teach(farmer, field, &Villager::farming, TaughtTask::Crops));
  PlayFor(60);
  Report("the field tended: " + TribeLine());
  EndStage("dam");
}

}  // namespace
}  // namespace playthrough
