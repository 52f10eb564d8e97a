// The naming dialog and the tribe dialog over real save files in the test's
// documents folder: naming, selecting, deleting, the fallback, and the closes
// that must leave no trace.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "engine/App.h"
#include "engine/TextField.h"
#include "engine/platform/EventSource.h"
#include "screens/NameTribeDialog.h"
#include "screens/TribeDialog.h"
#include "screens/TribeNames.h"
#include "tests/screens/ScreenFixture.h"

namespace {


// Works on the record, the settings and the files together, since a dialog that updates one of
// them and forgets another is the kind of error these tests look for.
class TribeDialogsTest : public testing_support::TribeScreenTest {
 protected:
  // Fades the dialog in, so that its controls take input.
  void Open(Popup& dialog) {
    dialog.SetActive(true);
    Frames(dialog, 12);
  }
  void Type(const std::string& text) {
    // The character goes in the last argument and the key code stays 0. The unsigned type keeps
    // characters above 127 from turning negative.
    for (unsigned char c : text) Key(Char, 0, c);
  }
  // A click in the middle of a text field of the dialog.
  void ClickField(Popup& dialog, int id) {
    auto* field = static_cast<TextField*>(dialog.FindChild(id));
    // A failed assertion here leaves only this helper; the calling test goes on without the click.
    ASSERT_NE(field, nullptr);
    Rect r, d;
    field->GetRect(r);
    dialog.GetRect(d);
    // Field rectangles are relative to the dialog, while clicks are given in screen coordinates.
    ClickAt(d.left + (r.left + r.right) / 2, d.top + (r.top + r.bottom) / 2);
  }
  std::string RowText(TribeDialog& dialog, int row) {
    char text[64];
    // The row ids are consecutive, so row 0 is slot 1 and row 4 is slot 5.
    static_cast<TextField*>(dialog.FindChild(TribeDialog::kFirstRowId + row))->GetText(text, sizeof text);
    return text;
  }
  std::string TribeName() { return tribe_names::Read(game->record.tribeName); }
  // The next modal question is answered by this key (Windows code), after its fade-in.
  void AnswerNextQuestion(int windowsKey) { backend().events.Push(platform::Msg::KeyDown, windowsKey, 500); }
};

TEST_F(TribeDialogsTest, NamingTheFirstTribeStoresThirtyOneCharactersInTheFirstFreeSlotAndSavesIt) {
  struct Case {
    const char* what;
    int usedSlots;  // slots whose files did not load, so none is current
    int slot;
  };
  for (const Case& c : {Case{"no slot in use", 0, 1}, Case{"slot 1 kept for a damaged file", 1, 2}}) {
    SCOPED_TRACE(c.what);
    RemoveFiles();
    // With one used slot only index 0 is set, so the first free slot is number 2. Slots count from
    // 1 and the settings arrays from 0.
    for (int i = 0; i < kSaveSlotCount; ++i) game->settings.slotUsed[i] = i < c.usedSlots;
    game->settings.currentSlot = 0;
    // A paused speed is stored as the speed plus an offset. The new tribe must not inherit the
    // pause, nor the fast speed under it.
    game->record.gameSpeed = GameSpeed::Fast + kPausedOffset;
    game->record.difficulty = Difficulty::Hard;
    NameTribeDialog ask(0);
    // The result is Cancel from the start and changes only on OK, so a dialog that is torn down
    // early needs no special handling.
    EXPECT_EQ(ask.GetResult(), -1) << "closed by anything but OK it answers Cancel";
    Open(ask);
    // Of these 42 characters the first 31 are kept and the rest dropped, so neither the last nine
    // letters a nor "bc" reach the name.
    Type(std::string(40, 'a') + "bc");
    EXPECT_TRUE(Key(KeyDown, Enter));
    EXPECT_EQ(ask.GetResult(), 0);
    EXPECT_EQ(TribeName(), std::string(31, 'a'));
    EXPECT_EQ(game->settings.currentSlot, c.slot);
    EXPECT_EQ(game->settings.slotUsed[c.slot - 1], 1);
    // The name is stored twice, in the record and in the settings' slot list, and both must have
    // the same cut.
    EXPECT_EQ(tribe_names::Read(game->settings.slotNames[c.slot - 1]), std::string(31, 'a'));
    EXPECT_TRUE(HasFile(c.slot));
    EXPECT_TRUE(HasFile(0));
    EXPECT_EQ(game->record.gameSpeed, GameSpeed::Normal) << "a paused speed becomes normal";
    EXPECT_EQ(game->record.difficulty, Difficulty::Hard) << "the other options stay";
    EXPECT_EQ(game->record.gameStartTime, 0);
  }
}

TEST_F(TribeDialogsTest, NamingWithNothingTypedWaitsAndCancelLeavesNoTrace) {
  // A key of 0 stands for the Cancel button, so one loop covers both ways to cancel.
  for (int cancelKey : {0, int(Escape)}) {
    SCOPED_TRACE(cancelKey ? "Escape" : "Cancel");
    RemoveFiles();
    game->settings.currentSlot = 0;
    NameTribeDialog ask(0);
    Open(ask);
    // Enter is taken even though the name is empty; it just does not close the dialog, and neither
    // does the OK button.
    EXPECT_TRUE(Key(KeyDown, Enter));
    ask.OnNotify(ControlClicked, NameTribeDialog::kOkId);
    EXPECT_FALSE(ask.IsFadingOut()) << "an empty name: the dialog stays";
    // A name is typed before cancelling, to show that it is dropped and not saved.
    Type("Reef");
    if (cancelKey) {
      EXPECT_TRUE(Key(KeyDown, cancelKey));
    } else {
      ask.OnNotify(ControlClicked, NameTribeDialog::kCancelId);
    }
    EXPECT_EQ(ask.GetResult(), -1);
    EXPECT_TRUE(ask.IsFadingOut());
    EXPECT_EQ(game->settings.currentSlot, 0);
    EXPECT_FALSE(HasFile(1));
    EXPECT_FALSE(HasFile(0));
  }
}

class TribeDialogTest : public TribeDialogsTest {
 protected:
  // The order of the saves matters: each makes its slot the current one, so slot 2 comes last.
  // Slots 4 and 5 stay free.
  void SetUp() override {
    TribeDialogsTest::SetUp();
    SaveTribe(1, "Coral", 5000);
    // Whether a row is free must be judged by its slot being used, because the text of this one is
    // the same as a free row's.
    SaveTribe(3, "NEW PLAYER", 0);  // a tribe may carry the free rows' name
    SaveTribe(2, "Lagoon", 7000);   // current
    game->settings.previousSlot = 0;
  }
};

TEST_F(TribeDialogTest, OpeningSavesAndShowsTheSlotsWithTheCurrentOneHighlighted) {
  // The files are removed first, so those found below were written by the dialog's constructor.
  RemoveFiles();
  TribeDialog dialog(0);
  EXPECT_TRUE(HasFile(0) && HasFile(2) && HasFile(22)) << "the tribe, its copy and the settings";
  // Rows count from 0 and slots from 1, so the current slot 2 is row 1.
  EXPECT_EQ(dialog.GetHighlightedRow(), 1);
  for (int row = 0; row < 5; ++row)
    EXPECT_EQ(dialog.FindChild(TribeDialog::kFirstDeleteId + row) != nullptr, row < 3) << row;
  EXPECT_EQ(RowText(dialog, 3), "NEW PLAYER");
}

TEST_F(TribeDialogTest, AFreeRowLeftUnnamedLeavesNoTraceHoweverItEnds) {
  // Each case ends the naming in its own way, and the checks after the block are the same for all
  // of them.
  struct Case {
    const char* what;
    std::function<void(TribeDialog&)> end;
  };
  const Case cases[] = {
      {"OK", [](TribeDialog& d) { d.OnNotify(ControlClicked, TribeDialog::kOkId); }},
      {"Enter", [this](TribeDialog&) { Key(KeyDown, Enter); }},
      {"the row clicked again", [this](TribeDialog& d) { ClickField(d, TribeDialog::kFirstRowId + 4); }},
      {"the dialog closed by quitting", [](TribeDialog&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // Lives in its own block, because in the last case it is the destructor that has to undo the
      // unfinished naming.
      TribeDialog dialog(0);
      Open(dialog);
      ClickField(dialog, TribeDialog::kFirstRowId + 4);
      EXPECT_EQ(dialog.GetEditingRow(), 4);
      // Clicking the free row already makes its slot current. Anything saved before this is undone
      // would write the tribe to slot 5.
      EXPECT_EQ(game->settings.currentSlot, 5) << "for the time of the naming";
      c.end(dialog);
    }
    EXPECT_EQ(game->settings.currentSlot, 2);
    EXPECT_EQ(TribeName(), "Lagoon");
    EXPECT_EQ(game->settings.slotUsed[4], 0);
    EXPECT_FALSE(HasFile(5));
    // A save goes to the current slot, so this would create file 5 if the dialog had failed to put
    // slot 2 back.
    game->SaveAll();
    EXPECT_FALSE(HasFile(5)) << "the next save writes the tribe where it belongs";
  }
}

TEST_F(TribeDialogTest, NamingAFreeRowStartsAGameThereAndHasTribeChangedTellsWhetherTheOldOneHadStarted) {
  for (int32_t previousStart : {7000, 0}) {
    SCOPED_TRACE(previousStart);
    // The first pass leaves slot 4 named and current. Saving slot 2 again makes it current, and
    // the next two lines free slot 4 for the second pass.
    SaveTribe(2, "Lagoon", previousStart);
    std::filesystem::remove(game->GetSaveFilePath(4));
    game->settings.slotUsed[3] = 0;
    game->record.gameSpeed = GameSpeed::Slow + kPausedOffset;
    TribeDialog dialog(0);
    Open(dialog);
    ClickField(dialog, TribeDialog::kFirstRowId + 3);
    // The placeholder text disappears when the naming starts, so the typed letters are not added
    // to it.
    EXPECT_EQ(RowText(dialog, 3), "");
    Type("Reef");
    Key(Char, 0, 13);  // Enter typed into the row ends the name
    EXPECT_EQ(dialog.GetEditingRow(), -1);
    EXPECT_EQ(game->settings.currentSlot, 4);
    EXPECT_EQ(TribeName(), "Reef");
    EXPECT_EQ(game->record.gameSpeed, GameSpeed::Normal);
    EXPECT_TRUE(HasFile(4));
    EXPECT_EQ(dialog.GetHighlightedRow(), 3);
    EXPECT_NE(dialog.FindChild(TribeDialog::kFirstDeleteId + 3), nullptr);
    // The slot changes in both passes, but the tribe counts as changed only when the old one had
    // started: true for 7000, false for 0.
    EXPECT_EQ(dialog.HasTribeChanged(), previousStart != 0);
    EXPECT_TRUE(dialog.HasSlotChanged());
  }
}

TEST_F(TribeDialogTest, ChoosingATribeLoadsItAndClearsTheOldFireEvenWhenItIsTheSameOne) {
  TribeDialog dialog(0);
  Open(dialog);
  game->record.food = 12345;  // only in memory: a reload would lose it
  game->fireEffectsPlaced = 1;
  // Row 1 is the tribe that is already loaded. The click still clears the fire effects but leaves
  // the record alone.
  ClickField(dialog, TribeDialog::kFirstRowId + 1);
  EXPECT_EQ(game->record.food, 12345) << "the same tribe is not reloaded";
  EXPECT_EQ(game->fireEffectsPlaced, 0);
  EXPECT_FALSE(dialog.HasTribeChanged());

  // This tribe is called just like a free row. It is loaded because its slot is in use, so no
  // naming starts.
  ClickField(dialog, TribeDialog::kFirstRowId + 2);
  EXPECT_EQ(TribeName(), "NEW PLAYER") << "chosen as a tribe, not named anew";
  EXPECT_EQ(dialog.GetEditingRow(), -1);
  EXPECT_EQ(game->settings.currentSlot, 3);
  // The slot that was left is remembered as the previous one.
  EXPECT_EQ(game->settings.previousSlot, 2);
  EXPECT_EQ(dialog.GetHighlightedRow(), 2);
  EXPECT_TRUE(dialog.HasTribeChanged());

  ClickField(dialog, TribeDialog::kFirstRowId);
  EXPECT_EQ(TribeName(), "Coral");
  EXPECT_EQ(game->record.gameStartTime, 5000);
}

TEST_F(TribeDialogTest, DeletingATribeAfterOkFallsBackOnTheFirstUsedSlotOrOnNone) {
  // The steps build on each other in one dialog, so each starts with the slots that the one before
  // it left.
  struct Step {
    int row;
    int answer;  // Windows key: 13 OK, 27 Cancel
    int currentSlot;
    const char* tribe;
  };
  // After step two, slots 2 and 3 are in use with 2 current. Deleting 2 leaves 3 as the first used
  // slot, and deleting 3 leaves none, so the current slot becomes 0 and the name empty.
  const Step steps[] = {
      {1, 27, 2, "Lagoon"},      // Cancel: nothing changes
      {0, 13, 2, "Lagoon"},      // another tribe: only its slot goes
      {1, 13, 3, "NEW PLAYER"},  // the current one: the first used slot left
      {2, 13, 0, ""},            // the last one: no tribe
  };
  TribeDialog dialog(0);
  Open(dialog);
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "row " << s.row << (s.answer == 13 ? " OK" : " Cancel"));
    // The answer has to be queued before the click on Delete, which waits for the question to be
    // closed.
    AnswerNextQuestion(s.answer);
    dialog.OnNotify(ControlClicked, TribeDialog::kFirstDeleteId + s.row);
    const bool deleted = s.answer == 13;
    EXPECT_EQ(HasFile(s.row + 1), !deleted);
    EXPECT_EQ(game->settings.slotUsed[s.row], deleted ? 0 : 1);
    EXPECT_EQ(dialog.FindChild(TribeDialog::kFirstDeleteId + s.row) == nullptr, deleted);
    if (deleted) {
      // The emptied row goes back to the free rows' text, whatever the tribe was called.
      EXPECT_EQ(RowText(dialog, s.row), "NEW PLAYER");
    }
    EXPECT_EQ(game->settings.currentSlot, s.currentSlot);
    EXPECT_EQ(TribeName(), s.tribe);
    // With no tribe left this is 0 - 1 = -1, which means that no row is highlighted.
    EXPECT_EQ(dialog.GetHighlightedRow(), s.currentSlot - 1);
  }
}

TEST_F(TribeDialogTest, DeleteWhileNamingAFreeRowUnloadsTheDeletedTribeForGood) {
  TribeDialog dialog(0);
  Open(dialog);
  // Makes slot 5 current for the naming, while slot 2 is the tribe to go back to.
  ClickField(dialog, TribeDialog::kFirstRowId + 4);
  Type("Half");
  AnswerNextQuestion(13);
  // Deletes slot 2, the very tribe to which dropping the name would return. The dialog has to fall
  // back once more, to slot 1 as the first used one.
  dialog.OnNotify(ControlClicked, TribeDialog::kFirstDeleteId + 1);
  EXPECT_EQ(dialog.GetEditingRow(), -1) << "the naming was dropped first";
  EXPECT_EQ(game->settings.slotUsed[4], 0);
  EXPECT_EQ(game->settings.currentSlot, 1) << "the deleted tribe was the loaded one";
  EXPECT_EQ(TribeName(), "Coral");
  // If the deleted tribe were still loaded under its slot, this save would bring its file back.
  game->SaveAll();
  EXPECT_FALSE(HasFile(2)) << "the deleted tribe is never written back";
  EXPECT_FALSE(HasFile(5));
}

TEST_F(TribeDialogTest, EscapeAndEnterPressOkAndEndANamingWithItsName) {
  TribeDialog dialog(0);
  Open(dialog);
  ClickField(dialog, TribeDialog::kFirstRowId + 3);
  Type("Shore");
  // Escape confirms here, with the typed name kept, while in the naming dialog for a first tribe
  // the same key cancels.
  EXPECT_TRUE(Key(KeyDown, Escape));
  EXPECT_TRUE(dialog.IsFadingOut());
  EXPECT_EQ(TribeName(), "Shore");
  // Row 3 is slot 4, and its file already exists while the dialog is still fading out.
  EXPECT_EQ(game->settings.currentSlot, 4);
  EXPECT_TRUE(HasFile(4));
}

}  // namespace
