/*
 * Runs one story from the draw to its outcome. The constructor picks the event and its villager,
 * fills the texts and then builds the dialog, telling Build whether the story found anybody. Once
 * there is an answer, ApplyOutcome hands the event, the choice and the villager to
 * ApplyStoryAnswer, which writes the result page. The destructor takes back what the setup did to
 * the village when no answer was given.
 */
#include "play/RandomEventDialog.h"

#include "game/Game.h"
#include "game/TextManager.h"
#include "island/village/Village.h"
#include "play/StoryOutcomes.h"

namespace {

constexpr int32_t kStrangerAge = 580;
constexpr int32_t kElderAge = 360;
constexpr int kWidth = 450;
constexpr int kSavageChildWidth = 490;

}  // namespace

RandomEventDialog::RandomEventDialog() {
  const bool ready = SetupEvent();
  Build(ready);
}

RandomEventDialog::~RandomEventDialog() {
  if (choice_ != -1 || villager_ == -1) return;
  // Unanswered: the story leaves nothing behind.
  if (eventId_ == StoryEventId::StrangeRequest) {
    village_.RemoveFromVillage(villager_);
  } else if (eventId_ == StoryEventId::BumpOnTheHead) {
    CopyText(village_.villagers[villager_].name, savedName_);
  }
}

std::string RandomEventDialog::ExpandText(const char* source) const {
  return TellOf(village_.Get(villager_), source);
}

bool RandomEventDialog::SetupEvent() {
  eventId_ = PickStoryEvent(game_, village_);
  const StoryEventRow& row = StoryEvent(eventId_);
  popupWidth_ = eventId_ == StoryEventId::SavageChild ? kSavageChildWidth : kWidth;
  switch (row.teller) {
    case StoryTeller::Any:
      villager_ = village_.PickRandomVillager(false);
      break;
    case StoryTeller::AnyFemale:
      villager_ = village_.PickRandomVillagerOfSex(false, 2);
      break;
    case StoryTeller::Child:
      villager_ = village_.PickRandomChild();
      break;
    case StoryTeller::OlderMan:
      villager_ = village_.PickRandomVillagerOfSexAged(kElderAge, 1);
      break;
    case StoryTeller::Stranger:
      villager_ = village_.CreateVillager(-1, Skill::Farming, 0, 1, kStrangerAge);
      if (villager_ != -1) {
        Villager& stranger = village_.villagers[villager_];
        CopyText(stranger.name, "Biggles");
        CopyText(stranger.statusText, "Something strange");
      }
      break;
  }
  // Returns before a name is taken, the selection moves or a text is expanded, so the destructor
  // has nothing to undo.
  if (villager_ == -1) return false;
  if (eventId_ == StoryEventId::BumpOnTheHead) {
    Villager& v = village_.villagers[villager_];
    // The name is saved before "?" overwrites it. Both come before the texts are expanded, so a
    // "*" in this story reads "?".
    CopyText(savedName_, v.name);
    CopyText(v.name, "?");
  }
  village_.SelectVillager(villager_);

  const TextManager* text = TextManager::Instance();
  storyText_ = ExpandText(text->GetString(row.story));
  choiceAText_ = row.expandA ? ExpandText(text->GetString(row.answerA)) : text->GetString(row.answerA);
  choiceBText_ = row.expandB ? ExpandText(text->GetString(row.answerB)) : text->GetString(row.answerB);
  return true;
}

void RandomEventDialog::ApplyOutcome() {
  // The outcome holds resultText_ by reference, so what the answer tells lands straight in the
  // dialog.
  StoryOutcome outcome(game_, village_, villager_, resultText_);
  ApplyStoryAnswer(eventId_, choice_, outcome);
}
