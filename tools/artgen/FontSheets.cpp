#include "Catalog.h"

namespace artgen {
void AddFontSheets(Catalog&) {}
}  // namespace artgen
