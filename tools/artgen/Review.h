#pragma once
#include <map>
#include <string>

#include "Canvas.h"

namespace artgen {

// Mock-ups of the game's screens put together from the generated pictures,
// with text set from the generated font sheets exactly as the game sets it
// (glyph cells copied at the pen, the sheet's alpha tinted), for review.
bool WriteReview(const std::string& folder, const std::map<std::string, const Canvas*>& pictures);

}  // namespace artgen
