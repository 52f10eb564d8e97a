/*
 * Makes drawing requests through a Graphics with a recorder attached and checks that the record
 * holds what the caller asked for, not the calls made underneath. Detaching the recorder has to
 * end the recording.
 */
#include <gtest/gtest.h>

#include "engine/Graphics.h"
#include "engine/Image.h"
#include "tests/support/HeadlessTest.h"
#include "tests/support/RecordingGraphics.h"
#include "tests/support/TestApp.h"

namespace {

using testing_support::RecordingGraphics;

class DrawRecord : public testing_support::HeadlessTest {};

TEST_F(DrawRecord, EachRequestIsToldOnceWithWhatTheCallerAsked) {
  testing_support::TestApp app;  // where the picture's load is logged
  RecordingGraphics rec;
  Graphics& g = *rec.graphics;
  GridImage grid("missing.png", 4, 2);  // a picture that failed to load is still a request
  const Rect box(10, 20, 30, 40);

  // The arguments are x 5, y 6 and cell index 7, then opacity and size in percent; the checks on
  // the first record follow this order.
  g.DrawImageCellIndexScaledAlpha(&grid, 5, 6, 7, 0.5f, 80);
  g.DrawImageCellIndex(&grid, 1, 2, 3);  // made through DrawImageCell
  g.DrawImageCellScaled(&grid, 1, 2, 1, 3, 50);
  g.FillRectColor(&box, Color(255, 0, 0, 255));  // made through FillRect
  g.FillRect(nullptr, 0.5f, 0.5f, 0.5f, 0.6f);
  g.DrawRectColor(&box, ColorWhite);  // four lines inside
  g.DrawTextCentredBetween("hi", 0, 100, 9, ColorBlack);

  // Seven requests give seven records, although some are carried out through others. The test
  // stops here on a mismatch, since the indexing below would run past the end.
  ASSERT_EQ(rec.calls.size(), 7u);
  const DrawCall& scaled = rec.calls[0];
  EXPECT_EQ(scaled.kind, DrawCall::CellIndex);
  EXPECT_EQ(scaled.image, &grid);
  EXPECT_EQ(scaled.index, 7);
  EXPECT_EQ(scaled.x, 5);
  EXPECT_EQ(scaled.y, 6);
  EXPECT_FLOAT_EQ(scaled.opacity, 0.5f);
  EXPECT_EQ(scaled.percent, 80);
  EXPECT_EQ(rec.calls[1].kind, DrawCall::CellIndex);
  EXPECT_EQ(rec.calls[1].index, 3);
  EXPECT_EQ(rec.calls[2].kind, DrawCall::Cell);
  EXPECT_EQ(rec.calls[2].row, 1);
  EXPECT_EQ(rec.calls[2].column, 3);
  EXPECT_EQ(rec.calls[3].kind, DrawCall::Fill);
  EXPECT_EQ(rec.calls[3].rect, box);
  EXPECT_FLOAT_EQ(rec.calls[3].red, 1.0f);
  EXPECT_EQ(rec.calls[4].rect, Rect(0, 0, 800, 600)) << "a null fill covers the back buffer";
  EXPECT_FLOAT_EQ(rec.calls[4].alpha, 0.6f);
  EXPECT_EQ(rec.calls[5].kind, DrawCall::Outline);
  EXPECT_EQ(rec.calls[6].kind, DrawCall::TextCentredBetween) << "told even without a font to draw it";
  EXPECT_EQ(rec.calls[6].text, "hi");
  // The horizontal limits 0 and 100 are kept in the record's rectangle.
  EXPECT_EQ(rec.calls[6].rect.right, 100);
  EXPECT_EQ(rec.Of(DrawCall::Fill).size(), 2u);

  // Without an observer the next draw must leave the count at 7.
  g.SetDrawObserver(nullptr);
  g.DrawImage(&grid, 0, 0);
  EXPECT_EQ(rec.calls.size(), 7u);
}

}  // namespace
