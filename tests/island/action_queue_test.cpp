// The action queue: deadlines on the game clock, instant actions, the push
// modes, and what the per-frame update does with totems, corpses and
// carried villagers.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "game/SoundEmitters.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "island/village/ThinkTimer.h"
#include "tests/island/support/IslandTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using island_testing::IslandTest;
using testing_support::ScriptedRandom;
using Step = IslandTest::Step;

const char* Text(int id) { return TextManager::Instance()->GetString(id); }

// Each test runs against one live villager, v, added after the base set-up at (1000, 760). An
// empty queue has no state of its own here: entry 0 then reads as Idle, which is what the tests
// look for when a plan has run out.
class ActionQueue : public IslandTest {
 protected:
  void SetUp() override {
    IslandTest::SetUp();
    v = AddVillager(1000, 760, 1, 400);
  }
  // The argument order differs from PushAction: seconds, param and mode come first and the
  // coordinates last, so that most calls can stop after the duration. The action is only queued;
  // it gets a deadline once StartAction or an update starts it.
  void Push(int32_t type, uint32_t seconds, int32_t param = 0, int32_t mode = PushMode::Append, int32_t x = 0,
            int32_t y = 0) {
    village().PushAction(v, type, x, y, seconds, mode, param);
  }
  // Entry 0 is the running action. Popping moves the later entries up, so after an update the same
  // reference shows whichever action has taken its place.
  VillagerAction& Front() { return villager(v).actions[0]; }
  int v = -1;
};

TEST_F(ActionQueue, ATimedActionEndsOnTheFirstUpdatePastItsDeadline) {
  const uint32_t start = GameClock();
  Push(ActionType::Pose, 5);
  village().StartAction(v);
  EXPECT_EQ(Front().seconds, start + 5) << "starting turns the duration into a deadline";
  // The comparison is strict: thirty updates at exactly start + 5 leave the action in place, and
  // one update at start + 6 ends it. The clock decides, not the number of frames.
  AdvanceGameClock(5);
  Frame(30);
  EXPECT_EQ(Front().type, ActionType::Pose) << "at start + 5 it is not due yet";
  AdvanceGameClock(1);
  Frame();
  EXPECT_EQ(Front().type, ActionType::Idle);
  EXPECT_STREQ(villager(v).statusText, Text(TextId::Nothing))
      << "an emptied queue says Nothing in the same update";
}

TEST_F(ActionQueue, EachQueuedStepRunsItsFullDuration) {
  const uint32_t start = GameClock();
  Push(ActionType::Pose, 3, 2);
  Push(ActionType::Crouch, 2);
  Push(ActionType::Hidden, 4);
  village().StartAction(v);
  EXPECT_EQ(villager(v).animState, AnimState::Sit);
  // A step starts only when an update removes the one before it, so each costs a second more than
  // its duration. Pose is due at 3 and goes at 4; Crouch is then due at 4 + 2 = 6 and goes at 7;
  // Hidden is due at 7 + 4 = 11 and goes at 12.
  struct Moment {
    uint32_t clock;
    int32_t front;
  } timeline[] = {
      {start + 3, ActionType::Pose},   {start + 4, ActionType::Crouch},  {start + 6, ActionType::Crouch},
      {start + 7, ActionType::Hidden}, {start + 11, ActionType::Hidden}, {start + 12, ActionType::Idle},
  };
  for (const Moment& m : timeline) {
    SetGameClock(m.clock);
    Frame(2);
    EXPECT_EQ(Front().type, m.front) << "at start + " << m.clock - start;
  }
  EXPECT_EQ(villager(v).animState, AnimState::Normal)
      << "every end of an action stands the villager normally";
}

TEST_F(ActionQueue, AnActionNobodyStartedIsDroppedByTheFirstUpdate) {
  // Without StartAction the 1 is still a bare duration, but the update reads it as a deadline, and
  // the clock passed that long ago. The second Pose is started by the same update, which is why it
  // survives with now + 4.
  Push(ActionType::Pose, 1);
  Push(ActionType::Pose, 4);
  const uint32_t now = GameClock();
  Frame();
  ASSERT_EQ(Queue(v).size(), 1u);
  EXPECT_EQ(Front().seconds, now + 4) << "the next one is started in its place";
  // An own-rule action queued with seconds (never done by the scripts) goes the same way.
  village().ClearActions(v);
  Push(ActionType::WalkTo, 3, 100, PushMode::Append, 500, 500);
  Push(ActionType::Crouch, 2);
  Frame();
  EXPECT_EQ(Front().type, ActionType::Crouch);
}

TEST_F(ActionQueue, AnInsertionInFrontLeavesTheInterruptedActionOneSecond) {
  const uint32_t start = GameClock();
  Push(ActionType::Pose, 10);
  village().StartAction(v);
  // Pushing in front rewrites the started Pose: its deadline of start + 10 becomes a duration of
  // 1. The new front action is not started by the push, hence the second StartAction, which makes
  // it due at start + 2.
  Push(ActionType::Crouch, 2, 0, PushMode::InFront);
  village().StartAction(v);
  EXPECT_EQ(Queue(v),
            (std::vector<Step>{{ActionType::Crouch, 0, 0, start + 2, 0}, {ActionType::Pose, 0, 0, 1, 0}}));
  // Crouch was due at start + 2, so this update removes it and starts Pose from its remaining 1,
  // giving 3 + 1 = 4. The seven or more seconds it still had are lost.
  SetGameClock(start + 3);
  Frame();
  EXPECT_EQ(Front().type, ActionType::Pose);
  EXPECT_EQ(Front().seconds, start + 4) << "one more second when it runs again";

  // A duration that was never started stays as it is.
  village().ClearActions(v);
  Push(ActionType::Pose, 300);
  Push(ActionType::Crouch, 2, 0, PushMode::InFront);
  EXPECT_EQ(villager(v).actions[1].seconds, 300u);
}

TEST_F(ActionQueue, PushModesAndAFullQueue) {
  Push(ActionType::Pose, 5, 0, PushMode::Ignore);
  EXPECT_TRUE(Queue(v).empty()) << "mode 1 does nothing";
  // The durations 100 to 148 number the entries 0 to 48, so the later checks can tell which entry
  // moved or fell off.
  for (int i = 0; i < 49; ++i) Push(ActionType::Pose, 100 + i);
  Push(ActionType::Crouch, 7);
  ASSERT_EQ(Queue(v).size(), 49u) << "appending leaves the last entry free and drops the 50th";
  EXPECT_EQ(villager(v).actions[48].seconds, 148u);

  // An insertion fills the queue to 50; the next one pushes the last entry out.
  Push(ActionType::Crouch, 1, 0, PushMode::InFront);
  ASSERT_EQ(Queue(v).size(), 50u);
  EXPECT_EQ(villager(v).actions[49].seconds, 148u);
  // Each insertion moves all entries down by one. The first took 148 from entry 48 to 49; this one
  // pushes it out and brings 147 to the last place. The append that follows finds no room and
  // changes nothing.
  Push(ActionType::Wave, 2, 0, PushMode::InFront);
  ASSERT_EQ(Queue(v).size(), 50u);
  EXPECT_EQ(Front().type, ActionType::Wave);
  EXPECT_EQ(villager(v).actions[49].seconds, 147u) << "entry 49 fell off";
  Push(ActionType::Crouch, 7);
  EXPECT_EQ(Queue(v).size(), 50u);

  // Popping moves everything up and leaves the last entry empty.
  village().PopAction(v);
  EXPECT_EQ(Queue(v).size(), 49u);
  EXPECT_EQ(villager(v).actions[49].type, ActionType::Idle);
}

TEST_F(ActionQueue, InstantActionsActOnTheirFirstUpdateAndEndOnTheNext) {
  // The fields x and y come before param here, while Push wants param first. A done that just
  // returns true leaves the action's effect unchecked; such a case tests only the timing.
  struct Case {
    int32_t type, x, y, param;
    std::function<bool(const Villager&)> done;
  } cases[] = {
      {ActionType::SetHeldItem, 0, 0, HeldItem::Coconuts, [](const Villager& n) { return n.heldItem == 16; }},
      {ActionType::DropHeldItem, 0, 0, 0, [](const Villager& n) { return n.heldItem == HeldItem::Nothing; }},
      {ActionType::SetFacingAndPose, Facing::DownLeft, 6, 0,
       [](const Villager& n) { return n.facing == Facing::DownLeft && n.headCell == 6; }},
      {ActionType::Skip, 0, 0, 0, [](const Villager&) { return true; }},
      {ActionType::PractiseSkill, 0, 0, Skill::Farming, [](const Villager&) { return true; }},
      {ActionType::ResolveWork, 0, 0, WorkTarget::Fish, [](const Villager&) { return true; }},
      {ActionType::PlaySound, 0, 0, 81, [](const Villager&) { return true; }},
      {ActionType::StopSound, 0, 0, 0, [](const Villager&) { return true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    village().ClearActions(v);
    // This has to follow ClearActions, which empties the hands unless a baby is being nursed.
    // Starting from Fish makes both the SetHeldItem and the DropHeldItem case show a real change.
    villager(v).heldItem = HeldItem::Fish;
    villager(v).farming = 70;  // a practice that cannot fail
    Push(c.type, 0, c.param, PushMode::Append, c.x, c.y);
    // The Pose behind it makes the end visible: the front must become Pose, not merely Idle.
    Push(ActionType::Pose, 9);
    village().StartAction(v);
    EXPECT_EQ(Front().seconds, 0u) << "an instant action does nothing when it starts";
    // The first update carries out the action and sets its seconds from 0 to 1. The next update
    // finds 1 long past as a deadline and removes it by the ordinary rule, so the effect happens
    // once.
    Frame();
    EXPECT_TRUE(c.done(villager(v)));
    EXPECT_EQ(Front().type, c.type);
    EXPECT_EQ(Front().seconds, 1u);
    Frame();
    EXPECT_EQ(Front().type, ActionType::Pose) << "gone on the next update";
  }
}

TEST_F(ActionQueue, ASoundActionSoundsOnceWhereTheVillagerStands) {
  SoundEmitters& sounds = *SoundEmitters::Instance();
  Push(ActionType::PlaySound, 0, 81);
  Push(ActionType::PlaySound, 0, 30);
  // Three updates are enough for both sounds. A count of exactly two also shows that neither
  // action sounded again while it waited at the front to be removed.
  Frame(3);
  ASSERT_EQ(sounds.InUseCount(), 2);
  const SoundEmitter& quiet = sounds.Slot(0);
  EXPECT_EQ(quiet.sound, 81);
  EXPECT_EQ(quiet.mode, EmitterMode::OneShot);
  EXPECT_EQ(quiet.villager, v);
  EXPECT_EQ(quiet.position, Point(1000, 760));
  EXPECT_FLOAT_EQ(quiet.volume, 0.5f) << "sounds 81 and 88 play at half volume";
  EXPECT_FLOAT_EQ(sounds.Slot(1).volume, 1.0f);
  Push(ActionType::StopSound, 0);
  Frame(2);
  EXPECT_EQ(sounds.InUseCount(), 1) << "the villager's first sound is stopped";
}

TEST_F(ActionQueue, AHintShowsOnlyForTheSelectedVillager) {
  Push(ActionType::HintIfSelected, 0, 310);
  Frame(2);
  // The slot must still be 0 at this point, or finding 310 later would say nothing about the
  // selection.
  EXPECT_EQ(game().statusMessages[0], 0);
  village().SelectVillager(v);
  Push(ActionType::HintIfSelected, 0, 310);
  Frame(2);
  EXPECT_EQ(game().statusMessages[0], 310);
}

TEST_F(ActionQueue, ClearingTheQueueKeepsANursedBabyInHerArms) {
  villager(v).heldItem = HeldItem::Baby;
  villager(v).babySince = 300;
  Push(ActionType::Pose, 5, 1);
  // Starting the Pose changes the stance, so the Normal expected after clearing is a real reset
  // and not the value the villager began with.
  village().StartAction(v);
  village().ClearActions(v);
  EXPECT_TRUE(Queue(v).empty());
  EXPECT_EQ(villager(v).animState, AnimState::Normal);
  EXPECT_EQ(villager(v).heldItem, HeldItem::Baby);
  // A babySince other than 0 is what protects the baby. With 0 the same held item is treated like
  // any other and dropped by the clear.
  villager(v).babySince = 0;
  village().ClearActions(v);
  EXPECT_EQ(villager(v).heldItem, HeldItem::Nothing);
}

TEST_F(ActionQueue, AnIdleVillagerDecidesAtMostOnceASecond) {
  Frame();
  const uint32_t now = GameClock();
  EXPECT_EQ(villager(v).nextThinkTime, now + 1);
  EXPECT_EQ(villager(v).frame, 2) << "standing";
  Frame(30);
  EXPECT_EQ(villager(v).nextThinkTime, now + 1);
  // The think timer fires when the clock reaches its time, here now + 1. An action's deadline is
  // different: it must be passed before the action ends.
  AdvanceGameClock(1);
  Frame();  // decides (nothing yet) and sets the next decision
  EXPECT_EQ(villager(v).nextThinkTime, now + 2);
}

TEST_F(ActionQueue, AVillagerWhoseDecisionStartedAScriptDecidesAgainAsSoonAsItIsIdle) {
  const uint32_t start = GameClock();
  villager(v).nextThinkTime = start;
  int decisions = 0;
  // The timer is called directly with a callback, so decisions can be counted and one of them can
  // start a script. The timer must be armed for start + 1 even though the villager is busy when
  // the callback returns.
  RunThinkTimer(villager(v), start, [&] {
    ++decisions;
    Push(ActionType::Pose, 2, 2);
    village().StartAction(v);
  });
  EXPECT_EQ(decisions, 1);
  EXPECT_EQ(villager(v).nextThinkTime, start + 1) << "armed though the decision started a script";
  EXPECT_EQ(villager(v).frame, 1) << "the script's frame stays";
  // Pose was due at start + 2, so at start + 3 the update ends it. That update must not run the
  // think timer as well: it would arm it for a second later, and the call below would then decide
  // nothing.
  AdvanceGameClock(3);
  Frame();
  ASSERT_EQ(Front().type, ActionType::Idle);
  RunThinkTimer(villager(v), GameClock(), [&] { ++decisions; });
  EXPECT_EQ(decisions, 2) << "on the first idle frame, not a second later";
  EXPECT_EQ(villager(v).nextThinkTime, GameClock() + 1);
}

TEST_F(ActionQueue, APlacedVillagerStandsBeforeItIsIdle) {
  const int placed = village().CreateVillagerEx(1, 0, 0, 1, 400, "", "", 0, 0, 0, 0, 700, 800, false);
  const uint32_t start = GameClock();
  // 1 (never started), 4, 1, 4, then 2 seated or standing.
  const struct {
    uint32_t at;
    size_t left;
  } timeline[] = {{start, 4},      {start + 4, 4},  {start + 5, 3},  {start + 6, 3}, {start + 7, 2},
                  {start + 11, 2}, {start + 12, 1}, {start + 14, 1}, {start + 15, 0}};
  // Five actions are queued and the first goes at once, leaving four. Each started one goes a
  // second after its deadline: the 4 is due at 4 and gone at 5, the 1 due at 6 and gone at 7, the
  // 4 due at 11 and gone at 12, the 2 due at 14 and gone at 15.
  for (const auto& t : timeline) {
    SetGameClock(t.at);
    Frame();
    EXPECT_EQ(Queue(placed).size(), t.left) << "at start + " << t.at - start;
  }
}

TEST_F(ActionQueue, TotemsAndCorpsesAreKeptStill) {
  const int corpse = AddCorpse(900, 900, 500);
  villager(corpse).firstNameIndex = 13;
  villager(corpse).familyIndex = 10;
  village().PushAction(corpse, ActionType::Pose, 0, 0, 9, PushMode::Append, 0);
  // The totem is addressed by the index MakeElderTotem returns, not by v, so the test does not
  // depend on which slot it uses.
  const int totem = village().MakeElderTotem(v);
  village().PushAction(totem, ActionType::Pose, 0, 0, 9, PushMode::Append, 0);
  Frame();
  // The place works out at (963, 663), away from the (900, 900) where the corpse was added, so one
  // update is enough to move it there.
  EXPECT_EQ(villager(corpse).x, (5 * 10 + 271) * 3) << "the dead lie in the burial ground";
  EXPECT_EQ(villager(corpse).y, (2 * 10 + 201) * 3);
  EXPECT_STREQ(villager(corpse).statusText, Text(TextId::Decomposing));
  EXPECT_TRUE(Queue(corpse).empty());
  EXPECT_STREQ(villager(totem).statusText, " ");
  EXPECT_TRUE(Queue(totem).empty());
}

TEST_F(ActionQueue, ACarriedVillagerDanglesInsteadOfActing) {
  village().BeginDrag(v);
  Push(ActionType::Crouch, 1);
  village().StartAction(v);
  const uint32_t deadline = Front().seconds;
  // The deadline is one second off, so five seconds put it well in the past. The queue still stays
  // untouched until EndDrag; the first update after that removes the overdue action at once.
  AdvanceGameClock(5);
  Frame(300);
  EXPECT_EQ(Front().type, ActionType::Crouch) << "its queue waits";
  EXPECT_EQ(Front().seconds, deadline);
  EXPECT_TRUE(villager(v).frame >= 0 && villager(v).frame <= 6);
  village().EndDrag(v);
  Frame();
  EXPECT_EQ(Front().type, ActionType::Idle);
}

TEST_F(ActionQueue, TheDrawOrderIsSortedOnEveryEleventhUpdate) {
  const int front = AddVillager(1000, 500, 1, 400);  // higher on the screen than v
  // The new villager has the higher index but the smaller y, 500 against 760. An order by index
  // would put v before it, so only a sort by y can give the result below.
  ASSERT_GT(front, v);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(village().drawOrder[0], 0) << "not yet sorted";
  // The eleventh update sorts by growing y and sets tick back to 0. The two villagers end up in
  // the last two places, the one with the larger y at the very end.
  Frame();
  EXPECT_EQ(village().drawOrder[Village::kSlots - 1], v);
  EXPECT_EQ(village().drawOrder[Village::kSlots - 2], front);
  EXPECT_EQ(village().tick, 0u);
}

TEST_F(ActionQueue, AClockThatGoesBackMakesTheVillagersPlanAnew) {
  Push(ActionType::Pose, 10);
  village().StartAction(v);
  Frame();
  SetGameClock(500);  // the epoch moved: every started deadline lies far ahead now
  Frame();
  // The queue may hold a fresh plan, so it is not required to be empty. New deadlines lie near 500
  // and plain durations are small, while the old deadline would be far above 1000.
  for (const Step& step : Queue(v)) EXPECT_LT(step.seconds, 1000u) << "the old plan is gone";
  EXPECT_NE(LogText().find("The game clock went back"), std::string::npos);
}

TEST_F(ActionQueue, LookingAroundTurnsTheHeadToAColumnThatFitsTheFacing) {
  const struct {
    int32_t facing;
    int columns;  // the draw's range
    int draw;
    int32_t head;
  } cases[] = {
      {Facing::UpRight, 4, 2, 1},  {Facing::UpRight, 4, 3, 3}, {Facing::DownRight, 7, 6, 6},
      {Facing::DownLeft, 7, 0, 0}, {Facing::UpLeft, 4, 1, 2},  {Facing::UpLeft, 4, 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << c.facing << ", draw " << c.draw);
    villager(v).facing = c.facing;
    // None of the cases expects 5, so a head that did not move cannot pass by accident.
    villager(v).headCell = 5;
    ScriptedRandom script;
    // The first draw is the chance, where 3 passes for 4 percent; the second picks the column.
    // Facing down, the draw is the column itself, but facing up it is translated: for UpLeft a
    // draw of 1 gives column 2.
    script.Then(100, 3).Then(c.columns, c.draw);
    village().LookAround(v, 4);
    EXPECT_EQ(villager(v).headCell, c.head);
    EXPECT_EQ(script.Remaining(), 0u);
  }
  ScriptedRandom missed;
  missed.Then(100, 4);
  village().LookAround(v, 4);
  EXPECT_EQ(villager(v).headCell, 3) << "a draw of 4 is no 4 percent chance";
}

TEST_F(ActionQueue, BadIndexesChangeNothing) {
  for (int bad : {-1, 256, 100000}) {
    village().PushAction(bad, ActionType::Pose, 0, 0, 5, PushMode::Append, 0);
    village().StartAction(bad);
    village().PopAction(bad);
    village().ClearActions(bad);
    // With 100 percent the chance cannot be what stops the call, so only the index can.
    village().LookAround(bad, 100);
    EXPECT_EQ(village().Get(bad), nullptr);
  }
  // One ordinary update at the end shows that the village still runs after the refused calls.
  Frame();
}

}  // namespace
