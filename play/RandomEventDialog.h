#pragma once
#include "game/Records.h"
#include "play/ChoiceDialog.h"
#include "play/StoryEvents.h"

// A story event: a small illustrated tale about one villager that ends in a
// choice between two answers. The dialog chooses the story and the villager
// itself (the villager becomes the selected one), shows the tale, applies the
// chosen answer's outcome and shows what came of it.
//
//   RandomEventDialog event;
//   event.DoModal(mainScreen, false);
//
// Closed without an answer (the game quits, the screen changes under it),
// nothing of the story stays: a stranger made for it leaves again, and a
// villager who lost its name to it gets the name back.
class RandomEventDialog : public ChoiceDialog {
 public:
  RandomEventDialog();
  ~RandomEventDialog() override;

  StoryEventId GetEventId() const { return eventId_; }

  // The villager's words for the marks of a story text: "*" the name, "^"
  // he/she, "&" He/She, "+" him/her, "=" his/her (male for sex 1, female for
  // any other value). The name is inserted as it stands.
  std::string ExpandText(const char* source) const;

 private:
  // Picks the villager and fills the width and the three texts; false when
  // the story has nobody to be about.
  bool SetupEvent();
  void ApplyOutcome() override;

  StoryEventId eventId_ = StoryEventId::VoicesInTheBrush;
  char savedName_[kVillagerNameSize] = {};  // the name BumpOnTheHead took away
};
