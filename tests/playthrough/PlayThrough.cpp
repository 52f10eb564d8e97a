/*
 * Plays the program as a person would: mouse and key messages are queued with due times, and
 * frames run until they have arrived and taken effect. Push fills the queue; Deliver, FramesUntil
 * and PlayFor run the frames; LookAt, Carry, DropOn and Teach build gestures from both and read
 * the outcome from the record and the villagers. Dialogs come through the modal hook to Answer,
 * which clicks their buttons by way of the same queue. The hand's position and the last due time
 * carry over between gestures. A stage is a set of save files with a clock time, which
 * ContinueFrom puts in place before Launch.
 */
#include "tests/playthrough/PlayThrough.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Dialog.h"
#include "engine/Window.h"
#include "engine/platform/EventSource.h"
#include "game/Game.h"
#include "game/MessageDialog.h"
#include "game/MessagePopup.h"
#include "game/RecordCodec.h"
#include "island/PlaceCode.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"
#include "play/ChoiceDialog.h"
#include "play/HappeningDialog.h"
#include "play/MainScreen.h"
#include "screens/TechScreen.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/TestFolders.h"

namespace playthrough {

namespace {

using platform::Msg;

constexpr uint32_t kHandStepMs = 40;  // a little more than a frame between two messages
// SlotPayload cuts this many bytes off the file, so that the rest compares with an encoded record.
constexpr size_t kSaveHeaderSize = 12;
constexpr int kLookFrames = 20;   // the hand reads a dialog this long before it answers
constexpr int kRetryFrames = 30;  // and clicks again when nothing came of it
constexpr int32_t kTaskSkill = 6;  // below it, an idle villager forgets its task

// Where two payloads differ: the first few offsets with both bytes, or "".
std::string FirstDifferences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  // Only the common length is compared, and at most 12 differing bytes are listed: {1, 2} against
  // {1, 5} gives "@1: 2 vs 5; ". An empty result means equal in size and content.
  std::string out;
  if (a.size() != b.size())
    out = "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + "; ";
  int shown = 0;
  for (size_t i = 0; i < std::min(a.size(), b.size()) && shown < 12; ++i)
    if (a[i] != b[i]) {
      out += "@" + std::to_string(i) + ": " + std::to_string(a[i]) + " vs " + std::to_string(b[i]) + "; ";
      ++shown;
    }
  return out;
}

OpenedDialog Describe(Dialog& dialog) {
  if (auto* message = dynamic_cast<MessagePopup*>(&dialog)) return {"message", message->GetTextId()};
  if (dynamic_cast<MessageDialog*>(&dialog)) return {"question", -1};
  if (dynamic_cast<ChoiceDialog*>(&dialog)) return {"event", -1};
  if (dynamic_cast<HappeningDialog*>(&dialog)) return {"happening", -1};
  int status = 0;
  // The demangled name is allocated with malloc and belongs to the caller, hence the free below;
  // on failure it is null, which free accepts, and the raw type name is used.
  char* name = abi::__cxa_demangle(typeid(dialog).name(), nullptr, nullptr, &status);
  OpenedDialog what{status == 0 && name ? name : typeid(dialog).name(), -1};
  std::free(name);
  return what;
}

// The program's own clock, by which messages fall due. WallNow is the real time the test run
// takes; the two must not be mixed.
uint64_t MonotonicMs() { return platform::headless::Headless().clock.MonotonicMicros() / 1000; }

double WallNow() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void PlayThrough::SetUp() {
  ShellTest::SetUp();
  WithAssets();
  startedMicros_ = static_cast<uint64_t>(WallNow() * 1e6);
  answer = DefaultAnswer;
  Dialog::SetModalHook([this](Dialog& dialog) { Answer(dialog); });
}

void PlayThrough::TearDown() {
  // The hook stays set while the shell is torn down, so a dialog opened by then would still be
  // answered.
  ShellTest::TearDown();
  Dialog::SetModalHook({});
}

// The ids are in the order to click them: an event needs its choice made before its OK. A kind not
// known here gets no clicks, so such a dialog must close by itself or be handled by the test's own
// answer.
std::vector<int> PlayThrough::DefaultAnswer(Dialog&, const Opened& what) {
  if (what.kind == "message") return {MessagePopup::kOkId};
  if (what.kind == "question") return {MessageDialog::kOkId};
  if (what.kind == "event") return {ChoiceDialog::kChoiceAId, ChoiceDialog::kOkId};
  if (what.kind == "happening") return {HappeningDialog::kOkId};
  return {};
}

void PlayThrough::Answer(Dialog& dialog) {
  // An index and not a reference, because a dialog opened while this one runs appends to the same
  // vector and may move its elements.
  const size_t index = opened.size();
  opened.push_back(Describe(dialog));
  const std::vector<int> buttons = answer ? answer(dialog, opened[index]) : std::vector<int>{};
  int frames = 0, sinceClick = kRetryFrames, lastClicked = -1;
  dialog.RunLoop([&] {
    ++frames;
    ++sinceClick;
    // Waits while messages are still queued, so that a click has fully arrived before the next is
    // decided.
    if (frames < kLookFrames || !backend().events.Empty()) return;
    // The first listed button that is active gets the click; a later one has its turn once those
    // before it are missing or inactive.
    for (int id : buttons) {
      auto* b = dynamic_cast<Button*>(dialog.FindChild(id));
      if (!b || !b->IsActive()) continue;
      // The button just clicked is still active: it gets 30 frames to act before it is clicked
      // again.
      if (id == lastClicked && sinceClick < kRetryFrames) return;
      const Rect r = b->GetScreenRect();
      Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
      lastClicked = id;
      sinceClick = 0;
      return;
    }
  });
  // The choice is known only after the loop has ended.
  if (auto* event = dynamic_cast<ChoiceDialog*>(&dialog)) opened[index].choice = event->GetChoice();
}

// ---- Input --------------------------------------------------------------------

void PlayThrough::Push(uint32_t kind, uint32_t param, Point at, bool leftDown) {
  // Messages are spaced 40 ms apart, counted from the last one due or from now if that is past.
  // With an idle queue at 1000 ms, two pushes fall due at 1040 and 1080, so their delays are 40
  // and 80. This keeps the order of a whole gesture queued at once.
  const uint64_t now = MonotonicMs();
  nextDueMs_ = std::max(nextDueMs_, now) + kHandStepMs;
  platform::WindowMessage m;
  m.kind = static_cast<Msg>(kind);
  m.param = param;
  m.x = at.x;
  m.y = at.y;
  m.leftDown = leftDown;
  backend().events.Push(m, static_cast<uint32_t>(nextDueMs_ - now));
}

void PlayThrough::Click(Point at) {
  Press(at);
  Release();
}

void PlayThrough::Press(Point at) {
  // The pointer arrives before the button goes down, as with a real mouse.
  Push(static_cast<uint32_t>(Msg::MouseMove), 0, at, false);
  Push(static_cast<uint32_t>(Msg::LButtonDown), 0, at, true);
  // Release, MoveHeld and the key messages go on from this point, which is where the hand will be
  // once the queue has been delivered.
  hand_ = at;
}

// Both axes move at once, each by at most step: from (0, 0) to (50, 10) with step 20 the hand
// passes (20, 10), (40, 10) and (50, 10). The step must be above 0, or the loop never arrives.
void PlayThrough::MoveHeld(Point to, int step) {
  while (hand_.x != to.x || hand_.y != to.y) {
    hand_.x += std::clamp(to.x - hand_.x, -step, step);
    hand_.y += std::clamp(to.y - hand_.y, -step, step);
    Push(static_cast<uint32_t>(Msg::MouseMove), 0, hand_, true);
  }
}

void PlayThrough::Release() { Push(static_cast<uint32_t>(Msg::LButtonUp), 0, hand_, false); }

void PlayThrough::Drag(Point from, Point to) {
  Press(from);
  MoveHeld(to);
  Release();
}

void PlayThrough::Type(std::string_view text) {
  // Read as unsigned char, so that a byte above 127 does not turn into a huge parameter.
  for (unsigned char c : text) Push(static_cast<uint32_t>(Msg::Char), c, hand_, false);
}

void PlayThrough::Key(uint32_t windowsKey) {
  Push(static_cast<uint32_t>(Msg::KeyDown), windowsKey, hand_, false);
  Push(static_cast<uint32_t>(Msg::KeyUp), windowsKey, hand_, false);
}

void PlayThrough::CloseWindow() {
  Push(static_cast<uint32_t>(Msg::SysCommand), platform::SysClose, hand_, false);
}

// A missing or inactive button is a fatal failure, but that leaves this method only; the caller
// carries on unless it checks for it.
void PlayThrough::ClickButton(int state, int controlId) {
  Button* button = ActiveButton(state, controlId);
  ASSERT_NE(button, nullptr) << "screen " << state << " shows no button " << controlId;
  const Rect r = button->GetScreenRect();
  Click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

// ---- Frames -------------------------------------------------------------------

bool PlayThrough::Deliver(int limit) {
  // Runs frames until the queue is empty and then one more, in which the screens can act on the
  // last message. False means the limit ran out before that.
  for (int i = 0; i < limit; ++i) {
    if (backend().events.Empty()) {
      Frame();
      return true;
    }
    Frame();
  }
  return false;
}

void PlayThrough::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

bool PlayThrough::FramesUntil(const std::function<bool()>& done, int limit) {
  // Tested before each frame and once after the last, so a condition that already holds costs no
  // frame.
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    Frame();
  }
  return done();
}

void PlayThrough::PlayFor(uint32_t seconds, const std::function<bool()>& stopWhen) {
  // The end is set on the program's clock, not in real time, so the number of frames depends on
  // how far each one moves that clock.
  const uint64_t until = clock().MonotonicMicros() + uint64_t{seconds} * 1'000'000;
  while (clock().MonotonicMicros() < until) {
    if (stopWhen && stopWhen()) return;
    Frame();
  }
}

Window* PlayThrough::Shown() const { return shell ? shell->ScreenOf(game->screenState) : nullptr; }

bool PlayThrough::HasChild(int state, int controlId) const {
  Window* screen = shell ? shell->ScreenOf(state) : nullptr;
  return screen && screen->FindChild(controlId) != nullptr;
}

// Null in four cases: no shell or screen, no such child, a child that is not a button, or a button
// that takes no clicks at the moment.
Button* PlayThrough::ActiveButton(int state, int controlId) const {
  Window* screen = shell ? shell->ScreenOf(state) : nullptr;
  auto* button = screen ? dynamic_cast<Button*>(screen->FindChild(controlId)) : nullptr;
  return button && button->IsActive() ? button : nullptr;
}

// ---- The program's life ---------------------------------------------------------

void PlayThrough::Launch() {
  states.clear();
  Start();
  ASSERT_TRUE(FramesUntil(
      [&] { return game->screenState == ScreenState::Title || game->screenState == ScreenState::MainGame; },
      30 * 30))
      << "the game never left its start-up screens";
}

void PlayThrough::QuitGame() {
  CloseWindow();
  // The close command is only a queued message: the game must have asked to quit before the shell
  // is taken down.
  ASSERT_TRUE(FramesUntil([&] { return Graphics::Instance()->IsQuitRequested(); }, 300))
      << "the close command did not end the game";
  Quit();
}

// Whether everybody stays clear of the next age unit for the margin. A unit is 60 game seconds
// times the speed: at speed 3 it is 180, and a villager with 100 seconds gathered and a clock
// stamped 75 seconds ago reaches 100 + 75 + 10 = 185, which is too close.
bool PlayThrough::NoUnitDueSoon() const {
  constexpr uint32_t kMargin = 10;  // game seconds, more than the quit and the start take
  const uint32_t now = static_cast<uint32_t>(GameClock());
  const uint32_t unit = 60 * static_cast<uint32_t>(std::max(UnpausedSpeed(game->record.gameSpeed), 1));
  for (const Villager& v : Village::Instance()->villagers) {
    // Empty slots, unstamped clocks, the totem and the dead are passed over. So is a clock ahead
    // of now, for which the unsigned subtraction below would wrap round to a huge number.
    if (v.inUse == 0 || v.ageClock == 0 || v.isTotem != 0 || v.health <= 0 || v.ageClock > now) continue;
    if (v.ageSeconds + (now - v.ageClock) + kMargin >= unit) return false;
  }
  return true;
}

void PlayThrough::SaveQuitAndContinue() {
  // Read while the game still runs; without a game Slot gives 0, which the check below refuses.
  const int slot = Slot();
  ASSERT_GT(slot, 0) << "no tribe to save";
  // The shut-down's save stamps the time gathered into the villagers' ages,
  // and the next start lives any whole unit so gained: the hand quits when
  // nobody is about to age, so that the tribe comes back as it was saved.
  FramesUntil([&] { return NoUnitDueSoon(); }, 30 * 200);
  QuitGame();
  // Empty when the file is missing or no longer than its header, so the size check also catches a
  // save that never happened.
  const std::vector<uint8_t> saved = SlotPayload(slot);
  ASSERT_EQ(saved.size(), kGameRecordSize) << "the shut-down saved no tribe in slot " << slot;

  // Again: the loading frame of stage 2 loads the tribe (the stage count then
  // moves on), and no frame before the main screen's lets any of its time pass.
  states.clear();
  Start();
  ASSERT_TRUE(FramesUntil([&] { return shell->GetLoadingStage() > 2; }, 30 * 30)) << "no loading frames";
  EXPECT_EQ(Slot(), slot);
  // The title menu, made in the same loading frame, catches the tribe up at
  // once; that life tick stamps its clock and, over so short an absence, no more.
  std::vector<uint8_t> loaded = LoadedPayload(), expected = saved;
  // The payload is addressed by the struct's own offset, which holds only while the codec writes
  // lastLifeTick at that place. The field is zeroed on both sides, so every other byte still has
  // to match.
  const size_t tick = offsetof(GameRecord, lastLifeTick);
  std::fill_n(loaded.begin() + tick, sizeof(int32_t), 0);
  std::fill_n(expected.begin() + tick, sizeof(int32_t), 0);
  EXPECT_EQ(FirstDifferences(loaded, expected), "") << "the tribe did not come back byte for byte";
  ASSERT_TRUE(FramesUntil(
      [&] { return game->screenState == ScreenState::Title || game->screenState == ScreenState::MainGame; },
      30 * 30));
}

// ---- The island ------------------------------------------------------------------

namespace {

constexpr Point kBareHud{100, 290};  // the palm on the HUD: no button, no tip
constexpr Rect kView = MainScreen::kViewRect;
constexpr Point kViewMiddle{(kView.left + kView.right) / 2, (kView.top + kView.bottom) / 2};

// Where the hand holds a villager whose feet are over that screen point, and
// the margins the carry keeps the hand within.
constexpr Point HandOverFoot(Point foot) { return {foot.x + 5, foot.y - 46}; }
constexpr Rect kHandRange{kView.left + 20, kView.top + 20, kView.right - 20, kView.bottom - 60};
// The carry scrolls the view while the hand is this far or more from this point.
constexpr Point kScrollMiddle{518, 247};
constexpr int kScrollFree = 110;

}  // namespace

// Scans row by row and returns the middle of the first cell that holds the code and passes the
// test; (-1, -1) means none, so callers check for a negative x.
Point PlayThrough::PlaceOf(int32_t code, const std::function<bool(Point)>& test) const {
  const WalkGrid* grid = WalkGrid::Instance();
  constexpr int kCell = WalkGrid::kCellSize;
  for (int row = 0; row < WalkGrid::kRows; ++row)
    for (int column = 0; column < WalkGrid::kColumns; ++column) {
      const Point p(column * kCell + kCell / 2, row * kCell + kCell / 2);
      if (grid->GetCell(p.x, p.y) == code && (!test || test(p))) return p;
    }
  return {-1, -1};
}

Point PlayThrough::MiddleOf(int32_t code, const std::function<bool(Point)>& where) const {
  std::vector<Point> cells;
  // The test refuses every cell, so PlaceOf walks the whole grid and this collects all the
  // matches.
  PlaceOf(code, [&](Point p) {
    if (!where || where(p)) cells.push_back(p);
    return false;
  });
  if (cells.empty()) return {-1, -1};
  int64_t sx = 0, sy = 0;
  for (const Point& p : cells) sx += p.x, sy += p.y;
  const Point middle(static_cast<int32_t>(sx / static_cast<int64_t>(cells.size())),
                     static_cast<int32_t>(sy / static_cast<int64_t>(cells.size())));
  // The average can fall outside a bent or divided area, so the matching cell nearest to it is
  // taken. Squared distances are enough for comparing; on a tie the first cell found wins.
  const auto away = [&](const Point& p) {
    return (p.x - middle.x) * (p.x - middle.x) + (p.y - middle.y) * (p.y - middle.y);
  };
  return *std::min_element(cells.begin(), cells.end(),
                           [&](const Point& a, const Point& b) { return away(a) < away(b); });
}

Point PlayThrough::Camera() const { return {game->record.cameraX, game->record.cameraY}; }

// Each of up to 12 strokes measures afresh what is left to go. A point near the island's edge may
// never reach the middle of the view, so callers read Camera() afterwards instead of assuming
// where the point shows.
void PlayThrough::LookAt(Point world) {
  for (int stroke = 0; stroke < 12; ++stroke) {
    const Point wanted(world.x - kViewMiddle.x, world.y - kViewMiddle.y);
    const Point before = Camera();
    const Point by(std::clamp(wanted.x - before.x, -kBareHud.x, 790 - kBareHud.x),
                   std::clamp(wanted.y - before.y, -kBareHud.y, 590 - kBareHud.y));
    if (by.x == 0 && by.y == 0) return;
    // The ground follows the hand: the camera moves against it.
    Press(kBareHud);
    MoveHeld({kBareHud.x - by.x, kBareHud.y - by.y}, 20);
    Release();
    Deliver();
    if (Camera().x == before.x && Camera().y == before.y) return;  // as far as the camera goes
  }
}

bool PlayThrough::OtherOver(int villager) const {
  const Villager& v = V(villager);
  // The same spot of the sprite that Carry presses. With this villager at x 100 the press is at
  // 120: a figure at x 110 at the same height covers it, one at x 130 does not.
  const Point press(v.x + 20, v.y + 32);
  for (int i = 0; i < Village::kSlots; ++i) {
    const Villager& o = V(i);
    if (i != villager && o.inUse != 0 && Rect(o.x, o.y, o.x + 40, o.y + 65).Contains(press.x, press.y)) return true;
  }
  return false;
}

bool PlayThrough::Carry(int villager, Point foot) {
  return Carry(villager, [foot] { return foot; });
}

// False only when the first press lifts nobody, so the caller can wait or choose another villager.
// The foot is a function because the target may itself be walking, and it is asked again at each
// step.
bool PlayThrough::Carry(int villager, const std::function<Point()>& foot) {
  // A dialog (a tutorial step, an event) ends the gesture and puts the
  // villager down: the hand picks it up again.
  for (int attempt = 0; attempt < 4; ++attempt) {
    // A press lifts the figure drawn on top: while another covers the
    // villager, wait a moment for them to part (unless the game is paused).
    for (int wait = 0; wait < 30 && OtherOver(villager) && !IsPaused(game->record.gameSpeed); ++wait) Frames(5);
    LookAt({V(villager).x + 20, V(villager).y + 65});
    // A reference, so dragged and the position below are the current values after each batch of
    // frames.
    const Villager& v = V(villager);
    Press({v.x + 20 - Camera().x, v.y + 32 - Camera().y});
    // A press alone does not show a lift: the hand moves 8 pixels with the button held, and
    // dragged then tells whether the villager came along.
    MoveHeld({hand_.x + 8, hand_.y}, 4);
    Deliver();
    if (v.dragged == 0) {
      Release();
      Deliver();
      if (attempt == 0) return false;  // never lifted at all
      continue;
    }
    bool viewResting = false;
    // Ends when the villager leaves the hand for any reason, or after 300 steps; either way the
    // button is let go and the next attempt lifts again.
    for (int step = 0; step < 300 && v.dragged != 0; ++step) {
      const Point at = foot();
      const Point hand = HandOverFoot({at.x - Camera().x, at.y - Camera().y});
      // Nearer the view's middle than the carry's scrolling starts, or where
      // the view can scroll no further: the view rests while the hand goes there.
      const bool free = std::abs(hand.x - kScrollMiddle.x) < kScrollFree &&
                        std::abs(hand.y - kScrollMiddle.y) < kScrollFree;
      // On the x axis a hand at 600 is 82 from the scroll middle and free, while one at 640 is 122
      // away and has to wait until the view has stopped.
      if (free || (viewResting && kHandRange.Contains(hand.x, hand.y))) {
        MoveHeld(hand);
        Deliver();
        // Delivering took frames in which the target or the camera may have moved. The villager is
        // let go only when the hand is exactly where it should be now; otherwise another step
        // corrects it.
        const Point now = foot();
        const Point exact = HandOverFoot({now.x - Camera().x, now.y - Camera().y});
        if (v.dragged == 0 || exact.x != hand_.x || exact.y != hand_.y) continue;
        Release();
        Deliver();
        return true;
      }
      // Towards the place, at most to the view's edge: the view scrolls that way.
      const Point before = Camera();
      MoveHeld({std::clamp(hand.x, kHandRange.left, kHandRange.right),
                std::clamp(hand.y, kHandRange.top, kHandRange.bottom)});
      Deliver();
      Frames(3);
      // A view that did not move in these frames has reached its limit, so the next step may go
      // straight to the place if it lies within the hand's range.
      viewResting = Camera().x == before.x && Camera().y == before.y;
    }
    Release();
    Deliver();
  }
  ADD_FAILURE() << "villager " << villager << " could not be carried there";
  // The failure is already recorded; true keeps DropOn from trying the whole carry again.
  return true;
}

// Tries again only when the villager could not be lifted, with 3 seconds between for it to come
// into reach; false after 10 such tries.
bool PlayThrough::DropOn(int villager, Point place) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (Carry(villager, place)) return true;
    PlayFor(3);
  }
  return false;
}

bool PlayThrough::Teach(int villager, Point place, int32_t Villager::*skill, int32_t task, int32_t until) {
  // Never less than the skill that keeps a task from being forgotten: asking for 2 still trains up
  // to 6.
  const int32_t wanted = std::max(until, kTaskSkill);
  for (int round = 0; round < 30 && V(villager).*skill < wanted; ++round) {
    if (!DropOn(villager, place)) return false;
    // Until the round's work is over (its practice may come late in a long walk).
    PlayFor(240, [&] { return V(villager).*skill >= wanted || V(villager).actions[0].type == 0; });
  }
  // The skill may be high enough from the start, or practice may have ended in another task; one
  // more drop then sets the task.
  if (V(villager).taughtTask != task && !DropOn(villager, place)) return false;
  Report("villager " + std::to_string(villager) + " taught task " + std::to_string(V(villager).taughtTask) +
         ", skill " + std::to_string(V(villager).*skill));
  // True says that each drop needed could be made, not that the skill or the task was reached:
  // callers that depend on those look at the villager.
  return true;
}

// ---- Playing on -------------------------------------------------------------------

bool PlayThrough::HealTheSick() {
  for (int patient : Living()) {
    if (V(patient).sick == 0) continue;
    // A healer dropped over the patient tends it; a practice that fails
    // cures nobody, so the hand tries again (and the healer learns).
    for (int attempt = 0; attempt < 12 && V(patient).sick != 0 && V(patient).health > 0; ++attempt) {
      int healer = -1;
      // Sorted best first, so the first one who is neither the patient nor sick is the most
      // skilled healer to be had. It is looked up again for each attempt, as skills and health
      // change.
      for (int i : AdultsBy(&Villager::healing))
        if (i != patient && V(i).sick == 0) {
          healer = i;
          break;
        }
      if (healer < 0) break;
      // Over a place the healer would be let go onto the place and not onto the patient, as with
      // the couples in BringCouplesTogether.
      if (!OnOpenGround(patient)) DropOn(patient, MeetingPlace());
      Carry(healer, [&] { return Point(V(patient).x + 15, V(patient).y + 78); });
      PlayFor(12, [&] { return V(patient).sick == 0; });
    }
    Report("villager " + std::to_string(patient) + (V(patient).sick ? " still sick" : " well"));
  }
  // The living are listed anew: a patient who died no longer counts, and one who fell sick
  // meanwhile does.
  for (int i : Living())
    if (V(i).sick != 0) return false;
  return true;
}

bool PlayThrough::OnOpenGround(int villager) const {
  const int32_t code = WalkGrid::Instance()->GetCell(V(villager).x + 20, V(villager).y + 65);
  // Codes from Blocked up to but not including Outside do not count as open; the point looked at
  // is the villager's foot.
  return code < PlaceCode::Blocked || code >= PlaceCode::Outside;
}

Point PlayThrough::MeetingPlace() const {
  // Open ground all around, south of the food bin.
  const Point bin = PlaceOf(PlaceCode::FoodBinFront);
  return PlaceOf(PlaceCode::Free, [&](Point p) {
    // With the bin at (800, 600) this allows x from 650 to 950 and y from 640 to 800.
    if (p.y < bin.y + 40 || std::abs(p.x - bin.x) > 150 || p.y > bin.y + 200) return false;
    for (const Point d : {Point(-40, 0), Point(40, 0), Point(0, -40), Point(0, 40)})
      if (WalkGrid::Instance()->GetCell(p.x + d.x, p.y + d.y) != PlaceCode::Free) return false;
    return true;
  });
}


void PlayThrough::AwayFor(int64_t seconds) {
  QuitGame();
  // A fatal failure in QuitGame returns from that method only, so it is looked for here before the
  // clock moves and the game starts again.
  if (testing::Test::HasFatalFailure()) return;
  // Moved while the game is down, so the next start finds the whole span as the player's absence.
  clock().SetNow(clock().Now() + seconds);
  Launch();
}

bool PlayThrough::BuyNextLevel(TechArea area) {
  // Kept to judge the purchase by its effect: the level must be one higher afterwards. Nothing
  // here checks the points, so SaveUpFor waits until they suffice.
  const int32_t level = game->record.techLevels[area].level;
  const int buy = TechScreen::BuyIdOf(area);
  Type("t");
  if (!FramesUntil([&] { return game->screenState == ScreenState::Tech; }, 300)) return false;
  // Once its buttons take clicks (not while the screen fades in).
  if (!FramesUntil([&] { return ActiveButton(ScreenState::Tech, buy) != nullptr; }, 300)) return false;
  ClickButton(ScreenState::Tech, buy);
  Deliver();
  Key(kVkEscape);
  const bool left = FramesUntil([&] { return game->screenState == ScreenState::MainGame; }, 300);
  const bool bought = game->record.techLevels[area].level == level + 1;
  Report("bought level " + std::to_string(game->record.techLevels[area].level) + " of area " +
         std::to_string(static_cast<int>(area)) + ": " + TribeLine());
  return left && bought;
}

std::vector<int> PlayThrough::AdultsBy(int32_t Villager::*skill) const {
  std::vector<int> adults;
  for (int i : Living())
    if (!V(i).IsChild() && !V(i).IsNursing()) adults.push_back(i);
  // Stable, so equals stay in slot order: skills 20, 50, 50 in slots 1, 4, 7 give 4, 7, 1. Callers
  // rely on the best coming first.
  std::stable_sort(adults.begin(), adults.end(), [&](int a, int b) { return V(a).*skill > V(b).*skill; });
  return adults;
}

std::string PlayThrough::TribeLine() const {
  const GameRecord& r = game->record;
  std::string line = std::to_string(Living().size()) + " living, food " + std::to_string(r.food) + ", coconuts " +
                     std::to_string(r.coconuts) + ", crops " + std::to_string(r.crops) + ", fish " +
                     std::to_string(r.fishStock) + ", points " + std::to_string(r.techPoints) + "; ";
  for (int i : Living()) {
    const Villager& v = V(i);
    char one[160];
    // Bounded by the buffer: a line that would be longer is cut, not overrun.
    std::snprintf(one, sizeof one, "[%d %s a%d h%d%s t%d f%d p%d b%d r%d H%d] ", i, v.name, v.age, v.health, v.sick ? " sick" : "",
                  v.taughtTask, v.farming, v.parenting, v.building, v.research, v.healing);
    line += one;
  }
  return line;
}

// ---- Stage files ------------------------------------------------------------------

std::filesystem::path PlayThrough::KeptStages() {
  return testing_support::TestOutputFolder().parent_path() / "playthrough-stages";
}

namespace {
// A stage kept by an earlier run never starts one of this run.
const std::filesystem::file_time_type kRunStarted = std::filesystem::file_time_type::clock::now();
}  // namespace

// ZOV_PLAYTHROUGH_LONG chooses the source: "kept" takes a kept stage of any age, a value beginning
// with 1 only one written since this run began, and anything else the stored fixture. A missing
// kept stage sets error and also falls back to the fixture.
std::filesystem::path PlayThrough::StartOf(const std::string& name) {
  const char* chained = std::getenv("ZOV_PLAYTHROUGH_LONG");
  const std::filesystem::path kept = KeptStages() / name / "clock.txt";
  std::error_code error;
  // "kept" takes the kept stage of any earlier run: a stage worked on alone.
  const bool anyRun = chained && std::string_view(chained) == "kept";
  const bool thisRun = chained && *chained == '1';
  const auto written = std::filesystem::last_write_time(kept, error);
  if (!error && (anyRun || (thisRun && written >= kRunStarted))) return kept.parent_path();
  return StoredStages() / name;
}

std::filesystem::path PlayThrough::StoredStages() {
  return std::filesystem::path(ZOV_SOURCE_DIR) / "tests" / "playthrough" / "fixtures";
}

void PlayThrough::KeepStage(const std::string& name) {
  namespace fs = std::filesystem;
  const fs::path folder = KeptStages() / name;
  // Emptied first, so no save of an earlier stage by that name is mixed in.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path saves = fs::path(game->GetSaveFilePath(0)).parent_path();
  // The settings and the tribes; the second copies are never read.
  for (int slot = 0; slot <= kSaveSlotCount; ++slot) {
    const fs::path file = saves / ("Orvia2" + std::to_string(slot) + ".zov");
    if (fs::exists(file)) fs::copy_file(file, folder / file.filename());
  }
  // Written after the saves, as StartOf and ContinueStage take this file as the sign that a stage
  // exists. It also holds the time from which the next stage goes on.
  testing_support::WriteText(folder / "clock.txt", std::to_string(clock().Now()) + "\n");
  Report("kept stage " + name + " in " + folder.string());
  // A stage that changed on purpose becomes the stored start of the next.
  if (const char* update = std::getenv("ZOV_UPDATE_STAGES"); update && *update == '1') {
    const fs::path stored = StoredStages() / name;
    fs::remove_all(stored);
    fs::create_directories(stored);
    for (const auto& entry : fs::directory_iterator(folder))
      fs::copy_file(entry.path(), stored / entry.path().filename());
    Report("stored stage " + name + " as " + stored.string());
  }
}

// Has to run before the game starts, since the saves are read at its start. The clock is set to
// the moment the stage was kept, so the tribe is not treated as long left alone.
void PlayThrough::ContinueFrom(const std::filesystem::path& stageFolder) {
  namespace fs = std::filesystem;
  const fs::path saves = documentsFolder / "ZOV" / "tiwara";
  fs::create_directories(saves);
  for (const auto& entry : fs::directory_iterator(stageFolder))
    if (entry.path().extension() == ".zov")
      fs::copy_file(entry.path(), saves / entry.path().filename(), fs::copy_options::overwrite_existing);
  clock().SetNow(std::stoll(testing_support::ReadText(stageFolder / "clock.txt")));
}

// ---- What the game holds ----------------------------------------------------------

int PlayThrough::Slot() const { return game ? game->settings.currentSlot : 0; }

std::vector<uint8_t> PlayThrough::SlotPayload(int slot) const {
  const std::filesystem::path path =
      documentsFolder / "ZOV" / "tiwara" / ("Orvia2" + std::to_string(slot) + ".zov");
  if (!std::filesystem::exists(path)) return {};
  std::vector<uint8_t> bytes = testing_support::ReadBytes(path);
  if (bytes.size() < kSaveHeaderSize) return {};
  return {bytes.begin() + kSaveHeaderSize, bytes.end()};
}

// Encoded from memory in the form of the file's payload, so it can be compared with SlotPayload
// byte by byte.
std::vector<uint8_t> PlayThrough::LoadedPayload() const { return EncodeGameRecord(game->record); }

// The values are slot indices for V, in rising order. The totem has a villager slot too but is not
// one of the tribe.
std::vector<int> PlayThrough::Living() const {
  std::vector<int> living;
  const Village* village = Village::Instance();
  for (int i = 0; i < Village::kSlots; ++i)
    if (village->villagers[i].inUse && village->villagers[i].health > 0 && !village->villagers[i].isTotem)
      living.push_back(i);
  return living;
}

Villager& PlayThrough::V(int index) const {
  // An index out of range throws, a negative one as well, because it becomes a huge unsigned
  // value.
  return Village::Instance()->villagers.at(static_cast<size_t>(index));
}

int64_t PlayThrough::GameClock() const { return App::ElapsedSeconds(); }

double PlayThrough::WallSeconds() const { return WallNow() - static_cast<double>(startedMicros_) / 1e6; }

void PlayThrough::Report(const std::string& what) const {
  const int64_t t = game ? GameClock() : 0;
  // The minutes are those within the hour: 7500 s prints as 2 h 05 min.
  std::printf("[playthrough] %-40s game clock %lld s (%lld h %02lld min), wall %.1f s\n", what.c_str(),
              static_cast<long long>(t), static_cast<long long>(t / 3600),
              static_cast<long long>(t / 60 % 60), WallSeconds());
  // Flushed at once, so the progress is visible during a long run and is not lost if the test
  // crashes.
  std::fflush(stdout);
}

}  // namespace playthrough
