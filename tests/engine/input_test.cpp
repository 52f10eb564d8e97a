/*
 * Exercises the order in which InputDispatcher offers events to registered handlers, and what
 * masks, stops, consuming and mouse capture change about it. Recorder handlers append each offer
 * to one log shared by the fixture, so comparing that log checks who was called, in which order
 * and with what values. Callbacks on the recorders alter the dispatcher in the middle of a walk.
 * The dispatcher is a single shared instance, which is why the fixture replaces it around each
 * test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/InputDispatcher.h"
#include "tests/support/HeadlessTest.h"

namespace {

// A receiver that writes what it was offered into a shared log and answers as told.
class Recorder : public EventHandler {
 public:
  // The log is held by reference and has to outlive the recorder.
  Recorder(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  bool OnMouse(EventType type, int x, int y) override {
    // An entry such as "b:m2@3,4" reads as handler b, mouse event type 2, at 3, 4. Keys use k with
    // type, key code and character, and notifications use n with code and parameter.
    log_.push_back(name_ + ":m" + std::to_string(type) + "@" + std::to_string(x) + "," + std::to_string(y));
    // Runs after the entry is written, so offers made by a nested dispatch appear behind it. The
    // recorder's own consume is read afterwards, so the callback must not delete the recorder it
    // belongs to.
    if (onEvent) onEvent();
    return consume;
  }
  bool OnKey(EventType type, int keyCode, int character) override {
    log_.push_back(name_ + ":k" + std::to_string(type) + "/" + std::to_string(keyCode) + "/" +
                   std::to_string(character));
    if (onEvent) onEvent();
    return consume;
  }
  bool OnNotify(NotifyCode code, int parameter) override {
    log_.push_back(name_ + ":n" + std::to_string(code) + "/" + std::to_string(parameter));
    if (onEvent) onEvent();
    return consume;
  }
  // The answer given to the dispatcher: true ends the walk, so handlers further back are not
  // offered the event.
  bool consume = false;
  std::function<void()> onEvent;

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class InputDispatcherTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Drops any instance left by an earlier test, so that Instance() starts without registrations,
    // stops or capture.
    InputDispatcher::Destroy();
    d = InputDispatcher::Instance();
  }
  void TearDown() override {
    // Done while the recorders still exist, since the fixture's members are destroyed only after
    // TearDown.
    InputDispatcher::Destroy();
    HeadlessTest::TearDown();
  }
  Recorder& Make(const std::string& name) {
    // Each recorder has its own allocation, so references returned earlier stay valid when the
    // vector grows. Registering it is left to the test.
    handlers.push_back(std::make_unique<Recorder>(name, log));
    return *handlers.back();
  }
  // Empties the log as it returns it, so each check sees only the events since the previous one.
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  InputDispatcher* d = nullptr;
  // Declared before the handlers, so it is destroyed after the recorders that refer to it.
  std::vector<std::string> log;
  std::vector<std::unique_ptr<Recorder>> handlers;
};

using Log = std::vector<std::string>;

TEST_F(InputDispatcherTest, NewestRegistrationFirstUntilOneConsumes) {
  Recorder& a = Make("a");
  Recorder& b = Make("b");
  Recorder& c = Make("c");
  d->Register(&a, EventMaskAll, false);
  d->Register(&b, EventMaskAll, false);
  d->Register(&c, EventMaskAll, false);

  EXPECT_FALSE(d->DispatchKey(KeyDown, Enter, 0));
  EXPECT_EQ(TakeLog(), (Log{"c:k6/1003/0", "b:k6/1003/0", "a:k6/1003/0"}));

  // The walk goes c, b, a, so a must not see this event, and the dispatch reports true because b
  // took it.
  b.consume = true;
  EXPECT_TRUE(d->DispatchMouse(MouseDown, 3, 4));
  EXPECT_EQ(TakeLog(), (Log{"c:m2@3,4", "b:m2@3,4"}));
}

TEST_F(InputDispatcherTest, MaskChoosesWhatEachHandlerIsOffered) {
  Recorder& buttons = Make("button");
  Recorder& shell = Make("shell");
  Recorder& keys = Make("keys");
  d->Register(&buttons, EventMaskMouse, false);
  d->Register(&shell, EventMaskNotify, false);
  d->Register(&keys, EventMaskKeys, false);

  // The three masks do not overlap, so each event must reach exactly one handler wherever it
  // stands in the order.
  d->DispatchMouse(MouseMove, 1, 1);
  d->DispatchKey(Char, 0, 'a');
  d->DispatchNotify(FocusChanged, 0);
  EXPECT_EQ(TakeLog(), (Log{"button:m1@1,1", "keys:k5/0/97", "shell:n32769/0"}));
}

TEST_F(InputDispatcherTest, StopEndsTheWalkExceptForSystemNotifications) {
  Recorder& screen = Make("screen");
  Recorder& dialog = Make("dialog");
  Recorder& field = Make("field");
  d->Register(&screen, EventMaskAll, false);
  d->Register(&dialog, EventMaskAll, false);
  // The stop sits on a handler already registered. The field registered afterwards stands in front
  // of it and is still reached, while the screen behind it is cut off.
  d->SetStop(&dialog);
  d->Register(&field, EventMaskAll, false);

  d->DispatchKey(KeyDown, Escape, 0);
  EXPECT_EQ(TakeLog(), (Log{"field:k6/1000/0", "dialog:k6/1000/0"}));

  // An ordinary notification obeys the stop just like a key does.
  d->DispatchNotify(FieldEditStarted, 7);
  EXPECT_EQ(TakeLog(), (Log{"field:n9/7", "dialog:n9/7"}));

  d->DispatchNotify(FocusChanged, 1);
  d->DispatchNotify(AudioPaused, 1);
  EXPECT_EQ(TakeLog(), (Log{"field:n32769/1", "dialog:n32769/1", "screen:n32769/1", "field:n32770/1",
                            "dialog:n32770/1", "screen:n32770/1"}));

  // A stop that is not offered the event (mask without keys) ends the walk all the same.
  d->Register(&dialog, EventMaskMouse, true);
  d->DispatchKey(KeyDown, Tab, 0);
  EXPECT_EQ(TakeLog(), (Log{}));
}

TEST_F(InputDispatcherTest, RegisteringAgainMovesToTheFrontWithTheNewMaskAndStop) {
  Recorder& a = Make("a");
  Recorder& b = Make("b");
  d->Register(&a, EventMaskAll, false);
  d->Register(&b, EventMaskAll, false);
  // Handler a was at the back. A second entry for it, or its old mask, would show in the logs
  // below.
  d->Register(&a, EventMaskKeys, true);

  d->DispatchKey(KeyDown, Tab, 0);
  EXPECT_EQ(TakeLog(), (Log{"a:k6/1002/0"})) << "a is at the front, once, and stops the walk";
  d->DispatchMouse(MouseMove, 0, 0);
  EXPECT_EQ(TakeLog(), (Log{})) << "a's new mask has no mouse bit, but its stop still ends the walk";

  d->Unregister(&a, EventMaskKeys);
  d->Unregister(&a, EventMaskKeys);  // no longer registered: nothing happens
  // A stop set on a handler that is not registered must have no effect, so b is still reached.
  d->SetStop(&a);
  d->DispatchKey(KeyDown, Tab, 0);
  EXPECT_EQ(TakeLog(), (Log{"b:k6/1002/0"}));
}

TEST_F(InputDispatcherTest, CaptureTakesEveryMouseEventAloneUntilReleased) {
  Recorder& screen = Make("screen");
  Recorder& button = Make("button");
  Recorder& dragger = Make("dragger");  // not registered at all
  d->Register(&screen, EventMaskAll, false);
  d->Register(&button, EventMaskMouse, false);
  // The dispatcher compares moves with the real button state. Without this, the move after the
  // press would arrive as a release, type 3.
  backend().pointer.leftDown = true;

  d->SetCapture(&dragger);
  d->DispatchMouse(MouseDown, 10, 10);
  d->DispatchMouse(MouseMove, 12, 10);
  // Capture concerns the mouse only: the key takes the normal walk, passes over the button for its
  // mask and reaches the screen.
  d->DispatchKey(KeyDown, Left, 0);
  EXPECT_EQ(TakeLog(), (Log{"dragger:m2@10,10", "dragger:m1@12,10", "screen:k6/1004/0"}));

  d->Unregister(&screen);
  EXPECT_EQ(d->GetCapture(), &dragger) << "unregistering does not end a capture";
  // Releases only if the given handler holds the capture, and here the dragger does, so nothing
  // changes.
  d->ReleaseCaptureOf(&screen);
  EXPECT_EQ(d->GetCapture(), &dragger);
  d->ReleaseCapture();
  d->DispatchMouse(MouseUp, 12, 10);
  EXPECT_EQ(TakeLog(), (Log{"button:m3@12,10"}));
}

TEST_F(InputDispatcherTest, AReleaseOutsideTheWindowArrivesWithTheFirstMoveBack) {
  Recorder& button = Make("button");
  d->Register(&button, EventMaskMouse, false);

  backend().pointer.leftDown = true;
  d->DispatchMouse(MouseDown, 100, 100);
  d->DispatchMouse(MouseMove, 790, 100);  // still held
  backend().pointer.leftDown = false;     // let go outside; no release message came
  // The button was last seen pressed but is up now, so this move is delivered as a release, type
  // 3, at the position of the move. The next one is an ordinary move again, so the repair happens
  // once.
  d->DispatchMouse(MouseMove, 400, 300);  // back inside
  d->DispatchMouse(MouseMove, 401, 300);
  EXPECT_EQ(TakeLog(), (Log{"button:m2@100,100", "button:m1@790,100", "button:m3@400,300", "button:m1@401,300"}));

  // A capturing handler gets the repaired release too.
  Recorder& dragger = Make("dragger");
  d->SetCapture(&dragger);
  backend().pointer.leftDown = true;
  d->DispatchMouse(MouseDown, 5, 5);
  backend().pointer.leftDown = false;
  d->DispatchMouse(MouseMove, 6, 6);
  EXPECT_EQ(TakeLog(), (Log{"dragger:m2@5,5", "dragger:m3@6,6"}));
}

TEST_F(InputDispatcherTest, HandlersRemovedDuringTheWalkAreSkippedAndNeverTouched) {
  // A clicked button closes its window: the window and every control of it
  // unregister, and the controls are deleted, while the walk stands on the button.
  Recorder& screen = Make("screen");
  // Allocated by hand because the callback deletes it in the middle of the walk. In the fixture's
  // list it would be deleted twice.
  auto* control = new Recorder("control", log);
  Recorder& window = Make("window");
  Recorder& button = Make("button");
  d->Register(&screen, EventMaskAll, false);
  d->Register(control, EventMaskAll, false);
  d->Register(&window, EventMaskAll, false);
  d->Register(&button, EventMaskAll, false);
  // The walk would continue with window, control and screen. Only the screen is still registered
  // when the callback returns, and the control's memory is already gone.
  button.onEvent = [&] {
    d->Unregister(&button);
    d->Unregister(&window);
    d->Unregister(control);
    delete control;
    control = nullptr;
  };

  d->DispatchMouse(MouseUp, 1, 1);
  EXPECT_EQ(TakeLog(), (Log{"button:m3@1,1", "screen:m3@1,1"}));
  button.onEvent = nullptr;
  // A second event shows that the removals last beyond the walk in which they happened.
  d->DispatchMouse(MouseUp, 2, 2);
  EXPECT_EQ(TakeLog(), (Log{"screen:m3@2,2"}));
}

TEST_F(InputDispatcherTest, AHandlerRegisteredDuringTheWalkWaitsForTheNextEvent) {
  Recorder& screen = Make("screen");
  Recorder& dialog = Make("dialog");
  d->Register(&screen, EventMaskAll, false);
  screen.onEvent = [&] {
    // The dialog goes to the front as a stop, but the walk under way does not return to it. With
    // the second key it comes first and hides the screen, so each handler appears once.
    d->Register(&dialog, EventMaskAll, false);
    d->SetStop(&dialog);
  };
  d->DispatchKey(KeyDown, Enter, 0);
  screen.onEvent = nullptr;
  d->DispatchKey(KeyDown, Enter, 0);
  EXPECT_EQ(TakeLog(), (Log{"screen:k6/1003/0", "dialog:k6/1003/0"}));
}

TEST_F(InputDispatcherTest, NestedWalksAndDestroyInsideAHandlerAreSafe) {
  Recorder& shell = Make("shell");
  Recorder& field = Make("field");
  Recorder& window = Make("window");
  d->Register(&shell, EventMaskNotify, false);
  d->Register(&window, EventMaskAll, false);
  d->Register(&field, EventMaskAll, false);
  // The field starts editing: a notification walk inside the mouse walk, which
  // unregisters the window the outer walk has not reached yet.
  bool started = false;
  field.onEvent = [&] {
    // The field is offered its own notification too. Without this guard it would start another one
    // each time and never finish.
    if (std::exchange(started, true)) return;
    d->DispatchNotify(FieldEditStarted, 3);
    // The window has already seen the nested notification, but is gone before the mouse event gets
    // to it, so it has no m3 entry.
    d->Unregister(&window);
  };
  d->DispatchMouse(MouseUp, 9, 9);
  EXPECT_EQ(TakeLog(), (Log{"field:m3@9,9", "field:n9/3", "window:n9/3", "shell:n9/3"}));

  // Tearing the dispatcher down from a handler: the walk ends cleanly and a new,
  // empty dispatcher serves the next caller.
  field.onEvent = [&] { InputDispatcher::Destroy(); };
  d->DispatchKey(KeyDown, Escape, 0);
  InputDispatcher* fresh = InputDispatcher::Instance();
  field.onEvent = nullptr;
  // The registrations went with the old dispatcher, so this key adds nothing and the log keeps its
  // single entry.
  fresh->DispatchKey(KeyDown, Escape, 0);
  EXPECT_EQ(TakeLog(), (Log{"field:k6/1000/0"}));
  InputDispatcher::Destroy();
  // Destroying when no instance exists must do nothing. TearDown relies on that as well.
  InputDispatcher::Destroy();
}

}  // namespace
