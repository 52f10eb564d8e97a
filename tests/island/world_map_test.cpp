// The island's ground picture: sixteen tiles, drawn row after row at the camera.
#include <gtest/gtest.h>

#include <string>

#include "engine/Graphics.h"
#include "engine/Image.h"
#include "island/WorldMapPicture.h"
#include "tests/island/support/IslandTest.h"
#include "tests/support/PrintTypes.h"

namespace {

using island_testing::IslandTest;

// gtest constructs the fixture before it calls SetUp, so withGraphics is already set by then. The
// last test uses IslandTest itself and finds no Graphics instance.
class WorldMap : public IslandTest {
 public:
  WorldMap() { withGraphics = true; }
};

TEST_F(WorldMap, TheTilesAreDrawnRowAfterRowAtTheirPlacesLessTheScroll) {
  WorldMapPicture map;
  ASSERT_TRUE(map.Load());
  EXPECT_EQ(map.viewRect, Rect(0, 0, 800, 600));
  EXPECT_EQ(map.pictureWidth, 2048);
  // The row comes first and the column second: column 2 starts at x 1024 and row 3 at y 1536, with
  // tiles 512 a side.
  EXPECT_EQ(map.TileRect(3, 2), Rect(1024, 1536, 1536, 2048));

  drawing()->Clear();
  ASSERT_TRUE(map.Draw(0, 0));
  const std::vector<DrawCall>& calls = drawing()->calls;
  ASSERT_EQ(calls.size(), 16u);
  // Call 6, for example, is row 1, column 2, and lands at x 1024, y 512.
  for (int i = 0; i < 16; ++i) {
    const int row = i / 4, column = i % 4;
    EXPECT_EQ(calls[i].kind, DrawCall::Picture);
    EXPECT_EQ(calls[i].image, map.Tile(row, column));
    EXPECT_EQ(calls[i].x, 512 * column) << i;
    EXPECT_EQ(calls[i].y, 512 * row) << i;
  }

  drawing()->Clear();
  map.Draw(850, -5);
  // Call 1 is the second tile of the top row: a scroll of 850 puts its left edge at -338, and a
  // scroll of -5 moves it down to 5.
  EXPECT_EQ(drawing()->calls[1].x, 512 - 850);
  EXPECT_EQ(drawing()->calls[1].y, 5);

  // The tiles' names: column after X, row after Y.
  const std::string log = LogText();
  const size_t topRight = log.find("Loading Graphic -> MapX3Y0.jpg");
  ASSERT_NE(topRight, std::string::npos);
  EXPECT_LT(log.find("Loading Graphic -> MapX0Y0.jpg"), topRight);
  EXPECT_GT(log.find("Loading Graphic -> MapX0Y1.jpg"), topRight);
}

TEST_F(WorldMap, AnUnloadedPictureDrawsNothing) {
  WorldMapPicture never;  // made and gone without a load
  drawing()->Clear();
  // Draw still answers true with no tiles loaded; it answers false when there is no Graphics, as
  // the next test shows.
  EXPECT_TRUE(never.Draw(0, 0));
  EXPECT_TRUE(drawing()->calls.empty());
}

TEST_F(IslandTest, WithoutGraphicsTheMapIsNotDrawn) {
  ASSERT_EQ(Graphics::Instance(), nullptr);
  WorldMapPicture map;
  map.Load();
  EXPECT_FALSE(map.Draw(0, 0));
}

}  // namespace
