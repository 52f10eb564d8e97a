#include "game/DialogStyle.h"

#include "engine/Button.h"
#include "game/SoundBank.h"

namespace {

constexpr SoundId kClickSound = 74;
constexpr Color kLabelColour(0, 0, 0, 255);
constexpr Color kLabelActiveColour(85, 85, 85, 255);

}  // namespace

Button* NewDialogButton(int id, const char* label, Window* listener) {
  auto* button = new Button(id, Images::PopupButton.name, 0, 0, listener);
  button->SetLabel(label, kLabelColour, kLabelActiveColour, kLabelActiveColour, nullptr);
  button->SetSounds(SoundBank::Instance()->GetSample(kClickSound), nullptr);
  return button;
}
