// The gravestone: which grave a point finds, what the stone says, and the
// epitaph the player writes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/Graphics.h"
#include "engine/InputDispatcher.h"
#include "engine/TextField.h"
#include "game/Game.h"
#include "game/TextIds.h"
#include "game/TextManager.h"
#include "play/GraveDialog.h"
#include "tests/play/support/PlayTest.h"

namespace {

using play_testing::PlayTest;

// Fixture for the gravestone dialog. Grave fills one record of the running game, the tests open a
// stone at its point, and the result is read from the texts drawn, from the epitaph field or from
// the record itself.
class GraveDialogTest : public PlayTest {
 protected:
  // Grave 12 (row 1, column 2) in use.
  GraveRecord& Grave() {
    // A reference into the live record, so a test sees what the dialog stores there.
    GraveRecord& g = record().graves[12];
    std::strcpy(g.name, "Ann");
    std::strcpy(g.epitaph, "loved the sea");
    // A value other than 0 makes the grave a used one. The stone shows it as age 55, which fits 20
    // to the year with the remainder dropped: 1119 / 20 = 55.95.
    g.deathAge = 1119;
    g.bestSkill = Skill::Healing;
    g.bestSkillValue = 60;
    return g;
  }
  // The graveyard starts at 1238,150 and its cells are 30 wide and high. Column 2, row 1, plus 15
  // to reach the middle, gives 1313,195.
  static constexpr Point kGrave12{1238 + 2 * 30 + 15, 150 + 30 + 15};
  std::string Text(int32_t id) { return TextManager::Instance()->GetString(id); }
  // The texts the stone drew, in order.
  std::vector<std::string> Drawn() {
    // Only centred texts are collected. The epitaph belongs to the text field and so does not
    // appear in this list.
    std::vector<std::string> texts;
    for (const DrawCall& c : drawing()->Of(DrawCall::TextCentred)) texts.push_back(c.text);
    return texts;
  }
  // Sends characters through the dispatcher, so they reach the field only if it is listening, as
  // with real typing.
  void TypeChars(int count, char c) {
    for (int i = 0; i < count; ++i) InputDispatcher::Instance()->DispatchKey(Char, 0, c);
  }
};

// The index is row * 10 + column. A point on a line between columns belongs to the left one (x 30
// is column 0, 31 is column 1), but between rows to the lower one (y 30 is row 1). The outer edges
// 300 and 150 still count as the last column and row, hence 49.
TEST_F(GraveDialogTest, APointFindsTheLeftColumnAndTheLowerRowOnTheLinesBetweenCells) {
  struct Case {
    Point from;  // from the graveyard's top left
    int grave;
  };
  for (const Case c : {Case{{0, 0}, 0}, Case{{30, 0}, 0}, Case{{31, 0}, 1}, Case{{0, 30}, 10},
                       Case{{2, 149}, 40}, Case{{300, 150}, 49}, Case{{301, 10}, -1}, Case{{10, 151}, -1},
                       Case{{-1, 10}, -1}, Case{{10, -1}, -1}}) {
    EXPECT_EQ(GraveDialog::GraveIndexAt(c.from), c.grave) << c.from.x << "," << c.from.y;
  }
  EXPECT_EQ(GraveDialog::CellAt({301, 0}), Point(-1, -1));
}

TEST_F(GraveDialogTest, TheJobLineGivesTheRankByTheBestSkillsValueAndTheJobWord) {
  struct Case {
    int32_t skill, value;
    std::vector<int32_t> texts;
  };
  // The pairs enclose the limits: below 20 untrained, from 20 trainee, from 50 adept, from 88
  // master. Without a skill the value does not matter.
  const Case cases[] = {
      {Skill::Farming, 19, {TextId::Untrained}},
      {Skill::Farming, 20, {TextId::TraineeRank, TextId::FarmerJob}},
      {Skill::Parenting, 49, {TextId::TraineeRank, TextId::ParentJob}},
      {Skill::Healing, 50, {TextId::AdeptRank, TextId::DoctorJob}},
      {Skill::Research, 87, {TextId::AdeptRank, TextId::ScientistJob}},
      {Skill::Building, 88, {TextId::MasterRank, TextId::BuilderJob}},
      {Skill::None, 95, {TextId::Untrained}},
      {9, 95, {TextId::MasterRank}},  // no such skill: no word
  };
  for (const Case& c : cases) {
    std::string expected;
    for (int32_t id : c.texts) expected += Text(id);
    EXPECT_EQ(GraveDialog::JobLine(c.skill, c.value), expected) << c.skill << " " << c.value;
  }
  // The two texts are joined as they are. The spaces between the words come from the texts
  // themselves.
  EXPECT_EQ(Text(TextId::TraineeRank) + Text(TextId::FarmerJob), "Trainee  Farmer");
}

// The field starts with a default text. The stored epitaph replaces it at the first DrawContents
// and not in the constructor, so code that reads the field earlier gets the default.
TEST_F(GraveDialogTest, TheStoneShowsNameJobAndAgeAndLoadsTheStoredEpitaph) {
  Grave();
  GraveDialog stone(Text(TextId::Done).c_str(), 0, kGrave12.x, kGrave12.y);
  EXPECT_EQ(stone.GetGraveIndex(), 12);
  EXPECT_FALSE(stone.IsFadingOut());
  char field[100];
  stone.GetEpitaphField()->GetText(field, sizeof field);
  EXPECT_STREQ(field, "respected citizen");
  drawing()->Clear();
  stone.DrawContents();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"Here Lies Ann", "\"", "\"", "Job",
                                               Text(TextId::AdeptRank) + Text(TextId::DoctorJob), "Age 55"}));
  stone.GetEpitaphField()->GetText(field, sizeof field);
  EXPECT_STREQ(field, "loved the sea");
}

TEST_F(GraveDialogTest, DoneStoresAtMostSixtyFourTypedCharactersAndNothingElseCloses) {
  GraveRecord& grave = Grave();
  GraveDialog stone(Text(TextId::Done).c_str(), 0, kGrave12.x, kGrave12.y);
  stone.SetActive(true);
  while (stone.IsFadingIn()) stone.Update();  // the field takes keys once faded in
  // Drawn once before typing, because the first draw loads the stored epitaph and would otherwise
  // replace what was typed.
  stone.DrawContents();
  stone.GetEpitaphField()->SetText("");
  // Six more than can be kept, so the limit of 64 has to take effect.
  TypeChars(70, 'w');
  for (int key : {Enter, Escape}) InputDispatcher::Instance()->DispatchKey(KeyDown, key, 0);
  InputDispatcher::Instance()->DispatchKey(Char, 0, 13);
  EXPECT_FALSE(stone.IsFadingOut()) << "only Done closes";
  EXPECT_STREQ(grave.epitaph, "loved the sea") << "nothing stored yet";
  EXPECT_TRUE(stone.OnNotify(ControlClicked, GraveDialog::kDoneId));
  EXPECT_EQ(std::string(grave.epitaph), std::string(64, 'w'));
  EXPECT_TRUE(stone.IsFadingOut());
  stone.SetActive(false);
}

// An empty field is a valid answer: it replaces the old epitaph and does not keep it.
TEST_F(GraveDialogTest, AnEmptiedFieldStoresAnEmptyEpitaph) {
  GraveRecord& grave = Grave();
  GraveDialog stone(Text(TextId::Done).c_str(), 0, kGrave12.x, kGrave12.y);
  stone.DrawContents();
  stone.GetEpitaphField()->SetText("");
  stone.OnNotify(ControlClicked, GraveDialog::kDoneId);
  EXPECT_STREQ(grave.epitaph, "");
  EXPECT_EQ(grave.epitaph[sizeof grave.epitaph - 1], 0);
}

TEST_F(GraveDialogTest, AFreeGraveOrAPointOutsideTheGraveyardClosesAtOnceAndStoresNothing) {
  // In turn: a grave not in use, a point left of and above the graveyard, and one 5 beyond its
  // right edge at 1238 + 300 = 1538.
  for (const Point p : {kGrave12, Point(1100, 100), Point(1538 + 5, 200)}) {
    SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
    record().graves[12].deathAge = 0;
    GraveDialog stone(Text(TextId::Done).c_str(), 0, p.x, p.y);
    EXPECT_TRUE(stone.IsFadingOut());
    stone.DrawContents();
    // Done is still accepted while the stone fades out, but it must not write to any grave.
    EXPECT_TRUE(stone.OnNotify(ControlClicked, GraveDialog::kDoneId));
    for (const GraveRecord& g : record().graves) EXPECT_EQ(g.epitaph[0], 0);
  }
}

TEST_F(GraveDialogTest, ARecordWithoutTerminatorsIsReadWithinItsFields) {
  GraveRecord& grave = Grave();
  // Fills both arrays to the last byte, leaving no terminating zero. Reading them as ordinary
  // strings would run on into the neighbouring fields.
  std::memset(grave.name, 'N', sizeof grave.name);
  std::memset(grave.epitaph, 'E', sizeof grave.epitaph);
  GraveDialog stone(Text(TextId::Done).c_str(), 0, kGrave12.x, kGrave12.y);
  drawing()->Clear();
  stone.DrawContents();
  ASSERT_FALSE(Drawn().empty());
  EXPECT_EQ(Drawn()[0], "Here Lies " + std::string(sizeof grave.name, 'N'));
  EXPECT_EQ(stone.GetEpitaphField()->GetLength(), static_cast<int>(sizeof grave.epitaph));
  stone.OnNotify(ControlClicked, GraveDialog::kDoneId);
  // The field held the full array, yet 64 characters are stored, which leaves room for the zero
  // that this conversion to a string depends on.
  EXPECT_EQ(std::string(grave.epitaph), std::string(64, 'E')) << "stored bounded and terminated";
}

}  // namespace
