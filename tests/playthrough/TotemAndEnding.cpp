#include "tests/playthrough/GongRoute.h"

namespace playthrough {

bool GongRoute::PlaceTheTotemAndTakeThePiece() { return false; }
bool GongRoute::StrikeTheGongAndWin() { return false; }

}  // namespace playthrough
