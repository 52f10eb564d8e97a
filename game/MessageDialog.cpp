/*
 * Builds the question box once, in the constructor, and later turns a click or key into its
 * answer. Both constructors end in Build, which measures the label and the OK button, sizes the
 * frame to them and then places the children inside. Escape and Enter are passed on as button
 * clicks, so OnNotify is where an answer is stored and the box closed.
 */
#include "game/MessageDialog.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/TextField.h"
#include "game/DialogStyle.h"
#include "game/ImageLoad.h"
#include "game/TextIds.h"
#include "game/TextManager.h"

namespace {

Button* DialogButton(int id, int textId, Window* listener) {
  return NewDialogButton(id, TextManager::Instance()->GetString(textId), listener);
}

}  // namespace

MessageDialog::MessageDialog(int textId, int style, bool hasCancel) : Popup(true) {
  Build(TextManager::Instance()->GetString(textId), style, hasCancel);
}

MessageDialog::MessageDialog(const char* text, int style, bool hasCancel) : Popup(true) {
  Build(text ? text : "", style, hasCancel);
}

// Defined here because the header only forward-declares GridImage, and unique_ptr needs the full
// type to delete it.
MessageDialog::~MessageDialog() = default;

void MessageDialog::Build(const char* text, int style, bool hasCancel) {
  result_ = hasCancel ? -1 : 0;
  frame_ = LoadGrid(DialogFrameOf(style));

  auto* label = new TextField(this, 400, 300, text, AlignCentre, TextManager::Instance()->GetFont());
  Rect labelRect;
  label->GetRect(labelRect);
  const int lw = labelRect.Width(), lh = labelRect.Height();

  Button* ok = DialogButton(kOkId, TextId::Ok, this);
  const int bw = ok->GetWidth(), bh = ok->GetHeight();

  // Two buttons with half a button between them: for bw = 100 that is 250, plus 30 at each side
  // makes 310.
  const int rowWidth = hasCancel ? 5 * bw / 2 + 60 : bw + 60;
  const int width = std::max(rowWidth, lw + 60), height = lh + bh + 60;
  SetFrame(frame_.get(), width, height);
  // The children are placed by the size rect_ holds after SetFrame, not by the size asked for.
  const int fw = rect_.Width(), fh = rect_.Height();

  label->Move((fw - lw) / 2, (fh - height) / 2 + 20);
  const int x0 = hasCancel ? (fw - 5 * bw / 2) / 2 : (fw - bw) / 2, y = fh - (bh + 20);
  ok->Move(x0, y);
  AddChild(label);
  AddChild(ok);
  if (hasCancel) {
    Button* cancel = DialogButton(kCancelId, TextId::Cancel, this);
    cancel->Move(x0 + 3 * bw / 2, y);
    AddChild(cancel);
  }
}

bool MessageDialog::OnKey(EventType type, int keyCode, int) {
  if (type != KeyDown) return false;
  if (keyCode == Escape) return OnNotify(ControlClicked, kCancelId);
  if (keyCode == Enter) return OnNotify(ControlClicked, kOkId);
  return false;
}

bool MessageDialog::OnNotify(NotifyCode code, int parameter) {
  if (code != ControlClicked) return false;
  result_ = parameter == kOkId ? 0 : -1;
  Close();
  return true;
}
