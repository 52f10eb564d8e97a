// Pixels the game depends on: the windows that must stay transparent, the
// frames' tiling edges, the cursors' hot spots and the arrows' tips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/ImageFiles.h"
#include "tests/assets/AssetReaders.h"

namespace {

assets::Rgba Load(const char* name) {
  assets::Rgba image;
  EXPECT_TRUE(assets::ReadPng(assets::ImagesDir() / name, image)) << name;
  return image;
}

struct Box {
  int left, top, right, bottom;  // right and bottom exclusive
  bool Holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Counts pixels inside the box that are not fully transparent, and pixels
// outside it that are not fully opaque.
void CountAlpha(const assets::Rgba& image, const Box& open, int& insideNotClear, int& outsideNotOpaque) {
  insideNotClear = outsideNotOpaque = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      uint8_t a = image.Alpha(x, y);
      if (open.Holds(x, y)) insideNotClear += a != 0;
      else outsideNotOpaque += a != 255;
    }
}

TEST(AssetPixels, TheHudPanelLeavesTheIslandViewOpenAndCoversTheRest) {
  assets::Rgba hud = Load(Images::MainPanel.name);
  ASSERT_EQ(hud.width, 800);
  int inside, outside;
  CountAlpha(hud, {205, 5, 795, 480}, inside, outside);
  EXPECT_EQ(inside, 0);
  EXPECT_EQ(outside, 0);
}

TEST(AssetPixels, ThePuzzlePanelShowsThePicturesThroughItsWindows) {
  assets::Rgba panel = Load(Images::PuzzlesBackground.name);
  ASSERT_EQ(panel.width, 800);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      // The middle of each 160 x 118 cell is clear; a frame may lap over its rim.
      int x0 = 80 + 160 * c, y0 = 50 + 118 * r, notClear = 0;
      for (int y = y0 + 8; y < y0 + 110; ++y)
        for (int x = x0 + 8; x < x0 + 152; ++x) notClear += panel.Alpha(x, y) != 0;
      EXPECT_EQ(notClear, 0) << "window " << r * 4 + c;
    }
  // Outside the help page's area (80, 46)-(720, 526) the panel is a plain opaque screen.
  int outside = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x)
      if (!Box{80, 46, 720, 526}.Holds(x, y)) outside += panel.Alpha(x, y) != 255;
  EXPECT_EQ(outside, 0);
}

TEST(AssetPixels, TheLoadingBarFrameIsOpenWhereItsFillShows) {
  assets::Rgba frame = Load(Images::MeterFrame.name);
  assets::Rgba fill = Load(Images::MeterTile.name);
  int clearInside = 0, inside = 0;
  for (int y = frame.height / 3; y < frame.height * 2 / 3; ++y)
    for (int x = 12; x < 308; ++x) {
      ++inside;
      clearInside += frame.Alpha(x, y) == 0;
    }
  EXPECT_EQ(clearInside, inside);
  for (int y = 0; y < fill.height; ++y)
    for (int x = 0; x < fill.width; ++x) EXPECT_EQ(fill.Alpha(x, y), 255) << x << "," << y;
}

// Largest channel difference between two pixels.
int Diff(const uint8_t* a, const uint8_t* b) {
  int d = 0;
  for (int i = 0; i < 4; ++i) d = std::max(d, std::abs(int(a[i]) - int(b[i])));
  return d;
}

TEST(AssetPixels, DialogFrameEdgesAndCentreTileWithoutSeams) {
  for (const ImageFile& file : {Images::GreenDialogFrame, Images::OrangeDialogFrame}) {
    SCOPED_TRACE(file.name);
    assets::Rgba frame = Load(file.name);
    int cell = frame.width / file.columns;
    ASSERT_EQ(cell, frame.height);
    // Cells repeated across: top (1), bottom (4), centre (7). Repeated down:
    // right (2), left (3), centre (7). A repeated cell's opposite borders meet.
    for (int index : {1, 4, 7}) {
      int worst = 0;
      for (int y = 0; y < cell; ++y)
        worst = std::max(worst, Diff(frame.At(index * cell, y), frame.At(index * cell + cell - 1, y)));
      EXPECT_LE(worst, 48) << "cell " << index << " across";
    }
    for (int index : {2, 3, 7}) {
      int worst = 0;
      for (int x = 0; x < cell; ++x)
        worst = std::max(worst, Diff(frame.At(index * cell + x, 0), frame.At(index * cell + x, cell - 1)));
      EXPECT_LE(worst, 48) << "cell " << index << " down";
    }
    // The centre is solid enough for white text and the popup's fade.
    EXPECT_GE(frame.Alpha(7 * cell + cell / 2, cell / 2), 200);
  }
}

TEST(AssetPixels, CursorsHoldThePointerAtTheirCentre) {
  for (const char* name : {Images::HandClosed.name, Images::HandOpen.name}) {
    assets::Rgba hand = Load(name);
    EXPECT_GT(hand.Alpha(hand.width / 2, hand.height / 2), 128) << name;
  }
}

// The arrow's tip is the strong pixel nearest the edge it points to; it must
// lie at that edge and in the middle across, where the popup puts the tip point.
TEST(AssetPixels, TutorialArrowsPointWithTheirTipAtTheirEdge) {
  struct Case {
    const char* name;
    int dx, dy;  // the direction pointed
  };
  for (const Case& c : {Case{Images::ArrowUp.name, 0, -1}, Case{Images::ArrowDown.name, 0, 1},
                        Case{Images::ArrowLeft.name, -1, 0}, Case{Images::ArrowRight.name, 1, 0}}) {
    SCOPED_TRACE(c.name);
    assets::Rgba a = Load(c.name);
    int best = -1, bestX = 0, bestY = 0;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        if (a.Alpha(x, y) < 160) continue;
        int reach = c.dx > 0 ? x : c.dx < 0 ? a.width - 1 - x : c.dy > 0 ? y : a.height - 1 - y;
        if (reach > best) best = reach, bestX = x, bestY = y;
      }
    int gap = c.dx ? a.width - 1 - best : a.height - 1 - best;
    EXPECT_LE(gap, 8);
    if (c.dx) EXPECT_NEAR(bestY, a.height / 2, 3);
    else EXPECT_NEAR(bestX, a.width / 2, 3);
  }
}

}  // namespace
