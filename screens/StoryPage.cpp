/*
 * The common run of a picture page: the constructor adds the lines as child labels, OnUpdate
 * advances the fade, and DrawBackground paints the picture and the veil at the fade's level.
 * Leaving is a request to the fade, and the state changes once it reports FadedOut.
 */
#include "screens/StoryPage.h"

#include "engine/Graphics.h"
#include "engine/Image.h"
#include "engine/TextField.h"
#include "game/TextManager.h"
#include "screens/ScreenKit.h"

StoryPage::StoryPage(const char* picture, const Line* lines, int lineCount, int nextState, bool endFadeAtZero)
    : fade_(endFadeAtZero), picture_(std::make_unique<GridImage>(picture, 1, 1)), nextState_(nextState) {
  TextManager* texts = TextManager::Instance();
  for (int i = 0; i < lineCount; ++i)
    AddChild(screen_kit::NewCentredLabel(this, texts->GetString(lines[i].textId), lines[i].x, lines[i].y,
                                         screen_kit::kStoryTextColour, true));
}

StoryPage::~StoryPage() { DeleteChildren(); }

void StoryPage::DrawBackground() {
  Graphics* g = Graphics::Instance();
  if (!g) return;
  // The picture is loaded as a grid of one cell, so cell 0 is all of it.
  g->DrawImageCellIndex(picture_.get(), 0, 0, 0);
  g->FillRect(&veil_, 0, 0, 0, fade_.GetLevel());
}

void StoryPage::OnUpdate() {
  Graphics* g = Graphics::Instance();
  const PictureFade::Event event = fade_.Update(g && g->IsFrameLate());
  if (event == PictureFade::Event::FadeInEnded) OnFadeInEnded();
  OnFrame();
  // Done last, so OnFrame still runs in the frame that ends the page.
  if (event == PictureFade::Event::FadedOut) screen_kit::LeaveTo(this, nextState_);
}

bool StoryPage::LeaveOnClickOrCharacter(EventType type) {
  if (type == MouseDown || type == Char) fade_.RequestLeave();
  return false;
}
