#include "tests/playthrough/GongRoute.h"

namespace playthrough {

bool GongRoute::CookTheBreathingStewAndDive() { return false; }

}  // namespace playthrough
