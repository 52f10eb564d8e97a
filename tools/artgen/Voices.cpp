/*
 * Makes short spoken samples on demand, looked up by file name. VoiceFor finds the name in a table
 * of deferred recipes, so nothing is spoken until the returned function is called. A recipe builds
 * one or more utterances and hands them to Voice, which has Speak fetch and resample each, lays
 * them into one mix and finishes that mix with filters, reverb and level. The crowd recipe then
 * adds synthesised claps to the finished speech. If an utterance fails, the result is an Audio
 * with no samples, which differs from the empty function given for an unknown name.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "Espeak.h"
#include "Synth.h"

namespace artgen {
namespace {

using namespace synth;

// One utterance: espeak-ng's voice variant, pitch (0-99), words per minute,
// the text, and a resampling factor (above 1 raises pitch and shortens it).
struct Utterance {
  // The helpers and Crowd fill these fields by position, so inserting or reordering one means
  // changing them too. The struct does not own its strings: both pointers must stay valid until
  // Speak has run, as string literals do.
  const char* voice;
  int pitch;
  int speed;
  const char* text;
  // At 1.3 the source is read 1.3 times as fast, so the pitch rises by 30 percent and the length
  // falls to about 77 percent.
  double shift = 1.0;
  double at = 0.0;  // start time within the sample
  double gain = 1.0;
};

// Speaks through espeak-ng and returns 44.1 kHz samples, or nothing (with the
// reason on stderr) when espeak-ng cannot speak.
Buffer Speak(const Utterance& u) {
  PcmWav wav;
  std::string why;
  if (!SpeakWithEspeak({u.voice, u.pitch, u.speed, 160, u.text}, wav, why)) {
    std::fprintf(stderr, "artgen: espeak-ng could not speak \"%s\": %s\n", u.text, why.c_str());
    return {};
  }
  const int rate = wav.rate;
  std::vector<float> src;
  src.reserve(wav.samples.size());
  for (int16_t s : wav.samples) src.push_back(s / 32768.0f);
  // Resample to the mixer's rate, shifting the pitch on the way (linear
  // interpolation is enough for speech that is then low-passed).
  double step = double(rate) / kRate * u.shift;
  Buffer out;
  // Stopping while p + 1 is inside the source keeps src[i + 1] valid; a source of fewer than two
  // samples gives nothing. For a 22050 Hz source and a shift of 1.3 the step is 0.65, so one
  // second becomes about 33,900 samples, or 0.77 seconds.
  for (double p = 0; p + 1 < src.size(); p += step) {
    size_t i = static_cast<size_t>(p);
    double f = p - i;
    out.push_back(static_cast<float>(src[i] * (1 - f) + src[i + 1] * f));
  }
  // Trim the silence espeak leaves around the words.
  size_t first = 0;
  while (first < out.size() && std::fabs(out[first]) < 0.01f) ++first;
  size_t last = out.size();
  while (last > first && std::fabs(out[last - 1]) < 0.01f) --last;
  // Keep 200 samples (about 4.5 ms) before the first audible one and 800 (about 18 ms) after the
  // last, so soft onsets and endings survive. The test matters because the indexes are unsigned: a
  // first of 150 must become 0, not wrap round.
  first = first > 200 ? first - 200 : 0;
  last = std::min(out.size(), last + 800);
  return Buffer(out.begin() + static_cast<long>(first), out.begin() + static_cast<long>(last));
}

Audio Voice(const std::vector<Utterance>& parts, double room = 0.12) {
  Buffer mix;
  for (const auto& u : parts) {
    Buffer b = Speak(u);
    // One failed part drops the whole sample, so a giggle never comes out with only one of its two
    // voices.
    if (b.empty()) return {};
    MixAt(mix, b, u.at, u.gain);
  }
  // Soften espeak's buzz: take off the harsh top and the rumble.
  Filter(mix, Biquad::LowPass, 5200, 0.6);
  Filter(mix, Biquad::HighPass, 110, 0.7);
  Reverb(mix, room, 0.3, 0.5);
  // The tail is cut after the reverb, which lengthens it, and the fades come last so that they act
  // on the final ends.
  TrimTail(mix, 0.0008);
  Normalize(mix, 0.7);
  Fades(mix, 4, 30);
  return ToAudio(mix);
}

// Voice families: men lower, women higher, children highest (raised further by resampling).
Utterance Man(const char* variant, int pitch, const char* text, int speed = 150) {
  return {variant, pitch, speed, text, 1.0};
}
Utterance Woman(const char* variant, int pitch, const char* text, int speed = 155) {
  return {variant, pitch, speed, text, 1.0};
}
// The shift comes before the speed here, so a call that sets a speed must give the shift as well.
Utterance Kid(const char* variant, int pitch, const char* text, double shift = 1.3, int speed = 150) {
  return {variant, pitch, speed, text, shift};
}

Audio Crowd() {
  std::vector<Utterance> parts;
  const char* variants[] = {"en+m1", "en+f2", "en+m3", "en+f4", "en+m5", "en+f1", "en+m7", "en+f3", "en+m2", "en+f5"};
  const char* words[] = {"yay", "hooray", "hey", "yeah", "woo", "yay", "hooray", "oh yeah", "hey hey", "yay"};
  for (int i = 0; i < 10; ++i) {
    // The multiplications and remainders scatter the voices without random numbers, keeping pitch
    // within 30 to 89 and speed within 140 to 179. For i = 9 they give pitch 63, speed 177, shift
    // 1.04 and a start at 0.63 s.
    Utterance u{variants[i], 30 + (i * 37) % 60, 140 + (i * 13) % 40, words[i], 1.0 + 0.04 * (i % 4), 0.07 * i,
                0.5};
    parts.push_back(u);
  }
  Audio a = Voice(parts, 0.3);
  if (a.samples.empty()) return a;
  // Clapping hands under the cheer.
  Buffer claps;
  // The draws for all claps come from this one generator in turn, so adding or reordering a draw
  // changes the claps after it.
  Rng rng("crowds-claps");
  for (int i = 0; i < 28; ++i) {
    Buffer c = WhiteNoise(0.03, rng);
    Filter(c, Biquad::BandPass, 1400 + rng.Range(-300, 500), 1.2);
    Shape(c, [](double t) { return AttackDecay(t, 0.001, 0.008); });
    // Claps are spaced 65 ms apart with up to 30 ms of jitter, so they stay in order; the last
    // starts between 1.855 and 1.885 s.
    MixAt(claps, c, 0.1 + i * 0.065 + rng.Range(0, 0.03), 0.9);
  }
  // Half the 0.7 that Voice gives the speech, so the claps stay beneath it. They join after the
  // reverb, and the sum is normalised again because it can peak higher than either part.
  Normalize(claps, 0.35);
  Buffer voice = a.samples;
  MixAt(voice, claps, 0.0);
  Normalize(voice, 0.75);
  Fades(voice, 5, 250);
  return ToAudio(voice);
}

const std::map<std::string, std::function<Audio()>>& Table() {
  // Built once, on the first call. Keys must match exactly, extension included.
  static const std::map<std::string, std::function<Audio()>> table = {
      // Refusals.
      {"femaleno1.wav", [] { return Voice({Woman("en+f3", 62, "no")}); }},
      {"femaleno2.wav", [] { return Voice({Woman("en+f2", 70, "no no", 170)}); }},
      {"maleno1.wav", [] { return Voice({Man("en+m3", 28, "no")}); }},
      {"maleno3.wav", [] { return Voice({Man("en+m1", 36, "no no", 165)}); }},
      // Children picked up.
      {"ohkid1.wav", [] { return Voice({Kid("en+f4", 85, "oh!")}); }},
      {"ohkid2.wav", [] { return Voice({Kid("en+f2", 80, "oh?", 1.35)}); }},
      {"ohkid3.wav", [] { return Voice({Kid("en+m3", 90, "ooh", 1.45)}); }},
      {"kislaugh2.ogg", [] { return Voice({Kid("en+f4", 90, "ha ha ha", 1.3, 190)}); }},
      {"kiswee4.ogg", [] { return Voice({Kid("en+f3", 95, "wheeee", 1.3, 120)}); }},
      {"kiswhoah3.ogg", [] { return Voice({Kid("en+m2", 85, "whoa!", 1.4)}); }},
      {"kidhey3.ogg", [] { return Voice({Kid("en+f5", 88, "hey!", 1.3)}); }},
      {"kidhum.ogg", [] { return Voice({Kid("en+f1", 70, "hmmm", 1.3, 110)}); }},
      {"kidyay2.ogg", [] { return Voice({Kid("en+f4", 95, "yay!", 1.35)}); }},
      {"kishehe.ogg", [] { return Voice({Kid("en+f2", 92, "hehe", 1.35, 200)}); }},
      {"kishuh.ogg", [] { return Voice({Kid("en+m1", 85, "huh?", 1.45)}); }},
      {"childoh12.ogg", [] { return Voice({Kid("en+f3", 80, "oh oh", 1.35, 170)}); }},
      // Men picked up.
      {"ohman2.wav", [] { return Voice({Man("en+m1", 25, "oh")}); }},
      {"ohman3.wav", [] { return Voice({Man("en+m2", 35, "oh!")}); }},
      {"ohman4.wav", [] { return Voice({Man("en+m4", 30, "ohh", 120)}); }},
      {"ohman5.wav", [] { return Voice({Man("en+m6", 40, "oh?")}); }},
      {"maleoh4.ogg", [] { return Voice({Man("en+m3", 32, "oh")}); }},
      {"malehey3.ogg", [] { return Voice({Man("en+m1", 38, "hey!")}); }},
      {"malehey7.ogg", [] { return Voice({Man("en+m5", 30, "hey")}); }},
      {"malehey8.ogg", [] { return Voice({Man("en+m7", 42, "hey hey", 175)}); }},
      {"malehey13.ogg", [] { return Voice({Man("en+m2", 26, "heyy", 120)}); }},
      {"malehuh2.ogg", [] { return Voice({Man("en+m4", 34, "huh?")}); }},
      {"maleoh12.ogg", [] { return Voice({Man("en+m6", 28, "oh oh", 165)}); }},
      // Women picked up.
      {"ohwoman1.wav", [] { return Voice({Woman("en+f1", 60, "oh")}); }},
      {"ohwoman2.wav", [] { return Voice({Woman("en+f2", 68, "oh!")}); }},
      {"ohwoman3.wav", [] { return Voice({Woman("en+f3", 55, "ohh", 120)}); }},
      {"ohwoman4.wav", [] { return Voice({Woman("en+f5", 72, "oh?")}); }},
      {"femaleoh3.ogg", [] { return Voice({Woman("en+f4", 64, "oh")}); }},
      {"femaleoh4.ogg", [] { return Voice({Woman("en+f1", 74, "oh!")}); }},
      {"femaleoh5.ogg", [] { return Voice({Woman("en+f2", 58, "ooh", 130)}); }},
      {"femaleoh8.ogg", [] { return Voice({Woman("en+f3", 70, "oh oh", 170)}); }},
      // Company.
      {"giggles.ogg",
       [] {
         Utterance a = Kid("en+f4", 95, "hee hee hee", 1.35, 210);
         Utterance b = Kid("en+f2", 85, "hi hi hi hi", 1.45, 220);
         b.at = 0.18;
         b.gain = 0.7;
         return Voice({a, b}, 0.2);
       }},
      {"babygurgle2.wav", [] { return Voice({Kid("en+f4", 99, "ah goo gah", 1.55, 110)}, 0.15); }},
      {"crowds.ogg", [] { return Crowd(); }},
  };
  return table;
}

}  // namespace

std::function<Audio()> VoiceFor(const std::string& name) {
  auto it = Table().find(name);
  if (it == Table().end()) return {};
  return it->second;
}

}  // namespace artgen
