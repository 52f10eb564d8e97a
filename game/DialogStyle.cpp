/*
 * Builds the push buttons dialogs use: one function sets picture, place and label colours, and the
 * other calls it with the popup picture and adds the click sound.
 */
#include "game/DialogStyle.h"

#include "engine/Button.h"
#include "game/SoundBank.h"

namespace {

constexpr SoundId kClickSound = 74;
constexpr Color kLabelColour(0, 0, 0, 255);
constexpr Color kLabelActiveColour(85, 85, 85, 255);

}  // namespace

Button* NewDialogButton(int id, const char* label, Window* listener) {
  Button* button = NewLabelledButton(id, Images::PopupButton, label, listener);
  button->SetSounds(SoundBank::Instance()->GetSample(kClickSound), nullptr);
  return button;
}

Button* NewLabelledButton(int id, const ImageFile& picture, const char* label, Window* listener) {
  auto* button = new Button(id, picture.name, 0, 0, listener);
  // Both states other than the normal one share the same grey.
  button->SetLabel(label, kLabelColour, kLabelActiveColour, kLabelActiveColour, nullptr);
  return button;
}
