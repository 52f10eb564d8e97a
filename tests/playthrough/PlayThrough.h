#pragma once
// The whole game played as a player plays it: the real shell on the headless
// backend, every screen and service, the generated art, and input as window
// messages that the frame's message pump turns into engine events for the
// input dispatcher, so modal dialogs, captures and the HUD buttons' precedence
// are all real. Time is the virtual clock: each frame waits its 1/30 s on it.
//
// The play is a list of stages. Each stage ends with the tribe saved by the
// game itself in its real file format; KeepStage copies those files, with the
// wall-clock moment, so that a later run can start from any stage's end
// (ContinueFrom). The stored stages under fixtures/ are where CI's stages
// start; when the game changes them on purpose, `ZOV_UPDATE_STAGES=1 ctest
// -L playthrough` writes them anew (look at what changed before committing).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Types.h"
#include "game/GameEnums.h"
#include "tests/integration/ShellFixture.h"

class Button;
class Dialog;
class Window;
struct Villager;

namespace playthrough {

// Windows key codes, as the key messages carry them.
enum WindowsKey : uint32_t { kVkEnter = 13, kVkEscape = 27, kVkF1 = 112 };

// A dialog as it opened.
struct OpenedDialog {
  std::string kind;  // "message", "question", "event", "happening" or the dialog's class
  int32_t textId = -1;
  int choice = -1;  // an event's answer once it closed: 1 the first, 2 the second
};

class PlayThrough : public testing_support::ShellTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // ---- Input: window messages in client pixels, each due a little after the
  // one before it, as a hand would send them. They are delivered by the
  // frames that follow (Deliver), or by a dialog's own loop when one opens.
  void Click(Point at);
  void Press(Point at);
  // Moves with the button held, in steps of at most `step` pixels.
  void MoveHeld(Point to, int step = 12);
  void Release();
  // A press on `from`, the hand carried to `to`, a release there.
  void Drag(Point from, Point to);
  void Type(std::string_view text);
  void Key(uint32_t windowsKey);
  void CloseWindow();
  // A click in the middle of a button of the screen of that state; fails the
  // test when the screen shows no such button.
  void ClickButton(int state, int controlId);
  // A pause of the hand before the next message.
  void Wait(uint32_t ms) { nextDueMs_ += ms; }

  // Frames until every queued message has been delivered (and one more, so
  // that what the last one did is seen by an update). False at the limit.
  bool Deliver(int limit = 3000);
  void Frames(int n);
  // Frames until `done` holds after a frame; false at the limit.
  bool FramesUntil(const std::function<bool()>& done, int limit);
  // Frames of play for that long on the virtual clock (about 30 a second).
  void PlayFor(uint32_t seconds, const std::function<bool()>& stopWhen = {});

  // The screen shown in the current state, or null.
  Window* Shown() const;
  bool HasChild(int state, int controlId) const;
  // The screen's button of that id while it takes clicks, else null.
  Button* ActiveButton(int state, int controlId) const;

  // ---- Dialogs. Every dialog runs its real loop; the hand reads what opened
  // and, once it has looked for a moment, clicks the first button of those
  // `answer` names that takes clicks (again if nothing came of it), so an
  // event's answer is followed by its OK; none: the dialog closes by itself.
  // By default: OK, and an event's first answer.
  using Opened = OpenedDialog;
  std::vector<Opened> opened;
  std::function<std::vector<int>(Dialog&, const Opened&)> answer;
  static std::vector<int> DefaultAnswer(Dialog& dialog, const Opened& what);

  // ---- The program's life.
  // Starts the program and lets it run to the first screen that waits for
  // the player (the title or, with a game in progress, the main screen).
  void Launch();
  // The close command, the shut-down's saves and the program's end.
  void QuitGame();
  // Quits, starts again, and checks that the tribe comes back byte for byte
  // as the shut-down saved it.
  void SaveQuitAndContinue();
  // No villager ages a unit within the next few game seconds.
  bool NoUnitDueSoon() const;

  // ---- The island as the player sees it.
  // The middle of the first walk-grid cell (row by row) that holds the code
  // and for which `test` holds; (-1, -1) when there is none.
  Point PlaceOf(int32_t code, const std::function<bool(Point)>& test = {}) const;
  // The cell of the place (those for which `where` holds) nearest its middle:
  // the first cell of a place at the island's edge lies where the hand cannot
  // set a villager's feet; (-1, -1) when there is none.
  Point MiddleOf(int32_t code, const std::function<bool(Point)>& where = {}) const;
  Point Camera() const;
  // Drags the ground, pressed on a bare spot of the HUD, until the world point
  // shows in the middle of the island view (as near as the camera may go).
  void LookAt(Point world);
  // Presses on the villager where it stands, lifts it and carries it, holding
  // the hand at the view's edge while the view scrolls, until its feet are
  // over the world point, and lets go. False when it was never lifted.
  bool Carry(int villager, Point foot);
  // The same towards a point that may move (another villager).
  bool Carry(int villager, const std::function<Point()>& foot);
  // A villager walking past another, or busy at something that cannot be
  // interrupted (eating), is not lifted: a moment later, the hand tries again.
  bool DropOn(int villager, Point place);
  // Another figure covers the point where the hand presses on the villager.
  bool OtherOver(int villager) const;
  // Drops the villager on the place, a round of practice after each drop,
  // until the skill reaches `until` (at least the one below which an idle
  // villager forgets its task) and it has the task; a villager that will not
  // learn it (one that runs from the work) is left as it is. False when it
  // could not be carried there.
  bool Teach(int villager, Point place, int32_t Villager::*skill, int32_t task, int32_t until = 0);

  // ---- Playing on.
  // Every sick villager cured by drops of the best healer onto it; false when
  // some stayed sick.
  bool HealTheSick();
  // The villager's feet are on open ground, where a drop onto it is a drop
  // onto the villager and not onto a place.
  bool OnOpenGround(int villager) const;
  // Open ground near the village, for a meeting.
  Point MeetingPlace() const;
  // The player away: the game closed, the clock on by that much, the game
  // started again on the tribe.
  void AwayFor(int64_t seconds);
  // The technologies screen reached by its key, the next level of the area
  // bought by its button, the screen left with Escape. False when the level
  // was not bought.
  bool BuyNextLevel(TechArea area);
  // The living adults able to work (no totem, no child, not nursing), the
  // best at that skill first.
  std::vector<int> AdultsBy(int32_t Villager::*skill) const;
  // A line for the report: the tribe, its stocks and its points.
  std::string TribeLine() const;

  // ---- Stage files.
  // Copies the save folder's tribe and settings files and the wall clock;
  // with ZOV_UPDATE_STAGES=1 also over the stored stage of that name.
  void KeepStage(const std::string& name);
  // Puts a kept stage's files into the save folder and the clock at its moment.
  void ContinueFrom(const std::filesystem::path& stageFolder);
  // Where a stage starts: the stored stage of that name or, in the long form
  // (ZOV_PLAYTHROUGH_LONG=1), the one this run kept, so that the stages in
  // order play one tribe from the title to the end; with "kept" instead of 1,
  // the one any earlier run kept (to work on one stage alone).
  static std::filesystem::path StartOf(const std::string& name);
  // Where the stages of this run are kept, and where the stored ones live.
  static std::filesystem::path KeptStages();
  static std::filesystem::path StoredStages();

  // ---- What the game holds.
  int Slot() const;
  std::vector<uint8_t> SlotPayload(int slot) const;
  // The tribe record as it stands, villagers as last saved or loaded (saving
  // them again would stamp the clock of this moment into their ages).
  std::vector<uint8_t> LoadedPayload() const;
  std::vector<int> Living() const;
  Villager& V(int index) const;
  // The game clock.
  int64_t GameClock() const;
  // The wall time the whole run has taken so far, in seconds.
  double WallSeconds() const;
  // A line for the report: where the game and the clock stand.
  void Report(const std::string& what) const;

 private:
  void Push(uint32_t kind, uint32_t param, Point at, bool leftDown);
  void Answer(Dialog& dialog);
  uint64_t nextDueMs_ = 0;  // on the virtual clock's millisecond count
  Point hand_;
  uint64_t startedMicros_ = 0;
};

}  // namespace playthrough
