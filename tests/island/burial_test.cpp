// Burying the dead: graves, epitaphs and the cases where there is no grave
// or no body.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/TextIds.h"
#include "game/TextManager.h"
#include "tests/island/support/IslandTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;
using testing_support::ScriptedRandom;

// Buries corpses through the action queue and checks what becomes of the body, the graves and the
// burier. The fixture keeps one burier, and Bury gives him a burial step with a crouch behind it
// and runs one frame. A burial that goes through frees the body's slot, fills the first free grave
// if there is one and lets the queue go on. A target that cannot be buried empties the whole
// queue, so the crouch tells the two outcomes apart.
const char* Text(int id) { return TextManager::Instance()->GetString(id); }

class Burial : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    // Nobody else lives here, so the burial makes the only random draws.
    burier = AddVillager(1300, 300, 1, 500);
  }
  int Corpse(int32_t age) {
    const int c = AddCorpse(1200, 200, age);
    // The fixed name lets the tests look for it on the grave and in the log.
    std::strcpy(villager(c).name, "Kiki");
    return c;
  }
  void Bury(int corpse) {
    // Several tests bury more than once, so steps left from the last burial are removed before the
    // new one is queued.
    village().ClearActions(burier);
    village().PushAction(burier, ActionType::BuryCorpse, 0, 0, 0, PushMode::Append, corpse);
    village().PushAction(burier, ActionType::Crouch, 0, 0, 1, PushMode::Append, 0);
    Frame();
  }
  int burier = -1;
};

TEST_F(Burial, TheBodyGoesIntoTheFirstFreeGrave) {
  // A grave counts as taken when its deathAge is not 0, so this one field is enough to block the
  // first grave.
  record().graves[0].deathAge = 400;  // taken
  const int corpse = Corpse(500);
  villager(corpse).farming = 70;
  villager(corpse).research = 30;
  Bury(corpse);
  EXPECT_EQ(villager(corpse).inUse, 0);
  const GraveRecord& g = record().graves[1];
  EXPECT_EQ(g.deathAge, 500);
  EXPECT_STREQ(g.name, "Kiki");
  // Farming at 70 beats research at 30, and the grave keeps both the skill and its value.
  EXPECT_EQ(g.bestSkill, Skill::Farming);
  EXPECT_EQ(g.bestSkillValue, 70);
  // The draw is not scripted here, so either of the two farming epitaphs is right.
  EXPECT_TRUE(std::string(g.epitaph) == Text(TextId::NaturesFriend) ||
              std::string(g.epitaph) == Text(TextId::ChildOfTheEarth))
      << g.epitaph;
  EXPECT_EQ(villager(burier).actions[0].seconds, 1u) << "the burial ends on the next update";
  EXPECT_NE(LogText().find(std::string(villager(burier).name) +
                           " is attempting to bury Kiki. Corpse exists is 1, "
                           "corpse idx is " +
                           std::to_string(corpse) + " and corpse health is 0."),
            std::string::npos);
  // The burial step was left with one second, so it takes this second frame for the crouch to move
  // to the front.
  Frame();
  EXPECT_EQ(villager(burier).actions[0].type, ActionType::Crouch);
}

TEST_F(Burial, EpitaphsFollowTheBestSkillAndAge) {
  // From age 360 the best skill picks a pair of epitaphs and the draw picks one of the two: for
  // farming 50 gives the first and 49 the second. At 359 the skill no longer matters and the pair
  // for the young is used. An elder with a totem has a fixed text, so that row makes no draw.
  struct Case {
    int32_t age;
    int32_t Villager::*skill;
    bool totem;
    int draw;  // Random(100)
    int text;
  } cases[] = {
      {500, &Villager::farming, false, 50, TextId::NaturesFriend},
      {500, &Villager::farming, false, 49, TextId::ChildOfTheEarth},
      {500, &Villager::parenting, false, 99, TextId::DedicatedToChildren},
      {500, &Villager::parenting, false, 0, TextId::ParentTeacherFriend},
      {500, &Villager::healing, false, 50, TextId::DedicatedToOthers},
      {500, &Villager::healing, false, 10, TextId::GuardianOfHealth},
      {500, &Villager::research, false, 70, TextId::InspiredInventor},
      {500, &Villager::research, false, 30, TextId::DedicatedStudent},
      {500, &Villager::building, false, 50, TextId::StrongArmsBigHeart},
      {500, &Villager::building, false, 49, TextId::InspiredArchitect},
      {359, &Villager::building, false, 50, TextId::LovingAndSpecial},
      {359, &Villager::building, false, 49, TextId::CuriousAndPlayful},
      {360, nullptr, false, 50, TextId::DedicatedToChildren},      // no skill at all counts as parenting
      {360, &Villager::healing, true, -1, TextId::EsteemedElder},  // an elder with a totem
      {300, &Villager::healing, true, 60,
       TextId::LovingAndSpecial},  // a totem alone does not make a young one an elder
  };
  for (const Case& c : cases) {
    const int corpse = Corpse(c.age);
    // The member pointer lets each row name the skill field to raise; a null one leaves the
    // corpse's skills as they are.
    if (c.skill != nullptr) villager(corpse).*c.skill = 40;
    villager(corpse).hasTotem = c.totem ? 1 : 0;
    {
      ScriptedRandom script;
      if (c.draw >= 0) script.Then(100, c.draw);
      Bury(corpse);
      // Nothing may be left over, which shows that the epitaph really used its draw.
      EXPECT_EQ(script.Remaining(), 0u);
    }
    // Without this flag a burial that filled no grave would pass, since the loop would have
    // nothing to compare.
    bool found = false;
    for (GraveRecord& g : record().graves) {
      if (g.deathAge != 0) {
        EXPECT_STREQ(g.epitaph, Text(c.text)) << "age " << c.age << ", draw " << c.draw;
        // The grave is emptied for the next case; otherwise its old epitaph would be compared with
        // the next row's text.
        g = GraveRecord{};
        found = true;
      }
    }
    EXPECT_TRUE(found);
  }
}

TEST_F(Burial, WithEveryGraveTakenTheBodyIsGoneWithoutOne) {
  for (GraveRecord& g : record().graves) g.deathAge = 100;
  const int corpse = Corpse(500);
  Bury(corpse);
  EXPECT_EQ(villager(corpse).inUse, 0);
  for (const GraveRecord& g : record().graves) EXPECT_EQ(g.deathAge, 100);
  EXPECT_NE(LogText().find("Every grave is taken: Kiki is buried without one."), std::string::npos);
}

TEST_F(Burial, ABodyThatIsGoneOrAliveEmptiesTheBuriersQueue) {
  const int other = AddVillager(1000, 800, 2, 400);
  village().PushAction(other, ActionType::SetHeldItem, 0, 0, 0, PushMode::Append, HeldItem::Fish);
  // The targets include the living villager and slot 200, which nobody has taken. The living one
  // is in use but has health 90, and it is the health that rules out the burial.
  for (int target : {-1, 256, other, 200}) {
    Bury(target);
    EXPECT_TRUE(Queue(burier).empty()) << "burying " << target;
  }
  EXPECT_EQ(villager(other).inUse, 1);
  EXPECT_EQ(villager(other).heldItem, HeldItem::Fish) << "the others are updated as usual";
  EXPECT_NE(LogText().find("Corpse exists is 1, corpse idx is " + std::to_string(other) +
                           " and corpse health is 90"),
            std::string::npos);
  for (const GraveRecord& g : record().graves) EXPECT_EQ(g.deathAge, 0);
}

TEST_F(Burial, AStaleStepLeavesAnElderTotemRaisedInTheFreedSlot) {
  const int corpse = Corpse(500);
  const int elder = AddVillager(900, 700, 2, 700);
  Bury(corpse);
  // The first burial's grave is wiped, so that any grave found at the end must come from the stale
  // step.
  record().graves[0] = GraveRecord{};
  // A second burier's step for the same slot is still queued when a totem takes it.
  const int totem = village().MakeElderTotem(elder);
  // The rest of the test only makes sense if the totem took the very slot the step points at, so
  // it stops here otherwise.
  ASSERT_EQ(totem, corpse);
  Bury(corpse);
  EXPECT_EQ(villager(totem).inUse, 1);
  EXPECT_EQ(villager(totem).isTotem, 1);
  EXPECT_STREQ(villager(totem).name, villager(elder).name);
  EXPECT_TRUE(Queue(burier).empty()) << "cleared as for a body that is gone";
  for (const GraveRecord& g : record().graves) EXPECT_EQ(g.deathAge, 0);
}

TEST_F(Burial, ASelectedCorpseLosesTheSelectionAndAFreedSlotKeepsNothing) {
  const int corpse = Corpse(0);  // a newborn
  village().SelectVillager(corpse);
  // Selection and dragging are both set before the burial, to show that neither is left for
  // whoever gets the slot next.
  villager(corpse).dragged = 1;
  Bury(corpse);
  EXPECT_EQ(game().selectedVillager, -1);
  EXPECT_EQ(villager(corpse).selected, 0);
  EXPECT_EQ(villager(corpse).dragged, 0);
  // The age of 0 is stored as 1, because 0 is the mark of an empty grave.
  EXPECT_EQ(record().graves[0].deathAge, 1) << "a grave of age 0 would read as free";
  EXPECT_TRUE(game().AnyGraveUsed());
}

}  // namespace
