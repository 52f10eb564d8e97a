// The event dialogs as the player sees them, over the black of no screen
// below, against their stored frames (ZOV_UPDATE_GOLDEN=1 stores anew).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "play/FindDialog.h"
#include "play/HappeningDialog.h"
#include "play/RandomEventDialog.h"
#include "tests/events/EventTest.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using events_testing::EventTest;
using testing_support::GoldenPath;
using testing_support::MatchesGolden;
using testing_support::PresentFrame;
using testing_support::ScriptedRandom;

// Builds event dialogs from scripted random draws, fades them in, optionally answers them, and
// compares the drawn frame with a stored picture. The script must be filled before a dialog is
// made, because the constructor already draws from it. The display is asked for in the fixture's
// constructor, since SetUp reads that flag.
class EventDialogsGolden : public EventTest {
 public:
  EventDialogsGolden() { withDisplay = true; }
};

TEST_F(EventDialogsGolden, EachDialogLooksAsStored) {
  MakeStoryVillage();
  Villager& v = villager(man);
  // Pinned, so the man's looks do not depend on how the village was filled.
  v.headVariant = 3, v.bodyVariant = 5, v.processedAge = v.age;
  struct Case {
    const char* name;
    std::function<std::unique_ptr<Popup>(ScriptedRandom&)> make;
    std::function<void(Popup&)> answer;  // may be empty
  };
  auto story = [this](ScriptedRandom& random) {
    random.Then(22, StoryEventId::FastestRunner).Then(3, man);
    return std::make_unique<RandomEventDialog>();
  };
  auto answerFirst = [](Popup& dialog) { dialog.OnNotify(ControlClicked, ChoiceDialog::kChoiceAId); };
  const Case cases[] = {
      {"story_page", story, nullptr},
      {"story_result", story, answerFirst},
      {"happening_west_wind",
       [](ScriptedRandom& random) {
         random.Then(28, HappeningId::WestWind);
         return std::make_unique<HappeningDialog>(kAnyHappening, 5);
       },
       nullptr},
      {"find_large_canvas_sack",
       [](ScriptedRandom& random) {
         // A draw of 80 out of 100 falls in the large range, which starts at 67; the last draw
         // picks the first of the three villagers as finder.
         random.Then(100, 80).Then(8, FindKind::CanvasSack).Then(3, 0);
         return std::make_unique<FindDialog>();
       },
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRandom random;
    std::unique_ptr<Popup> dialog = c.make(random);
    dialog->SetActive(true);
    for (int frame = 0; frame < 10; ++frame) dialog->Update();  // faded in
    // The script so far covers only the making of the dialog; draws made by the answer are let
    // through.
    random.ThenAnything();
    if (c.answer) c.answer(*dialog);
    dialog->Draw();
    EXPECT_TRUE(MatchesGolden(PresentFrame(), GoldenPath("events", c.name)));
    dialog->SetActive(false);
  }
}

}  // namespace
