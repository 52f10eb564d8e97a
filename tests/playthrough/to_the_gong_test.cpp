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
  if (LongFormOnly()) GTEST_SKIP() << "a stage of the long form (ZOV_PLAYTHROUGH_LONG=1)";
  ContinueStage("fastest");
  if (HasFatalFailure() || IsSkipped()) return;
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
  EXPECT_GE(std::count_if(farmers.begin(), farmers.end(), [&](int i) { return V(i).taughtTask == TaughtTask::Crops; }), 2)
      << "the field has too few farmers";
  PlayFor(60);
  Report("the field tended: " + TribeLine());
  WaitForAHarvest();
  EndStage("dam");
}

// From the dam: the field feeds the tribe while the researchers pay for
// Exploration 2 (the cauldron and the tool place are found) and Science 2
// (research pays better), the sick cured before each absence.
TEST_F(ToTheGong, TheIslandIsExploredAndScienceAdvances) {
  if (LongFormOnly()) GTEST_SKIP() << "a stage of the long form (ZOV_PLAYTHROUGH_LONG=1)";
  ContinueStage("dam");
  if (HasFatalFailure() || IsSkipped()) return;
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

// From the explored island: the fire lit, the cauldron found and set on it,
// the breathing stew cooked and eaten, and the diver brings the sunken piece
// up from the pond, all in one sitting.
TEST_F(ToTheGong, TheSunkenPieceIsBroughtUp) {
  ContinueStage("explored");
  if (HasFatalFailure() || IsSkipped()) return;
  ASSERT_FALSE(Done(WorkTarget::SunkenGongPiece));
  ASSERT_TRUE(CookTheBreathingStewAndDive());
  EXPECT_TRUE(Done(WorkTarget::SunkenGongPiece));
  EndStage("sunken");
}

// From the sunken piece: a skilled scientist makes the cutting tool, the
// builders clear the briars while the player is away, and the overgrown
// piece is free.
TEST_F(ToTheGong, TheBriarsAreCleared) {
  if (LongFormOnly()) GTEST_SKIP() << "a stage of the long form (ZOV_PLAYTHROUGH_LONG=1)";
  ContinueStage("sunken");
  if (HasFatalFailure() || IsSkipped()) return;
  // The founders grow old and the sick die: Medicine 2 gives longer lives
  // and fewer sick, and a first hut room for more children.
  beforeAbsence = [&] {
    const std::vector<int> builders = AdultsBy(&Villager::building);
    if (!Done(WorkTarget::Hut1) && !builders.empty()) TeachBuilding(builders.front());
    PutTheIdleToWork();
  };
  ASSERT_TRUE(SaveUpFor(TechArea::Medicine, 12)) << "Medicine 2 was never paid for";
  ASSERT_TRUE(MakeTheCuttingTool());
  ASSERT_TRUE(TeachTheBriars());
  ASSERT_TRUE(AwayCaring([&] { return Done(WorkTarget::Briars); }, 12)) << "the briars were never cleared";
  EndStage("briars");
}

// From the cleared briars: the long saving for Engineering 3 and Culture 2
// and 3, the tribe fed, cured and growing meanwhile (a builder at the huts
// makes room for more children), then the ruins dug out.
TEST_F(ToTheGong, TheRuinsAreDugOut) {
  if (LongFormOnly()) GTEST_SKIP() << "a stage of the long form (ZOV_PLAYTHROUGH_LONG=1)";
  ContinueStage("briars");
  if (HasFatalFailure() || IsSkipped()) return;
  beforeAbsence = [&] {
    const std::vector<int> builders = AdultsBy(&Villager::building);
    if (!builders.empty()) TeachBuilding(builders.front());
    PutTheIdleToWork();
  };
  for (TechArea area : {TechArea::Engineering, TechArea::Culture, TechArea::Culture})
    ASSERT_TRUE(SaveUpFor(area, 40)) << "area " << static_cast<int>(area) << " was never paid for";
  // No more points are needed: all but the farmers and the healer dig.
  const auto dig = [&] {
    for (int i : AdultsBy(&Villager::building)) {
      const int32_t task = V(i).taughtTask;
      if (task == TaughtTask::Crops || task == TaughtTask::Herbs || task == TaughtTask::RuinsDig) continue;
      Teach(i, PlaceOf(PlaceCode::Ruins), &Villager::building, TaughtTask::RuinsDig);
    }
  };
  // The diggers grow strong: as soon as three are, they open the crate.
  beforeAbsence = [&] {
    if (!Done(WorkTarget::BoxedGongPiece) && ThreeStrongBuilders()) OpenTheCrateAndTakeThePiece();
    PutTheIdleToWork();
    dig();
  };
  ASSERT_TRUE(AwayCaring([&] { return Done(WorkTarget::RuinsDig); }, 12)) << "the ruins were never dug out";
  EndStage("ruins");
}

// From the dug-out ruins, whose diggers are now the island's best builders
// (more are trained at the huts, which make room for more children, until
// three are strong enough): the crate opened together and the boxed piece
// taken to the gong.
TEST_F(ToTheGong, TheCrateIsOpened) {
  if (LongFormOnly()) GTEST_SKIP() << "a stage of the long form (ZOV_PLAYTHROUGH_LONG=1)";
  ContinueStage("ruins");
  if (HasFatalFailure() || IsSkipped()) return;
  const auto strong = [&] { return ThreeStrongBuilders(); };
  if (Done(WorkTarget::BoxedGongPiece)) {
    Report("the crate was opened by the diggers");
  } else if (!strong()) {
    // The huts want building too, and they house a larger tribe.
    beforeAbsence = [&] {
      const std::vector<int> builders = AdultsBy(&Villager::building);
      for (size_t i = 0; i < builders.size() && i < 3; ++i)
        if (V(builders[i]).building < 88) TeachBuilding(builders[i]);
      PutTheIdleToWork();
    };
    ASSERT_TRUE(AwayCaring(strong, 12)) << "three builders never became strong enough";
  }
  if (!Done(WorkTarget::BoxedGongPiece)) {
    ASSERT_TRUE(OpenTheCrateAndTakeThePiece());
  }
  EXPECT_TRUE(Done(WorkTarget::BoxedGongPiece));
  EndStage("boxed");
}

// From the boxed piece: a villager master of three skills becomes an
// Elder Totem, is set on the mosaic's spot, and the inlaid piece goes to the
// gong: the gong is whole, and a click on it shows the ending.
TEST_F(ToTheGong, TheGongIsRestored) {
  if (LongFormOnly()) GTEST_SKIP() << "a stage of the long form (ZOV_PLAYTHROUGH_LONG=1)";
  ContinueStage("boxed");
  if (HasFatalFailure() || IsSkipped()) return;
  // How near three masteries: the best three skills, each counted up to 88.
  const auto masteries = [&](int i) {
    const Villager& v = V(i);
    std::vector<int32_t> skills = {v.farming, v.parenting, v.healing, v.research, v.building};
    std::sort(skills.rbegin(), skills.rend());
    return std::min(skills[0], 88) + std::min(skills[1], 88) + std::min(skills[2], 88);
  };
  const auto totem = [&] {
    for (const Villager& v : Village::Instance()->villagers)
      if (v.inUse != 0 && v.isTotem != 0) return true;
    return false;
  };
  if (!totem()) {
    // The one nearest to three masteries practises what it lacks.
    beforeAbsence = [&] {
      // Of two as near, the younger.
      std::vector<int> adults = AdultsBy(&Villager::research);
      std::stable_sort(adults.begin(), adults.end(), [&](int a, int b) {
        return std::pair(masteries(a), -V(a).age) > std::pair(masteries(b), -V(b).age);
      });
      const Villager& elder = V(adults.front());
      if (elder.research < 88)
        Teach(adults.front(), PlaceOf(PlaceCode::ResearchTableFront), &Villager::research, TaughtTask::Research);
      else if (elder.farming < 88)
        Teach(adults.front(), PlaceOf(PlaceCode::Field), &Villager::farming, TaughtTask::Crops);
      else
        TeachBuilding(adults.front());
      PutTheIdleToWork();
    };
    ASSERT_TRUE(AwayCaring(totem, 12)) << "no Elder Totem was raised";
  }
  ASSERT_TRUE(PlaceTheTotemAndTakeThePiece());
  ASSERT_TRUE(Done(WorkTarget::RestoredGong)) << "the gong is not whole";
  EndStage("restored");
}

// From the restored gong: a click on it shows the ending, and a click there
// brings the village back.
TEST_F(ToTheGong, TheGameIsWon) {
  ContinueStage("restored");
  if (HasFatalFailure() || IsSkipped()) return;
  ASSERT_TRUE(Done(WorkTarget::RestoredGong));
  EXPECT_TRUE(StrikeTheGongAndWin());
  Report("the game won: " + TribeLine());
  SaveQuitAndContinue();
}

}  // namespace
}  // namespace playthrough
