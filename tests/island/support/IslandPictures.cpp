#include "tests/island/support/IslandPictures.h"

#include <string>

#include "island/SceneryLayer.h"
#include "tests/support/PictureFiles.h"

namespace island_testing {

namespace {

void WriteGrid(const std::filesystem::path& folder, const std::string& name, int columns, int rows) {
  testing_support::WriteSolidPng(folder / name, columns * kTestCellWidth, rows * kTestCellHeight, 200, 120,
                                 60, 255);
}

// Tile files prefix + tile column + tile row + ".png", each holding its share of the cells.
void WriteTiles(const std::filesystem::path& folder, const std::string& prefix, int across, int down,
                int columns, int rows) {
  for (int tr = 0; tr < down; ++tr) {
    for (int tc = 0; tc < across; ++tc) {
      WriteGrid(folder, prefix + std::to_string(tc) + std::to_string(tr) + ".png", columns / across,
                rows / down);
    }
  }
}

}  // namespace

void WriteVillagerPictures(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const char* sex : {"female", "male"}) {
    const std::string s = sex;
    WriteGrid(folder, s + "_heads.png", 7, 30);
    WriteGrid(folder, s + "_heads_old.png", 7, 30);
    WriteTiles(folder, s + "_bodies", 2, 3, 32, 30);
    WriteTiles(folder, s + "_actions", 1, 3, 9, 30);
  }
  WriteGrid(folder, "totems.png", 8, 1);
  WriteGrid(folder, "peep_shadow1.png", 1, 1);
  WriteGrid(folder, "focus_circle.png", 1, 1);
  WriteGrid(folder, "carrying.png", 13, 2);
  WriteGrid(folder, "collectables_images.png", 6, 9);
  WriteGrid(folder, "skelly.png", 4, 1);
  WriteGrid(folder, "ripple.png", 4, 1);
}

void WriteSceneryPictures(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const SceneryPicture& picture : kSceneryPictures)
    WriteGrid(folder, picture.name, picture.columns, picture.rows);
}

}  // namespace island_testing
