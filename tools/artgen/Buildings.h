#pragma once
#include <cairo.h>

// The village's buildings in the island's three-quarter view, each drawn in
// its own picture box with the origin at the box's top-left. The huts' box
// is 224 x 168 (the hut's front stands on y 150, centred on x 96), the
// hospital's 288 x 168.
namespace artgen::buildings {

constexpr int kHutW = 224, kHutH = 168;
constexpr int kHospitalW = 288, kHospitalH = 168;

// stage 0 started (floor and corner posts), 1 half built (walls and bare
// rafters), 2 finished.
void Hut(cairo_t* cr, int stage);
// The lovely hut, whole or broken.
void LovelyHut(cairo_t* cr, bool broken);
void Hospital(cairo_t* cr);
void SewingHut(cairo_t* cr);
// Bamboo scaffolding with a ladder, in a 64 x 80 box.
void Scaffolding(cairo_t* cr);
constexpr int kScaffoldW = 64, kScaffoldH = 80;

}  // namespace artgen::buildings
