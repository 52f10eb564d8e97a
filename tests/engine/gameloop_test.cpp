/*
 * Checks when GameLoop::Run returns, using a subclass that counts its updates and draws and can
 * ask Graphics to quit from inside Update.
 */
#include <gtest/gtest.h>

#include "engine/GameLoop.h"
#include "engine/Graphics.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/TestApp.h"

namespace {

class CountingLoop : public GameLoop {
 public:
  bool Init() override { return true; }
  void Shutdown() override {}
  void Update() override {
    ++updates;
    // The request comes before this frame's Draw, so equal counts show the frame is finished
    // first. The default of -1 never matches, as updates only counts up from 0.
    if (updates == quitAfter) Graphics::Instance()->RequestQuit();
  }
  void Draw() override { ++draws; }
  int updates = 0, draws = 0, quitAfter = -1;
};

class GameLoopTest : public testing_support::HeadlessTest {
 protected:
  testing_support::TestApp app;
};

TEST_F(GameLoopTest, QuitAlreadySetRunsExactlyOneFrame) {
  CountingLoop loop;
  ASSERT_NE(Graphics::Instance(), nullptr);
  EXPECT_EQ(Graphics::Instance()->GetWidth(), 800);
  Graphics::Instance()->RequestQuit();
  loop.Run();
  EXPECT_EQ(loop.updates, 1);
  EXPECT_EQ(loop.draws, 1);
}

TEST_F(GameLoopTest, StopsAfterTheFrameThatSetTheQuitFlag) {
  {
    CountingLoop loop;
    loop.quitAfter = 3;
    loop.Run();
    EXPECT_EQ(loop.updates, 3);
    EXPECT_EQ(loop.draws, 3);
  }
  EXPECT_EQ(Graphics::Instance(), nullptr) << "the loop's end tears Graphics down";
}

}  // namespace
