#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Control.h"
#include "engine/Image.h"
#include "engine/NinePatch.h"
#include "tests/engine/UiFixture.h"
#include "tests/support/PrintTypes.h"

namespace {

using namespace ui_testing;

// A control that writes what happens to it into a shared log.
class LoggingControl : public Control {
 public:
  LoggingControl(int id, std::vector<std::string>& log) : Control(id), log_(log) {}
  ~LoggingControl() override { log_.push_back("delete " + std::to_string(id_)); }
  void Move(int, int) override {}
  int GetWidth() override { return 0; }
  int GetHeight() override { return 0; }
  void SetActive(bool on) override {
    active = on;
    log_.push_back((on ? "on " : "off ") + std::to_string(id_));
  }
  void Draw() override { log_.push_back("draw " + std::to_string(id_)); }
  bool active = false;

 private:
  std::vector<std::string>& log_;
};

using WindowTest = UiTest;

TEST_F(WindowTest, TheWindowDoesNotOwnItsChildrenAndDrawsThemNewestFirst) {
  RecordingWindow w;
  Rect r;
  w.GetRect(r);
  EXPECT_EQ(r, Rect(0, 0, 800, 600));
  EXPECT_FALSE(w.IsActive());

  auto* a = new LoggingControl(1, w.log);
  auto* b = new LoggingControl(2, w.log);
  auto* shared = new LoggingControl(1, w.log);
  w.AddChild(a);
  w.AddChild(b);
  EXPECT_EQ(w.log, (std::vector<std::string>{"off 1", "off 2"})) << "children take the window's state";
  w.log.clear();
  w.Draw();
  EXPECT_TRUE(w.log.empty()) << "an inactive window draws nothing";

  w.SetActive(true);
  w.AddChild(shared);
  EXPECT_TRUE(shared->active) << "added to an active window, a control is active at once";
  EXPECT_EQ(w.FindChild(1), shared) << "the newest of two with one id";
  EXPECT_EQ(w.FindChild(3), nullptr);
  w.log.clear();
  w.Draw();
  EXPECT_EQ(w.log, (std::vector<std::string>{"background", "draw 1", "draw 2", "draw 1", "overlay"}));

  // Removing deactivates (even a control that is no child) and deletes nothing.
  w.RemoveChild(shared);
  w.RemoveChild(shared);
  EXPECT_FALSE(shared->active);
  EXPECT_EQ(w.FindChild(1), a);
  LoggingControl stranger(9, w.log);
  stranger.SetActive(true);
  w.RemoveChild(&stranger);
  EXPECT_FALSE(stranger.active);
  delete shared;

  w.log.clear();
  w.SetActive(false);
  w.DeleteChildren();
  EXPECT_EQ(w.log, (std::vector<std::string>{"off 2", "off 1", "delete 2", "delete 1"}));
  EXPECT_EQ(w.FindChild(1), nullptr);
}

TEST_F(WindowTest, ActivationRegistersTheWindowThenItsControlsSoControlsHearEventsFirst) {
  RecordingWindow below, above;
  below.SetRect(0, 0, 800, 600);
  WriteStrip("button.png", 3, 30, 20);
  Button button(1, "button.png", 10, 10, &above);
  above.AddChild(&button);
  below.SetActive(true);
  above.SetActive(true);

  EXPECT_TRUE(Mouse(MouseDown, 15, 15)) << "the button takes its press";
  EXPECT_TRUE(above.mouse.empty());
  EXPECT_TRUE(below.mouse.empty());
  EXPECT_FALSE(Mouse(MouseMove, 15, 15));
  EXPECT_EQ(above.mouse, std::vector<std::string>{"1@15,15"}) << "moves pass the button on";
  EXPECT_EQ(below.mouse, std::vector<std::string>{"1@15,15"});

  // Activating an active window again puts it back at the head.
  below.SetActive(true);
  below.onNotify = [&](NotifyCode, int) { EXPECT_TRUE(above.notes.empty()) << "below hears it first"; };
  InputDispatcher::Instance()->DispatchNotify(FieldEditDone, 3);
  EXPECT_EQ(below.notes, std::vector<std::string>{"10:3"});
  EXPECT_EQ(above.notes, std::vector<std::string>{"10:3"});

  above.SetActive(false);
  EXPECT_FALSE(Mouse(MouseUp, 15, 15)) << "the button went with its window";
  EXPECT_EQ(button.GetState(), 0);
  above.RemoveChild(&button);
  below.SetActive(false);
}

// ---- Nine-patch frames -----------------------------------------------------------------

TEST_F(WindowTest, NinePatchIsWholeCellsAndAtLeastTwoByTwo) {
  WriteGrid("frame.png", 32, 32);
  GridImage cells("frame.png", 3, 3);
  GridImage missing("nosuchframe.png", 3, 3);
  struct {
    GridImage* grid;
    int width, height;
    int columns, rows;
  } cases[] = {
      {&cells, 100, 50, 4, 2}, {&cells, 20, 20, 2, 2},  {&cells, 64, 64, 2, 2},    {&cells, 65, 97, 3, 4},
      {&cells, 0, 50, 0, 0},   {&cells, -70, 50, 0, 0}, {&missing, 100, 50, 0, 0}, {nullptr, 100, 50, 0, 0},
  };
  for (const auto& c : cases) {
    NinePatch patch(c.grid, c.width, c.height);
    EXPECT_EQ(patch.GetColumns(), c.columns) << c.width << " x " << c.height;
    EXPECT_EQ(patch.GetRows(), c.rows) << c.width << " x " << c.height;
    EXPECT_EQ(patch.GetWidth(), c.columns * 32);
    EXPECT_EQ(patch.GetHeight(), c.rows * 32);
    Clear();
    patch.Draw(10, 10, 1.0f);
    EXPECT_EQ(Changed(), c.columns ? Rect(10, 10, 10 + 32 * c.columns, 10 + 32 * c.rows) : Rect());
  }
}

TEST_F(WindowTest, NinePatchTakesEachFramePositionFromItsCell) {
  WriteGrid("frame.png", 10, 10);
  GridImage cells("frame.png", 3, 3);
  NinePatch patch(&cells, 40, 40);  // 4 x 4 cells: edges twice, the centre four times
  patch.Draw(100, 200, 1.0f);
  const int expected[4][4] = {
      {8, 1, 1, 0},
      {3, 7, 7, 2},
      {3, 7, 7, 2},
      {5, 4, 4, 6},
  };
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(patch.CellIndexAt(c, r), expected[r][c]) << c << "," << r;
      EXPECT_EQ(Pixel(100 + 10 * c, 200 + 10 * r), PartColour(expected[r][c])) << c << "," << r;
      EXPECT_EQ(Pixel(109 + 10 * c, 209 + 10 * r), PartColour(expected[r][c])) << c << "," << r;
    }

  // Drawn at an opacity, the frame blends with what lies below.
  Clear();
  patch.Draw(100, 200, 0.5f);
  uint16_t half = Pixel(100, 200);
  EXPECT_NE(half, PartColour(8));
  EXPECT_NE(half, 0);
}

}  // namespace
