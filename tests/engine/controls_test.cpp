/*
 * Drives buttons and check boxes with simulated mouse events and checks four results: the
 * control's state, the notes its listener window records, the sounds played and the pixels drawn.
 * One table of press sequences runs against both control types, so the two have to agree step by
 * step. The fixture writes the picture strips before controls are built from them. Most tests own
 * their controls and lend them to the shared window, so they take them out again before the
 * controls die. The last test hands ownership to a window that deletes itself during the click.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/CheckBox.h"
#include "engine/Image.h"
#include "tests/engine/UiFixture.h"

namespace {

using namespace ui_testing;

// The listener window sits at (100, 50); controls lie at (10, 10) inside it,
// one frame 30 x 20, so they cover (110, 60) to (140, 80) on the screen with
// every edge inside.
constexpr int kInX = 120, kInY = 70, kOutX = 300, kOutY = 300;

// ---- The press state machine, shared by buttons and check boxes -------------------------

struct Step {
  EventType type;
  bool inside;
  // The value the mouse dispatch has to return for this event: true when the control took it. In
  // the table, moves stay unconsumed even when they change the state.
  bool consumed;
  int state;  // after the event: 0 normal, 1 hover, 2 pressed
};
// A scripted sequence with its totals: clicks is the number of notes the listener must receive,
// and sounds lists the sound names in playing order, separated by spaces.
struct PressCase {
  const char* name;
  std::vector<Step> steps;
  int clicks;
  const char* sounds;
};

// A press inside arms the control until the next release. While it is armed, coming back in gives
// state 2 with no hover sound; when it is not, entering gives state 1 and the sound. In the second
// row the press itself is silent and the first release disarms, so the single "hover" comes from
// the last release, which finds the control normal and the pointer over it.
const PressCase kPressCases[] = {
    {"hover sound once per entry, moves never consumed",
     {{MouseMove, true, false, 1},
      {MouseMove, true, false, 1},
      {MouseMove, false, false, 0},
      {MouseMove, true, false, 1}},
     0,
     "hover hover"},
    {"press inside, drag out, release outside: no click",
     {{MouseDown, true, true, 2},
      {MouseMove, false, false, 0},
      {MouseUp, false, false, 0},
      {MouseUp, true, true, 1}},
     0,
     "hover"},
    {"press inside, drag out and back in, release inside: one click",
     {{MouseDown, true, true, 2},
      {MouseMove, false, false, 0},
      {MouseMove, true, false, 2},
      {MouseUp, true, true, 1}},
     1,
     "click"},
    {"press outside, move in, release inside: consumed, no click",
     {{MouseDown, false, false, 0}, {MouseMove, true, false, 1}, {MouseUp, true, true, 1}},
     0,
     "hover"},
    {"a click plays the click sound, not the hover sound",
     {{MouseMove, true, false, 1}, {MouseDown, true, true, 2}, {MouseUp, true, true, 1}},
     1,
     "hover click"},
    {"a Click event inside clicks without a press",
     {{MouseMove, true, false, 1}, {Click, true, true, 1}, {Click, false, false, 0}},
     1,
     "hover click"},
};

class ControlTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Three frames make a button, one per state, and four a check box. The files have to exist
    // before a picture is constructed from them.
    WriteStrip("button.png", 3, 30, 20);
    WriteStrip("box.png", 4, 30, 20);
    boxStrip = std::make_unique<StripImage>("box.png", 4);
    window.SetRect(100, 50, 400, 300);
    window.SetActive(true);
    click = MakeSound("click");
    hover = MakeSound("hover");
  }
  // Empties the window while the base fixture is still set up. Controls owned by a test must be
  // out of the window by now, or they would be deleted a second time.
  void TearDown() override {
    window.SetActive(false);
    window.DeleteChildren();
    UiTest::TearDown();
  }

  // Each case on a fresh control made by make(), id 7.
  template <typename MakeControl>
  void RunPressCases(MakeControl make) {
    for (const PressCase& c : kPressCases) {
      SCOPED_TRACE(c.name);
      auto control = make();
      window.AddChild(control.get());
      // Notes and sounds left by the previous case are thrown away here, so the totals below
      // belong to this case alone.
      window.notes.clear();
      Played();
      for (size_t i = 0; i < c.steps.size(); ++i) {
        const Step& s = c.steps[i];
        bool consumed = Mouse(s.type, s.inside ? kInX : kOutX, s.inside ? kInY : kOutY);
        EXPECT_EQ(consumed, s.consumed) << "step " << i;
        EXPECT_EQ(control->GetState(), s.state) << "step " << i;
      }
      // Builds as many copies of "8:7" as clicks are expected, so 0 means an empty list. The 8 is
      // the notification code and the 7 is the id of the control.
      EXPECT_EQ(window.notes, std::vector<std::string>(c.clicks, "8:7"));
      EXPECT_EQ(Played(), c.sounds);
      // The control dies at the end of this iteration, so the window has to let go of its pointer
      // first.
      window.RemoveChild(control.get());
    }
  }

  RecordingWindow window;
  // Check boxes receive this as a plain pointer, so it has to outlive them. The tests' own boxes
  // are locals and are gone before the fixture's members.
  std::unique_ptr<StripImage> boxStrip;
  Sound* click = nullptr;
  Sound* hover = nullptr;
};

TEST_F(ControlTest, ButtonPressStateMachine) {
  RunPressCases([&] {
    auto b = std::make_unique<Button>(7, "button.png", 10, 10, &window);
    b->SetSounds(click, hover);
    return b;
  });
}

// The label widens the control to the right of its frame. The frame still covers the button's
// area, so the table's inside point hits both kinds.
TEST_F(ControlTest, CheckBoxPressStateMachine) {
  RunPressCases([&] {
    auto b = std::make_unique<CheckBox>(7, boxStrip.get(), 10, 10, &window, "Yes", ColorWhite, &font);
    b->SetSounds(click, hover);
    return b;
  });
}

TEST_F(ControlTest, ActivationResetsThePressAndOnlyActiveControlsHearTheMouse) {
  Button b(3, "button.png", 10, 10, &window);
  window.AddChild(&b);  // the window is active: so is the button, at once
  EXPECT_TRUE(Mouse(MouseDown, kInX, kInY));
  EXPECT_EQ(b.GetState(), 2);
  // Deactivating between press and release returns the state to normal and also forgets the press.
  // The release after reactivation is consumed, since the pointer is inside, but it gives no
  // click.
  b.SetActive(false);
  EXPECT_EQ(b.GetState(), 0);
  EXPECT_FALSE(Mouse(MouseUp, kInX, kInY)) << "an inactive button is not registered";
  b.SetActive(true);
  EXPECT_TRUE(Mouse(MouseUp, kInX, kInY));
  EXPECT_TRUE(window.notes.empty()) << "the press was disarmed by the deactivation";
  window.RemoveChild(&b);
}

// ---- Drawing -------------------------------------------------------------------------------

TEST_F(ControlTest, ButtonDrawsTheFrameOfItsStateAndSinksItsLabelWhilePressed) {
  Button b(1, "button.png", 10, 10, &window);
  // The colours go with the states normal, hover and pressed, in that order. They are read back
  // below as 0xF800, 0x07E0 and 0x001F.
  b.SetLabel("AB", ColorRed, ColorGreen, ColorBlue, &font);
  window.AddChild(&b);
  EXPECT_EQ(b.GetWidth(), 30);
  EXPECT_EQ(b.GetHeight(), 20);
  // "AB" is 11 x 8: centred in 30 x 20 at (110 + 9, 60 + 6).
  struct {
    EventType event;
    int frame, labelX, labelY;
    uint16_t colour;
  } states[] = {
      {MouseMove, 1, 119, 66, 0x07E0}, {MouseDown, 2, 121, 68, 0x001F}, {MouseUp, 1, 119, 66, 0x07E0}};
  // Drawn before any mouse event, which covers the normal state; the table continues with hover,
  // pressed and hover again.
  b.Draw();
  EXPECT_EQ(Pixel(110, 60), PartColour(0));
  EXPECT_EQ(Pixel(119, 66), 0xF800);
  for (const auto& s : states) {
    Mouse(s.event, kInX, kInY);
    Clear();
    b.Draw();
    EXPECT_EQ(Pixel(110, 60), PartColour(s.frame)) << s.frame;
    EXPECT_EQ(Pixel(s.labelX, s.labelY), s.colour) << s.frame;
    EXPECT_EQ(Pixel(s.labelX - 1, s.labelY - 1), PartColour(s.frame)) << "the label's top-left corner";
  }
  window.RemoveChild(&b);
  Clear();
  b.Draw();
  EXPECT_EQ(Changed(), Rect()) << "an inactive button draws nothing";
}

TEST_F(ControlTest, TextOnlyButtonTakesItsLabelsBoxGrownByTwo) {
  // The cast settles which constructor receives the null picture.
  Button b(1, static_cast<const char*>(nullptr), 20, 30, &window);
  b.SetLabel("ABC", ColorWhite, ColorWhite, ColorRed, &font);
  // "ABC" is 17 x 8 at (20, 30), grown by 2: (18, 28) to (39, 40).
  EXPECT_EQ(b.GetWidth(), 21);
  EXPECT_EQ(b.GetHeight(), 12);
  window.AddChild(&b);
  EXPECT_FALSE(Mouse(MouseMove, 100 + 17, 50 + 27)) << "just above";
  EXPECT_EQ(b.GetState(), 0);
  Mouse(MouseMove, 100 + 18, 50 + 28);
  EXPECT_EQ(b.GetState(), 1) << "the top-left corner is inside";
  Clear();
  b.Draw();
  // The label is drawn at its own place, window origin plus (20, 30), so the growth by 2 enlarges
  // the area that reacts to the mouse but not the drawing.
  EXPECT_EQ(Changed(), Rect(120, 80, 137, 88));
  // This is the bottom-right corner (39, 40) itself, so the press also shows that the right and
  // bottom edges count as inside.
  Mouse(MouseDown, 100 + 39, 50 + 40);
  Clear();
  b.Draw();
  EXPECT_EQ(Changed(), Rect(122, 82, 139, 90)) << "2 pixels lower and further right while pressed";
  EXPECT_EQ(Pixel(122, 82), 0xF800);

  // A 16-bit label draws the same.
  b.SetLabel(u"ABC", ColorWhite, ColorWhite, ColorRed, &font);
  Clear();
  b.Draw();
  // The button is still held from the press above. Changing the label does not end the press, so
  // the text keeps its shift of 2.
  EXPECT_EQ(Changed(), Rect(122, 82, 139, 90));
  window.RemoveChild(&b);
}

TEST_F(ControlTest, CheckBoxShowsTheFrameOfItsStateInItsHalfAndItsLabelToTheRight) {
  // Four frames, two per state: normal and hover, then the checked pair.
  CheckBox box(1, boxStrip.get(), 10, 10, &window, "AB", ColorRed, &font);
  window.AddChild(&box);
  // Frame width 30, a gap of half that, then the 11 pixels of "AB": 56 in all, which puts the
  // right edge of the drawing at 110 + 56 = 166.
  EXPECT_EQ(box.GetWidth(), 30 + 15 + 11);
  EXPECT_EQ(box.GetHeight(), 20);
  struct {
    bool checked;
    EventType event;
    int frame;
  } cases[] = {{false, MouseMove, 1},
               {false, MouseDown, 1},
               {true, MouseMove, 3},
               {true, MouseUp, 1},  // the click unchecks it again
               {true, MouseMove, 3}};
  // The mouse state carries over from row to row; just the check mark is set anew. The press in
  // the second row is still armed in the fourth, so that release completes a click and turns
  // checked into unchecked, giving frame 1. A press has no frame of its own and shows the hover
  // one.
  for (const auto& c : cases) {
    box.SetChecked(c.checked);
    Mouse(c.event, kInX, kInY);
    Clear();
    box.Draw();
    EXPECT_EQ(Pixel(110, 60), PartColour(c.frame)) << c.checked << " " << c.event;
  }
  // Switching off and on returns the box to normal without moving the pointer away, which leaves
  // frame 2, the first of the checked pair.
  box.SetActive(false);
  box.SetActive(true);
  box.SetChecked(true);
  Clear();
  box.Draw();
  EXPECT_EQ(Pixel(110, 60), PartColour(2)) << "normal and checked";
  // The label: right edge 140 + half the box, centred in its height.
  EXPECT_EQ(Pixel(155, 66), 0xF800);
  EXPECT_EQ(Changed(), Rect(110, 60, 166, 80));
  window.RemoveChild(&box);
}

// ---- Radio rings -----------------------------------------------------------------------------

TEST_F(ControlTest, RingOfThreeChecksOneAndUnchecksTheOthers) {
  std::vector<std::unique_ptr<CheckBox>> ring;
  for (int i = 0; i < 3; ++i) {
    ring.push_back(std::make_unique<CheckBox>(i, boxStrip.get(), 10, 10 + 30 * i, &window, nullptr,
                                              ColorWhite, nullptr));
    window.AddChild(ring.back().get());
  }
  // Linked after all three exist. The modulo closes the ring: 0 to 1, 1 to 2, 2 back to 0.
  for (int i = 0; i < 3; ++i) ring[i]->SetGroupNext(ring[(i + 1) % 3].get());
  auto checked = [&] {
    std::string s;
    for (auto& b : ring) s += b->IsChecked() ? 'x' : '.';
    return s;
  };
  // The boxes are 20 high and 30 apart, so adding 30 * i lands in box i and no other.
  auto clickOn = [&](int i) { Mouse(Click, kInX, kInY + 30 * i); };

  ring[0]->SetChecked(true);
  clickOn(1);
  EXPECT_EQ(checked(), ".x.");
  clickOn(1);
  EXPECT_EQ(checked(), ".x.") << "clicking the checked member leaves it checked";
  ring[0]->SetChecked(true);
  clickOn(2);
  EXPECT_EQ(checked(), "..x");
  // Three clicks, three notes: clicking a box that is already checked still notifies, while
  // SetChecked from code does not.
  EXPECT_EQ(window.notes, (std::vector<std::string>{"8:1", "8:1", "8:2"}));

  // Without a link a box toggles.
  CheckBox single(9, boxStrip.get(), 100, 10, &window, nullptr, ColorWhite, nullptr);
  window.AddChild(&single);
  // This box starts at screen x 200, clear of the ring's column, so the click at 205 reaches it
  // alone.
  Mouse(Click, 100 + 100 + 5, kInY);
  EXPECT_TRUE(single.IsChecked());
  Mouse(Click, 100 + 100 + 5, kInY);
  EXPECT_FALSE(single.IsChecked());

  // A ring that does not come back to the clicked box: the walk ends at the
  // first member seen twice instead of going round for ever.
  ring[2]->SetGroupNext(ring[1].get());  // 0 -> 1 -> 2 -> 1 -> ...
  // Both members of the closed loop 1 and 2 start checked, so the walk from box 0 has to visit
  // each of them before it stops.
  ring[1]->SetChecked(true);
  ring[2]->SetChecked(true);
  clickOn(0);
  EXPECT_EQ(checked(), "x..");
  window.RemoveChild(&single);
  for (auto& b : ring) window.RemoveChild(b.get());
}

// ---- A listener that deletes its window inside the click --------------------------------------

// A screen that deletes its own controls when it goes, as screens do.
class SelfDeletingWindow : public RecordingWindow {
 public:
  ~SelfDeletingWindow() override { DeleteChildren(); }
  bool OnNotify(NotifyCode code, int parameter) override {
    // Recorded before the delete, because no member may be touched once the object is gone. The
    // return value below is a constant for the same reason.
    RecordingWindow::OnNotify(code, parameter);
    if (code == ControlClicked) delete this;
    return true;
  }
};

TEST_F(ControlTest, ListenerMayDeleteItsWindowAndTheClickedControlInsideTheClick) {
  for (bool checkBox : {false, true}) {
    SCOPED_TRACE(checkBox ? "check box" : "button");
    // A plain pointer, since the window deletes itself. It also deletes the control added to it,
    // so neither pointer may be used after the release below.
    auto* dying = new SelfDeletingWindow;
    dying->SetRect(100, 50, 400, 300);
    Control* control =
        checkBox
            ? static_cast<Control*>(new CheckBox(4, boxStrip.get(), 10, 10, dying, "AB", ColorWhite, &font))
            : new Button(4, "button.png", 10, 10, dying);
    if (auto* b = dynamic_cast<Button*>(control)) b->SetSounds(click, hover);
    if (auto* b = dynamic_cast<CheckBox*>(control)) b->SetSounds(click, hover);
    dying->AddChild(control);
    dying->SetActive(true);
    EXPECT_TRUE(Mouse(MouseDown, kInX, kInY));
    EXPECT_TRUE(Mouse(MouseUp, kInX, kInY));  // the window and its control are gone after this
    EXPECT_EQ(Played(), "click");
    // The dispatcher no longer knows either of them.
    EXPECT_FALSE(Mouse(MouseMove, kInX, kInY));
    // The fixture's own window lies at the same place and is still active, so the move at (120,
    // 70) arrives there instead.
    EXPECT_EQ(window.mouse.back(), "1@120,70");
  }
}

}  // namespace
