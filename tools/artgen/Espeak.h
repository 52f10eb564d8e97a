#pragma once
#include <string>

#include "WavRead.h"

namespace artgen {

// One utterance as espeak-ng's arguments: voice variant, pitch (0-99), words
// per minute, amplitude and the text.
struct SpeechRequest {
  std::string voice;
  int pitch = 50;
  int speed = 150;
  int amplitude = 100;
  std::string text;
};

// Speaks through espeak-ng into a WAV file in a private temporary folder and
// reads its samples; false, with the reason, when espeak-ng cannot be run,
// fails or writes no usable sound. espeak-ng runs with a fixed environment (its
// own home folder, the C locale, no sound server to reach), so what the
// caller's environment holds cannot change the voice.
bool SpeakWithEspeak(const SpeechRequest& request, PcmWav& out, std::string& why);

}  // namespace artgen
