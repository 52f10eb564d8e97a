#pragma once
#include "engine/Types.h"
#include "game/ImageFiles.h"

class Button;
class Window;

// What the game's dialogs share: the frames, and the push button with its
// black label that turns dark grey under the pointer, clicking with sound 74.
inline constexpr int kOrangeDialogStyle = 2;  // every other style is green

// The frame picture of a dialog style.
inline const ImageFile& DialogFrameOf(int style) {
  return style == kOrangeDialogStyle ? Images::OrangeDialogFrame : Images::GreenDialogFrame;
}

// A dialog's push button at (0, 0) of its listener, with its label and click.
Button* NewDialogButton(int id, const char* label, Window* listener);
// A push button of that picture at (0, 0) with the dialogs' label colours in
// the default font, and no sounds of its own.
Button* NewLabelledButton(int id, const ImageFile& picture, const char* label, Window* listener);
