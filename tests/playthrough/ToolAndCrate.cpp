#include "tests/playthrough/GongRoute.h"

namespace playthrough {

bool GongRoute::MakeTheCuttingTool() { return false; }
bool GongRoute::TeachTheBriars() { return false; }
bool GongRoute::OpenTheCrateAndTakeThePiece() { return false; }

}  // namespace playthrough
