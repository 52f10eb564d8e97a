#pragma once
// Tribe names as the saves hold them: at most 32 characters in a 33-byte
// field. A name typed into a field is stored cut to 31 characters; a name read
// from a record is read only up to its field's end, terminated or not.
#include <string>

#include "game/Records.h"

class TextField;

namespace tribe_names {

// The first 31 characters of the field's text, always terminated.
void Store(char (&to)[kTribeNameSize], const TextField& from);
void Store(char (&to)[kTribeNameSize], const char* from);
// The name held in the field, never past its end.
std::string Read(const char (&name)[kTribeNameSize]);

}  // namespace tribe_names
