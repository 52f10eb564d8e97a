// Units of work at the fire pit and the stew pot: the kindling, the firewood
// and the lighting with their burn times and renewal, and a stew cooked by
// whichever step completes the pot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/PlaceCode.h"
#include "island/WalkGrid.h"
#include "tests/island/support/WorkResultTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::WorkResultTest;
using testing_support::ScriptedRandom;

class FirePit : public WorkResultTest {
 public:
  // Sounds are switched on for this fixture because the lighting test counts how often one is
  // played; the stew tests use the base fixture without them.
  FirePit() { withSounds = true; }

 protected:
  // Narrowed to 32 bits to match the fire's end time, which the tests compare with it.
  int32_t Now() { return static_cast<int32_t>(GameClock()); }
};

using StewPot = WorkResultTest;

// Firewood changes the scenery and kindling does not, so the rebuild count stays at 0 after the
// first unit and is 1 after the second.
TEST_F(FirePit, KindlingAndFirewoodAreLaidWithTheirTutorialWordsOnce) {
  const int worker = Worker();
  Unit(worker, WorkTarget::Kindling);
  EXPECT_EQ(game().kindlingPlaced, 1);
  EXPECT_EQ(scenery.rebuilds, 0);
  Unit(worker, WorkTarget::Firewood);
  EXPECT_EQ(game().firewoodPlaced, 1);
  EXPECT_EQ(scenery.rebuilds, 1);
  EXPECT_EQ(record().fireUntil, 0) << "wood on a cold pit lights nothing";

  Unit(worker, WorkTarget::Kindling);
  Unit(worker, WorkTarget::Firewood);
  // Both steps were done twice, yet each text is queued once, in the order of the first round.
  EXPECT_EQ(Queued(), (std::vector<int32_t>{TextId::KindlingDone, TextId::FirewoodDone}));
}

// Fast halves the normal 72000 seconds and Slow doubles them; a speed the game does not know, such
// as 1003, burns like Normal.
TEST_F(FirePit, TheFireBurnsByTheGameSpeed) {
  struct Case {
    int32_t speed, seconds;
  } cases[] = {
      {GameSpeed::Fast, 36000}, {GameSpeed::Slow, 144000}, {GameSpeed::Normal, 72000}, {1003, 72000}};
  const int worker = Worker();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    record().gameSpeed = c.speed;
    // The end is set from now and not added to what is left, so the fire still burning from the
    // case before does not matter.
    Unit(worker, WorkTarget::LightFire);
    EXPECT_EQ(record().fireUntil, Now() + c.seconds);
  }
}

TEST_F(FirePit, LightingTheFireSolvesThePuzzleOnceAndMakesThePitHot) {
  const int worker = Worker();
  game().kindlingPlaced = game().firewoodPlaced = 1;
  // The grid is built with the pit cold, so that the cell read next can be compared with the same
  // cell once the fire is lit.
  grid().Build();
  const int32_t cold = grid().GetCell(760, 880);

  Unit(worker, WorkTarget::LightFire);
  // Lighting uses up what was laid in the pit.
  EXPECT_EQ(game().kindlingPlaced, 0);
  EXPECT_EQ(game().firewoodPlaced, 0);
  EXPECT_EQ(record().fireUntil, Now() + 72000);
  EXPECT_EQ(Project(WorkTarget::LightFire).done, 1);
  EXPECT_EQ(record().solveHours[WorkTarget::LightFire], 2);
  EXPECT_EQ(Queued(), (std::vector<int32_t>{TextId::FirePitDone, TextId::FireMessage}));
  EXPECT_EQ(Plays("whoosh.ogg"), 1);
  EXPECT_EQ(scenery.rebuilds, 1);
  EXPECT_NE(grid().GetCell(760, 880), cold) << "the walk grid is rebuilt with the fire burning";

  // A later fire burns the same, and the puzzle's words are not said again.
  ClearQueue();
  // 80000 is more than the 72000 seconds the first fire lasts, so it has gone out before the
  // second is lit.
  AdvanceGameClock(80000);
  Unit(worker, WorkTarget::LightFire);
  EXPECT_TRUE(Queued().empty());
  EXPECT_EQ(record().fireUntil, Now() + 72000);
  // The hour of the first solution is kept; the clock has moved on, and a second recording would
  // change it.
  EXPECT_EQ(record().solveHours[WorkTarget::LightFire], 2);
}

// Wood counts only while the fire's end lies after the present second. It then starts the full
// time anew: with 50000 seconds left the result is 72000, not 122000. A fire ending at this very
// second is already out.
TEST_F(FirePit, FirewoodRenewsABurningFireFromNowAndNotOneThatHasGoneOut) {
  const int worker = Worker();
  struct Case {
    const char* name;
    int32_t untilFromNow;  // the fire's end, relative to the game clock
    int32_t expectedFromNow;
  } cases[] = {
      {"burning its last second", 1, 72000},
      {"with most of its time left", 50000, 72000},
      {"ending at this second", 0, 0},
      {"gone out", -10, -10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record().fireUntil = Now() + c.untilFromNow;
    Unit(worker, WorkTarget::Firewood);
    EXPECT_EQ(record().fireUntil, Now() + c.expectedFromNow);
  }
  // An end time of 0 is a pit with no fire, and wood must not turn it into a burning one.
  record().fireUntil = 0;
  Unit(worker, WorkTarget::Firewood);
  EXPECT_EQ(record().fireUntil, 0);
}

TEST_F(StewPot, TheCauldronIsPutOnTheFire) {
  Unit(Worker(), WorkTarget::StartStew);
  EXPECT_EQ(game().cauldronPlaced, 1);
  EXPECT_EQ(scenery.rebuilds, 1);
}

// Food, water and three herbs in every order: the step that completes the
// set cooks the stew, none before it.
TEST_F(StewPot, TheStewCooksOnWhicheverStepCompletesThePotInAnyOrder) {
  const int worker = Worker();
  const int32_t herbs[] = {WorkTarget::StewHerb1, WorkTarget::StewHerb4, WorkTarget::StewHerb1};
  // The recipe is looked up with the herbs as 1, 1, 4 while the pot receives them as 1, 4, 1, so
  // the test also shows that their order does not change the stew.
  const int32_t recipe =
      Game::ChooseStewRecipe({WorkTarget::StewHerb1, WorkTarget::StewHerb1, WorkTarget::StewHerb4});
  ASSERT_EQ(recipe, 11);
  // H stands for the next herb; every distinct order of F, W, H, H, H.
  std::string order = "FHHHW";
  // next_permutation runs from the lowest arrangement to the highest and then stops, so starting
  // unsorted would skip orders.
  std::sort(order.begin(), order.end());
  ScriptedRandom none;  // the pot and this stew draw nothing
  int orders = 0;
  do {
    SCOPED_TRACE(order);
    ++orders;
    // The last order left a cooked stew and ten food less, so both are put back before the next
    // one.
    game().ResetStewPot();
    record().food = 100;
    int herb = 0;
    for (size_t step = 0; step < order.size(); ++step) {
      // Checked before each of the five steps, so a stew cooked one step early is caught with the
      // step's number.
      EXPECT_EQ(game().stewRecipe, 0) << "cooked before step " << step;
      switch (order[step]) {
        case 'F':
          Unit(worker, WorkTarget::StewFood);
          break;
        case 'W':
          Unit(worker, WorkTarget::StewWater);
          break;
        default:
          Unit(worker, herbs[herb++]);
          break;
      }
    }
    EXPECT_EQ(game().stewRecipe, recipe);
    EXPECT_EQ(record().food, 90);
    EXPECT_EQ(game().potIngredients[0], 0) << "cooking empties the pot";
    EXPECT_EQ(game().stewFoodAdded, 0);
    EXPECT_EQ(game().stewWaterAdded, 0);
  } while (std::next_permutation(order.begin(), order.end()));
  // Five steps with three equal letters make 5! / 3! = 20 arrangements; the count guards against a
  // loop that ends early.
  EXPECT_EQ(orders, 20);
}

TEST_F(StewPot, HerbsFillThePotInOrderAndAFourthIsRefused) {
  const int worker = Worker();
  Unit(worker, WorkTarget::StewHerb6);
  Unit(worker, WorkTarget::StewHerb2);
  EXPECT_EQ(game().potIngredients[0], WorkTarget::StewHerb6);
  EXPECT_EQ(game().potIngredients[1], WorkTarget::StewHerb2);
  // A 0 marks a free place, and herbs fill the places from the front.
  EXPECT_EQ(game().potIngredients[2], 0);
  Unit(worker, WorkTarget::StewHerb3);
  EXPECT_EQ(game().stewRecipe, 0) << "no stew without food and water";

  // Without food and water the three herbs stay in the pot, so the fourth finds it full. It must
  // replace none of them, and the worker shows that it is confused.
  Unit(worker, WorkTarget::StewHerb5);
  EXPECT_EQ(game().potIngredients[0], WorkTarget::StewHerb6);
  EXPECT_EQ(game().potIngredients[1], WorkTarget::StewHerb2);
  EXPECT_EQ(game().potIngredients[2], WorkTarget::StewHerb3);
  EXPECT_STREQ(villager(worker).statusText, TextManager::Instance()->GetString(TextId::Confused));
  EXPECT_EQ(StatusLine(), std::vector<int32_t>{TextId::PlentyOfHerbs});
}

TEST_F(StewPot, FoodGoesInEvenWhenTheVillageHasLessThanTenLeft) {
  const int worker = Worker();
  record().food = 5;
  Unit(worker, WorkTarget::StewFood);
  // The usual ten are taken only as far as the store goes: 5 becomes 0 and not -5, and the pot
  // still counts as having its food.
  EXPECT_EQ(record().food, 0);
  EXPECT_EQ(game().stewFoodAdded, 1);
  Unit(worker, WorkTarget::StewWater);
  // With food and water already in, the third herb completes the pot and cooks the stew.
  for (int32_t herb : {WorkTarget::StewHerb1, WorkTarget::StewHerb2, WorkTarget::StewHerb3})
    Unit(worker, herb);
  EXPECT_EQ(game().stewRecipe, 12);
}

}  // namespace
