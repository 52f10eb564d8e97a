/*
 * Runs the application frame, its message pump and the Graphics facade on a headless backend.
 * Tests queue window messages, call Pump, then compare the events that reached a logging handler,
 * the calls the display received and the microseconds that passed on the fake clock. The
 * dispatcher is destroyed and rebuilt around each test, so handlers do not leak between them. The
 * later tests reach the same display through Graphics, which opens it with the settings of the
 * application.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameLoop.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/InputDispatcher.h"
#include "engine/frame/GraphicsFrame.h"
#include "engine/frame/SingleInstance.h"
#include "engine/platform/posix/PosixInstanceLock.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/TestApp.h"

namespace {

using platform::Msg;
using Log = std::vector<std::string>;

// Writes every engine event it is offered.
class EventLog : public EventHandler {
 public:
  // Returning false leaves the event unconsumed. The log line holds the event type number, then
  // the position.
  bool OnMouse(EventType type, int x, int y) override {
    log.push_back("mouse " + std::to_string(type) + " " + std::to_string(x) + "," + std::to_string(y));
    return false;
  }
  bool OnKey(EventType type, int keyCode, int character) override {
    log.push_back("key " + std::to_string(type) + " " + std::to_string(keyCode) + " " + std::to_string(character));
    // Called after the line is logged, so events from a pump nested in the hook appear behind the
    // key that started it.
    if (onKey) onKey();
    return false;
  }
  bool OnNotify(NotifyCode code, int parameter) override {
    log.push_back("notify " + std::to_string(code) + " " + std::to_string(parameter));
    return false;
  }
  // Hands over the log and leaves it empty, so each check sees just what arrived since the
  // previous one.
  Log Take() { return std::exchange(log, {}); }
  Log log;
  std::function<void()> onKey;
};

class FrameTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Removes any dispatcher that already exists, so the log is registered with a fresh one.
    InputDispatcher::Destroy();
    InputDispatcher::Instance()->Register(&events, EventMaskAll, false);
  }
  void TearDown() override {
    // The frame closes first, while the dispatcher and the headless backend it uses are still
    // there.
    frame.reset();
    InputDispatcher::Destroy();
    HeadlessTest::TearDown();
  }
  // In these tests bit 32 asks for a window and bit 16 for full screen.
  GraphicsFrame& Open(uint32_t flags = 64 | 32) {
    AppFrameConfig config;
    config.title = "Tiwara: Sundrift";
    config.displayFlags = flags;
    // The new frame is built before the assignment destroys the old one. A test that opens a
    // second frame therefore resets the first beforehand, or two would share the display for a
    // moment.
    frame = std::make_unique<GraphicsFrame>(config);
    return *frame;
  }
  platform::headless::HeadlessDisplay& display() { return backend().display; }
  platform::headless::HeadlessEvents& queue() { return backend().events; }
  const std::vector<platform::headless::RecordingMessageBox::Box>& boxes() {
    return backend().messageBox.boxes;
  }

  EventLog events;
  std::unique_ptr<GraphicsFrame> frame;
};

TEST_F(FrameTest, StartUpOpensAWindowedDisplayAndPacesAtThirtyFrames) {
  GraphicsFrame& f = Open();
  EXPECT_FALSE(f.IsQuitRequested());
  EXPECT_TRUE(display().windowExists);
  EXPECT_EQ(display().title, "Tiwara: Sundrift");
  EXPECT_EQ(display().openFlags, 64u | 32u);
  EXPECT_EQ(display().width, 800);
  EXPECT_TRUE(queue().keyInputOpen);
  ASSERT_NE(f.GetBackBuffer(), nullptr);
  EXPECT_EQ(f.GetBackBuffer()->GetWidth(), 800);
  // 800 pixels of 2 bytes each.
  EXPECT_EQ(f.GetBackBuffer()->GetPitch(), 1600);

  uint64_t start = clock().MonotonicMicros();
  for (int i = 0; i < 30; ++i) f.Pump(true);
  // Thirty ticks of 33333 would give 999990, so the missing 10 microseconds have to be spread over
  // the ticks instead of being lost.
  EXPECT_EQ(clock().MonotonicMicros() - start, 1000000u) << "30 frames take one second";
  EXPECT_EQ(display().flips, 30);
}

TEST_F(FrameTest, KeyTableGivesEngineCodesAndOtherKeysOnlyCharacters) {
  GraphicsFrame& f = Open();
  struct Case {
    int vk;
    int code;  // 0: no key event
  } cases[] = {
      {8, 1001},   {9, 1002},   {13, 1003},  {27, 1000},  {33, 1008},  {34, 1009},  {35, 1011},  {36, 1010},
      {37, 1004},  {38, 1006},  {39, 1005},  {40, 1007},  {45, 1012},  {46, 1013},  {112, 1018}, {113, 1019},
      {120, 1026}, {121, 1027}, {160, 1014}, {161, 1015}, {162, 1016}, {163, 1017}, {65, 0},     {48, 0},
      {32, 0},     {16, 0},     {17, 0},     {18, 0},     {122, 0},    {123, 0},    {144, 0},    {0, 0},
  };
  // A listed key gives one line for down (type 6) and one for up (type 7): key 27 gives "key 6
  // 1000 0" and "key 7 1000 0". A code of 0 expects an empty log, as for 65, the letter A, which
  // reaches handlers through the character message instead.
  for (const Case& c : cases) {
    queue().Push(Msg::KeyDown, static_cast<uint32_t>(c.vk));
    queue().Push(Msg::KeyUp, static_cast<uint32_t>(c.vk));
    f.Pump(true);
    Log expected;
    if (c.code) {
      expected.push_back("key 6 " + std::to_string(c.code) + " 0");
      expected.push_back("key 7 " + std::to_string(c.code) + " 0");
    }
    EXPECT_EQ(events.Take(), expected) << "Windows key code " << c.vk;
  }
  // Characters come as the window delivers them, one byte each.
  for (uint32_t ch : {uint32_t('a'), uint32_t('A'), 8u, 13u, 0xE9u}) queue().Push(Msg::Char, ch);
  f.Pump(true);
  // Characters arrive as type 5 with key code 0. The byte 0xE9 has to come out as 233, not as a
  // negative number.
  EXPECT_EQ(events.Take(), (Log{"key 5 0 97", "key 5 0 65", "key 5 0 8", "key 5 0 13", "key 5 0 233"}));
}

TEST_F(FrameTest, MouseMessagesReachTheDispatcherInBackBufferPixels) {
  GraphicsFrame& f = Open();
  queue().PushMouse(Msg::MouseMove, 10, 20, false);
  queue().PushMouse(Msg::LButtonDown, 11, 21, true);
  queue().PushMouse(Msg::LButtonUp, 12, 22, false);
  queue().PushMouse(Msg::LButtonDblClk, 12, 22, false);
  f.Pump(true);
  EXPECT_EQ(events.Take(), (Log{"mouse 1 10,20", "mouse 2 11,21", "mouse 3 12,22"}))
      << "double clicks are dropped";

  // Pressed inside, released outside (no message), moved back in: the first move
  // arrives as the release.
  queue().PushMouse(Msg::LButtonDown, 100, 100, true);
  // The last argument says whether the button is held. It is false here although the frame last
  // saw a press, so this move is turned into the missing release, at the new position. The move
  // after it is an ordinary one again.
  queue().PushMouse(Msg::MouseMove, 400, 300, false);
  queue().PushMouse(Msg::MouseMove, 401, 300, false);
  f.Pump(true);
  EXPECT_EQ(events.Take(), (Log{"mouse 2 100,100", "mouse 3 400,300", "mouse 1 401,300"}));
}

TEST_F(FrameTest, TheCloseCommandSetsTheQuitFlagAndKeepsTheWindow) {
  GraphicsFrame& f = Open();
  // The key queued behind the command stays unhandled, because the quit flag is set as soon as the
  // command is processed.
  queue().Push(Msg::SysCommand, platform::SysClose);
  queue().Push(Msg::KeyDown, 27);
  f.Pump(true);
  EXPECT_TRUE(f.IsQuitRequested());
  EXPECT_TRUE(display().windowExists);
  EXPECT_EQ(events.Take(), (Log{})) << "the pump stops at the quit flag";
  EXPECT_TRUE(boxes().empty());
}

TEST_F(FrameTest, ACloseFromOutsideDestroysTheWindowAndTheQuitMessageEndsThePump) {
  GraphicsFrame& f = Open();
  // Unlike the close command, this takes the window down. The quit message that follows lines up
  // behind the key already queued, so the key is still delivered before the pump ends.
  queue().Push(Msg::Close);
  queue().Push(Msg::KeyDown, 27);
  EXPECT_EQ(f.Pump(true), nullptr) << "no back buffer once the window is gone";
  EXPECT_TRUE(f.IsQuitRequested());
  EXPECT_FALSE(display().windowExists);
  EXPECT_EQ(events.Take(), (Log{"key 6 1000 0"})) << "messages before the quit message are still handled";
}

TEST_F(FrameTest, RequestQuitEndsThePumpAfterTheFrame) {
  GraphicsFrame& f = Open();
  // Asked for outside the pump. The next Pump shows its frame once and leaves the queued key
  // alone.
  f.RequestQuit();
  queue().Push(Msg::KeyDown, 27);
  f.Pump(true);
  EXPECT_TRUE(f.IsQuitRequested());
  EXPECT_EQ(display().flips, 1) << "the frame itself is still shown";
  EXPECT_EQ(events.Take(), (Log{}));
}

TEST_F(FrameTest, FullScreenSwallowsWindowCommandsThatAWindowPassesOn) {
  GraphicsFrame& windowed = Open();
  // WindowProc returns 0 to pass a message on and 1 when it has dealt with it.
  EXPECT_EQ(windowed.WindowProc({Msg::SysCommand, platform::SysMove}), 0);
  // Closes the window before the full-screen frame opens on the same display.
  frame.reset();
  GraphicsFrame& full = Open(64 | 16);
  for (uint32_t cmd : {platform::SysMove, platform::SysSize, platform::SysMaximize, platform::SysKeyMenu,
                       platform::SysMonitorPower})
    EXPECT_EQ(full.WindowProc({Msg::SysCommand, cmd}), 1);
  // A system command outside the list passes through even in full screen, and none of them asks to
  // quit.
  EXPECT_EQ(full.WindowProc({Msg::SysCommand, platform::SysOther}), 0);
  EXPECT_FALSE(full.IsQuitRequested());
}

TEST_F(FrameTest, MinimisedTheFrameWaitsInQuarterSecondsUntilRestored) {
  GraphicsFrame& f = Open();
  f.Pump(true);
  events.Take();
  int flipsBefore = display().flips;
  uint64_t start = clock().MonotonicMicros();

  queue().Push(Msg::KillFocus);
  queue().Push(Msg::Size, 1);
  // While minimised: a move reaches no handler, a press does.
  queue().PushMouse(Msg::MouseMove, 5, 5, false, 600);
  queue().PushMouse(Msg::LButtonDown, 6, 6, true, 700);
  queue().PushMouse(Msg::LButtonUp, 6, 6, false, 800);
  // The last number is a delay in milliseconds, so the activation arrives two seconds after the
  // start. The single Pump below stays inside its waiting loop until then.
  queue().Push(Msg::Activate, 1, 2000);
  queue().Push(Msg::SetFocus, 0, 2000);
  f.Pump(true);

  EXPECT_EQ(events.Take(), (Log{"notify 32769 0", "notify 32769 0", "mouse 2 6,6", "mouse 3 6,6",
                                "notify 32769 1", "notify 32769 1"}))
      << "focus lost and minimised each say so; restoring likewise";
  uint64_t waited = clock().MonotonicMicros() - start;
  EXPECT_GE(waited, 2000000u);
  // Leaves room for two frame ticks on top of the two seconds, since the frame that follows the
  // restore is paced as well.
  EXPECT_LT(waited, 2000000u + 2 * 33334u);
  EXPECT_GE(queue().waits, 8) << "2 s of 250 ms waits";
  EXPECT_EQ(display().flips, flipsBefore + 1) << "nothing is shown while minimised";
  EXPECT_TRUE(f.IsActive());
  EXPECT_FALSE(display().suspended);
  EXPECT_TRUE(queue().keyInputOpen);
  // Reads the last three display calls from the end: the window is minimised before the display is
  // suspended, and resuming comes last.
  EXPECT_EQ(display().calls.end()[-3], "Minimize");
  EXPECT_EQ(display().calls.end()[-2], "Suspend");
  EXPECT_EQ(display().calls.end()[-1], "Resume");

  // The timer restarted at the restore: the next frame is a whole tick later.
  uint64_t restored = clock().MonotonicMicros();
  f.Pump(true);
  // Had the timer kept running through the two seconds, this frame would count as late and would
  // not wait at all.
  EXPECT_EQ(clock().MonotonicMicros() - restored, 33333u);
}

TEST_F(FrameTest, AFrameThatOverranItsTickIsMarkedLate) {
  GraphicsFrame& f = Open();
  f.Pump(true);
  EXPECT_FALSE(f.IsFrameLate());
  // 20 ms leave about 13 ms of the tick to wait, so the frame is on time. The 40 ms further down
  // exceed the tick of 33.3 ms.
  clock().AdvanceMs(20);  // a frame that fits its 33 ms
  f.Pump(true);
  EXPECT_FALSE(f.IsFrameLate());
  clock().AdvanceMs(40);  // one that does not
  uint64_t before = clock().MonotonicMicros();
  f.Pump(true);
  EXPECT_TRUE(f.IsFrameLate());
  EXPECT_EQ(clock().MonotonicMicros(), before) << "a late frame does not wait";
  f.Pump(true);
  EXPECT_FALSE(f.IsFrameLate());
  // The late frame starts a new count, so the next one waits a full tick and does not hurry to
  // catch up.
  EXPECT_EQ(clock().MonotonicMicros(), before + 33333u) << "ticks count again from the late frame";
}

TEST_F(FrameTest, ADisplayThatFailsToOpenShowsItsErrorOnceAndQuits) {
  // Makes opening the display fail with this code. The error text below shows the same value in
  // lower-case hexadecimal.
  display().openFailCode = 0x8876086A;
  GraphicsFrame& f = Open();
  EXPECT_TRUE(f.IsQuitRequested());
  EXPECT_FALSE(display().windowExists);
  EXPECT_FALSE(queue().keyInputOpen) << "start-up ends at the failure";
  EXPECT_EQ(f.GetBackBuffer(), nullptr);
  // A frame without a display can still be pumped; it has no buffer to hand out.
  EXPECT_EQ(f.Pump(true), nullptr);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].title, "Error");
  EXPECT_EQ(boxes()[0].text, "Could not open display.\nError code=0x8876086a.");
  frame.reset();
  EXPECT_EQ(boxes().size(), 1u) << "the same text is not shown again at shut-down";
}

TEST_F(FrameTest, FullScreenThatCannotOpenFallsBackToAWindow) {
  display().openFailCode = 0x8876086A;
  // Limits the failure to requests that contain bit 16, so the second attempt, with 32 in its
  // place, succeeds. The 0x1000 bit is carried over into that attempt.
  display().openFailFlags = 16;
  GraphicsFrame& f = Open(64 | 16 | 0x1000);
  EXPECT_FALSE(f.IsQuitRequested());
  EXPECT_FALSE(f.IsFullScreen());
  EXPECT_EQ(display().openFlags, 64u | 32u | 0x1000u) << "a window is never granted vertical sync";
  frame.reset();
  // The failed first attempt must leave no error text behind, or a box would appear at shut-down
  // although the game ran.
  EXPECT_TRUE(boxes().empty());
}

TEST_F(FrameTest, KeyInputThatFailsToOpenEndsStartUpWithoutAText) {
  // Key input opens after the display, so this failure has to close a display that is already
  // open. No error text is set, and so no box appears.
  queue().failKeyInput = true;
  GraphicsFrame& f = Open();
  EXPECT_TRUE(f.IsQuitRequested());
  EXPECT_FALSE(display().open);
  EXPECT_FALSE(display().windowExists);
  frame.reset();
  EXPECT_TRUE(boxes().empty());
}

TEST_F(FrameTest, SwitchModeReopensTheDisplayAndKeepsAWorkingModeOnFailure) {
  GraphicsFrame& f = Open();
  display().calls.clear();
  EXPECT_EQ(f.SwitchMode(false), 0);
  EXPECT_TRUE(display().calls.empty()) << "the mode in force: nothing happens";

  EXPECT_EQ(f.SwitchMode(true), 0);
  // The old mode is closed before the new one opens. 80 is 64 + 16, the full-screen flags.
  EXPECT_EQ(display().calls, (Log{"Close", "Open 80"}));
  EXPECT_TRUE(f.IsFullScreen());
  EXPECT_EQ(f.SwitchMode(false), 0);
  EXPECT_FALSE(f.IsFullScreen());

  display().openFailCode = 0x8876086A;
  display().openFailFlags = 16;
  // A negative result reports the failure. By then the old display is already closed, so the frame
  // has to open the window again to stay usable, and the Pump below proves that it has a back
  // buffer.
  EXPECT_LT(f.SwitchMode(true), 0);
  EXPECT_FALSE(f.IsFullScreen());
  EXPECT_FALSE(f.IsQuitRequested()) << "the window came back";
  EXPECT_TRUE(display().open);
  EXPECT_NE(f.Pump(true), nullptr);
  frame.reset();
  EXPECT_TRUE(boxes().empty());
}

TEST_F(FrameTest, SetErrorFormatsTheTextAndItsCode) {
  GraphicsFrame& f = Open();
  // With code 0 the text stands alone; another code adds a second line in hexadecimal without
  // leading zeros, so 5 becomes 0x5.
  EXPECT_EQ(f.SetError("Out of memory.", 0), 0);
  EXPECT_EQ(f.GetErrorText(), "Out of memory.");
  f.SetError("Could not change display mode.", 0xC8660150);
  EXPECT_EQ(f.GetErrorText(), "Could not change display mode.\nError code=0xc8660150.");
  f.SetError("Could not open display.", 0x5);
  EXPECT_EQ(f.GetErrorText(), "Could not open display.\nError code=0x5.");
  // This code replaces the text of the caller with a fixed one.
  f.SetError("anything", AppFrame::kMissingInputLibrary);
  EXPECT_EQ(f.GetErrorText(),
            "Missing or incorrect file: \"gx.dll\". Please copy this file to the \\windows folder on this device.");
  // A null text is itself an error: the call returns the failure code and stores its own message.
  EXPECT_EQ(f.SetError(nullptr, 0), static_cast<int32_t>(AppFrame::kFail));
  EXPECT_EQ(f.GetErrorText(), "Invalid error code description.");
}

TEST_F(FrameTest, AModalLoopInsideAHandlerPumpsTheRestOfTheQueue) {
  GraphicsFrame& f = Open();
  int inner = 0;
  events.onKey = [&] {
    // The nested pumps deliver keys too and so call this hook again. The counter is above 0 from
    // the first entry on, which stops a dialog from opening inside the dialog.
    if (inner > 0) return;
    // The handler opens a dialog: three frames of its own loop.
    for (inner = 1; inner <= 3; ++inner) f.Pump(true);
  };
  queue().Push(Msg::KeyDown, 13);
  queue().Push(Msg::KeyDown, 27);
  queue().Push(Msg::KeyDown, 9, 50);
  f.Pump(true);
  EXPECT_EQ(events.Take(), (Log{"key 6 1003 0", "key 6 1000 0", "key 6 1002 0"}));
  // Three frames from the nested loop and one from the outer Pump.
  EXPECT_EQ(display().flips, 4);
}

TEST_F(FrameTest, DroppedSurfacesAreRestoredSilently) {
  GraphicsFrame& f = Open();
  // Set once. The first Pump restores the surfaces and the second finds nothing to do, so the
  // count stays at 1.
  display().surfacesLost = true;
  f.Pump(true);
  EXPECT_EQ(display().restoredSurfaces, 1);
  f.Pump(true);
  EXPECT_EQ(display().restoredSurfaces, 1);
}

TEST_F(FrameTest, ASecondCopyBringsTheFirstToTheFront) {
  // The backend's own lock plays the first copy. A second lock object with the same name stands
  // for the other process further down.
  ASSERT_EQ(backend().instanceLock.Acquire("frame-test-lock"), platform::InstanceLock::Result::First);
  GraphicsFrame& f = Open();
  // Sent straight to the window procedure, so the frame is minimised without a pump that would
  // wait for the restore.
  f.WindowProc({Msg::Minimise});
  ASSERT_TRUE(display().minimized);
  ASSERT_FALSE(f.IsActive());

  platform::posix::PosixInstanceLock second;
  ASSERT_EQ(second.Acquire("frame-test-lock"), platform::InstanceLock::Result::AnotherRuns);
  ASSERT_TRUE(second.SignalFirst());
  // The restore the window system reports once the window is back.
  queue().Push(Msg::Activate, 1, 300);
  // This Pump picks up the request of the second copy, raises the window, and waits for the
  // activation due after 300 ms.
  f.Pump(true);
  EXPECT_FALSE(display().minimized);
  EXPECT_EQ(display().raises, 1);
  EXPECT_TRUE(f.IsActive());
}

TEST_F(FrameTest, OnlyTheFirstCopyRunsAndLaterOnesAskItForward) {
  platform::posix::PosixInstanceLock first;
  ASSERT_EQ(first.Acquire("frame-test-single"), platform::InstanceLock::Result::First);
  EXPECT_TRUE(AnotherCopyRuns("frame-test-single"));
  // A request made before Publish is dropped, not kept for later. The same request after Publish
  // arrives.
  EXPECT_FALSE(first.TakeFrontRequest()) << "no window published yet: nothing to bring forward";
  first.Publish();
  EXPECT_TRUE(AnotherCopyRuns("frame-test-single"));
  EXPECT_TRUE(first.TakeFrontRequest());
  first.Release();
  // AnotherCopyRuns takes the lock itself when it is free, so a false result means that the caller
  // is now the first copy.
  EXPECT_FALSE(AnotherCopyRuns("frame-test-single")) << "the first copy ended: this one runs";
}

}  // namespace

// ---- The graphics facade over the frame ------------------------------------------------


namespace {

class GraphicsFrameTest : public FrameTest {
 protected:
  // Graphics goes first, because the base class then destroys the dispatcher and the backend's
  // set-up.
  void TearDown() override {
    Graphics::Destroy();
    FrameTest::TearDown();
  }
  // Supplies the title and the choice between window and full screen that Graphics::Create
  // follows.
  testing_support::TestApp app;
};

TEST_F(GraphicsFrameTest, CreateOpensTheDisplayTheApplicationAsksFor) {
  struct Case {
    bool windowed;
    const char* ini;
    uint32_t flags;
  } cases[] = {
      {true, "", 64 | 32},
      {false, "", 64 | 16},
      {true, "[zov]\nUseVsync=1\n", 64 | 32 | 0x1000},
      {false, "[zov]\nUseVsync=1\n", 64 | 16 | 0x1000 | 0x10000},
  };
  for (const Case& c : cases) {
    // Clears what the previous case left in the display, so its flags cannot satisfy this one.
    backend().ResetDevices();
    // The settings are written before Create, which depends on them. UseVsync=1 adds 0x1000 in
    // both modes and 0x10000 in full screen alone.
    testing_support::WriteText(programFolder / "zov.ini", c.ini);
    app.windowed = c.windowed;
    Graphics* g = Graphics::Create(800, 600, "ignored", !c.windowed, 32);
    EXPECT_EQ(display().openFlags, c.flags);
    EXPECT_EQ(display().title, "Tiwara: Sundrift") << "the application's title";
    EXPECT_EQ(g->IsWindowed(), c.windowed);
    EXPECT_EQ(g->GetClipRect(), Rect(0, 0, 800, 600));
    Graphics::Destroy();
  }
}

TEST_F(GraphicsFrameTest, PresentShowsTheFrameWithTheCursorOnTop) {
  testing_support::WriteSolidPng(programFolder / "images" / "cursor.png", 4, 4, 255, 255, 255, 255);
  Graphics* g = Graphics::Create(800, 600, "", true, 32);
  Image cursor("cursor.png");
  // The hot spot is (1, 1), so with the pointer at (100, 50) the 4 x 4 picture covers (99, 49) to
  // (102, 52), and (103, 53) keeps the background.
  g->SetCursorImage(&cursor, 1, 1);
  g->FillRectColor(nullptr, ColorBlue);
  display().cursorX = 100;
  display().cursorY = 50;
  g->Present();
  EXPECT_EQ(display().PixelAt(0, 0), 0x001F);
  EXPECT_EQ(display().PixelAt(99, 49), 0xFFFF) << "drawn at the pointer less the hot spot";
  EXPECT_EQ(display().PixelAt(102, 52), 0xFFFF);
  EXPECT_EQ(display().PixelAt(103, 53), 0x001F);

  // Painted afresh, so a white pixel at the old place could only come from a new cursor.
  g->FillRectColor(nullptr, ColorBlue);
  display().cursorX = 900;  // off the back buffer: no cursor
  g->Present();
  EXPECT_EQ(display().PixelAt(99, 49), 0x001F);
  Point p;
  g->GetCursorPos(p);
  // The position is reported as it is, not clamped to the 800 pixels of the back buffer.
  EXPECT_EQ(p, Point(900, 50));
}

TEST_F(GraphicsFrameTest, ModeSwitchesFollowTheFrameAndKeepAWorkingMode) {
  Graphics* g = Graphics::Create(800, 600, "", true, 32);
  display().calls.clear();
  // Create was given true for full screen, yet this call has nothing to do: the application's
  // setting decided, and the display is already a window.
  g->SetWindowed();
  EXPECT_TRUE(display().calls.empty());
  g->SetFullScreen();
  EXPECT_TRUE(g->IsFullScreen());
  EXPECT_EQ(display().openFlags, 64u | 16u);
  g->SetFullScreen();
  g->SetWindowed();
  EXPECT_TRUE(g->IsWindowed());

  display().openFailCode = 0x8876086A;
  display().openFailFlags = 16;
  g->SetFullScreen();
  EXPECT_TRUE(g->IsWindowed()) << "the full screen failed: still a window";
  EXPECT_FALSE(g->IsQuitRequested());
  // The failed switch closed and reopened the display, so drawing has to reach the buffer of the
  // reopened window. The red pixel below confirms it.
  ASSERT_NE(g->BackBuffer(), nullptr);
  g->FillRectColor(nullptr, ColorRed);
  g->Present();
  EXPECT_EQ(display().PixelAt(5, 5), 0xF800);
}

// Counts updates and has no way to end the loop itself, so Run returning after one frame shows
// that the quit flag of the failed display was noticed.
class OneFrameLoop : public GameLoop {
 public:
  bool Init() override { return true; }
  void Shutdown() override {}
  void Update() override { ++frames; }
  void Draw() override {}
  int frames = 0;
};

TEST_F(GraphicsFrameTest, WithoutADisplayTheLoopEndsAfterOneFrameAndTheBoxShowsOnce) {
  display().openFailCode = 0x8876086A;
  {
    // The inner block destroys the loop before the boxes are counted, so a box shown at shut-down
    // is included.
    OneFrameLoop loop;
    ASSERT_NE(Graphics::Instance(), nullptr);
    EXPECT_EQ(Graphics::Instance()->BackBuffer(), nullptr) << "nothing to draw into";
    Graphics::Instance()->FillRectColor(nullptr, ColorRed);  // and drawing does nothing
    loop.Run();
    EXPECT_EQ(loop.frames, 1);
  }
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].title, "Error");
  EXPECT_EQ(boxes()[0].text, "Could not open display.\nError code=0x8876086a.");
}

TEST_F(GraphicsFrameTest, TheFrameNamedByTheDumpVariableIsWrittenAsPng) {
  std::filesystem::path file = root / "frame3.png";
  // The value is a frame number, a colon and the path of the picture to write.
  setenv("ZOV_DUMP_FRAME", ("3:" + file.string()).c_str(), 1);
  backend().ResetDevices();  // the display reads the variable afresh
  Graphics* g = Graphics::Create(800, 600, "", true, 32);
  // Red, green, blue, white: frame 3 is blue. The white frame after it checks that a later frame
  // does not replace the file.
  for (Color c : {ColorRed, ColorGreen, ColorBlue, ColorWhite}) {
    g->FillRectColor(nullptr, c);
    g->Present();
  }
  // Cleared before the first check that can leave the test, so the variable does not reach later
  // tests.
  unsetenv("ZOV_DUMP_FRAME");
  ASSERT_TRUE(std::filesystem::exists(file));
  testing_support::RgbPicture frame = testing_support::ReadPngRgb(file);
  EXPECT_EQ(frame.width, 800);
  ASSERT_EQ(frame.height, 600);
  EXPECT_EQ(frame.At(0, 0), (std::vector<uint8_t>{0, 0, 255}))
      << "the third frame shown is the blue one";
}

}  // namespace
