#include "Catalog.h"

namespace artgen {
void AddHud(Catalog&) {}
}  // namespace artgen
