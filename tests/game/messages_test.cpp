// The tutorial's bookkeeping around a shown message: the camera and the
// selection, the chain of instructions, the replay id and the refused step.
// Without a display each message closes at once, unseen.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/Game.h"
#include "game/TextIds.h"
#include "tests/game/MessageFixture.h"

namespace {

using testing_support::kPlainMessage;
using testing_support::MessageTest;

class TutorialTest : public MessageTest {
 protected:
  // Both ends are included; a range whose end lies before its start changes nothing.
  void SetFlags(int from, int to, uint8_t value) {
    for (int id = from; id <= to; ++id) game->record.messageFlags[id] = value;
  }
  // The text ids in queue order. An entry with screenState 0 is free and is left out.
  std::vector<int> Queued() const {
    std::vector<int> ids;
    for (const QueuedMessage& m : game->messageQueue)
      if (m.screenState != 0) ids.push_back(m.textId);
    return ids;
  }
};

// Instructions have even ids and the message that reports one done has the odd id after it. A set
// flag means still to come. After 391, with 393 and 395 set, the first done message to come is
// 393, so its instruction 392 is posted; with 391 still set it is 390 again.
TEST_F(TutorialTest, ADoneMessagePostsTheFirstInstructionStillToBeDone) {
  struct Case {
    const char* what;
    int shown;
    std::vector<int> oddSet;  // "done" messages still to come; every instruction is set
    std::vector<int> posted;
  };
  const Case cases[] = {
      {"the next step", 391, {393, 395}, {392}},
      {"its own done message still waits: the step comes again", 391, {391, 393}, {390}},
      {"no step left", 393, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (QueuedMessage& m : game->messageQueue) m = QueuedMessage{};
    // Clears the whole range first, so that flags changed by the case before do not leak in. The
    // loop after it sets the instructions, and the case adds its done messages.
    SetFlags(TextId::FirstOneShot, TextId::LastTutorial, 0);
    for (int id = TextId::FirstTutorial; id < TextId::LastTutorialDone; id += 2)
      game->record.messageFlags[id] = 1;
    for (int id : c.oddSet) game->record.messageFlags[id] = 1;

    EXPECT_TRUE(game->ShowMessage(c.shown, &screen)) << "closed unseen, not by OK";
    EXPECT_EQ(Queued(), c.posted);
    for (const QueuedMessage& m : game->messageQueue) {
      if (m.screenState != 0) {
        // Posted instructions are meant for the main game, though the state was not passed in.
        EXPECT_EQ(m.screenState, ScreenState::MainGame);
      }
    }
    // The instruction below the shown message and the one posted are done
    // with; every other instruction keeps its flag.
    for (int id = TextId::FirstTutorial; id < TextId::LastTutorialDone; id += 2) {
      // For the first case 390 and 392 are cleared while 394 and those after it stay set.
      bool gone = id == c.shown - 1 || std::find(c.posted.begin(), c.posted.end(), id) != c.posted.end();
      EXPECT_EQ(game->record.messageFlags[id], gone ? 0 : 1) << id;
    }
  }
}

TEST_F(TutorialTest, AnInstructionAFullQueueDroppedComesBackThroughTheReplayButton) {
  SetFlags(TextId::FirstOneShot, TextId::LastTutorial, 1);
  // With its own flag cleared, the first done message still to come is 393, which makes 392 the
  // instruction to post.
  game->record.messageFlags[TextId::FirstTutorialDone] = 0;
  // Ten messages for another screen leave no room for it.
  for (int i = 0; i < kMessageQueueSize; ++i) ASSERT_TRUE(game->QueueMessage(100 + i, ScreenState::Tech));

  game->ShowMessage(TextId::FirstTutorialDone, &screen);
  EXPECT_EQ(Queued().size(), static_cast<size_t>(kMessageQueueSize)) << "nothing was overwritten";
  EXPECT_EQ(game->GetReplayMessageId(), 392) << "the dropped instruction, not the welcome";
  // Even with the queue emptied, a plain message does not change the replay id.
  for (QueuedMessage& m : game->messageQueue) m = QueuedMessage{};
  game->ShowMessage(kPlainMessage, &screen);
  EXPECT_EQ(game->GetReplayMessageId(), 392) << "until its own step is done";
}

TEST_F(TutorialTest, TheReplayIdIsTheInstructionWhoseDoneMessageIsStillToCome) {
  struct Case {
    const char* what;
    int clearFrom, clearTo;  // the tutorial's flags are set except this range
    int replay;
  };
  const Case cases[] = {
      {"the tutorial is over", TextId::LastTutorialDone, TextId::LastTutorialDone, -1},
      {"steps up to research done", TextId::FirstTutorial, TextId::ResearchStep, TextId::ResearchStep},
      {"nothing done yet: no instruction was shown", 0, -1, -1},
      {"the first instruction shown", TextId::FirstTutorial, TextId::FirstTutorial, TextId::FirstTutorial},
  };
  // The rule needs both flags of a pair. Clearing up to ResearchStep leaves its done message set,
  // so ResearchStep is replayed. With nothing cleared the first done message is also to come, but
  // its instruction has not been shown, which gives -1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetFlags(TextId::FirstOneShot, TextId::LastTutorial, 1);
    // The range 0 to -1 stands for clearing nothing.
    if (c.clearFrom <= c.clearTo) SetFlags(c.clearFrom, c.clearTo, 0);
    // Any shown message works out the replay id anew; a plain one does so without posting an
    // instruction.
    game->ShowMessage(kPlainMessage, &screen);
    EXPECT_EQ(game->record.replayMessageId, c.replay);
    EXPECT_EQ(game->GetReplayMessageId(), c.replay);
  }
}

TEST_F(TutorialTest, InstructionsMoveTheCameraAndClearTheSelectionFirst) {
  struct Case {
    int id;
    int cameraX, cameraY;
    bool clears;
  };
  const Case cases[] = {
      {TextId::DragViewStep, 11, 22, false},  // the camera stays
      {TextId::FishingStep, -155, 200, true},
      {TextId::TechScreenStep, -100, 1200, true},
      {TextId::DetailScreenStep, 0, 0, true},
      {TextId::Welcome, 11, 22, false},
      {392, 11, 22, false},  // an instruction without a place: a plain tutorial message
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Values that no case moves to, so a camera left alone can be told from one sent to 0, 0.
    game->record.cameraX = 11;
    game->record.cameraY = 22;
    village.selectionsCleared = 0;
    game->ShowMessage(c.id, &screen);
    EXPECT_EQ(game->record.cameraX, c.cameraX);
    EXPECT_EQ(game->record.cameraY, c.cameraY);
    EXPECT_EQ(village.selectionsCleared, c.clears ? 1 : 0);
  }
  // None of the steps above puts a shell down, so the one counted next belongs to ShellStep.
  EXPECT_EQ(finds.placed, 0);
  game->ShowMessage(TextId::ShellStep, &screen);
  EXPECT_EQ(finds.placed, 1) << "the shell lies on the island once the step was shown";
}

TEST_F(TutorialTest, TheHealingStepMakesVillagerTwoIllOrIsSkippedWithoutHim) {
  SetFlags(TextId::FirstOneShot, TextId::LastTutorial, 1);
  // A marker that a recalculation would overwrite.
  game->record.replayMessageId = 77;
  village.slots[2].inUse = true;
  // A slot in use with no health counts as no villager.
  village.slots[2].health = 0;  // dead

  // Here false means refused, not closed by OK. Both flags of the pair are cleared, so the step
  // counts as done and the tutorial is not stuck on it.
  EXPECT_FALSE(game->ShowMessage(TextId::HealingStep, &screen));
  EXPECT_EQ(game->record.messageFlags[TextId::HealingStep], 0);
  EXPECT_EQ(game->record.messageFlags[TextId::HealingDone], 0);
  EXPECT_EQ(game->record.replayMessageId, 77) << "left as it was";
  EXPECT_EQ(game->record.cameraX, 196) << "the camera has moved all the same";
  EXPECT_TRUE(village.sick.empty());
  EXPECT_FALSE(game->IsMessageShowing());
  EXPECT_TRUE(game->ShowMessage(kPlainMessage, &screen)) << "the next message shows normally";

  // The refused step cleared both flags, so they are set again for the second try.
  SetFlags(TextId::HealingStep, TextId::HealingDone, 1);
  village.slots[2].health = 40;
  EXPECT_TRUE(game->ShowMessage(TextId::HealingStep, &screen));
  EXPECT_EQ(village.sick, std::vector<int>{2});
  EXPECT_EQ(village.selected, 2);
  // This step selects its villager, so the selection is not cleared as for other steps with a
  // place.
  EXPECT_EQ(village.selectionsCleared, 0);
}

TEST_F(TutorialTest, NothingShowsWhileAnotherMessageIsUp) {
  // Set by hand to stand for an open message. The refusal comes before the camera moves, and it
  // must leave the mark alone, which belongs to the other message.
  game->messageShowing = 1;
  game->record.cameraX = 5;
  EXPECT_FALSE(game->ShowMessage(TextId::FishingStep, &screen));
  EXPECT_EQ(game->record.cameraX, 5);
  EXPECT_EQ(game->messageShowing, 1);
}

TEST_F(TutorialTest, OnlyTheInstructionsThatWaitForThePlayerAreSteps) {
  for (int id : {TextId::FirstTutorial, TextId::TechScreenStep, TextId::LastTutorialStep})
    EXPECT_TRUE(Game::IsTutorialStep(id)) << id;
  // HutStep is named like a step but is not one that waits for the player.
  for (int id :
       {TextId::FirstOneShot, TextId::FirstTutorialDone, TextId::HutStep, TextId::Welcome, kPlainMessage})
    EXPECT_FALSE(Game::IsTutorialStep(id)) << id;
}

}  // namespace

TEST_F(TutorialTest, AOneShotIsPostedOnceAndAFullQueueKeepsItsFlagForLater) {
  // A set flag means the message has still to be shown; posting it clears the flag.
  SetFlags(TextId::FirstOneShot, TextId::LastOneShot, 1);
  EXPECT_TRUE(game->QueueOneShot(TextId::Welcome));
  EXPECT_EQ(game->record.messageFlags[TextId::Welcome], 0);
  EXPECT_FALSE(game->QueueOneShot(TextId::Welcome)) << "shown once per tribe";
  EXPECT_EQ(Queued(), std::vector<int>{TextId::Welcome});

  // Starts at 1 because the welcome already takes one entry; nine more make ten.
  for (int i = 1; i < kMessageQueueSize; ++i) ASSERT_TRUE(game->QueueMessage(100 + i, ScreenState::Tech));
  // The flag may be cleared just when the message got a place. Cleared here, the message would be
  // lost for this tribe.
  EXPECT_FALSE(game->QueueOneShot(TextId::BirdsMessage));
  EXPECT_EQ(game->record.messageFlags[TextId::BirdsMessage], 1) << "still to show";
  // Ids run from 0 to kMessageFlagCount - 1, and the nearest id on either side is refused.
  EXPECT_FALSE(game->QueueOneShot(-1));
  EXPECT_FALSE(game->QueueOneShot(kMessageFlagCount));
}
