// The detail screen's bars and the statistics dialog's notice banner, checked
// by the drawing they ask for.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/Graphics.h"
#include "game/TextManager.h"
#include "screens/NoticeBanner.h"
#include "screens/StatusMeters.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/support/TestApp.h"

namespace {

using testing_support::RecordingGraphics;

// Checks drawing by its requests instead of by pixels: a recording graphics object keeps each
// call, and the tests compare positions and text with what they expect. The bars are called
// directly with a kind and a value. The banner tests build on the same fixture and add an
// application, the frame picture and a clock that they move by hand. Clearing the record before
// each drawing keeps cases apart.
class MetersTest : public testing_support::HeadlessTest {
 protected:
  void TearDown() override {
    // The singletons go before the recording graphics, so none of them is left over once the
    // graphics of its test is gone.
    StatusMeters::Destroy();
    NoticeBanner::Destroy();
    TextManager::Destroy();
    drawing.reset();
    HeadlessTest::TearDown();
  }
  // The places of the pictures the last drawing asked for, as (x, y).
  std::vector<Point> Drawn() const {
    std::vector<Point> at;
    // Only Picture calls count; a text or fill drawn as well would go unnoticed here.
    for (const DrawCall& c : drawing->Of(DrawCall::Picture)) at.emplace_back(c.x, c.y);
    return at;
  }

  std::unique_ptr<RecordingGraphics> drawing = std::make_unique<RecordingGraphics>();
};

TEST_F(MetersTest, ABarHasOneSliceForEverySixteenPixelsOfItsLengthOnTheRowOfItsKind) {
  struct Case {
    int kind, value;
    int slices, row;
  };
  // The counts fit value * 16 / 100 rounded down: 50 gives 8, 6 gives 0.96 and so none, 7 gives
  // 1.12 and so one. Values outside 0 to 100 are held, so 250 gives 16 and -5 gives 0.
  const Case cases[] = {
      {StatusMeters::kFarming, 50, 8, 223},     {StatusMeters::kBuilding, 6, 0, 265},
      {StatusMeters::kResearch, 7, 1, 308},     {StatusMeters::kHealing, 100, 16, 351},
      {StatusMeters::kParenting, 250, 16, 392}, {StatusMeters::kParenting, -5, 0, 392},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", value " << c.value);
    drawing->Clear();
    StatusMeters::Instance()->DrawMeter(c.kind, c.value);
    std::vector<Point> expected;
    for (int i = 0; i < c.slices; ++i) expected.emplace_back(462 + 16 * i, c.row);
    EXPECT_EQ(Drawn(), expected);
  }
}

TEST_F(MetersTest, TheHealthBarShowsItsBulbForAnyHealthAboveNothingAndOtherKindsDrawNothing) {
  struct Case {
    int kind, value;
    std::vector<Point> drawn;
  };
  // Health 6 is too little for a slice but still shows the bulb at (417, 88). Health 13 gives
  // 2.08, so two slices follow it, at 462 and 478.
  const Case cases[] = {
      {StatusMeters::kHealth, 0, {}},
      {StatusMeters::kHealth, 1, {{417, 88}}},
      {StatusMeters::kHealth, 6, {{417, 88}}},
      {StatusMeters::kHealth, 13, {{417, 88}, {462, 94}, {478, 94}}},
      {2, 100, {}},
      {9, 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", value " << c.value);
    drawing->Clear();
    StatusMeters::Instance()->DrawMeter(c.kind, c.value);
    EXPECT_EQ(Drawn(), c.drawn);
  }
}

class BannerTest : public MetersTest {
 protected:
  // The generated frame picture, so the frame has its size.
  void SetUp() override {
    MetersTest::SetUp();
    app = std::make_unique<testing_support::TestApp>();
    std::filesystem::create_directory_symlink(std::filesystem::path(ZOV_BINARY_DIR) / "images",
                                              programFolder / "images");
  }
  void TearDown() override {
    // The base destroys the banner first, while the application still exists.
    MetersTest::TearDown();
    app.reset();
  }
  NoticePanel& panel() { return NoticeBanner::Instance()->Panel(); }
  // Whether the banner drew its text this frame.
  bool DrawsText() {
    // Starts from an empty record, so a caller may afterwards read the text call of this very
    // frame from it.
    drawing->Clear();
    const bool shown = NoticeBanner::Instance()->Draw();
    EXPECT_EQ(shown, !drawing->Of(DrawCall::TextCentredBetween).empty());
    return shown;
  }

  std::unique_ptr<testing_support::TestApp> app;
};

TEST_F(BannerTest, ATextShowsCentredInTheMiddleOfTheScreenUntilItsTwoSecondsArePast) {
  NoticeBanner::Instance()->Show(821);
  ASSERT_TRUE(DrawsText());
  const Rect& r = panel().GetRect();
  EXPECT_EQ(r.left, (800 - r.Width()) / 2);
  EXPECT_EQ(r.top, (600 - r.Height()) / 2);
  EXPECT_GE(r.Width(), NoticePanel::kWidth);
  const DrawCall text = drawing->Of(DrawCall::TextCentredBetween).front();
  EXPECT_EQ(text.text, TextManager::Instance()->GetString(821));
  EXPECT_EQ(text.rect.left, r.left);
  EXPECT_EQ(text.rect.right, r.right);

  // Shown at second 0, the text expires at 2 and is still drawn then; only at 3 is it gone.
  clock().AdvanceSeconds(2);
  EXPECT_TRUE(DrawsText()) << "the second of the expiry itself still shows";
  clock().AdvanceSeconds(1);
  EXPECT_FALSE(DrawsText());
  EXPECT_EQ(panel().GetTextId(), -1) << "forgotten";
  EXPECT_FALSE(DrawsText()) << "nothing shown draws nothing";
}

TEST_F(BannerTest, AskingAgainForTheShownTextKeepsItsTimeWhileANewTextStartsAfresh) {
  NoticeBanner::Instance()->Show(821);
  clock().AdvanceSeconds(2);
  // Were the time restarted here, the text would last until second 4 and still be drawn at 3.
  NoticeBanner::Instance()->Show(821);
  clock().AdvanceSeconds(1);
  EXPECT_FALSE(DrawsText()) << "the first expiry holds";

  NoticeBanner::Instance()->Show(821);
  EXPECT_TRUE(DrawsText()) << "after it expired the same text shows afresh";
  clock().AdvanceSeconds(2);
  // At second 5 the new text gets an expiry of 7. The old one would have ended at 5, so drawing at
  // 7 proves the restart.
  NoticeBanner::Instance()->Show(822);
  clock().AdvanceSeconds(2);
  EXPECT_TRUE(DrawsText()) << "the new text restarted the two seconds";
  EXPECT_EQ(panel().GetTextId(), 822);
}

}  // namespace
