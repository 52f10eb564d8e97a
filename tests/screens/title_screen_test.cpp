// The title menu: where Play and Start Over lead (the Continue table), the
// zones' sounds, one life tick each time the tribe comes into view, the
// questions that closed otherwise change nothing, and Change Tribe's find.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/TextField.h"
#include "engine/platform/EventSource.h"
#include "game/EffectSprites.h"
#include "game/SoundEmitters.h"
#include "island/CollectableSpawner.h"
#include "island/Dragonflies.h"
#include "island/WalkGrid.h"
#include "island/village/Village.h"
#include "screens/TitleScreen.h"
#include "screens/TribeDialog.h"
#include "screens/TribeNames.h"
#include "tests/screens/ScreenFixture.h"

namespace {


// Builds the title on demand rather than in SetUp, because what it shows depends on the tribe that
// a test has saved first.
class TitleTest : public testing_support::TribeScreenTest {
 protected:
  void SetUp() override {
    TribeScreenTest::SetUp();
    // A question or dialog that nothing answers would hang the test: two
    // minutes of the virtual clock close the window.
    backend().events.Push(platform::Msg::SysCommand, platform::SysClose, 120000);
  }
  void TearDown() override {
    // The title is destroyed before the base fixture goes, and while the counter that its callback
    // refers to still exists.
    title.reset();
    TribeScreenTest::TearDown();
  }
  void Build() {
    // The callback counts life ticks instead of running one. The new title is made before the old
    // one is released, so tests that build twice reset the pointer first to avoid having two at
    // once.
    title = std::make_unique<TitleScreen>([this] { ++ticks; });
    title->SetActive(true);
  }
  // Typed into the next modal dialog after its fade-in, then a key (Windows code).
  void Script(const std::string& typed, int windowsKey) {
    // The characters come one millisecond apart from 500 on, and the key 100 after the last:
    // "Reef" is typed at 500 to 503 and its key falls at 604.
    uint32_t at = 500;
    for (unsigned char c : typed) backend().events.Push(platform::Msg::Char, c, at++);
    backend().events.Push(platform::Msg::KeyDown, windowsKey, at + 100);
  }
  std::string Label() {
    auto* label = static_cast<TextField*>(title->FindChild(TitleScreen::kTribeLabelId));
    // Hidden means that the label is not among the title's children, which this keeps apart from a
    // label with empty text.
    if (!label) return "(hidden)";
    char text[128];
    label->GetText(text, sizeof text);
    return text;
  }

  std::unique_ptr<TitleScreen> title;
  int ticks = 0;
};

TEST_F(TitleTest, PlayContinuesTheGameInProgressOrStartsTheIntroNamingTheFirstTribeWhenThereIsNone) {
  // A key of 0 means that no dialog is expected, and then nothing is queued for one.
  struct Case {
    const char* what;
    int32_t startTime;
    int slot;           // 0: no tribe at all
    const char* typed;  // into the naming dialog, then its key
    int key;
    int state;
    int slotAfter;
  };
  // A start time other than 0 goes straight to the game, and 0 goes to the intro. With no tribe
  // the naming dialog comes first: Enter (13) creates slot 1 and goes on, Escape (27) stays on the
  // title with no slot.
  const Case cases[] = {
      {"a game in progress", 5000, 2, "", 0, ScreenState::MainGame, 2},
      {"a tribe whose game has not started", 0, 2, "", 0, ScreenState::Intro1, 2},
      {"no tribe, named", 0, 0, "Reef", 13, ScreenState::Intro1, 1},
      {"no tribe, naming cancelled", 0, 0, "Reef", 27, ScreenState::Title, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Save files and settings of the previous case are cleared, so slot 1 is free again and a file
    // found there later was written by this case.
    for (const auto& entry : std::filesystem::directory_iterator(game->SaveFolder()))
      std::filesystem::remove(entry.path());
    game->settings = {};
    game->SetDefaultSettings();
    if (c.slot) SaveTribe(c.slot, "Lagoon", c.startTime);
    game->SetState(ScreenState::Title);
    Build();
    // The typing is queued before the click, since the click runs the naming dialog to its end
    // before it returns.
    if (c.key) Script(c.typed, c.key);
    Played();
    ClickAt(205, 205);
    // Just the first sound is compared, because a dialog opened by the click may add its own.
    EXPECT_EQ(Played().front(), 73);
    EXPECT_EQ(game->screenState, c.state);
    EXPECT_EQ(title->IsActive(), c.state == ScreenState::Title);
    EXPECT_EQ(game->settings.currentSlot, c.slotAfter);
    if (c.key == 13) {
      EXPECT_EQ(tribe_names::Read(game->record.tribeName), "Reef");
      EXPECT_TRUE(std::filesystem::exists(game->GetSaveFilePath(1)));
    }
    if (c.key == 27) {
      EXPECT_FALSE(std::filesystem::exists(game->GetSaveFilePath(1))) << "no trace";
    }
    title.reset();
  }
}

TEST_F(TitleTest, EachZoneSoundsOnceOnEntryAndChangeTribesOnlyWithATribe) {
  struct Move {
    int x, y;
    int zone;
    std::vector<int> sounds;
  };
  // The moves form one path, and what each should sound depends on the zone that the previous one
  // left current. Zone 0 is no zone at all.
  const Move moves[] = {
      {200, 200, 1, {73}}, {210, 215, 1, {}},    // inside the same zone: once
      {50, 50, 0, {}},     {200, 200, 1, {73}},  // out and back: again
      {200, 240, 2, {74}}, {200, 280, 3, {75}},  // straight from zone to zone
      {145, 310, 4, {76}}, {265, 380, 5, {78}},  // the edges count
      {250, 440, 6, {}},   {250, 445, 6, {}},    // Change Tribe without a tribe: silent but current
      {200, 200, 1, {73}}, {20, 560, 1, {}},     // the dragonfly corner leaves the zone as it was
  };
  game->settings.currentSlot = 0;
  Build();
  Played();
  for (const Move& m : moves) {
    SCOPED_TRACE(testing::Message() << "(" << m.x << ", " << m.y << ")");
    EXPECT_FALSE(title->OnMouse(MouseMove, m.x, m.y));
    EXPECT_EQ(title->GetHoverZone(), m.zone);
    EXPECT_EQ(Played(), m.sounds);
  }
  // The last move of the path, into the corner, left the zone at 1 but set the first dragonfly to
  // follow the mouse.
  EXPECT_EQ(Dragonflies::Instance()->Get(0).state, DragonflyState::FollowMouse);
  // The slot number alone decides whether Change Tribe sounds: the label is not refreshed here.
  // The current zone is still 1, so this move counts as an entry.
  game->settings.currentSlot = 2;
  title->OnMouse(MouseMove, 250, 440);
  EXPECT_EQ(Played(), std::vector<int>{77});
}

TEST_F(TitleTest, ALifeTickRunsEachTimeTheTribeComesIntoViewAndTheNameIsShownAsTyped) {
  // The name is full of format specifiers. If it were used as a format string, the label would not
  // show it unchanged.
  SaveTribe(2, "100% %s%n", 0);
  Build();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(Label(), "Tribe: 100% %s%n") << "the name is text, never a format";
  EXPECT_NE(title->FindChild(TitleScreen::kChangeTribeId), nullptr);
  title->SetActive(false);
  title->SetActive(true);
  EXPECT_EQ(ticks, 1) << "not on a later activation";

  game->settings.currentSlot = 0;
  // Without a tribe the refresh takes away both the label and the Change Tribe button.
  title->RefreshTribeLabel();
  EXPECT_EQ(Label(), "(hidden)");
  EXPECT_EQ(title->FindChild(TitleScreen::kChangeTribeId), nullptr);
  // Every byte of the name field is filled, so a reader that looked for a terminator would run on
  // into the record's next field.
  std::memset(game->record.tribeName, 'W', sizeof game->record.tribeName);  // no terminator
  game->settings.currentSlot = 3;
  title->RefreshTribeLabel();
  // The label was hidden before this refresh, so the tribe comes into view again and the second
  // tick runs.
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(Label(), "Tribe: " + std::string(kTribeNameSize, 'W')) << "read no further than the field";

  title.reset();
  game->settings.currentSlot = 0;
  Build();
  EXPECT_EQ(ticks, 2) << "no tribe, no tick";
}

TEST_F(TitleTest, StartOverAfterOkRestartsTheTribeAndOtherwiseChangesNothing) {
  struct Case {
    const char* what;
    bool closeWindow;
    int key;
    int state;
  };
  // Cancel and a closed window must have the same effect, so anything other than OK counts as a
  // refusal.
  const Case cases[] = {
      {"Cancel", false, 27, ScreenState::Title},
      {"OK", false, 13, ScreenState::Intro1},
      {"the window closed during the question", true, 0, ScreenState::Title},  // last: the quit flag stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Saved anew for every case, because the OK case restarts the tribe and overwrites its file.
    SaveTribe(2, "Lagoon", 5000);
    // This food exists in memory only. A reload on Cancel would lose it, and a save on Cancel
    // would alter the file's bytes, so the two checks together show that neither happened.
    game->record.food = 4321;
    const auto before = testing_support::ReadBytes(game->GetSaveFilePath(2));
    game->SetState(ScreenState::Title);
    Build();
    if (c.closeWindow) {
      // Comes long before the close event from SetUp, while the question is open.
      backend().events.Push(platform::Msg::SysCommand, platform::SysClose, 500);
    } else {
      Script("", c.key);
    }
    // Returns only after the question has been answered, which is why the answer is queued first.
    title->OnNotify(ControlClicked, TitleScreen::kStartOverId);
    EXPECT_EQ(game->screenState, c.state);
    if (c.state == ScreenState::Title) {
      EXPECT_EQ(game->record.food, 4321);
      EXPECT_EQ(game->record.gameStartTime, 5000);
      EXPECT_EQ(testing_support::ReadBytes(game->GetSaveFilePath(2)), before);
    } else {
      // The restart keeps the tribe's name and slot but sets the start time back to 0.
      EXPECT_EQ(tribe_names::Read(game->record.tribeName), "Lagoon");
      EXPECT_EQ(game->record.gameStartTime, 0);
      EXPECT_NE(testing_support::ReadBytes(game->GetSaveFilePath(2)), before) << "saved at once";
    }
    title.reset();
  }
}

TEST_F(TitleTest, ChangingBetweenTribesWhoseGamesHaveNotStartedStillRemovesTheOldIslandsFind) {
  SaveTribe(1, "Coral", 0);
  // The tribe saved last is the current one, so the dialog later changes from slot 2 to slot 1.
  SaveTribe(2, "Lagoon", 0);
  Build();
  // Where the first row lies in the tribe dialog (opening it only saves).
  Rect row, dialogRect;
  {
    // This dialog serves only for measuring. It is destroyed at the end of the block, before the
    // title opens the real one.
    TribeDialog probe(0);
    static_cast<TextField*>(probe.FindChild(TribeDialog::kFirstRowId))->GetRect(row);
    probe.GetRect(dialogRect);
  }
  // The row's rectangle is relative to the dialog, so the dialog's corner is added to the middle
  // of the row to get a screen position.
  const int x = dialogRect.left + (row.left + row.right) / 2, y = dialogRect.top + (row.top + row.bottom) / 2;
  // The whole visit is queued in advance: the pointer moves to the row, presses and releases, and
  // Enter closes the dialog 180 milliseconds later.
  backend().events.PushMouse(platform::Msg::MouseMove, x, y, false, 500);
  backend().events.PushMouse(platform::Msg::LButtonDown, x, y, true, 510);
  backend().events.PushMouse(platform::Msg::LButtonUp, x, y, false, 520);
  backend().events.Push(platform::Msg::KeyDown, 13, 700);

  // Stands for a find lying on the old tribe's island, which must not be left for the new tribe.
  CollectableSpawner::Instance()->active = 1;
  title->OnNotify(ControlClicked, TitleScreen::kChangeTribeId);
  EXPECT_EQ(game->settings.currentSlot, 1);
  EXPECT_FALSE(CollectableSpawner::Instance()->IsActive());
  EXPECT_EQ(game->screenState, ScreenState::Title) << "neither game had started";
  EXPECT_EQ(Label(), "Tribe: Coral");
}

}  // namespace
