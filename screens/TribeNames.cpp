#include "screens/TribeNames.h"

#include <cstring>

#include "engine/TextField.h"

namespace tribe_names {

// A 32-byte read, as the name fields were always read: 31 characters and the end.
constexpr int kReadBuffer = kTribeNameSize - 1;
constexpr size_t kMaxStored = kReadBuffer - 1;

void Store(char (&to)[kTribeNameSize], const TextField& from) {
  char text[kReadBuffer];
  from.GetText(text, sizeof text);
  Store(to, text);
}

void Store(char (&to)[kTribeNameSize], const char* from) {
  std::memset(to, 0, sizeof to);
  if (from) std::memcpy(to, from, strnlen(from, kMaxStored));
}

std::string Read(const char (&name)[kTribeNameSize]) { return std::string(name, strnlen(name, sizeof name)); }

}  // namespace tribe_names
