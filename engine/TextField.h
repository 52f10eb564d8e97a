#pragma once
#include <memory>

#include "engine/Control.h"
#include "engine/Types.h"
#include "engine/WStr.h"

class Font;
class Window;
struct TextFieldImpl;

enum TextAlignment {
  AlignLeft = 0,    // x is the left edge
  AlignCentre = 1,  // x is the centre
  AlignRight = 2,   // x is the right edge
};

// A line of text at a position, in a font and colour, optionally on a coloured
// background: a label, or an edit field the player clicks to type into. An
// edit field takes printable characters and Backspace at the end of its text
// (there is no caret movement), ends with Enter, Tab or another click, and
// tells its listener FieldEditDone; starting to edit tells every other field
// (FieldEditStarted), so one field at a time has the keyboard.
//
// While an editable field is drawn, characters are dropped from the end of its
// stored text until the text fits its rectangle, which caps typing at the
// visible width. Labels are never cut.
class TextField : public Control {
 public:
  static constexpr int kMaxLength = 1200;

  // A label (control id -1), sized to its text.
  TextField(Window* listener, int x, int y, const char* text, TextAlignment alignment, Font* font);
  TextField(Window* listener, int x, int y, const WChar* text, TextAlignment alignment, Font* font);
  // A field with an id, editable or not, sized to its text.
  TextField(Window* listener, int id, int x, int y, const char* text, Font* font, TextAlignment alignment,
            bool editable);
  TextField(Window* listener, int id, int x, int y, const WChar* text, Font* font, TextAlignment alignment,
            bool editable);
  ~TextField() override;

  // Keeps the rectangle's size.
  void Move(int x, int y) override;
  int GetWidth() override;
  int GetHeight() override;
  // An editable field registers for input; a label never does.
  void SetActive(bool on) override;
  void Draw() override;

  // Sizes the rectangle to the text (in the field's font, or the default
  // font) plus padding, placed at (x, y) by the alignment. Without a font, or
  // with an empty text, the rectangle stays as it is.
  void FitToText(int x, int y, int padX, int padY);
  void SetRect(const Rect& rect);
  void GetRect(Rect& out) const;

  // At most 1200 characters (null: empty); the 8-bit form makes the field
  // 8-bit, the 16-bit form makes it wide. The rectangle stays.
  void SetText(const char* text);
  void SetText(const WChar* text);
  // At most size - 1 characters and a terminating zero; a size below 1 writes
  // nothing. A wide field gives the low byte of each character to the 8-bit form.
  void GetText(char* buffer, int size) const;
  void GetText(WChar* buffer, int size) const;
  int GetLength() const;

  // A text colour of alpha 0 is the default text colour; a background of
  // alpha 0 is not drawn.
  void SetColours(Color text, Color background);
  void SetCaretColour(Color colour);
  void SetFont(Font* font);
  void SetAlignment(TextAlignment alignment);
  // A character drawn as the caret instead of a line; 0 for the line.
  void SetCaretChar(char character);

  // Makes the field an edit field of at most maxLength characters (1200 at
  // most), or a label again. Editing that runs goes on.
  void SetEditable(bool on, int maxLength);
  // Digits only; when on, the text becomes the value.
  void SetNumeric(bool on, int value);
  // The text as a decimal number when numeric (held to the range of int), else 0.
  int GetNumber() const;

  // Gives the field the keyboard (when editable and not editing yet).
  void BeginEdit();
  // Takes it back; the listener hears FieldEditDone before this returns.
  void EndEdit();

  bool IsEditable() const;
  bool IsEditing() const;
  bool IsCaretVisible() const;

 private:
  template <typename Ch>
  void Build(Window* listener, int id, int x, int y, const Ch* text, Font* font, TextAlignment alignment,
             bool editable);
  std::unique_ptr<TextFieldImpl> impl_;
};
