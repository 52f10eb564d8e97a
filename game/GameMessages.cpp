// Showing the game's messages, and the tutorial that runs through them.
#include "game/Game.h"
#include "game/IslandLinks.h"
#include "game/MessagePopup.h"
#include "game/TextIds.h"
#include "game/VillageLink.h"

namespace {

constexpr int32_t kHealingPatient = 2;  // the villager the healing step makes ill
constexpr int32_t kCameraKept = 1 << 30;

// An instruction of the tutorial: where the camera goes before it shows, and
// where its arrow points (in world pixels when it lies on the island).
struct TutorialStep {
  int32_t textId;
  int32_t cameraX, cameraY;  // kCameraKept: the camera stays
  bool clearSelection;
  int32_t arrow;
  int tipX, tipY;
  bool onScenery;
};

constexpr TutorialStep kSteps[] = {
    {TextId::DragViewStep, kCameraKept, kCameraKept, false, ArrowDirection::Left, 460, 395, false},
    {TextId::FishingStep, -155, 200, true, ArrowDirection::Left, 51, 500, true},
    {TextId::ResearchStep, 567, 340, true, ArrowDirection::Up, 890, 600, true},
    {TextId::TechScreenStep, -100, 1200, true, ArrowDirection::Left, 140, 470, false},
    {TextId::FirewoodStep, -150, 1200, true, ArrowDirection::Left, 260, 1450, true},
    {TextId::KindlingStep, -100, 50, true, ArrowDirection::Up, 200, 100, true},
    {TextId::FirePitStep, 300, 630, true, ArrowDirection::Up, 760, 870, true},
    {TextId::PuzzlesScreenStep, -100, 1200, true, ArrowDirection::Left, 180, 380, false},
    {TextId::ShellStep, 200, 200, true, ArrowDirection::Left, 410, 370, true},
    {TextId::CollectionsScreenStep, -100, 1200, true, ArrowDirection::Left, 140, 525, false},
    {TextId::HutStep, 110, 466, true, ArrowDirection::Up, 600, 700, true},
    {TextId::HealingStep, 196, 810, false, ArrowDirection::None, 0, 0, false},
    {TextId::DetailScreenStep, 0, 0, true, ArrowDirection::Down, 740, 510, false},
    {TextId::Welcome, kCameraKept, kCameraKept, false, ArrowDirection::Up, 505, 157, false},
};

const TutorialStep* FindStep(int32_t textId) {
  for (const TutorialStep& step : kSteps)
    if (step.textId == textId) return &step;
  return nullptr;
}

bool IsDoneMessage(int32_t textId) {
  return textId >= TextId::FirstTutorialDone && textId <= TextId::LastTutorialDone && textId % 2 == 1;
}

}  // namespace

bool Game::ShowMessage(int32_t textId, Window* parent) {
  if (messageShowing != 0) return false;
  messageShowing = 1;
  uint8_t* flags = record.messageFlags;

  int result = 0;
  if (const TutorialStep* step = FindStep(textId)) {
    if (step->cameraX != kCameraKept) {
      record.cameraX = step->cameraX;
      record.cameraY = step->cameraY;
    }
    if (step->clearSelection && village) village->ClearSelection();
    if (textId == TextId::HealingStep) {
      VillagerFacts patient = village ? village->GetVillagerFacts(kHealingPatient) : VillagerFacts{};
      if (!patient.inUse || patient.health <= 0) {
        // No one to heal: the step and its "done" message are skipped.
        flags[TextId::HealingStep] = 0;
        flags[TextId::HealingDone] = 0;
        messageShowing = 0;
        return false;
      }
      village->MakeSick(kHealingPatient);
      village->SelectVillager(kHealingPatient);
    }
    MessagePopup popup(textId, step->arrow, step->tipX, step->tipY, step->onScenery);
    result = popup.DoModal(parent, true);
    if (textId == TextId::ShellStep && collectables) collectables->PlaceFixed();
  } else if (IsDoneMessage(textId)) {
    flags[textId - 1] = 0;
    // The next instruction is the first whose "done" message is still to come.
    // Its flag goes even when the queue is full: a cleared instruction with its
    // "done" message pending is what the replay button offers, so it is never lost.
    for (int32_t done = TextId::FirstTutorialDone; done <= TextId::LastTutorialDone; done += 2) {
      if (flags[done] == 0) continue;
      QueueMessage(done - 1, ScreenState::MainGame);
      flags[done - 1] = 0;
      break;
    }
    const bool arrow = textId == TextId::VillagerSelectedDone;
    MessagePopup popup(textId, arrow ? ArrowDirection::Left : ArrowDirection::None, arrow ? 420 : 0,
                       arrow ? 500 : 0, false);
    result = popup.DoModal(parent, true);
  } else {
    MessagePopup popup(textId, ArrowDirection::None, 0, 0, false);
    result = popup.DoModal(parent, popup.IsTutorialLayout());
  }

  // The replay button shows the instruction whose "done" message is still to
  // come, as long as the tutorial runs (the last "done" message not yet shown).
  record.replayMessageId = -1;
  if (flags[TextId::LastTutorialDone] != 0) {
    for (int32_t n = TextId::FirstTutorial; n <= TextId::LastTutorial; ++n) {
      if (flags[n] != 0 && !IsTutorialStep(n) && flags[n - 1] == 0) {
        record.replayMessageId = n - 1;
        break;
      }
    }
  }
  messageShowing = 0;
  return result == 1;
}

int32_t Game::GetReplayMessageId() const {
  return record.messageFlags[TextId::LastTutorialDone] != 0 ? record.replayMessageId : -1;
}
