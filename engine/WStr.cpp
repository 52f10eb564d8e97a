/*
 * Copies, appends, compares and searches zero-terminated WChar strings. Copy and append share
 * CopyFrom, whose capacity counts the whole destination including the terminator, so an append
 * first finds where the existing text ends.
 */
#include "engine/WStr.h"

#include <type_traits>

namespace {

// Copies from `source` starting at index `start` of the destination; at capacity
// the last unit becomes the terminator.
template <typename Unit>
void CopyFrom(WChar* destination, size_t start, const Unit* source, size_t capacity) {
  // Also keeps the capacity - 1 below from wrapping.
  if (capacity == 0) return;
  size_t i = start;
  while (i < capacity) {
    WChar unit = static_cast<WChar>(static_cast<std::make_unsigned_t<Unit>>(*source++));
    destination[i] = unit;
    if (unit == 0) return;
    ++i;
  }
  // Reached when no terminator fitted: capacity 4 and the source "abcdef" leave "abc". An append
  // to a destination that is full without a zero ends here too.
  destination[capacity - 1] = 0;
}

size_t ExistingLength(const WChar* destination, size_t capacity) {
  size_t n = 0;
  while (n < capacity && destination[n] != 0) ++n;
  return n;
}

}  // namespace

size_t WStrLength(const WChar* text) {
  size_t n = 0;
  while (text[n] != 0) ++n;
  return n;
}

void WStrCopyN(WChar* destination, const WChar* source, size_t capacity) {
  CopyFrom(destination, 0, source, capacity);
}

void WStrCopyNFromNarrow(WChar* destination, const char* source, size_t capacity) {
  CopyFrom(destination, 0, source, capacity);
}

void WStrAppendN(WChar* destination, const WChar* source, size_t capacity) {
  CopyFrom(destination, ExistingLength(destination, capacity), source, capacity);
}

void WStrAppendNFromNarrow(WChar* destination, const char* source, size_t capacity) {
  CopyFrom(destination, ExistingLength(destination, capacity), source, capacity);
}

int WStrCompare(const WChar* a, const WChar* b) {
  while (*a != 0 && *a == *b) {
    ++a;
    ++b;
  }
  // Orders by unit value, so a text sorts after its own prefix.
  return static_cast<int>(*a) - static_cast<int>(*b);
}

const WChar* WStrFindChar(const WChar* text, char byte) {
  // A zero byte is never found, as the loop ends at the terminator.
  WChar wanted = static_cast<unsigned char>(byte);
  for (; *text != 0; ++text) {
    if (*text == wanted) return text;
  }
  return nullptr;
}
