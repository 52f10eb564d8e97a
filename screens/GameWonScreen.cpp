/*
 * Gives StoryPage the ending's picture, its six lines and MainGame as the state that follows, and
 * adds the gong, played when the fade-in has ended.
 */
#include "screens/GameWonScreen.h"

#include <iterator>

#include "game/Game.h"
#include "game/ImageFiles.h"
#include "game/SoundBank.h"
#include "game/TextIds.h"

namespace {

using TextId::GameWonStory;
// Six consecutive text ids, 30 pixels apart: the last line sits at 375 + 5 * 30 = 525.
constexpr StoryPage::Line kLines[] = {{GameWonStory, 398, 375},     {GameWonStory + 1, 398, 405},
                                      {GameWonStory + 2, 398, 435}, {GameWonStory + 3, 398, 465},
                                      {GameWonStory + 4, 398, 495}, {GameWonStory + 5, 398, 525}};
constexpr SoundId kGong = 72;

}  // namespace

GameWonScreen::GameWonScreen()
    : StoryPage(Images::GameWonBackground.name, kLines, std::size(kLines), ScreenState::MainGame) {}
GameWonScreen::~GameWonScreen() = default;

void GameWonScreen::OnFadeInEnded() { SoundBank::Instance()->PlaySound(kGong); }
