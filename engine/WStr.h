#pragma once
#include <cstddef>

// Helpers for 16-bit text (strings ended by a zero unit). Capacities count units
// including the terminator; a capacity below 1 writes nothing.
using WChar = char16_t;

size_t WStrLength(const WChar* text);
void WStrCopyN(WChar* destination, const WChar* source, size_t capacity);
void WStrCopyNFromNarrow(WChar* destination, const char* source, size_t capacity);
void WStrAppendN(WChar* destination, const WChar* source, size_t capacity);
void WStrAppendNFromNarrow(WChar* destination, const char* source, size_t capacity);
int WStrCompare(const WChar* a, const WChar* b);
const WChar* WStrFindChar(const WChar* text, char byte);
