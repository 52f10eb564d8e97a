#pragma once
#include <cstdint>

namespace island_testing {

// One game-clock second of the island as the main screen runs it without
// drawing: 30 updates of the village and the sound emitters, the headless
// clock one second on, and when the second's count is a multiple of three the
// slow tick's life simulation, scenery and finds. Uses the services that exist.
void RunIslandSecond(uint32_t second);

}  // namespace island_testing
