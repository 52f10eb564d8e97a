/*
 * Runs labels and edit fields: TextField forwards to a TextFieldImpl, which holds the text, the
 * rectangle and the edit state and is itself the event handler. SetActive and SetEditable register
 * it for input. A release inside the rectangle toggles editing, OnKey then changes the end of the
 * text, and Draw measures the result, trims it where needed, paints it and advances the caret's
 * blink. BeginEdit and EndEdit are the two places that switch editing, whether the mouse, a key,
 * another field or the owner asks for it.
 */
#include "engine/TextField.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/Clock.h"
#include "engine/Font.h"
#include "engine/Graphics.h"
#include "engine/InputDispatcher.h"
#include "engine/Window.h"

namespace {

constexpr uint32_t kCaretBlinkMs = 250;

// Copies at most size - 1 units and a terminating zero; nothing for a size below 1.
template <typename Out, typename In>
void CopyOut(Out* buffer, int size, const In* text, size_t length) {
  if (!buffer || size < 1) return;
  // A buffer of 4 and a text of 6 give n = 3: three units, then the terminator in buffer[3].
  size_t n = std::min(length, size_t(size - 1));
  for (size_t i = 0; i < n; ++i) {
    // Going through the unsigned type keeps byte 0xE9 at 0x00E9 when it widens; a signed char
    // would be sign-extended to 0xFFE9.
    if constexpr (sizeof(Out) == 1)
      buffer[i] = Out(text[i] & 0xFF);  // a wide character gives its low byte
    else
      buffer[i] = Out(std::make_unsigned_t<In>(text[i]));
  }
  buffer[n] = 0;
  buffer[size - 1] = 0;
}

}  // namespace

struct TextFieldImpl : EventHandler {
  ~TextFieldImpl() override {
    // Unregisters for the full mask whatever part was registered, and gives up the capture, so the
    // dispatcher is not left pointing to a dead field.
    if (InputDispatcher* d = InputDispatcher::IfExists()) {
      d->Unregister(this, EventMaskAll);
      d->ReleaseCaptureOf(this);
    }
  }

  // The text in use (8-bit or wide) handed to f as a zero-terminated string.
  template <typename F>
  auto WithText(F f) const {
    // f is instantiated for both character types, so callers pass a generic lambda; the pointer
    // holds only until the text next changes.
    return wide ? f(text16.c_str()) : f(text8.c_str());
  }
  size_t Length() const { return wide ? text16.size() : text8.size(); }
  void DropLast() {
    if (wide) {
      if (!text16.empty()) text16.pop_back();
    } else if (!text8.empty()) {
      text8.pop_back();
    }
  }
  void Append(int character) {
    // Has no limit of its own; OnKey checks maxLength before calling this.
    if (wide)
      text16.push_back(WChar(character));
    else
      text8.push_back(char(character));
  }

  Font* UsedFont() const {
    if (font) return font;
    Graphics* g = Graphics::Instance();
    return g ? g->GetDefaultFont() : nullptr;
  }
  int TextWidth(const Font& f) const {
    return WithText([&](auto* t) { return f.TextWidth(t); });
  }
  Point Origin() const {
    // The rectangle is stored relative to the listener's top left corner; without a listener the
    // origin is (0, 0) and the rectangle is used as it stands.
    Rect r;
    if (listener) listener->GetRect(r);
    return Point(r.left, r.top);
  }

  void BeginEdit() {
    if (!editable || editing) return;
    editing = true;
    caretDeadline = Clock::DeadlineMs(kCaretBlinkMs);
    caretVisible = true;
    // Every other field that hears this ends its own edit.
    InputDispatcher::Instance()->DispatchNotify(FieldEditStarted, id);
  }

  void EndEdit() {
    if (!editing) return;
    // Cleared before the listener is told, so an EndEdit called from its handler does nothing and
    // one edit is reported once.
    editing = false;
    caretVisible = false;
    if (listener) listener->OnNotify(FieldEditDone, id);
  }

  bool OnMouse(EventType type, int x, int y) override {
    if (!editable) return false;
    Point o = Origin();
    if (!rect.Contains(x - o.x, y - o.y)) {
      if (type == MouseUp) armed = false;
      return false;  // a click elsewhere does not end the edit
    }
    switch (type) {
      case MouseMove:
        return false;
      case MouseDown:
        armed = true;
        return true;
      case MouseUp:
        armed = false;
        if (editing)
          EndEdit();
        else
          BeginEdit();
        return true;
      default:
        return true;
    }
  }

  // Only typed characters: key presses (arrows, Escape, Enter's own KeyDown)
  // go on to the windows.
  bool OnKey(EventType type, int /*keyCode*/, int character) override {
    if (!editing || type != Char) return false;
    // Backspace and the ending keys are tested before the length limit, so they still work in a
    // full field.
    if (character == 8) {
      DropLast();
    } else if (character == 13 || character == 9) {
      EndEdit();
    } else if (int(Length()) < maxLength) {
      // Codes stop at 255 even in a wide field; an 8-bit field stores 233 as the byte 0xE9.
      bool accepted = numeric ? character >= '0' && character <= '9' : character >= 32 && character <= 255;
      if (accepted) Append(character);
    }
    // Refused characters, such as a letter in a numeric field, are consumed as well.
    return true;
  }

  bool OnNotify(NotifyCode code, int parameter) override {
    // The field's own id is skipped, or its BeginEdit would cancel itself. Fields with equal ids
    // therefore do not end each other's edits.
    if (code == FieldEditStarted && parameter != id) EndEdit();
    return false;
  }

  void Draw() {
    Graphics* g = Graphics::Instance();
    if (!active || !g) return;
    Point o = Origin();
    if (background.a != 0) {
      Rect fill(rect.left + o.x, rect.top + o.y, rect.right + o.x, rect.bottom + o.y);
      g->FillRectColor(&fill, background);
    }
    Font* f = UsedFont();
    if (!f) return;
    int w = 0, x = 0;
    auto fit = [&] {
      w = Length() ? TextWidth(*f) : 0;
      // For a rectangle from 10 to 110 and w = 40, text starts at 40 when centred, 70 when
      // right-aligned and 10 when left-aligned, before the listener's origin is added.
      x = alignment == AlignCentre  ? rect.left + (rect.Width() - w) / 2
          : alignment == AlignRight ? rect.right - w
                                    : rect.left;
    };
    fit();
    // Typing is capped at the visible width: what does not fit is gone.
    while (editable && Length() && x + w > rect.right) {
      DropLast();
      // Width and start both depend on the text, so they are measured again before the next test;
      // the last values also place the text and the caret.
      fit();
    }
    int top = rect.top + o.y;
    if (Length())
      WithText([&](auto* t) {
        if constexpr (sizeof(*t) == 1)
          g->DrawText(t, x + o.x, top, textColour, f);
        else
          g->DrawTextW(t, x + o.x, top, textColour, f);
      });
    if (!editing) return;
    if (caretVisible) {
      int cx = x + w + 2 + o.x;
      if (caretChar) {
        const char caret[2] = {caretChar, 0};
        g->DrawText(caret, cx, top, textColour, f);
      } else {
        g->DrawLineColor(cx, top, cx, top + f->LineHeight(), caretColour);
      }
    }
    // The caret blinks only while the field is drawn; compared across the
    // tick's wrap.
    uint32_t now = Clock::Milliseconds();
    // A deadline set at tick 0xFFFFFFF0 wraps to 234. At 0xFFFFFFF5 the signed difference is -245,
    // so the caret waits, where a plain comparison would flip it at once.
    if (int32_t(now - caretDeadline) > 0) {
      // Counts from now, so a long gap between draws causes one flip and not a run of them.
      caretDeadline = now + kCaretBlinkMs;
      caretVisible = !caretVisible;
    }
  }

  int id = 0;
  Rect rect;
  Window* listener = nullptr;  // not owned
  uint32_t caretDeadline = 0;
  bool editable = false, editing = false, caretVisible = false;
  // Limits typing only; SetText and SetNumeric do not look at it.
  int maxLength = TextField::kMaxLength;
  bool active = false, numeric = false, armed = false;
  // Selects text16 over text8; the string not selected may still hold an older text.
  bool wide = false;
  std::string text8;
  std::u16string text16;
  char caretChar = 0;
  Font* font = nullptr;  // not owned
  TextAlignment alignment = AlignLeft;
  Color textColour = ColorClear, background = ColorClear, caretColour = ColorWhite;
};

// ---- Construction ------------------------------------------------------------------

template <typename Ch>
void TextField::Build(Window* listener, int id, int x, int y, const Ch* text, Font* font,
                      TextAlignment alignment, bool editable) {
  impl_ = std::make_unique<TextFieldImpl>();
  impl_->listener = listener;
  impl_->id = id;
  impl_->editable = editable;
  impl_->alignment = alignment;
  impl_->font = font;
  SetText(text);
  // Font and alignment must be set by now, since FitToText reads both. An empty text leaves the
  // rectangle at zero size until a caller sets one.
  FitToText(x, y, 0, 0);
}

// A label reports id 0 with its (never sent) edit notifications, -1 as a control.
TextField::TextField(Window* listener, int x, int y, const char* text, TextAlignment alignment, Font* font)
    : Control(-1) {
  Build(listener, 0, x, y, text, font, alignment, false);
}

TextField::TextField(Window* listener, int x, int y, const WChar* text, TextAlignment alignment, Font* font)
    : Control(-1) {
  Build(listener, 0, x, y, text, font, alignment, false);
}

TextField::TextField(Window* listener, int id, int x, int y, const char* text, Font* font,
                     TextAlignment alignment, bool editable)
    : Control(id) {
  Build(listener, id, x, y, text, font, alignment, editable);
}

TextField::TextField(Window* listener, int id, int x, int y, const WChar* text, Font* font,
                     TextAlignment alignment, bool editable)
    : Control(id) {
  Build(listener, id, x, y, text, font, alignment, editable);
}

// Defined here, where TextFieldImpl is complete, because unique_ptr needs the full type to delete
// it.
TextField::~TextField() = default;

// ---- Control -----------------------------------------------------------------------

void TextField::Move(int x, int y) {
  Rect& r = impl_->rect;
  r = Rect(x, y, x + r.Width(), y + r.Height());
}
int TextField::GetWidth() { return impl_->rect.Width(); }
int TextField::GetHeight() { return impl_->rect.Height(); }

void TextField::SetActive(bool on) {
  // Labels keep this flag too, since Draw paints nothing while it is off.
  impl_->active = on;
  if (!impl_->editable) return;
  if (on)
    InputDispatcher::Instance()->Register(impl_.get(), EventMaskAll, false);
  else
    InputDispatcher::Instance()->Unregister(impl_.get(), EventMaskAll);
}

void TextField::Draw() { impl_->Draw(); }

// ---- Geometry and text -------------------------------------------------------------

void TextField::FitToText(int x, int y, int padX, int padY) {
  TextFieldImpl& f = *impl_;
  Font* font = f.UsedFont();
  if (!font || f.Length() == 0) return;
  int w = f.TextWidth(*font) + 2 * padX;
  int h = f.WithText([&](auto* t) { return font->TextHeight(t); }) + 2 * padY;
  // The width already includes the padding: x = 100 and w = 40 put the left edge at 80 when
  // centred, 60 when right-aligned.
  int left = f.alignment == AlignCentre ? x - w / 2 : f.alignment == AlignRight ? x - w : x;
  f.rect = Rect(left, y, left + w, y + h);
}

void TextField::SetRect(const Rect& rect) { impl_->rect = rect; }
void TextField::GetRect(Rect& out) const { out = impl_->rect; }

void TextField::SetText(const char* text) {
  impl_->wide = false;
  // strnlen stops at the limit, so a longer text is cut and not read beyond it.
  impl_->text8.assign(text ? text : "", text ? strnlen(text, kMaxLength) : 0);
}

void TextField::SetText(const WChar* text) {
  impl_->wide = true;
  impl_->text16.clear();
  for (size_t i = 0; text && text[i] && i < size_t(kMaxLength); ++i) impl_->text16.push_back(text[i]);
}

void TextField::GetText(char* buffer, int size) const {
  impl_->WithText([&](auto* t) { CopyOut(buffer, size, t, impl_->Length()); });
}

void TextField::GetText(WChar* buffer, int size) const {
  impl_->WithText([&](auto* t) { CopyOut(buffer, size, t, impl_->Length()); });
}

int TextField::GetLength() const { return int(impl_->Length()); }

void TextField::SetColours(Color text, Color background) {
  impl_->textColour = text;
  impl_->background = background;
}
void TextField::SetCaretColour(Color colour) { impl_->caretColour = colour; }
void TextField::SetFont(Font* font) { impl_->font = font; }
void TextField::SetAlignment(TextAlignment alignment) { impl_->alignment = alignment; }
void TextField::SetCaretChar(char character) { impl_->caretChar = character; }

// ---- Editing -------------------------------------------------------------------------

void TextField::SetEditable(bool on, int maxLength) {
  TextFieldImpl& f = *impl_;
  // Made editable while showing, the field hears mouse and keys at once, and
  // the notifications from its next activation.
  if (on && f.active)
    InputDispatcher::Instance()->Register(&f, EventMaskMouse | EventMaskKeys, false);
  else if (!on && f.active && f.editable)
    InputDispatcher::Instance()->Unregister(&f, EventMaskMouse | EventMaskKeys);
  // Text that is already longer stays; OnKey takes no more characters until Backspace brings it
  // under the limit.
  f.maxLength = std::clamp(maxLength, 0, kMaxLength);
  // Assigned last because the unregister test above needs the old value.
  f.editable = on;
}

void TextField::SetNumeric(bool on, int value) {
  impl_->numeric = on;
  if (!on) return;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", value);
  if (impl_->wide) {
    impl_->text16.assign(digits, digits + std::strlen(digits));
  } else {
    impl_->text8 = digits;
  }
}

int TextField::GetNumber() const {
  if (!impl_->numeric) return 0;
  // Room for the longest text plus its terminator, so GetText cuts nothing.
  char digits[kMaxLength + 1];
  GetText(digits, sizeof digits);
  // Like atoi, but a run of digits too long for an int is held to its range.
  long long v = std::strtoll(digits, nullptr, 10);
  // An empty text gives 0, and 99999999999 gives 2147483647.
  return int(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

void TextField::BeginEdit() { impl_->BeginEdit(); }
void TextField::EndEdit() { impl_->EndEdit(); }
bool TextField::IsEditable() const { return impl_->editable; }
bool TextField::IsEditing() const { return impl_->editing; }
bool TextField::IsCaretVisible() const { return impl_->caretVisible; }
