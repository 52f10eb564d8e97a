#pragma once
#include <filesystem>

namespace island_testing {

// Cells of the small stand-in sheets the tests load: big enough to tell
// cells apart, small enough to write in no time.
inline constexpr int kTestCellWidth = 8;
inline constexpr int kTestCellHeight = 12;

// Writes every picture the village loads into the folder (a program's
// images folder), each an opaque grid of the sheet's columns and rows of
// test cells; tiled sheets as their tile files.
void WriteVillagerPictures(const std::filesystem::path& imagesFolder);
// The same for the scenery layer's sheets.
void WriteSceneryPictures(const std::filesystem::path& imagesFolder);

}  // namespace island_testing
