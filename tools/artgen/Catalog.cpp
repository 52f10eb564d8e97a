#include "Catalog.h"

#include <cctype>

namespace artgen {

bool IsPngName(const std::string& name) {
  // As the game decides: the last three letters, in any case.
  if (name.size() < 3) return false;
  std::string tail = name.substr(name.size() - 3);
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == "png";
}

}  // namespace artgen
