#pragma once
#include <functional>
#include <string>

#include "Audio.h"

namespace artgen {

// The maker of a spoken sample (villagers' "no", "oh", "hey", giggles, the
// crowd's cheer), or an empty function when the name is not a voice. Voices are
// spoken by espeak-ng and then pitched, trimmed and softened.
std::function<Audio()> VoiceFor(const std::string& name);

}  // namespace artgen
