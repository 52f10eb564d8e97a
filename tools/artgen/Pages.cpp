#include "Catalog.h"

namespace artgen {
void AddPages(Catalog&) {}
}  // namespace artgen
