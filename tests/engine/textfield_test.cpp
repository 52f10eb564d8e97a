/*
 * Checks the text field as a label and as an editable field, with clicks and characters sent
 * through the input dispatcher and results read from the text, the window's recorded notes and the
 * drawn pixels. The fixture's window is active at (100, 50), so a field at (10, 10) is drawn from
 * screen pixel (110, 60). A click starts an edit, typed characters go to the field being edited,
 * and Enter, Tab, a second click or another field's start ends it; start and end are both
 * notified. Drawing is more than output here: it cuts text that is too wide and drives the caret's
 * blinking. The expected widths come from letters 5 pixels wide with a gap of 1, so n letters take
 * 6n - 1.
 */
#include "engine/TextField.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/engine/UiFixture.h"
#include "tests/support/PrintTypes.h"

namespace {

using namespace ui_testing;

class TextFieldTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    window.SetRect(100, 50, 700, 550);
    // The window is active before any field is added, so a field becomes active and registers for
    // input as soon as AddChild is called.
    window.SetActive(true);
  }
  void TearDown() override {
    window.SetActive(false);
    UiTest::TearDown();
  }

  // An editable field at (10, 10) in the window, w pixels wide and a line high.
  std::unique_ptr<TextField> EditField(int id, int width, TextAlignment alignment = AlignLeft, int y = 10) {
    auto f = std::make_unique<TextField>(&window, id, 10, y, "", &font, alignment, true);
    // A field made with an empty text has a zero rectangle, so no click could find it until it is
    // given one.
    f->SetRect(Rect(10, y, 10 + width, y + 8));
    // The window keeps a plain pointer and does not own the field. The caller must call
    // RemoveChild before its unique_ptr goes.
    window.AddChild(f.get());
    return f;
  }
  std::string Text(const TextField& f) {
    char buffer[TextField::kMaxLength + 1];
    f.GetText(buffer, sizeof buffer);
    return buffer;
  }
  // What the listener heard of edits ending (FieldEditDone).
  std::vector<std::string> Done() {
    std::vector<std::string> out;
    for (const std::string& n : window.notes)
      if (n.rfind("10:", 0) == 0) out.push_back(n);
    // Notes read "code:parameter", so "10:5" is the end of an edit in field 5. The start of an
    // edit is code 9 and is filtered out.
    return out;
  }
  // A click at a point of the window.
  void ClickAt(int x, int y) {
    Mouse(MouseDown, 100 + x, 50 + y);
    Mouse(MouseUp, 100 + x, 50 + y);
  }

  RecordingWindow window;
};

TEST_F(TextFieldTest, LabelsAreSizedToTheirTextByAlignmentAndNeverTakeInput) {
  // "ABC" is 17 pixels wide. The given x is its left edge, its middle or its right edge: centred,
  // 40 - 17 / 2 gives 32; aligned right, 40 - 17 gives 23.
  struct {
    TextAlignment alignment;
    Rect rect;
  } cases[] = {{AlignLeft, Rect(40, 20, 57, 28)},
               {AlignCentre, Rect(32, 20, 49, 28)},
               {AlignRight, Rect(23, 20, 40, 28)}};
  for (const auto& c : cases) {
    TextField label(&window, 40, 20, "ABC", c.alignment, &font);
    Rect r;
    label.GetRect(r);
    EXPECT_EQ(r, c.rect) << c.alignment;
    EXPECT_EQ(label.GetId(), -1);
  }
  TextField twoLines(&window, 0, 0, "AB\nC", AlignLeft, &font);
  EXPECT_EQ(twoLines.GetHeight(), 16);
  TextField empty(&window, 40, 20, "", AlignLeft, &font);
  EXPECT_EQ(empty.GetWidth(), 0) << "an empty text keeps the zero rectangle";
  TextField padded(&window, 40, 20, "ABC", AlignLeft, &font);
  // The padding counts on both sides, so 3 and 2 add 6 to the width and 4 to the height.
  padded.FitToText(40, 20, 3, 2);
  EXPECT_EQ(padded.GetWidth(), 17 + 6);
  EXPECT_EQ(padded.GetHeight(), 8 + 4);

  // A label never registers: a click on it goes to the window.
  TextField label(&window, 7, 10, 10, "ABC", &font, AlignLeft, false);
  window.AddChild(&label);
  EXPECT_FALSE(Mouse(MouseDown, 112, 62));
  EXPECT_FALSE(Mouse(MouseUp, 112, 62));
  EXPECT_FALSE(label.IsEditing());
  EXPECT_EQ(window.mouse.size(), 2u);

  // Drawn in its colour on its background, which is filled only when it has alpha.
  label.SetColours(ColorRed, ColorBlue);
  Clear();
  label.Draw();
  EXPECT_EQ(Pixel(110, 60), 0xF800);
  EXPECT_EQ(Pixel(115, 60), 0x001F) << "the gap between letters shows the background";
  label.SetColours(ColorClear, ColorClear);
  Clear();
  label.Draw();
  EXPECT_EQ(Pixel(110, 60), 0xFFFF) << "alpha 0 is the default text colour, white";
  EXPECT_EQ(Pixel(115, 60), 0);
  window.RemoveChild(&label);
}

TEST_F(TextFieldTest, EditingTakesPrintableCharactersAndBackspaceAndEndsWithEnterOrTab) {
  auto field = EditField(5, 300);
  EXPECT_FALSE(Type('x')) << "not editing: characters go on";
  ClickAt(12, 12);
  EXPECT_TRUE(field->IsEditing());
  EXPECT_EQ(window.notes, std::vector<std::string>{"9:5"})
      << "every handler of notifications hears the start";

  Type("Hi there");
  // Swallowed means that the character goes no further, not that it is dropped: 27 and 1 add
  // nothing to the text, but 127 is stored. The first of the three backspaces below therefore
  // removes the 127, and the other two remove "re".
  for (int c : {27, 1, 127}) EXPECT_TRUE(Type(c)) << "swallowed: " << c;
  EXPECT_EQ(Text(*field), std::string("Hi there\x7f"));
  for (int i = 0; i < 3; ++i) Type(8);
  EXPECT_EQ(Text(*field), "Hi the");
  EXPECT_EQ(field->GetLength(), 6);

  // Key presses are never the field's: Enter's KeyDown reaches the window,
  // and the Enter character ends the edit.
  window.keys.clear();
  EXPECT_FALSE(InputDispatcher::Instance()->DispatchKey(KeyDown, Enter, 0));
  EXPECT_EQ(window.keys, std::vector<std::string>{"6:1003:0"});
  EXPECT_TRUE(Type(13));
  EXPECT_FALSE(field->IsEditing());
  EXPECT_EQ(Done(), std::vector<std::string>{"10:5"});

  // Backspace on an empty text, a maximum length, Tab.
  field->SetText("");
  field->SetEditable(true, 3);
  field->BeginEdit();
  // A backspace with nothing to delete must leave the text empty and the edit running, as the
  // letters typed next show. With the limit of 3, "def" is ignored.
  Type(8);
  Type("abcdef");
  EXPECT_EQ(Text(*field), "abc");
  Type(9);
  EXPECT_FALSE(field->IsEditing());
  EXPECT_EQ(Done(), (std::vector<std::string>{"10:5", "10:5"}));

  // A click inside toggles; a click outside does not end the edit.
  ClickAt(12, 12);
  EXPECT_TRUE(field->IsEditing());
  ClickAt(400, 400);
  EXPECT_TRUE(field->IsEditing());
  ClickAt(12, 12);
  EXPECT_FALSE(field->IsEditing());
  window.RemoveChild(field.get());
}

TEST_F(TextFieldTest, EditableFieldsCutTheirTextToTheirWidthWhenDrawn) {
  // 100 pixels hold 16 characters (95 wide); the 17th would be 101.
  struct {
    TextAlignment alignment;
    int width;
    size_t kept;
  } cases[] = {{AlignLeft, 100, 16}, {AlignCentre, 100, 16}, {AlignRight, 100, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alignment);
    auto field = EditField(1, c.width, c.alignment);
    field->BeginEdit();
    for (int i = 0; i < 20; ++i) {
      Type('A' + i);
      // Drawing does the cutting, on the stored text itself. From the 17th letter on, each new
      // letter is dropped by the next Draw, so the text stays at A to P. A field aligned right is
      // not cut and keeps all 20.
      field->Draw();
    }
    EXPECT_EQ(Text(*field).size(), c.kept);
    if (c.alignment != AlignRight) {
      EXPECT_EQ(Text(*field), "ABCDEFGHIJKLMNOP") << "the letters that did not fit are gone";
    }
    window.RemoveChild(field.get());
  }

  // A centred field grows from its centre.
  auto centred = EditField(2, 100, AlignCentre);
  centred->SetText("AB");
  Clear();
  centred->Draw();
  // "AB" is 11 pixels wide, so it starts (100 - 11) / 2 = 44 pixels into the field.
  EXPECT_EQ(Changed(), Rect(110 + 44, 60, 110 + 55, 68));
  window.RemoveChild(centred.get());

  // A label keeps a text wider than itself.
  TextField label(&window, 2, 10, 10, "ABCDEFGHIJKLMNOPQRST", &font, AlignLeft, false);
  label.SetRect(Rect(10, 10, 110, 18));
  window.AddChild(&label);
  label.Draw();
  EXPECT_EQ(label.GetLength(), 20);
  window.RemoveChild(&label);
}

TEST_F(TextFieldTest, NumericFieldsTakeDigitsOnly) {
  auto field = EditField(3, 300);
  field->SetNumeric(true, -17);
  EXPECT_EQ(Text(*field), "-17");
  EXPECT_EQ(field->GetNumber(), -17);
  field->SetText("");
  field->BeginEdit();
  Type("4x2 !");
  EXPECT_EQ(Text(*field), "42");
  EXPECT_EQ(field->GetNumber(), 42);
  // SetText does not filter, so it can hand over more digits than an int can hold; GetNumber then
  // returns the largest int.
  field->SetText("99999999999999999999");
  EXPECT_EQ(field->GetNumber(), 2147483647) << "held to the range of an int";
  field->SetNumeric(false, 0);
  EXPECT_EQ(field->GetNumber(), 0) << "not numeric";
  window.RemoveChild(field.get());
}

TEST_F(TextFieldTest, GetTextCutsToTheBufferAndWritesNothingWithoutRoom) {
  TextField field(&window, 1, 0, 0, std::string(1500, 'a').c_str(), &font, AlignLeft, true);
  EXPECT_EQ(field.GetLength(), 1200) << "SetText keeps 1200 characters";
  char buffer[40];
  std::memset(buffer, '#', sizeof buffer);
  field.GetText(buffer, 32);
  // The size includes the terminator: 32 gives 31 characters and the final 0 in buffer[31], so
  // buffer[32] must keep its mark. A size of 1 leaves room for the terminator alone.
  EXPECT_EQ(std::strlen(buffer), 31u);
  EXPECT_EQ(buffer[32], '#');
  for (int size : {0, -5}) {
    std::memset(buffer, '#', sizeof buffer);
    field.GetText(buffer, size);
    EXPECT_EQ(buffer[0], '#') << size;
  }
  field.GetText(buffer, 1);
  EXPECT_EQ(buffer[0], 0);

  // A wide field gives the low byte of each character; its 16-bit text is whole.
  const WChar wide[] = {u'A', WChar(0x0142), u'z', 0};
  // Setting a 16-bit text makes the field wide, and setting an 8-bit text below turns it back.
  // Read through the 8-bit GetText, 0x0142 keeps its low byte 0x42, which is 'B'.
  field.SetText(wide);
  EXPECT_EQ(field.GetLength(), 3);
  field.GetText(buffer, 40);
  EXPECT_EQ(std::string(buffer), "ABz");
  WChar back[8];
  field.GetText(back, 8);
  EXPECT_EQ(std::u16string(back), std::u16string(wide));
  field.SetText("b\xe9");
  field.GetText(back, 8);
  EXPECT_EQ(std::u16string(back), u"b\u00e9") << "an 8-bit field widened byte by byte";
}

TEST_F(TextFieldTest, EveryTypedByteDrawsEvenWithoutAGlyph) {
  for (bool wide : {false, true}) {
    auto field = EditField(4, 700);
    // The empty 16-bit text switches the field to wide storage, so the typed bytes go through the
    // other path.
    if (wide) field->SetText(u"");
    field->BeginEdit();
    for (int c = 32; c <= 255; ++c) Type(c);
    EXPECT_EQ(field->GetLength(), 224);
    field->Draw();  // bytes from 127 up have no glyph and draw as the first
    EXPECT_GT(field->GetLength(), 0);
    EXPECT_LE(TextWidthOf(field->GetLength()), 700);
    if (wide) {
      WChar text[300];
      field->GetText(text, 300);
      EXPECT_EQ(text[0], u' ');
    }
    window.RemoveChild(field.get());
  }
}

TEST_F(TextFieldTest, OneFieldAtATimeHasTheKeyboard) {
  auto first = EditField(1, 100, AlignLeft, 10);
  auto second = EditField(2, 100, AlignLeft, 30);
  ClickAt(20, 12);
  Type("ab");
  ClickAt(20, 32);
  // The first field ends its edit because it hears the notification that the second one has
  // started. This is why a field that does not listen for notifications, like late below, keeps
  // editing.
  EXPECT_FALSE(first->IsEditing());
  EXPECT_TRUE(second->IsEditing());
  EXPECT_EQ(Done(), std::vector<std::string>{"10:1"}) << "the first field's edit is done";
  Type("cd");
  EXPECT_EQ(Text(*first), "ab");
  EXPECT_EQ(Text(*second), "cd");
  first->BeginEdit();
  EXPECT_FALSE(second->IsEditing());
  EXPECT_EQ(Done().back(), "10:2");

  // A field made editable while showing hears mouse and keys but not the
  // others starting to edit, until it is activated again.
  auto late = std::make_unique<TextField>(&window, 3, 10, 50, "", &font, AlignLeft, false);
  late->SetRect(Rect(10, 50, 110, 58));
  window.AddChild(late.get());
  late->SetEditable(true, 1200);
  ClickAt(20, 52);
  EXPECT_TRUE(late->IsEditing());
  EXPECT_FALSE(first->IsEditing());
  first->BeginEdit();
  EXPECT_TRUE(late->IsEditing()) << "registered for mouse and keys only";
  late->SetActive(false);
  // Switching the field off and on registers it afresh, this time for notifications too.
  late->SetActive(true);
  second->BeginEdit();
  EXPECT_FALSE(late->IsEditing());
  for (auto* f : {first.get(), second.get(), late.get()}) window.RemoveChild(f);
}

TEST_F(TextFieldTest, CaretBlinksEveryQuarterSecondWhileDrawn) {
  auto field = EditField(1, 300);
  field->SetText("AB");
  field->SetCaretColour(ColorRed);
  field->BeginEdit();
  // The caret line at text end + 2: 110 + 11 + 2.
  const int caretX = 123;
  Clear();
  field->Draw();
  EXPECT_EQ(Pixel(caretX, 60), 0xF800);
  EXPECT_EQ(Pixel(caretX, 68), 0xF800) << "a line height long, both ends";
  clock().AdvanceMs(250);
  field->Draw();
  EXPECT_TRUE(field->IsCaretVisible()) << "not yet strictly past the deadline";
  clock().AdvanceMs(1);
  field->Draw();
  EXPECT_FALSE(field->IsCaretVisible());
  // The flip happens within a Draw, so the state is shown clearly only by the next one, on a
  // cleared screen.
  Clear();
  field->Draw();
  EXPECT_EQ(Pixel(caretX, 60), 0);
  // 5000 ms is twenty quarter seconds. Twenty flips would leave the caret hidden, so a visible
  // caret shows that there was just one.
  clock().AdvanceMs(5000);
  field->Draw();
  EXPECT_TRUE(field->IsCaretVisible()) << "one flip per drawing, however long the gap";

  // A caret character in the text colour instead of the line.
  field->SetCaretChar('A');
  field->SetColours(ColorGreen, ColorClear);
  Clear();
  field->Draw();
  EXPECT_EQ(Pixel(caretX, 60), 0x07E0);
  // The far corner of the caret's glyph: 5 columns and 8 rows from (123, 60) end at (127, 67).
  EXPECT_EQ(Pixel(caretX + 4, 67), 0x07E0);
  field->EndEdit();
  Clear();
  field->Draw();
  EXPECT_EQ(Pixel(caretX, 60), 0) << "no caret once the edit ended";
  window.RemoveChild(field.get());
}

}  // namespace
