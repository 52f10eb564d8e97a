// Picking villagers with the mouse, dropping onto villagers, and carrying them.
#include <gtest/gtest.h>

#include "tests/island/support/IslandTest.h"

namespace {

using island_testing::IslandTest;

class Picking : public IslandTest {
 protected:
  // The camera is set after the base SetUp has prepared the record. A world point appears on
  // screen at its position minus (100, 200), and the moved camera exposes code that mixes the two
  // kinds of coordinates.
  void SetUp() override {
    IslandTest::SetUp();
    record().cameraX = 100;
    record().cameraY = 200;
  }
};

// The box is 40 wide and 65 high with its edges included, so screen x from 200 to 240 and y from
// 200 to 265 hit. The misses lie one pixel outside each edge.
TEST_F(Picking, TheSpriteBoxCountsAllFourEdges) {
  const int v = AddVillager(300, 400, 1, 400);  // on screen at (200, 200)
  struct Case {
    int x, y;
    bool hit;
  } cases[] = {
      {200, 200, true},  {240, 200, true},  {200, 265, true},  {240, 265, true},  {220, 230, true},
      {199, 200, false}, {241, 230, false}, {220, 199, false}, {220, 266, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(village().PickVillagerAt(c.x, c.y), c.hit ? v : -1) << "(" << c.x << ", " << c.y << ")";
    // A miss also clears the flag set by the hit before it, which is why the order of the cases
    // does no harm.
    EXPECT_EQ(villager(v).selected, c.hit ? 1 : 0);
  }
  EXPECT_EQ(game().selectedVillager, -1) << "the caller records the selection";
}

TEST_F(Picking, APressTakesTheVillagerDrawnOnTop) {
  const int back = AddVillager(300, 400, 1, 400);
  const int frontOne = AddVillager(310, 410, 2, 400);  // lower on the screen, drawn later
  const int corpse = AddCorpse(305, 405, 400);
  // Picking goes by the draw order, which changes only when it is sorted. After villagers are
  // added or moved it has to be sorted again before a press.
  village().SortDrawOrder();
  // The point lies in all three boxes, which begin at (200, 200), (205, 205) and (210, 210) on
  // screen. The largest y is drawn last and wins.
  EXPECT_EQ(village().PickVillagerAt(215, 215), frontOne);
  EXPECT_EQ(villager(back).selected, 0);
  // Moved above the others and sorted again, the first one is on top.
  villager(back).y = 450;
  village().SortDrawOrder();
  // The moved villager's box now begins at screen y 250, and 255 still lies inside the other two
  // boxes, so again the order alone decides.
  EXPECT_EQ(village().PickVillagerAt(215, 255), back);
  EXPECT_EQ(villager(frontOne).selected, 0) << "a press clears the earlier selection";
  // The dead and the totems can be picked too (the gravestone and the totem have their own uses).
  villager(back).inUse = villager(frontOne).inUse = 0;
  EXPECT_EQ(village().PickVillagerAt(215, 215), corpse);
  const int elder = AddVillager(300, 395, 2, 700);
  const int totem = village().MakeElderTotem(elder);  // raised at (300, 405)
  villager(elder).inUse = villager(corpse).inUse = 0;
  village().SortDrawOrder();
  EXPECT_EQ(village().PickVillagerAt(215, 215), totem);
  EXPECT_EQ(villager(totem).selected, 1);
}

// Dropping uses a larger box than picking and ignores the draw order: of two villagers on the same
// spot, the lower index wins.
TEST_F(Picking, ADropGoesToTheLowestIndexLivingVillager) {
  const int first = AddVillager(300, 400, 1, 400);
  const int second = AddVillager(300, 400, 2, 400);
  // The drop box is (x - 10, y - 30) to (x + 80, y + 35) on screen: (190, 170) to (280, 235).
  struct Case {
    int x, y, expected;
  } cases[] = {
      {190, 170, first}, {280, 235, first}, {189, 200, -1}, {281, 200, -1}, {200, 169, -1}, {200, 236, -1},
  };
  for (const Case& c : cases) {
    // An excluded index of -1 leaves nobody out.
    EXPECT_EQ(village().PickDropTargetAt(c.x, c.y, -1), c.expected) << "(" << c.x << ", " << c.y << ")";
  }
  EXPECT_EQ(village().PickDropTargetAt(200, 200, first), second) << "the dragged one is excluded";
  villager(second).health = 0;
  EXPECT_EQ(village().PickDropTargetAt(200, 200, first), -1) << "never onto a corpse";
  const int totem = village().MakeElderTotem(first);
  // The totem is raised a little below its elder. Moving it back gives it the same drop box as the
  // others, so that it is refused for being a totem and not for its place.
  villager(totem).y = 400;
  EXPECT_EQ(village().PickDropTargetAt(200, 200, first), -1) << "never onto a totem";
}

TEST_F(Picking, APosingPartnerIsFoundFromTheHighestIndex) {
  const int self = AddVillager(300, 400, 1, 400);
  const int a = AddVillager(300, 400, 2, 400);
  const int b = AddVillager(300, 400, 2, 400);
  for (int v : {self, a}) village().PushAction(v, ActionType::Pose, 0, 0, 30, PushMode::Append, 0);
  village().PushAction(b, ActionType::Crouch, 0, 0, 30, PushMode::Append, 0);
  EXPECT_EQ(village().FindPosingPartnerAt(self, 200, 200), a) << "b is not posing, self is excluded";
  // Pushed in front, the pose comes before b's crouch, and b now qualifies as well as a. The
  // search then prefers the higher index, the reverse of the drop target.
  village().PushAction(b, ActionType::Pose, 0, 0, 30, PushMode::InFront, 0);
  EXPECT_EQ(village().FindPosingPartnerAt(self, 200, 200), b);
  EXPECT_EQ(village().FindPosingPartnerAt(self, 100, 100), -1);
}

TEST_F(Picking, LiftingDropsWhatIsCarriedButABaby) {
  const int v = AddVillager(300, 400, 1, 400);
  village().PushAction(v, ActionType::Pose, 0, 0, 30, PushMode::Append, 0);
  std::strcpy(villager(v).statusText, "Fishing");
  villager(v).heldItem = HeldItem::Fish;
  villager(v).animState = AnimState::Sit;
  // Lifting ends whatever the villager was doing: the queue, the status text, the held fish and
  // the sitting posture all go, and only then is the villager ready to be carried.
  EXPECT_TRUE(village().BeginDrag(v));
  EXPECT_EQ(villager(v).dragged, 1);
  EXPECT_EQ(villager(v).heldItem, HeldItem::Nothing);
  EXPECT_EQ(villager(v).animState, AnimState::Normal);
  EXPECT_EQ(villager(v).statusText[0], 0);
  EXPECT_TRUE(Queue(v).empty());

  const int mother = AddVillager(300, 400, 2, 400);
  villager(mother).babySince = 100;
  villager(mother).heldItem = HeldItem::Baby;
  village().BeginDrag(mother);
  EXPECT_EQ(villager(mother).heldItem, HeldItem::Baby);
}

// Lifting a villager with a found item loses the item, so the progress that marks a gong piece as
// retrieved returns to 0 and the piece can be fetched again. Projects that are done, or are no
// gong piece, keep their progress.
TEST_F(Picking, LiftingAFindSendsTheGongPiecesBackToTheStart) {
  const int v = AddVillager(300, 400, 1, 400);
  villager(v).heldItem = HeldItem::FoundItem;
  record().projects[WorkTarget::SunkenGongPiece].progress = 1;
  record().projects[WorkTarget::InlaidGongPiece].progress = 2;
  record().projects[WorkTarget::BoxedGongPiece].progress = 1;
  record().projects[WorkTarget::BoxedGongPiece].done = 1;
  record().projects[WorkTarget::Crate].progress = 5;
  village().BeginDrag(v);
  EXPECT_EQ(record().projects[WorkTarget::SunkenGongPiece].progress, 0);
  EXPECT_EQ(record().projects[WorkTarget::InlaidGongPiece].progress, 0);
  EXPECT_EQ(record().projects[WorkTarget::BoxedGongPiece].progress, 1) << "a solved piece stays";
  EXPECT_EQ(record().projects[WorkTarget::Crate].progress, 5);
  EXPECT_EQ(villager(v).heldItem, HeldItem::Nothing);
}

TEST_F(Picking, TheDeadAndEmptySlotsCannotBeLifted) {
  const int corpse = AddCorpse(300, 400, 400);
  EXPECT_FALSE(village().BeginDrag(corpse));
  EXPECT_EQ(villager(corpse).dragged, 0);
  // Slot 100 was never filled; -1 and 256 lie outside the roster.
  EXPECT_FALSE(village().BeginDrag(100));
  EXPECT_FALSE(village().BeginDrag(-1));
  EXPECT_FALSE(village().BeginDrag(256));
  // These two calls return nothing to check. They must simply come back without touching memory
  // outside the slots.
  village().MoveDraggedTo(-1, 10, 10);
  village().EndDrag(256);
}

TEST_F(Picking, TheCarriedVillagerHangsBelowTheCursorAndATotemFindsANewHome) {
  const int v = AddVillager(300, 400, 1, 400);
  const int totem = village().MakeElderTotem(v);
  EXPECT_TRUE(village().BeginDrag(totem));
  village().MoveDraggedTo(totem, 400, 300);
  // The cursor is in screen coordinates, so the camera is added to reach the world, and then (20,
  // 32) is taken off to hang the sprite around the cursor: (480, 468).
  EXPECT_EQ(villager(totem).x, 400 + 100 - 20);
  EXPECT_EQ(villager(totem).y, 300 + 200 - 32);
  village().EndDrag(totem);
  EXPECT_EQ(villager(totem).dragged, 0);
  EXPECT_EQ(villager(totem).frame, 2);
  // Ending the drag makes the new position the totem's home. Without that the load below would
  // send it back to where it was raised.
  EXPECT_EQ(villager(totem).totemX, 480);
  EXPECT_EQ(villager(totem).totemY, 468);

  // It stays there through a save and a load.
  village().SaveVillagers();
  village().LoadVillagers();
  // The totem is looked up by its flag, since loading packs the roster and an index from before
  // need not hold.
  for (const Villager& t : village().villagers) {
    if (t.inUse && t.isTotem) {
      EXPECT_EQ(t.x, 480);
      EXPECT_EQ(t.y, 468);
    }
  }
}

TEST_F(Picking, ClearingTheSelectionLeavesTheCarriedVillagerInHand) {
  const int v = AddVillager(300, 400, 1, 400);
  village().SelectVillager(v);
  village().BeginDrag(v);
  // Selection and dragging are separate states. Clearing the first must not end the second, or the
  // villager would fall from the hand without EndDrag.
  village().ClearSelection();
  EXPECT_EQ(game().selectedVillager, -1);
  EXPECT_EQ(villager(v).selected, 0);
  EXPECT_EQ(villager(v).dragged, 1) << "the player still holds it";
}

}  // namespace
