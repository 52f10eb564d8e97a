#pragma once
#include <cstdint>

// The walk grid is not a file: it is built from this ordered list of
// rectangles, each written with its place code when its condition holds on
// the tribe's progress. A later rectangle overwrites an earlier one. The same
// list is what the asset generator draws the island picture from, so that
// every place stands where the grid puts it. Plain data, no dependencies.

// When a rectangle is written. "Done" and "progress" are those of a project
// entry; the conditions themselves are decided by WalkGrid::Build.
namespace walk_when_enum {
enum WalkWhen : uint8_t {
  Always = 0,
  Hut1Built,         // hut 1 done or progress above 225
  Hut1Site,          // otherwise
  Hut2Built,         // hut 2 done or progress above 350
  Hut2Site,          // otherwise, once started or with 13 people
  Hut3Built,         // hut 3 done or progress above 450
  Hut3Site,          // otherwise, once started or with 31 people
  HospitalBuilt,     // done or progress above 600
  HospitalSite,      // otherwise, once started or with Medicine and Engineering at 3
  CrateOpened,       // the boxed gong piece not taken yet, the crate open
  CrateClosed,       // the boxed gong piece not taken yet, the crate shut
  SewingHutBuilt,    // done
  SewingHutSite,     // otherwise, once started or with Culture and Science at 2
  CauldronLying,     // Exploration at 2, the cauldron neither found nor tried for
  ToolPlaceOpen,     // Exploration at 2, the cutting tool not made
  CauldronFound,     // the cauldron retrieved: it stands as the stew pot
  FireBurning,       // a fire burns now
  FireOut,           // otherwise
  DamOpen,           // the dam not built: the stream runs, the ruins lie under water
  DamBuilt,          // the dam built
  MosaicPieceLying,  // dam built, ruins dug, the inlaid gong piece still in the mosaic
  BriarsCleared,     // the briar project done
  BushStanding,      // briars not done and progress below the bush's threshold
  BushCut,           // briars not done and progress at or above the bush's threshold
};
}  // namespace walk_when_enum
using walk_when_enum::WalkWhen;

// One rectangle in world pixels, right and bottom as the grid's fill takes
// them: every cell the span from left to right touches is filled. A rectangle
// whose two corners are one point marks a single cell.
struct WalkGridRect {
  int16_t left, top, right, bottom;
  int16_t code;       // PlaceCode
  uint8_t when;       // WalkWhen
  int16_t threshold;  // briar progress of a bush; 0 elsewhere
};

extern const WalkGridRect kWalkGridRects[];
extern const int kWalkGridRectCount;
