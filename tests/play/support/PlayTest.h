#pragma once
// The main screen on a headless island, for its own tests and for those of the
// input, the drops and the events that build on it.
//
//   class MyTest : public play_testing::PlayTest {};
//   TEST_F(MyTest, ...) {
//     StartNewGame();
//     Show();                       // the screen active, as the shell shows it
//     answers = {Answer::Ok};       // how the player closes the next dialog
//     Update();                     // one frame; the first runs a slow tick
//     EXPECT_EQ(MessagesShown(), std::vector<int32_t>{TextId::Welcome});
//   }
//
// What it gives:
// - The screen over the real services (made by their owner), the recording
//   Graphics, the sound bank over placeholder sounds, the walk grid built.
// - Clocks: the virtual wall clock and the game clock (seconds since the
//   game's epoch). Advancing the wall clock moves the game clock with it;
//   AdvanceWallOnly keeps the game clock where it is, SetGameClock sets it.
// - Random: a testing_support::ScriptedRandom made in the test pins the draws.
// - Dialogs: every DoModal goes through the modal hook, which records what
//   opened (kind, text, live or not), runs whileOpen inside the dialog's loop
//   (there the test may run frames of a live screen below through
//   dialog.Update()) and answers from `answers` (OK once they run out).
// - Sounds: the effects each frame started, by id (Played); effects: the pool
//   counted by kind and layer.
// - The grid: a world point of a place code, so no test writes down the
//   grid's rectangles; screen and sprite points from it.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Dialog.h"
#include "engine/Types.h"
#include "game/SoundBank.h"
#include "play/MainScreen.h"
#include "tests/island/support/IslandTest.h"

class BurweedFont;
class IslandServices;

namespace play_testing {

// How the player closes a dialog.
enum class Answer {
  Ok,         // the OK button
  Cancel,     // a question's Cancel button
  Otherwise,  // no button: it closed by itself (the screen changed, the tutorial moved on, the game quit)
};

// A dialog as it opened.
struct OpenedDialog {
  std::string kind;     // "message", "question", "outfit", or the class's own name
  int32_t textId = -1;  // a message's text; -1 for the others
  bool live = false;    // the screen below kept running
};

class PlayTest : public island_testing::IslandTest {
 public:
  PlayTest();
  ~PlayTest() override;
  // The game's own generated pictures and fonts (set in the fixture's
  // constructor), for golden frames; otherwise no picture loads.
  bool withGameArt = false;
  // The island (IslandTest), then the rest of the services through their
  // owner, the modal hook and the screen, made but not shown.
  void SetUp() override;
  void TearDown() override;
  void PrepareProgramFolder() override;

  MainScreen& screen() { return *screen_; }
  IslandServices& services() { return *services_; }

  // The game's state MainGame and the screen activated, as the shell shows it.
  void Show();
  // Frames of the screen's update; the sounds each started are kept for Played.
  void Update(int frames = 1);

  // ---- Clocks ---------------------------------------------------------------------
  uint32_t WallClock();
  // Both clocks move on.
  void AdvanceWall(int64_t seconds);
  // The wall clock moves on, the game clock stays.
  void AdvanceWallOnly(int64_t seconds);

  // ---- Dialogs --------------------------------------------------------------------
  std::deque<Answer> answers;
  std::function<void(Dialog& dialog)> whileOpen;
  std::vector<OpenedDialog> opened;
  // The text ids of the messages that opened, in order.
  std::vector<int32_t> MessagesShown() const;

  // ---- Sounds and effects ----------------------------------------------------------
  // The effects started since the last call, by id, in order.
  std::vector<SoundId> Played();
  // Effects in use of that kind (and layer; -1 any).
  int CountEffects(int32_t kind, int32_t layer = -1) const;

  // ---- The walk grid -----------------------------------------------------------------
  // The middle of the first cell (row by row) that holds the code and for
  // which the test holds; fails the running test when there is none.
  Point FindWorldPointWithCode(int32_t code, const std::function<bool(Point)>& test = nullptr);
  // Where a villager's sprite goes so that its foot point is there.
  static Point SpriteAtFoot(Point foot) { return {foot.x - 20, foot.y - 65}; }
  // The screen point of a world point under the camera.
  Point ScreenPointOf(Point world);

 private:
  void AnswerDialog(Dialog& dialog);
  void CollectSounds();

  std::unique_ptr<IslandServices> services_;
  std::unique_ptr<BurweedFont> defaultFont_;
  std::unique_ptr<MainScreen> screen_;
  std::vector<SoundId> played_;
};

}  // namespace play_testing
