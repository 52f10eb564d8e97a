#pragma once
#include <cairo.h>

#include "Canvas.h"

// The villagers: bodies (thirty outfits per sex), their action poses and the
// heads (thirty faces per sex, young and old), each drawn into one cell with
// the origin at the cell's top-left.
//
// The cells fit the game's 40 x 65 figure box: a body cell is drawn 3 pixels
// below the box's top and a head cell 9 pixels above it, so the body cell
// keeps the feet on its bottom row and the neck under the head's chin; a
// child's layers are scaled about the cells' centres, so the neck reaches up
// far enough to meet a large head over a small body.
namespace artgen::figures {

constexpr int kBodyW = 40, kBodyH = 62;
constexpr int kHeadW = 40, kHeadH = 40;

enum class Sex { Male, Female };

// Walking figure: column = 8 x facing + frame (facings up-right, down-right,
// down-left, up-left; frame 2 stands; column 11 is the still figure).
void Body(cairo_t* cr, Sex sex, int outfit, int column);
// Actions: 0-3 crouching, 4-7 working and climbing, 8 seated.
void Action(cairo_t* cr, Sex sex, int outfit, int column);
// Head cell 0-6: 0 back turned right, 1 face turned right, 2 face turned
// left, 3 back turned left, 4-6 facing the viewer (happy, cheering, surprised).
void Head(cairo_t* cr, Sex sex, int variant, bool old, int column);

// The skin of the bodies: one warm middle tone that sits with every face.
Rgb BodySkin();
// A face's skin tone; neighbouring rows are alike, so a child whose head
// row lies between its parents' looks like both.
Rgb HeadSkin(int variant);

}  // namespace artgen::figures
