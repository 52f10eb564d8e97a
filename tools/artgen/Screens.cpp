#include "Catalog.h"

namespace artgen {
void AddScreens(Catalog&) {}
}  // namespace artgen
