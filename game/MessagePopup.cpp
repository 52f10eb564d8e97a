/*
 * Lays out a message box in the constructor and animates it from its own drawing. The constructor
 * picks one of three placements: as SetFrame leaves it, at the top edge for a tutorial text, or
 * across the island view for a tutorial text on the main screen. Each DrawContents call first
 * checks whether a waiting message should close the popup, then draws the text and moves the arrow
 * one step. An arrow on the scenery is lent to the scenery layer, so the destructor has to take it
 * back.
 */
#include "game/MessagePopup.h"

#include <cmath>

#include "engine/Button.h"
#include "engine/Clock.h"
#include "engine/Font.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "game/DialogStyle.h"
#include "game/Game.h"
#include "game/ImageLoad.h"
#include "game/IslandLinks.h"
#include "game/TextIds.h"
#include "game/TextManager.h"

namespace {

// The tutorial on the main screen sits over the island view, which spans
// x 205 to 795; its text is wrapped to 570 pixels starting at x 215.
constexpr int kViewLeft = 205, kViewRight = 795, kViewCentre = 500;
// 215 + 570 = 785, which leaves 10 pixels to either edge of the view.
constexpr int kTextLeft = 215, kTextWidth = 570;
constexpr int kWrapChars = 200;

// Null for None or an unknown direction; the popup then has no arrow at all.
const char* ArrowPicture(int32_t direction) {
  switch (direction) {
    case ArrowDirection::Up:
      return Images::ArrowUp.name;
    case ArrowDirection::Down:
      return Images::ArrowDown.name;
    case ArrowDirection::Left:
      return Images::ArrowLeft.name;
    case ArrowDirection::Right:
      return Images::ArrowRight.name;
    default: return nullptr;
  }
}

Font* TextFont() {
  if (Font* font = TextManager::Instance()->GetFont()) return font;
  Graphics* g = Graphics::Instance();
  return g ? g->GetDefaultFont() : nullptr;
}

}  // namespace

MessagePopup::MessagePopup(int32_t textId, int32_t direction, int x, int y, bool arrowOnScenery)
    : Popup(true),
      tutorialLayout_(textId >= TextId::FirstTutorial && textId <= TextId::LastTutorial),
      textId_(textId),
      game_(Game::Instance()),
      frame_(LoadGrid(Images::GreenDialogFrame)),
      direction_(direction),
      arrowOnScenery_(arrowOnScenery) {
  Graphics* graphics = Graphics::Instance();
  const bool overIsland = tutorialLayout_ && GetOwnerState() == ScreenState::MainGame;
  const char* text = TextManager::Instance()->GetString(textId);
  Font* font = TextFont();

  textWidth_ = font ? font->TextWidth(text) : 0;
  int textHeight = font ? font->TextHeight(text) : 0;
  if (overIsland && font) {
    const int line = font->TextHeight("");
    textHeight = font->WrappedHeight(text, kTextWidth);
    // More than three wrapped lines lose one line of height, and fewer get exactly two. With line
    // = 20, a wrapped height of 100 gives 80, and 60 gives 40.
    textHeight = textHeight / line > 3 ? textHeight - line : 2 * line;
  }

  Button* ok = NewDialogButton(kOkId, "OK", this);
  const int wb = ok->GetWidth(), hb = ok->GetHeight();

  int width = textWidth_ + 72, height = textHeight + 2 * hb + 36;
  if (overIsland) {
    width = 610;
    // Matches the 26 pixels by which DrawMainGameText starts its text higher; change both
    // together.
    height -= 26;
  }
  SetFrame(frame_.get(), width, height);
  const int fw = rect_.Width(), fh = rect_.Height();
  if (overIsland) {
    // A frame 610 wide spans x 195 to 805, so its outer 10 pixels on both sides fall outside this
    // clip.
    SetClipRect(Rect(kViewLeft, 0, kViewRight, fh));
    const int left = kViewCentre - fw / 2;
    SetRect(Rect(left, 0, left + fw, fh));
  } else if (tutorialLayout_) {
    MoveTo(rect_.left, 0);
  }
  textTop_ = (fh - height) / 2 + 36;

  ok->Move((fw - wb) / 2, fh - (hb / 2 + hb));
  AddChild(ok);

  // Puts the picture's tip on (x, y). An Up arrow of 40 x 60 at (300, 200) gets its corner at
  // (280, 200) and a bounce of 15.
  if (const char* picture = ArrowPicture(direction)) {
    arrow_ = std::make_unique<Image>(picture);
    const int w = arrow_->GetWidth(), h = arrow_->GetHeight();
    switch (direction) {
      case ArrowDirection::Up: arrowX_ = x - w / 2, arrowY_ = y, bounce_ = h / 4; break;
      case ArrowDirection::Down: arrowX_ = x - w / 2, arrowY_ = y - h, bounce_ = h / 4; break;
      case ArrowDirection::Left: arrowX_ = x, arrowY_ = y - h / 2, bounce_ = w / 4; break;
      case ArrowDirection::Right: arrowX_ = x - w, arrowY_ = y - h / 2, bounce_ = w / 4; break;
    }
  }

  // Degrees per draw, chosen once: 72 draws make a full turn at 5, and 45 at 8.
  angleStep_ = graphics && graphics->IsFrameLate() ? 8.0 : 5.0;
  openTime_ = Clock::Now();
  nextCheckTime_ = openTime_ + 1;
}

MessagePopup::~MessagePopup() {
  // The scenery layer holds a bare pointer to arrow_, which is destroyed right after this body.
  if (arrowOnScenery_ && game_ && game_->scenery) game_->scenery->ClearOverlayImage();
}

bool MessagePopup::OnNotify(NotifyCode code, int parameter) {
  if (code != ControlClicked || parameter != kOkId) return false;
  Close();
  result_ = 0;
  return true;
}

// Runs on every draw but looks at the queue about once per clock second. Opened at 100, it first
// looks at 102; a match then schedules the close, which happens once the clock passes 103. A match
// found at 103 or later closes at once. result_ stays 1 on this path.
void MessagePopup::CloseForWaitingMessage() {
  const int64_t now = Clock::Now();
  if (!closeScheduled_ && now > nextCheckTime_) {
    if (game_ && Game::IsTutorialStep(textId_)) {
      for (const QueuedMessage& entry : game_->messageQueue) {
        // Only a different, non-tutorial message for this same screen pushes the instruction away.
        if (entry.textId == textId_ || entry.screenState != GetOwnerState() || Game::IsTutorialStep(entry.textId))
          continue;
        if (now - openTime_ < 3) {
          closeScheduled_ = true;
          closeTime_ = openTime_ + 3;
        } else {
          Close();
        }
      }
    }
    // Moves on by one, not to now + 1, so after a stall the next draws check again until it has
    // caught up.
    ++nextCheckTime_;
  }
  if (closeScheduled_ && now > closeTime_) {
    closeScheduled_ = false;
    Close();
  }
}

void MessagePopup::DrawContents() {
  CloseForWaitingMessage();
  Graphics* g = Graphics::Instance();
  if (!g) return;
  if (tutorialLayout_ && GetOwnerState() == ScreenState::MainGame)
    DrawMainGameText();
  else
    g->DrawText(TextManager::Instance()->GetString(textId_), rect_.left + (rect_.Width() - textWidth_) / 2,
                rect_.top + textTop_, ColorClear, TextFont());
  DrawArrow();
}

void MessagePopup::DrawMainGameText() {
  Graphics* g = Graphics::Instance();
  Font* font = TextFont();
  if (!font) return;
  const int line = font->TextHeight("");
  char buffer[kWrapChars + 1];
  const char* rest = TextManager::Instance()->GetString(textId_);
  int y = rect_.top + textTop_ - 26;
  while (rest && *rest) {
    bool paragraph = false;
    rest = font->WrapLine(rest, buffer, kWrapChars, kTextWidth, paragraph);
    // An empty line takes no height, as y stays where it is.
    if (buffer[0] == 0) continue;
    const int x = paragraph ? kTextLeft + (kTextWidth - font->TextWidth(buffer)) / 2 : kTextLeft;
    g->DrawText(buffer, x, y, ColorClear, font);
    y += paragraph ? 2 * line : line;
  }
}

void MessagePopup::DrawArrow() {
  if (!arrow_) return;
  // The cosine of the sine: the arrow swings between about 0.54 and 1 times
  // its bounce, twice per turn.
  const int offset = static_cast<int>(bounce_ * std::cos(std::sin(angle_ * 3.14159 / 180)));
  angle_ += angleStep_;
  int x = arrowX_, y = arrowY_;
  // The offset leads away from the tip, so the arrow swings beside its target without covering it.
  switch (direction_) {
    case ArrowDirection::Up: y += offset; break;
    case ArrowDirection::Down: y -= offset; break;
    case ArrowDirection::Left: x += offset; break;
    case ArrowDirection::Right: x -= offset; break;
  }
  if (arrowOnScenery_) {
    if (game_ && game_->scenery) game_->scenery->SetOverlayImage(arrow_.get(), x, y);
  } else if (Graphics* g = Graphics::Instance()) {
    g->DrawImage(arrow_.get(), x, y);
  }
}
