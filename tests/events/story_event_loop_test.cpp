// A story event in the real modal loop on the headless display: clicks reach
// its buttons only once it has faded in, and closing it unanswered leaves
// nothing of the story behind.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Graphics.h"
#include "engine/platform/EventSource.h"
#include "game/ImageFiles.h"
#include "play/RandomEventDialog.h"
#include "tests/events/EventTest.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using events_testing::EventTest;
using platform::Msg;
using testing_support::ScriptedRandom;

class StoryEventLoopTest : public EventTest {
 protected:
  void SetUp() override {
    EventTest::SetUp();
    MakeStoryVillage();
    OpenDisplay();
  }
  platform::headless::HeadlessEvents& queue() { return backend().events; }
  void PushClick(Point at, uint32_t delayMs) {
    queue().PushMouse(Msg::LButtonDown, at.x, at.y, true, delayMs);
    queue().PushMouse(Msg::LButtonUp, at.x, at.y, false, delayMs + 1);
  }
  // The middle of each button, where the layout puts it.
  struct Buttons {
    Point a, b, ok;
  };
  Buttons ButtonsOf(const RandomEventDialog& dialog) {
    Rect r;
    dialog.GetRect(r);
    const Point answer = ButtonSize(Images::UltraWideButton), ok = ButtonSize(Images::PopupButton);
    const int middle = r.left + r.Width() / 2, fh = r.Height();
    return {{middle, r.top + fh - (3 * answer.y + answer.y / 2) + answer.y / 2},
            {middle, r.top + fh - 2 * answer.y + answer.y / 2},
            {middle, r.top + fh - ok.y - 20 + ok.y / 2}};
  }
};

TEST_F(StoryEventLoopTest, TheAnswersIgnoreAClickDuringTheFadeInAndTakeOneAfterIt) {
  ScriptedRandom random;
  random.Then(22, StoryEventId::FastestRunner).Then(3, man).ThenAnything();
  RandomEventDialog dialog;
  const Buttons at = ButtonsOf(dialog);
  PushClick(at.b, 100);  // the third frame of ten: still fading in
  PushClick(at.a, 700);  // long faded in
  PushClick(at.ok, 1400);
  queue().Push(Msg::SysCommand, platform::SysClose, 10000);  // should nothing close it

  EXPECT_EQ(dialog.DoModal(nullptr, false), 0);
  EXPECT_FALSE(Graphics::Instance()->IsQuitRequested()) << "OK closed it";
  EXPECT_TRUE(dialog.IsClosed());
  EXPECT_EQ(dialog.GetChoice(), 1) << "the click during the fade-in went nowhere";
  EXPECT_EQ(dialog.ResultText(), Told(Text(536), "Kalani", 1));
  EXPECT_EQ(villager(man).dislikes[0], Interest::Running);
}

// Quitting the game or changing the screen while a story waits for its answer
// keeps nothing of it: the stranger made for it leaves, a name taken by the
// bump on the head comes back, and the tribe saves as it was.
TEST_F(StoryEventLoopTest, AStoryClosedUnansweredLeavesNothingBehind) {
  enum class Closing { Quit, ScreenChange };
  for (Closing closing : {Closing::Quit, Closing::ScreenChange}) {
    for (StoryEventId event : {StoryEventId::StrangeRequest, StoryEventId::BumpOnTheHead}) {
      SCOPED_TRACE(std::string(closing == Closing::Quit ? "quit, " : "screen change, ") +
                   (event == StoryEventId::StrangeRequest ? "stranger" : "bump"));
      Graphics::Destroy();
      InputDispatcher::Destroy();
      OpenDisplay();
      game().SetState(ScreenState::MainGame);
      const int population = game().GetPopulation();
      {
        ScriptedRandom random;
        random.Then(22, event);
        if (event != StoryEventId::StrangeRequest) random.Then(3, man);
        random.ThenAnything();
        RandomEventDialog dialog;
        if (closing == Closing::Quit) {
          queue().Push(Msg::SysCommand, platform::SysClose, 700);
          dialog.DoModal(nullptr, false);
          EXPECT_TRUE(Graphics::Instance()->IsQuitRequested());
        } else {
          dialog.SetActive(true);
          dialog.Update();
          game().SetState(ScreenState::Title);
          dialog.Update();
          EXPECT_TRUE(dialog.IsClosed());
          dialog.SetActive(false);
        }
        EXPECT_EQ(dialog.GetChoice(), -1);
      }
      EXPECT_EQ(game().GetPopulation(), population);
      EXPECT_STREQ(villager(man).name, "Kalani");
      ASSERT_TRUE(village().SaveVillagers());
      int saved = 0;
      for (const VillagerSaveRecord& r : record().villagerSaves) saved += r.used;
      EXPECT_EQ(saved, 3) << "the saved tribe";
    }
  }
}

}  // namespace
