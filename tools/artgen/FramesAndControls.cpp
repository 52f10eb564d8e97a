#include "Catalog.h"

namespace artgen {
void AddFramesAndControls(Catalog&) {}
}  // namespace artgen
