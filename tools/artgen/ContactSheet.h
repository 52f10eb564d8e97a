#pragma once
#include <string>
#include <vector>

#include "Canvas.h"

namespace artgen {

// A small copy of a picture for the review sheet, with the picture's own size.
struct Thumbnail {
  Canvas picture;
  int width = 0, height = 0;
  bool alpha = false;
};

Thumbnail MakeThumbnail(const Canvas& picture, bool alpha);

struct ContactItem {
  std::string name;
  std::string group;
  const Thumbnail* thumb;
};

// One PNG showing every picture (transparent ones over a checkerboard) with its
// name and size, grouped as the catalog groups them.
bool WriteContactSheet(const std::string& path, const std::vector<ContactItem>& items);

}  // namespace artgen
