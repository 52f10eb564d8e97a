#pragma once
// What every full screen shares: the wide buttons and titles in the screens'
// colours, leaving for another state, showing the messages queued for the
// screen, the one-shot welcome of a first visit and the F3 cursor switch.
#include <functional>

#include "engine/Input.h"
#include "engine/Types.h"

class Button;
class Game;
class TextField;
class Window;

namespace screen_kit {

inline constexpr Color kTitleColour(69, 34, 0, 255);
inline constexpr Color kButtonLabelColour(0, 0, 0, 255);
inline constexpr Color kButtonLabelActiveColour(85, 85, 85, 255);
inline constexpr Color kStoryTextColour(0, 0, 0, 255);
inline constexpr int kTitleCentreX = 400;
inline constexpr int kTitleTop = 6;
// The two wide buttons at the bottom left of a screen.
inline constexpr int kFirstWideButtonX = 5;
inline constexpr int kSecondWideButtonX = 138;
inline constexpr int kWideButtonY = 563;

// A wide screen button (Images::MainWideButton) with its label in the default
// font, black, dark grey while hovered or pressed; no sounds of its own.
Button* NewWideButton(int id, int textId, int x, int y, Window* listener);
// The same with a label of the screen's own.
Button* NewWideButton(int id, const char* label, int x, int y, Window* listener);
// A dialog-style button (Images::PopupButton) labelled the same way, without sounds.
Button* NewPlainButton(int id, int textId, int x, int y, Window* listener);
// A label of that text centred on x with its top at y, without background.
TextField* NewCentredLabel(Window* listener, const char* text, int x, int y, Color colour, bool uiFont);
// A screen's title: the text centred on x 400 at that top, in the title colour.
TextField* NewScreenTitle(Window* listener, int textId, int top = kTitleTop);

// The screen deactivates itself and the shell shows the state from the next frame.
void LeaveTo(Window* screen, int state);

// Whether a message opens with the message sound: the ids 389 to 482.
bool IsSoundedMessage(int textId);
// Shows a message over the screen, with the message sound first when it has
// one; true when it closed other than by its OK button (Game::ShowMessage).
bool ShowScreenMessage(int textId, Window* screen);
// Walks the ten queue entries in order and, while no message is showing, hands
// each entry of that state to show and frees it. One walk may show several.
void DrainMessageQueue(Game& game, int state, const std::function<void(int textId)>& show);
// The drain as the screens run it: each message shown over the screen.
void DrainMessageQueue(int state, Window* screen);
// The first visit's welcome, a one-shot for the screen's state: queued once per
// tribe, and still due on the next update while the queue is full.
void QueueFirstVisit(Game& game, int textId, int state);

// F3 on the screens that have it: the software cursor on, then off, and so on.
class CursorSwitch {
 public:
  void Flip();
  bool IsShown() const { return shown_; }

 private:
  bool shown_ = false;
};

// The keys of the screens that have them (key-down only, never consumed): F1
// leaves for the main game, F3 switches the software cursor. True when it was
// one of them.
bool MainGameOrCursorKey(Window* screen, CursorSwitch& cursor, EventType type, int keyCode);
// The keys of a screen with a Done button as well: Escape presses it (the one
// key consumed, and the answer), then F1 and F3 as above.
bool DoneMainGameOrCursorKey(Window* screen, int doneId, CursorSwitch& cursor, EventType type, int keyCode);

}  // namespace screen_kit
