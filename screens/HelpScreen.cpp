/*
 * Shows one of five pictures on a common panel, with page_ as the index, and turns them by button
 * clicks. OnNotify changes page_ and then has UpdateArrows attach or detach the arrows, so that
 * the child list matches the page. Because the credits and arrow buttons go in and out of that
 * list, the screen keeps its own pointers to them and deletes them itself.
 */
#include "screens/HelpScreen.h"

#include <algorithm>

#include "engine/Button.h"
#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/TextField.h"
#include "game/Game.h"
#include "game/ImageFiles.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"

namespace {

constexpr const char* kPageFiles[HelpScreen::kCreditsPage + 1] = {
    Images::HelpPages[0].name, Images::HelpPages[1].name, Images::HelpPages[2].name,
    Images::HelpPages[3].name, Images::Credits.name};
constexpr int kTitleTop = 5;
constexpr int kPageX = 80, kPageY = 46;

constexpr SoundId kMenuSound = 77;
constexpr SoundId kCreditsSound = 74;
constexpr SoundId kLeftSound = 75;
constexpr SoundId kRightSound = 76;

}  // namespace

HelpScreen::HelpScreen()
    : panel_(std::make_unique<Image>(Images::PuzzlesBackground.name)),
      menu_(screen_kit::NewWideButton(kMenuId, TextId::Menu, screen_kit::kFirstWideButtonX,
                                      screen_kit::kWideButtonY, this)),
      credits_(screen_kit::NewWideButton(kCreditsId, TextId::Credits, screen_kit::kSecondWideButtonX,
                                         screen_kit::kWideButtonY, this)),
      left_(new Button(kLeftId, Images::LeftArrowButton.name, 375, 561, this)),
      right_(new Button(kRightId, Images::RightArrowButton.name, 418, 561, this)) {
  for (size_t i = 0; i < pages_.size(); ++i) pages_[i] = std::make_unique<Image>(kPageFiles[i]);
  AddChild(screen_kit::NewScreenTitle(this, TextId::HelpTitle, kTitleTop));
  AddChild(menu_);
  AddChild(credits_);
  // left_ is not added here: page_ starts at 0, where there is no page to go back to.
  AddChild(right_);
}

HelpScreen::~HelpScreen() {
  // The buttons that are not children now are deleted with the others.
  for (Button* button : {credits_, left_, right_}) RemoveChild(button);
  // Frees the title and menu_, which stay children throughout. The other three were detached
  // first, or the deletes below would free them a second time.
  DeleteChildren();
  delete credits_;
  delete left_;
  delete right_;
}

void HelpScreen::Show(Button* button, bool shown) {
  // Looking the button up by its id makes repeated calls harmless: OnUpdate comes here again and
  // again, and the button must not be added twice.
  const bool child = FindChild(button->GetId()) != nullptr;
  if (shown && !child) AddChild(button);
  if (!shown && child) RemoveChild(button);
}

void HelpScreen::UpdateArrows() {
  Show(left_, page_ > 0);
  Show(right_, page_ < kLastHelpPage);
}

bool HelpScreen::OnNotify(NotifyCode code, int parameter) {
  if (code != ControlClicked) return false;
  SoundBank* sounds = SoundBank::Instance();
  switch (parameter) {
    case kMenuId:
      sounds->PlaySound(kMenuSound);
      screen_kit::LeaveTo(this, ScreenState::Title);
      return false;
    case kCreditsId:
      // A second click here would store 4 in savedPage_, and the left arrow would then lead from
      // the credits back to the credits.
      if (page_ == kCreditsPage) return false;
      sounds->PlaySound(kCreditsSound);
      savedPage_ = page_;
      page_ = kCreditsPage;
      RemoveChild(credits_);
      break;
    case kRightId:
      // From page 3 a step right would reach the credits without setting savedPage_, and from page
      // 4 it would index past the end of pages_.
      if (page_ >= kLastHelpPage) return false;
      sounds->PlaySound(kRightSound);
      ++page_;
      break;
    case kLeftId:
      sounds->PlaySound(kLeftSound);
      if (page_ == kCreditsPage) {
        // With page 2 shown, Credits saves 2 and goes to 4; left then returns to 2, not to 4 - 1 =
        // 3.
        page_ = savedPage_;
        AddChild(credits_);
      } else {
        page_ = std::max(0, page_ - 1);
      }
      break;
    default:
      return false;
  }
  UpdateArrows();
  return false;
}

bool HelpScreen::OnKey(EventType type, int keyCode, int) {
  screen_kit::MainGameOrCursorKey(this, cursor_, type, keyCode);
  return false;
}

void HelpScreen::DrawBackground() {
  Graphics* g = Graphics::Instance();
  if (!g) return;
  g->DrawImage(panel_.get(), 0, 0);
  g->DrawImage(pages_[page_].get(), kPageX, kPageY);
}
