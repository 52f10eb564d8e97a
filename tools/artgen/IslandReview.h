#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"

// Review pictures of the island: villagers put together from their sheets as
// the game composes them, and the island view with its scenery.
namespace artgen {

using PictureMap = std::map<std::string, const Canvas*>;

// The island view (590 x 475 at (205, 5) of the screen) at the camera, with
// the scenery of a new game and a few villagers in it.
void DrawIslandView(Canvas& screen, const PictureMap& pictures, int cameraX, int cameraY);

// The overview map's scenery and villagers at a quarter, over overview_bg.jpg.
void DrawOverviewIsland(Canvas& screen, const PictureMap& pictures);

// The villager detail screen's portrait and the parents' figures.
void DrawPortrait(Canvas& screen, const PictureMap& pictures);

// Named review pictures of the island and its people.
std::vector<std::pair<std::string, Canvas>> IslandReviews(const PictureMap& pictures);

}  // namespace artgen
