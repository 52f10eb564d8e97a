/*
 * Checks windows and their child controls, nine-patch frames, and dialogs with their modal loop,
 * by reading recorded logs, dispatched input and pixels of a headless display. Activation
 * registers a window and then its controls with the input dispatcher, where the latest to register
 * hears events first; what hears, blocks or passes input follows from that order. DoModal runs
 * frames until the dialog is closed, the program quits or the screen state changes, updating the
 * popup and then drawing it over the screen below. The recording classes note these steps frame by
 * frame, and their callbacks let a case act in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Control.h"
#include "engine/Dialog.h"
#include "engine/Image.h"
#include "engine/NinePatch.h"
#include "engine/Popup.h"
#include "engine/kit/Blend.h"
#include "tests/engine/UiFixture.h"
#include "tests/support/PrintTypes.h"

namespace {

using namespace ui_testing;

// A control that writes what happens to it into a shared log.
class LoggingControl : public Control {
 public:
  LoggingControl(int id, std::vector<std::string>& log) : Control(id), log_(log) {}
  // The log is held by reference, so it must outlive the control, which writes to it even while
  // being destroyed.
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
  // Newest first: shared with id 1, then b, then a. The background comes before the children and
  // the overlay after them.
  EXPECT_EQ(w.log, (std::vector<std::string>{"background", "draw 1", "draw 2", "draw 1", "overlay"}));

  // Removing deactivates (even a control that is no child) and deletes nothing.
  w.RemoveChild(shared);
  w.RemoveChild(shared);
  EXPECT_FALSE(shared->active);
  EXPECT_EQ(w.FindChild(1), a);
  // Declared after w, so it is destroyed first and its last entry still finds the log.
  LoggingControl stranger(9, w.log);
  stranger.SetActive(true);
  w.RemoveChild(&stranger);
  EXPECT_FALSE(stranger.active);
  // The window no longer lists this control and never owned it, so it is deleted by hand. The
  // clear below drops the entry that its destructor writes.
  delete shared;

  w.log.clear();
  w.SetActive(false);
  // DeleteChildren is the explicit way to have the window delete its children. Both the
  // deactivation and the deletion go from the newest to the oldest.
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
  // The check runs inside the dispatch: at the moment below is told, above must not have noted
  // anything yet.
  below.onNotify = [&](NotifyCode, int) { EXPECT_TRUE(above.notes.empty()) << "below hears it first"; };
  InputDispatcher::Instance()->DispatchNotify(FieldEditDone, 3);
  EXPECT_EQ(below.notes, std::vector<std::string>{"10:3"});
  EXPECT_EQ(above.notes, std::vector<std::string>{"10:3"});

  // The button is still pressed at this point. Deactivating its window has to unregister it and
  // also reset its state, or it would stay drawn as pressed.
  above.SetActive(false);
  EXPECT_FALSE(Mouse(MouseUp, 15, 15)) << "the button went with its window";
  EXPECT_EQ(button.GetState(), 0);
  // The button is a local that goes before above does, so the window must drop its pointer first.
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
  // The picture's parts are not in reading order: 8, 0, 5 and 6 are the corners, 1, 3, 2 and 4 the
  // edges, and 7 the centre.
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
      // The first and the last pixel of each 10-pixel cell are compared, so a cell that is shifted
      // or too small is noticed.
      EXPECT_EQ(Pixel(109 + 10 * c, 209 + 10 * r), PartColour(expected[r][c])) << c << "," << r;
    }

  // Drawn at an opacity, the frame blends with what lies below.
  Clear();
  patch.Draw(100, 200, 0.5f);
  uint16_t half = Pixel(100, 200);
  EXPECT_NE(half, PartColour(8));
  EXPECT_NE(half, 0);
}

// ---- Dialogs and popups -----------------------------------------------------------------

constexpr uint16_t kWhite = 0xFFFF;
// The veil: black at 25 % (fill byte 63) over what lies below.
uint16_t Veiled(uint16_t below) { return kit::Blend565(0, below, 63); }

// A full screen painted white, recording its updates and input.
class WhiteScreen : public RecordingWindow {
 public:
  void DrawBackground() override {
    Graphics::Instance()->FillRect(nullptr, 1, 1, 1, 1);
    ++draws;
  }
  bool OnMouse(EventType type, int x, int y) override {
    RecordingWindow::OnMouse(type, x, y);
    // Taking each mouse event lets the tests tell whether one got as far as the screen, both by
    // the note and by the dispatcher's result.
    return true;
  }
  int draws = 0;
};

// A control that only says whether it is active.
class Probe : public Control {
 public:
  Probe() : Control(50) {}
  void Move(int, int) override {}
  int GetWidth() override { return 0; }
  int GetHeight() override { return 0; }
  void SetActive(bool on) override { active = on; }
  void Draw() override {}
  bool active = false;
};

// A popup that records each frame: its level, whether its controls were
// active and whether its contents were drawn.
class TestPopup : public Popup {
 public:
  explicit TestPopup(bool animated) : Popup(animated) { AddChild(probe = new Probe); }
  int GetResult() override { return result; }
  // Contents are drawn after the update of the same frame, so frames already holds the number of
  // the current frame, counted from 1.
  void DrawContents() override { contentFrames.push_back(frames); }
  void OnUpdate() override {
    // The base class moves the fade and switches the controls first, so the records show the state
    // after this frame's step. The callback comes last, and a Close made there takes effect after
    // the frame has been recorded.
    Popup::OnUpdate();
    ++frames;
    levels.push_back(GetLevel());
    activeFrames += probe->active ? "x" : ".";
    if (onFrame) onFrame(frames);
  }
  bool OnNotify(NotifyCode code, int parameter) override {
    notes.push_back(std::to_string(code) + ":" + std::to_string(parameter));
    return onNotify ? onNotify(code, parameter) : false;
  }
  Probe* probe;  // deleted with the popup
  int result = 0;
  int frames = 0;
  std::vector<float> levels;
  std::string activeFrames;
  std::vector<int> contentFrames;
  std::vector<std::string> notes;
  std::function<void(int)> onFrame;
  std::function<bool(NotifyCode, int)> onNotify;
};

class DialogTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    WriteGrid("frame.png", 10, 10);
    cells = std::make_unique<GridImage>("frame.png", 3, 3);
    // The screen registers before any popup does, so an active popup is ahead of it and can keep
    // input from it.
    screen.SetActive(true);
  }
  void TearDown() override {
    screen.SetActive(false);
    // Popups point to these cells without owning them. They belong to the test bodies and are gone
    // by now.
    cells.reset();
    UiTest::TearDown();
  }
  platform::headless::HeadlessDisplay& display() { return backend().display; }
  platform::headless::HeadlessEvents& queue() { return backend().events; }
  void PushClick(int x, int y) {
    queue().PushMouse(platform::Msg::LButtonDown, x, y, true);
    queue().PushMouse(platform::Msg::LButtonUp, x, y, false);
  }

  WhiteScreen screen;
  std::unique_ptr<GridImage> cells;
};

TEST_F(DialogTest, ModalPopupVeilsAFrozenScreenThatGetsNoInput) {
  TestPopup popup(false);
  popup.SetFrame(cells.get(), 100, 50);
  Rect r;
  popup.GetRect(r);
  EXPECT_EQ(r, Rect(350, 275, 450, 325)) << "centred on the screen";
  popup.result = 42;
  popup.onFrame = [&](int frame) {
    if (frame == 3) popup.Close();
  };
  // The click and the key are queued before DoModal, so it is the modal loop that delivers them
  // and has to keep them from the screen.
  PushClick(10, 10);
  queue().Push(platform::Msg::KeyDown, 27);
  int flips = display().flips;

  EXPECT_EQ(popup.DoModal(&screen, false), 42);
  // Closing in frame 3 does not cut that frame short: it is still drawn and presented, which makes
  // three flips.
  EXPECT_EQ(popup.frames, 3);
  EXPECT_EQ(display().flips - flips, 3);
  EXPECT_EQ(screen.updates, 0) << "the screen below is not updated";
  EXPECT_EQ(screen.draws, 3) << "but drawn";
  EXPECT_TRUE(screen.mouse.empty()) << "and gets no input";
  EXPECT_TRUE(screen.keys.empty());
  EXPECT_EQ(display().PixelAt(10, 10), Veiled(kWhite));
  EXPECT_EQ(display().PixelAt(350, 275), PartColour(8)) << "the frame on top";
  EXPECT_EQ(popup.contentFrames, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(popup.IsActive()) << "unregistered at the end";

  // System notifications still pass a modal popup.
  TestPopup again(false);
  again.SetFrame(cells.get(), 100, 50);
  again.onFrame = [&](int) {
    InputDispatcher::Instance()->DispatchNotify(FocusChanged, 0);
    InputDispatcher::Instance()->DispatchNotify(FieldEditDone, 3);
    again.Close();
  };
  screen.notes.clear();
  again.DoModal(&screen, false);
  // FocusChanged has code 32769 and passes the popup. The other notification would be noted as
  // "10:3" and is held back.
  EXPECT_EQ(screen.notes, std::vector<std::string>{"32769:0"});
}

TEST_F(DialogTest, AModalHookPlaysThePlayersPartInPlaceOfTheLoop) {
  struct Case {
    bool live;
    bool blocksTheScreen;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.live ? "live" : "a stop");
    TestPopup popup(false);
    popup.SetFrame(cells.get(), 100, 50);
    int calls = 0;
    screen.mouse.clear();
    // The hook runs once in place of the whole loop, with the dialog already registered. DoModal
    // asks for the result afterwards, so the 7 set inside the hook is what it returns.
    Dialog::SetModalHook([&](Dialog& dialog) {
      ++calls;
      EXPECT_EQ(&dialog, &popup);
      EXPECT_TRUE(dialog.IsActive()) << "registered as in the loop";
      EXPECT_EQ(dialog.IsLive(), c.live);
      InputDispatcher::Instance()->DispatchMouse(MouseDown, 10, 10);
      dialog.Update();  // a frame, the live background's with it
      popup.result = 7;
    });
    const int flips = display().flips, updates = screen.updates;
    EXPECT_EQ(popup.DoModal(&screen, c.live), 7);
    // The hook is static and captures locals of this round by reference, so it must be taken out
    // before they go.
    Dialog::SetModalHook(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(popup.frames, 1) << "only the frame the hook ran";
    EXPECT_EQ(display().flips, flips) << "nothing presented";
    EXPECT_EQ(screen.updates - updates, c.live ? 1 : 0);
    EXPECT_EQ(screen.mouse.empty(), c.blocksTheScreen);
    EXPECT_FALSE(popup.IsActive());
  }
}

TEST_F(DialogTest, LivePopupKeepsTheScreenRunningWithoutAVeilAndItsFrameAtSeventyPercent) {
  TestPopup popup(false);
  popup.SetFrame(cells.get(), 100, 50);
  popup.onFrame = [&](int frame) {
    if (frame == 2) popup.Close();
  };
  PushClick(10, 10);
  popup.DoModal(&screen, true);
  EXPECT_EQ(screen.updates, 2);
  // Type 2 is the press and 3 the release. They reach the screen because a live popup passes on
  // what it does not use.
  EXPECT_EQ(screen.mouse, (std::vector<std::string>{"2@10,10", "3@10,10"})) << "what the popup does not take";
  EXPECT_EQ(display().PixelAt(10, 10), kWhite);
  EXPECT_EQ(display().PixelAt(350, 275), kit::Blend565(PartColour(8), kWhite, Graphics::ImageOpacity(0.7f)));
}

TEST_F(DialogTest, DialogWithoutBackgroundIsDrawnOverBlackAndRunsAtLeastOneFrame) {
  // White is painted first so that the black pixel below proves that the dialog cleared the
  // display itself.
  Clear(kWhite);
  TestPopup popup(false);
  popup.SetFrame(cells.get(), 100, 50);
  popup.Close();  // closed before it runs
  popup.DoModal(nullptr, false);
  EXPECT_EQ(popup.frames, 1);
  EXPECT_EQ(display().PixelAt(10, 10), 0);
  EXPECT_EQ(display().PixelAt(350, 275), PartColour(8));

  // A frame whose picture is missing has no size and draws nothing.
  GridImage missing("nosuchframe.png", 3, 3);
  TestPopup bare(false);
  bare.SetFrame(&missing, 100, 50);
  Rect r;
  bare.GetRect(r);
  // Centring an empty frame leaves an empty rectangle at the middle of the 800 x 600 screen; the
  // pixel there shows only the veil.
  EXPECT_EQ(r, Rect(400, 300, 400, 300));
  bare.Close();
  bare.DoModal(&screen, false);
  EXPECT_EQ(display().PixelAt(400, 300), Veiled(kWhite));
}

TEST_F(DialogTest, FadesTakeTenFramesAndControlsWaitForTheFullLevel) {
  TestPopup popup(true);
  popup.SetFrame(cells.get(), 100, 50);
  EXPECT_EQ(popup.GetLevel(), 0.0f);
  popup.onFrame = [&](int frame) {
    if (frame == 11) popup.Close();
  };
  popup.DoModal(&screen, false);
  // In on frames 1 to 10, open on 11, out on frames 12 to 21.
  EXPECT_EQ(popup.frames, 21);
  // One mark a frame: nine while fading in, then frames 10 and 11 at the full level, then ten
  // while fading out. The Close in frame 11 shows from frame 12 on.
  EXPECT_EQ(popup.activeFrames, ".........xx..........");
  EXPECT_EQ(popup.contentFrames, (std::vector<int>{10, 11})) << "contents only at the full level";
  EXPECT_EQ(popup.levels[9], 1.0f);
  EXPECT_EQ(popup.levels[20], 0.0f);
  EXPECT_FALSE(popup.probe->active);

  // Closed during its fade-in, a popup fades in and straight out again.
  TestPopup early(true);
  early.SetFrame(cells.get(), 100, 50);
  early.Close();
  early.DoModal(&screen, false);
  EXPECT_EQ(early.frames, 20);
  EXPECT_EQ(early.contentFrames, std::vector<int>{10});

  // Setting the frame again restarts the fade-in and cancels the fade-out.
  TestPopup reframed(true);
  reframed.SetFrame(cells.get(), 100, 50);
  reframed.onFrame = [&](int frame) {
    if (frame == 11) reframed.Close();
    if (frame == 13) reframed.SetFrame(cells.get(), 100, 50);
    if (frame == 30) reframed.Close();
  };
  reframed.DoModal(&screen, false);
  // The fade-out covers frames 12 and 13 until SetFrame starts again from level 0. Frames 14 to 23
  // fade in, so the controls are back on frame 23 and stay through 30, and frames 31 to 40 fade
  // out: 40 in all.
  EXPECT_EQ(reframed.activeFrames,
            std::string(9, '.') + "xx" + std::string(11, '.') + "xxxxxxxx" + std::string(10, '.'));
  EXPECT_EQ(reframed.frames, 40);
}

TEST_F(DialogTest, LateFramesFadeInDoubleSteps) {
  // Every frame overruns its 33 ms, the one before the popup too.
  clock().AdvanceMs(40);
  graphics->Present();
  ASSERT_TRUE(graphics->IsFrameLate());
  TestPopup popup(true);
  popup.SetFrame(cells.get(), 100, 50);
  popup.onFrame = [&](int frame) {
    clock().AdvanceMs(40);
    if (frame == 5) popup.Close();
  };
  popup.DoModal(&screen, false);
  EXPECT_EQ(popup.activeFrames.substr(0, 6), "....x.") << "in after five frames";
  // Out in six: five steps of 0.2 from 1 leave a float just above 0.
  EXPECT_EQ(popup.frames, 5 + 6);
}

TEST_F(DialogTest, ChangeOfScreenClosesThePopupOnThatFrame) {
  TestPopup popup(true);
  popup.SetFrame(cells.get(), 100, 50);
  popup.onFrame = [&](int frame) {
    if (frame == 12) app.state = 7;  // the game moved on to another screen
  };
  popup.DoModal(&screen, false);
  EXPECT_EQ(popup.frames, 13) << "closed on the first frame that saw the change";
  EXPECT_EQ(popup.activeFrames.back(), '.') << "its controls went at once";
  EXPECT_EQ(popup.levels.back(), 1.0f) << "no fade-out";
  // The state changes at the end of the update of frame 12, so the drawing of that same frame
  // already leaves out the contents, while the closing waits for the update of frame 13.
  EXPECT_EQ(popup.contentFrames.back(), 11) << "nothing drawn once the state differs";
  EXPECT_EQ(display().PixelAt(350, 275), Veiled(kWhite));
}

TEST_F(DialogTest, QuitEndsEveryModalLoopNestedInAHandler) {
  WriteStrip("button.png", 3, 30, 20);
  TestPopup outer(false), inner(false);
  outer.SetFrame(cells.get(), 200, 100);  // (300, 250) to (500, 350)
  // The popup deletes this button along with its other children. Its place is relative to the
  // popup, so it begins at (310, 260) and the click at (320, 270) hits it.
  outer.AddChild(new Button(1, "button.png", 10, 10, &outer));
  inner.SetFrame(cells.get(), 100, 50);
  int innerResult = -5;
  outer.onNotify = [&](NotifyCode code, int id) {
    // This second loop runs inside the outer loop's delivery of the click. The outer dialog
    // therefore cannot go on until the inner one returns, and the quit has to end both, one after
    // the other.
    if (code == ControlClicked && id == 1) innerResult = inner.DoModal(&outer, false);
    return true;
  };
  inner.result = 9;
  inner.onFrame = [&](int frame) {
    if (frame == 3) queue().Push(platform::Msg::SysCommand, platform::SysClose);  // the window's close box
  };
  outer.result = 4;
  PushClick(320, 270);

  EXPECT_EQ(outer.DoModal(&screen, false), 4);
  EXPECT_EQ(innerResult, 9);
  EXPECT_EQ(inner.frames, 3);
  EXPECT_EQ(outer.frames, 1) << "frozen under the inner dialog, and done after the frame of the click";
  EXPECT_EQ(outer.notes, std::vector<std::string>{"8:1"});
  EXPECT_TRUE(graphics->IsQuitRequested());
  // The inner dialog's last frame: its veil over the outer's over the screen.
  EXPECT_EQ(display().PixelAt(10, 10), Veiled(Veiled(kWhite)));
  // The inner frame covers (350, 275) to (450, 325), so this corner of the outer frame lies
  // outside it and shows through one veil. The screen beyond has two.
  EXPECT_EQ(display().PixelAt(300, 250), Veiled(PartColour(8)));
  EXPECT_FALSE(outer.IsActive());
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(DialogTest, ListenerMayDeleteItsDialogInsideAClick) {
  WriteStrip("button.png", 3, 30, 20);
  auto* popup = new TestPopup(false);
  popup->SetFrame(cells.get(), 200, 100);
  popup->AddChild(new Button(1, "button.png", 10, 10, popup));
  popup->onNotify = [&](NotifyCode, int) {
    // The release is handled by the button, which notifies the popup, which lands here. On the way
    // back neither the button nor the dispatcher may touch the two deleted objects.
    delete popup;  // the dialog and its button
    return true;
  };
  popup->SetActive(true);
  EXPECT_TRUE(Mouse(MouseDown, 320, 270));
  EXPECT_TRUE(Mouse(MouseUp, 320, 270));
  // The move returns true because the screen takes it, which shows that the popup and its button
  // have left the dispatcher.
  EXPECT_TRUE(Mouse(MouseMove, 320, 270)) << "the screen below hears the mouse again";
  EXPECT_EQ(screen.mouse.back(), "1@320,270");
}

TEST_F(DialogTest, PopupGeometry) {
  TestPopup popup(false);
  popup.SetFrame(cells.get(), 95, 41);  // whole cells: 100 x 50
  Rect r;
  popup.GetRect(r);
  EXPECT_EQ(r, Rect(350, 275, 450, 325));
  popup.MoveTo(10, 20);
  popup.GetRect(r);
  EXPECT_EQ(r, Rect(10, 20, 110, 70));
  popup.CenterOnScreen(101, 51);
  popup.GetRect(r);
  // An odd size is halved downwards: (800 - 101) / 2 gives 349 and (600 - 51) / 2 gives 274, and
  // the full size is then added.
  EXPECT_EQ(r, Rect(349, 274, 450, 325));

  // The frame follows MoveTo and SetRect; the clip cuts the frame only.
  popup.SetRect(Rect(0, 0, 100, 50));
  popup.SetClipRect(Rect(0, 0, 50, 50));
  popup.SetActive(true);
  Clear();
  popup.Draw();
  EXPECT_EQ(Changed(), Rect(0, 0, 50, 50));
  EXPECT_EQ(graphics->GetClipRect(), Rect(0, 0, 800, 600)) << "the clip is put back";
  popup.SetActive(false);
}

}  // namespace
