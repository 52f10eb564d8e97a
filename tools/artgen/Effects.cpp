// The game's sound effects: ambience loops, work sounds, interface clicks,
// chimes and gongs, all synthesised. Voices come from Voices.cpp.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "Catalog.h"
#include "Synth.h"
#include "Voices.h"
#include "game/SoundFiles.h"

namespace artgen {
namespace {

using namespace synth;

// ---- building blocks -------------------------------------------------------

double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A bird's syllable: a whistle gliding between two pitches.
Buffer Chirp(double seconds, double f0, double f1, double curve, double harmonic = 0.15) {
  // The glide covers (t / seconds)^curve of the interval, so curve 1 is even, below 1 moves early
  // and above 1 moves late: halfway through, curve 2 has covered a quarter of it and curve 0.5
  // about 71 percent. The volume is modulated at f0 + f1 hertz, far too fast to hear as tremolo,
  // so it adds overtones instead: for 3000 to 4000, a 7000 Hz modulation puts sidebands around
  // 3500 and 10500 Hz at the middle pitch.
  return Tone(
      seconds, [=](double t) { return f0 + (f1 - f0) * std::pow(t / seconds, curve); },
      [=](double t) { return Hann(t, seconds) * (1.0 + harmonic * std::sin(t * 2 * kTau * (f0 + f1) / 2)); });
}

// Scatters syllables of random pitch along a running time t. A syllable lasts up to 1.3 x length
// and the next starts at least length + 0.6 x gap later, so they stay apart while gap is more than
// half of length, as it is for the birds in the table. bird6 is a close case: at most 0.039 s of
// sound against a step of at least 0.042 s.
Buffer BirdSong(Rng& rng, int syllables, double lo, double hi, double gap, double length) {
  Buffer out;
  double t = 0.02;
  for (int i = 0; i < syllables; ++i) {
    double f0 = rng.Range(lo, hi), f1 = rng.Range(lo, hi);
    Buffer s = Chirp(length * rng.Range(0.7, 1.3), f0, f1, rng.Range(0.5, 2.0));
    MixAt(out, s, t, rng.Range(0.6, 1.0));
    t += length + gap * rng.Range(0.6, 1.4);
  }
  Reverb(out, 0.2, 0.5, 0.3);
  return out;
}

// A band of noise with a struck envelope, the raw material of clicks, thuds and grains. Filtering
// comes before shaping so that the onset stays as sharp as attack asks; the other way round the
// filter's ringing would smear it. Attack and decay are in seconds, like the length.
Buffer Burst(Rng& rng, double seconds, double centre, double q, double attack, double decay) {
  Buffer b = WhiteNoise(seconds, rng);
  Filter(b, Biquad::BandPass, centre, q);
  Shape(b, [=](double t) { return AttackDecay(t, attack, decay); });
  return b;
}

// Something wooden being struck.
Buffer WoodKnock(double base, double decay = 0.05) {
  // Each partial is a multiple of base, a level and a decay in seconds. The multiples are not
  // whole numbers, which keeps the knock from sounding like a sung or plucked note. The length
  // follows from decay: 0.05 gives 0.4 s, and the 0.012 used by Flick under 0.1 s.
  return Struck(decay * 8, base, {{1, 1.0, decay}, {2.31, 0.5, decay * 0.6}, {3.89, 0.3, decay * 0.4}, {5.3, 0.15, decay * 0.3}});
}

// A bell or chime bar.
Buffer Bell(double base, double seconds, double brightness = 1.0) {
  // Brightness scales the overtones but not the fundamental, so 0 would leave a plain tone. The
  // decays grow with seconds, and higher partials die sooner: a 2 second bell has 0.9 s for the
  // fundamental and 0.08 s for the top partial, so it starts bright and ends pure.
  return Struck(seconds, base,
                {{1, 1.0, seconds * 0.45},
                 {2.756, 0.5 * brightness, seconds * 0.25},
                 {5.404, 0.25 * brightness, seconds * 0.12},
                 {8.933, 0.12 * brightness, seconds * 0.07},
                 {13.34, 0.06 * brightness, seconds * 0.04}});
}

// A marimba bar: warm, short.
Buffer Marimba(double f, double seconds = 0.6) {
  // The overtones are gone almost at once and leave the fundamental: at 0.6 s the decays are 0.21,
  // 0.048 and 0.018 s. That is where the warmth comes from.
  return Struck(seconds, f, {{1, 1.0, seconds * 0.35}, {3.93, 0.25, seconds * 0.08}, {9.3, 0.06, seconds * 0.03}},
                0.001);
}

Buffer Glass(double base, double seconds) {
  return Struck(seconds, base, {{1, 1.0, seconds * 0.4}, {2.32, 0.6, seconds * 0.3}, {4.25, 0.35, seconds * 0.2},
                                {6.63, 0.2, seconds * 0.12}});
}

// Takes the caller's generator, so the detuning and the thud draw from one stream and the same
// seed gives the same gong.
Buffer Gong(Rng& rng, double base, double seconds) {
  std::vector<Partial> ps;
  const double ratios[] = {1.0, 1.46, 1.49, 1.97, 2.44, 2.91, 3.52, 4.17, 4.83, 5.58, 6.3};
  // Each partial is detuned by up to half a percent, and level and decay both fall with the square
  // root of the ratio. The close pair 1.46 and 1.49 beats slowly: on a base of 98 Hz they lie near
  // 143 and 146 Hz, about 3 beats a second before detuning.
  for (double r : ratios) ps.push_back({r * rng.Range(0.995, 1.005), 1.0 / std::sqrt(r), seconds * 0.4 / std::sqrt(r)});
  Buffer b = Struck(seconds, base, ps, 0.004);
  // The mallet's soft thud.
  Buffer thud = Burst(rng, 0.12, base * 0.8, 0.8, 0.002, 0.03);
  MixAt(b, thud, 0, 0.5);
  Reverb(b, 0.3, 0.8, 0.3);
  return b;
}

// Dirt, gravel, something crunched: many tiny noise grains.
Buffer Grains(Rng& rng, double seconds, int count, double lo, double hi, double grainMs) {
  // A grain's buffer is 3 x grainMs long and starts within the first nine tenths, so it ends
  // inside the sound while 3 x grainMs is under a tenth of seconds. Eating comes closest, with 15
  // ms grains and 18 ms to spare for them.
  Buffer out = Silence(seconds);
  for (int i = 0; i < count; ++i) {
    double at = rng.Range(0, seconds * 0.9);
    Buffer g = Burst(rng, grainMs / 1000 * 3, rng.Range(lo, hi), 1.5, 0.001, grainMs / 1000 * 0.5);
    MixAt(out, g, at, rng.Range(0.3, 1.0));
  }
  return out;
}

// Trimmed, levelled and faded; nothing rings on for more than 4.5 seconds,
// since the emitters repeat their sounds every 5.
Audio Finish(Buffer b, double peak = 0.6, double fadeOutMs = 20) {
  // The order matters: the silent tail goes first so that the closing fade falls on sound that can
  // be heard, and the level is set after any cut so that the peak is measured on what is kept.
  TrimTail(b);
  const size_t longest = static_cast<size_t>(Samples(4.5));
  if (b.size() > longest) {
    // A cut through a ringing sound would end in a click, so a shortened one gets a 600 ms fade as
    // well as the usual short one below.
    b.resize(longest);
    Fades(b, 0, 600);
  }
  Normalize(b, peak);
  Fades(b, 3, fadeOutMs);
  return ToAudio(b);
}

// Ends a sound that repeats without a gap. It does not go through Finish, whose edge fades would
// make a dip at every repeat and whose 4.5 second limit would cut these longer sounds.
Audio Loop(Buffer b, double overlap, double peak) {
  MakeLoop(b, overlap);
  Normalize(b, peak);
  return ToAudio(b);
}

// ---- ambience ---------------------------------------------------------------

Audio Ocean() {
  Rng rng("ocean");
  // Five seconds for one wave, plus the one second given to Loop as overlap.
  const double length = 5.0 + 1.0;
  Buffer low = PinkNoise(length, rng);
  // One wave per loop: the surge rises, breaks and washes back.
  auto swell = [](double t) {
    // Wrapping at 5 seconds makes the sixth second repeat the swell of the first, so the two match
    // where they overlap.
    double p = std::fmod(t, 5.0) / 5.0;
    // The power 0.7 pulls the crest forward: the sine peaks when p^0.7 is 0.5, at p of about 0.37
    // or 1.9 s, leaving some 3.1 s for the water to wash back. The result runs from 0.25 to 1, so
    // the sea does not fall silent between waves.
    return 0.25 + 0.75 * std::pow(std::sin(M_PI * std::pow(p, 0.7)), 2);
  };
  // The same swell opens the filter, from 650 Hz in the trough to 1700 Hz at the crest, so the
  // wave grows brighter as it grows louder.
  FilterSweep(low, Biquad::LowPass, [&](double t) { return 300 + 1400 * swell(t); }, 0.7);
  Shape(low, swell);
  Buffer fizz = WhiteNoise(length, rng);
  Filter(fizz, Biquad::HighPass, 2500);
  // Cubing the swell keeps the hiss to the breaking crest: 0.15 at the top against about 0.002 in
  // the trough.
  Shape(fizz, [&](double t) { return 0.15 * std::pow(swell(t), 3); });
  MixAt(low, fizz, 0);
  return Loop(low, 1.0, 0.55);
}

Audio Waterfall() {
  Rng rng("waterfall");
  Buffer roar = PinkNoise(6.0, rng);
  Filter(roar, Biquad::LowPass, 2600, 0.6);
  Buffer rumble = BrownNoise(6.0, rng);
  Filter(rumble, Biquad::LowPass, 300);
  MixAt(roar, rumble, 0, 0.6);
  // At 0.4 Hz the slow pulse takes 2.5 seconds, so it makes two whole turns in 5 seconds and is in
  // step with itself across the one second overlap.
  Shape(roar, [](double t) { return 0.85 + 0.15 * std::sin(t * kTau * 0.4); });
  return Loop(roar, 1.0, 0.5);
}

Audio Fire() {
  Rng rng("fire");
  const double length = 6.0;
  Buffer base = BrownNoise(length, rng);
  Filter(base, Biquad::LowPass, 500);
  // The rumble is set to a known low level before the crackle is added, so the pops stand out by
  // the same measure whatever peak the noise happened to have.
  Normalize(base, 0.25);
  for (int i = 0; i < 110; ++i) {
    // The margin of 0.05 s lets a 0.03 s pop finish inside the buffer. With 110 of them there are
    // about 18 a second, at random times.
    double at = rng.Range(0, length - 0.05);
    Buffer pop = Burst(rng, 0.03, rng.Range(1500, 5000), 0.9, 0.0005, rng.Range(0.002, 0.008));
    MixAt(base, pop, at, rng.Range(0.2, 1.0));
  }
  return Loop(base, 1.0, 0.5);
}

Audio Insects() {
  Rng rng("insect");
  const double length = 6.0;
  Buffer out = Silence(length);
  // Crickets: trains of short pulses on a high carrier.
  for (int c = 0; c < 3; ++c) {
    // Each cricket draws its own pitch, pulse rate and chirp period, so the three drift against
    // each other instead of chirping as one.
    double carrier = rng.Range(3800, 5200), rate = rng.Range(25, 40), period = rng.Range(0.5, 0.9);
    Buffer cricket = Tone(length, [=](double) { return carrier; }, [=](double t) {
      // A chirp is the first 0.18 s of each period, shifted by 0.3 s from one cricket to the next.
      // At a rate of 30 it holds five or so pulses; the max drops the negative half of the sine
      // and the fourth power narrows what is left into separate ticks.
      double inChirp = std::fmod(t + c * 0.3, period) < 0.18 ? 1.0 : 0.0;
      double pulse = std::pow(std::max(0.0, std::sin(t * kTau * rate)), 4);
      return inChirp * pulse;
    });
    MixAt(out, cricket, 0, 0.3);
  }
  // A cicada's buzz swelling and falling.
  Buffer buzz = WhiteNoise(length, rng);
  Filter(buzz, Biquad::BandPass, 6500, 4);
  // The slow swell repeats every 5 seconds and so agrees with itself over the overlap. The 110 Hz
  // part is the rasp of the buzz.
  Shape(buzz, [](double t) { return (0.4 + 0.6 * std::pow(std::sin(M_PI * t / 5.0), 2)) * (0.6 + 0.4 * std::sin(t * kTau * 110)); });
  MixAt(out, buzz, 0, 0.5);
  return Loop(out, 1.0, 0.45);
}

Audio Wind() {
  Rng rng("wind1");
  Buffer w = PinkNoise(3.5, rng);
  FilterSweep(w, Biquad::BandPass, [](double t) { return 450 + 350 * std::sin(t * 1.3) + 150 * std::sin(t * 3.1); }, 2.0);
  Shape(w, [](double t) { return Hann(t, 3.5); });
  return Finish(w, 0.5, 200);
}

Audio Owl() {
  Rng rng("owl");
  Buffer out;
  // One long hoot, then a short and a long one close together: they end at 0.45, 0.97 and 1.55 s,
  // which leaves pauses of 0.3 and 0.08 s. Starts and lengths are paired by index.
  const double starts[] = {0.0, 0.75, 1.05};
  const double lengths[] = {0.45, 0.22, 0.5};
  for (int i = 0; i < 3; ++i) {
    double len = lengths[i];
    // The pitch arches and sinks, from 370 Hz to 395 Hz in the middle and 340 Hz at the end.
    Buffer hoo = Tone(len, [=](double t) { return 370 + 40 * std::sin(M_PI * t / len) - 30 * (t / len); },
                      [=](double t) { return std::pow(Hann(t, len), 0.7); });
    Buffer breath = Burst(rng, len, 380, 3, len * 0.3, len);
    MixAt(hoo, breath, 0, 0.1);
    MixAt(out, hoo, starts[i]);
  }
  Reverb(out, 0.3, 0.7, 0.3);
  return Finish(out, 0.5);
}

// ---- birds -----------------------------------------------------------------

Audio Bird(const char* name, int syllables, double lo, double hi, double gap, double length) {
  // The name seeds the generator, so changing the string changes the song even when the numbers
  // stay the same. Most makers below that use chance are seeded in this way.
  Rng rng(name);
  return Finish(BirdSong(rng, syllables, lo, hi, gap, length), 0.5);
}

Audio Parrots() {
  Rng rng("parrots");
  Buffer out;
  for (int i = 0; i < 4; ++i) {
    double len = rng.Range(0.12, 0.22), f = rng.Range(900, 1500);
    // A harsh squawk: a strongly modulated carrier.
    double ph = 0;
    Buffer sq(static_cast<size_t>(Samples(len)));
    for (size_t k = 0; k < sq.size(); ++k) {
      double t = double(k) / kRate;
      // The modulator runs at half the call's base pitch and swings the phase by 4 radians, which
      // spreads the energy over many sidebands and makes the tone harsh.
      double mod = std::sin(t * kTau * f * 0.5) * 4.0;
      // The phase is summed sample by sample because the pitch climbs 30 percent during the call.
      // Multiplying the momentary pitch by t instead would make it climb twice as far.
      ph += kTau * (f * (1 + 0.3 * t / len)) / kRate;
      sq[k] = static_cast<float>(std::sin(ph + mod) * Hann(t, len));
    }
    Filter(sq, Biquad::BandPass, 1800, 0.8);
    MixAt(out, sq, 0.05 + i * 0.23 + rng.Range(0, 0.06));
  }
  // Wing beats of the flock taking off.
  for (int i = 0; i < 10; ++i) MixAt(out, Burst(rng, 0.08, 500, 0.8, 0.01, 0.025), 0.1 + i * 0.09, 0.5);
  Reverb(out, 0.15, 0.5, 0.3);
  return Finish(out, 0.55);
}

// ---- chimes, gongs, sparkles ----------------------------------------------

Audio ChimeSequence(const char* name, const std::vector<double>& notes, double step, double ring, double room,
                    double brightness = 0.8) {
  Buffer out;
  // Notes are MIDI numbers, with 69 at 440 Hz. Each one is 5 percent of the first note's level
  // softer than the one before, which suits short lists: the twenty-first would be silent.
  for (size_t i = 0; i < notes.size(); ++i) MixAt(out, Bell(Midi(notes[i]), ring, brightness), i * step, 1.0 - 0.05 * i);
  // Nothing here is random; the name only picks one of five values, 0 to 4, for the last argument
  // of the reverb.
  Reverb(out, room, 0.75, 0.3, static_cast<int>(Rng::Hash(name) % 5));
  return Finish(out, 0.5, 60);
}

Audio WindChimes(const char* name, int strikes, double seconds) {
  Rng rng(name);
  // The notes are C, D, E, G and A over two octaves, so strikes drawn at random still sound well
  // together. The draw below uses the count 7, which has to follow the size of this list.
  const double scale[] = {84, 86, 88, 91, 93, 96, 98};
  Buffer out;
  for (int i = 0; i < strikes; ++i) {
    // The power 1.3 crowds the first strikes and lets the later ones thin out, like chimes
    // settling after a gust. For 9 strikes in 1.6 s the first gap is about 0.09 s and the last
    // about 0.22 s, before the jitter.
    double at = seconds * std::pow(double(i) / strikes, 1.3) + rng.Range(0, 0.05);
    MixAt(out, Bell(Midi(scale[rng.Below(7)]), 1.6, 0.6), at, rng.Range(0.4, 1.0));
  }
  Reverb(out, 0.35, 0.8, 0.3, 1);
  return Finish(out, 0.45, 80);
}

Audio Sparkle(const char* name, double seconds, int count) {
  Rng rng(name);
  Buffer out;
  for (int i = 0; i < count; ++i) {
    // Raising the draw to 1.6 gathers the glints near the start: half of them fall in the first
    // third of the time.
    double at = seconds * std::pow(rng.Uniform(), 1.6);
    MixAt(out, Glass(rng.Range(3500, 7500), 0.25), at, rng.Range(0.2, 0.7));
  }
  Reverb(out, 0.3, 0.6, 0.2, 2);
  return Finish(out, 0.4, 80);
}

Audio Mysterious() {
  Rng rng("chimesmysterious");
  Buffer out;
  const double notes[] = {74, 77, 81, 80, 86, 85};
  for (int i = 0; i < 6; ++i) MixAt(out, Bell(Midi(notes[i]), 2.8, 0.5), i * 0.32 + rng.Range(0, 0.04), 0.8);
  // A low swell under the bells.
  Buffer pad = Tone(3.2, [](double t) { return Midi(50) * (1 + 0.003 * std::sin(t * 5)); },
                    [](double t) { return 0.25 * Hann(t, 3.2); });
  MixAt(out, pad, 0);
  Reverb(out, 0.45, 0.9, 0.3, 3);
  return Finish(out, 0.45, 120);
}

Audio AngelChime() {
  Buffer out;
  const double notes[] = {72, 76, 79, 84, 88, 91};
  for (int i = 0; i < 6; ++i) MixAt(out, Bell(Midi(notes[i]), 2.2, 0.5), i * 0.11, 0.8);
  // The held notes are an octave below the first bell and a fifth above that. Their vibrato rates
  // differ, 30 and 27 radians a second, so they are heard as two voices and not as one wavering
  // chord.
  Buffer choir = Tone(2.5, [](double t) { return Midi(60) * (1 + 0.004 * std::sin(t * 30)); },
                      [](double t) { return 0.2 * Hann(t, 2.5); });
  Buffer fifth = Tone(2.5, [](double t) { return Midi(67) * (1 + 0.004 * std::sin(t * 27)); },
                      [](double t) { return 0.15 * Hann(t, 2.5); });
  MixAt(out, choir, 0.1);
  MixAt(out, fifth, 0.1);
  Reverb(out, 0.45, 0.85, 0.3, 4);
  return Finish(out, 0.5, 150);
}

Audio Jingle() {
  Buffer out;
  const double notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) MixAt(out, Marimba(Midi(notes[i]), 0.8), i * 0.09);
  // The bell falls at 0.36 s, where a fifth note would come in steps of 0.09 s, and lies an octave
  // above the fourth.
  MixAt(out, Bell(Midi(96), 1.2, 0.5), 0.36, 0.4);
  Reverb(out, 0.25, 0.5, 0.3);
  return Finish(out, 0.55);
}

// ---- interface -------------------------------------------------------------

Audio Boing() {
  // The pitch starts at 1.7 x 190, or 323 Hz, and drops towards 190 with a time constant of 0.05
  // s, while a wobble of up to 8 percent at 11 Hz dies away more slowly, like a spring coming to
  // rest.
  Buffer b = Tone(0.45, [](double t) { return 190 * (1 + 0.7 * std::exp(-t / 0.05)) * (1 + 0.08 * std::sin(t * kTau * 11) * std::exp(-t / 0.2)); },
                  [](double t) { return AttackDecay(t, 0.003, 0.12); });
  return Finish(b, 0.5);
}

Audio Flick() {
  Rng rng("flick");
  Buffer b = Burst(rng, 0.03, 4200, 1.0, 0.0005, 0.004);
  MixAt(b, WoodKnock(1800, 0.012), 0.0, 0.6);
  return Finish(b, 0.5);
}

Audio Hou() {
  Rng rng("hou");
  // A short breath over a bamboo pipe.
  Buffer b = Tone(0.28, [](double t) { return 330 * (1 - 0.04 * t); }, [](double t) { return std::pow(Hann(t, 0.28), 0.6); });
  MixAt(b, Burst(rng, 0.28, 700, 2, 0.05, 0.1), 0, 0.2);
  Reverb(b, 0.15, 0.3, 0.4);
  return Finish(b, 0.5);
}

Audio Ping() {
  Buffer b = Struck(0.5, 1760, {{1, 1.0, 0.15}, {2.0, 0.3, 0.08}, {3.01, 0.15, 0.05}});
  Reverb(b, 0.15, 0.3, 0.3);
  return Finish(b, 0.45);
}

Audio Pulm() {
  Buffer b = Marimba(Midi(57), 0.5);
  return Finish(b, 0.55);
}

Audio Puwump() {
  Buffer b = Marimba(Midi(67), 0.4);
  MixAt(b, Marimba(Midi(60), 0.5), 0.1);
  return Finish(b, 0.55);
}

Audio Sock() { return Finish(WoodKnock(820, 0.03), 0.55); }

Audio Tap() {
  Rng rng("tap");
  Buffer b = WoodKnock(1250, 0.018);
  MixAt(b, Burst(rng, 0.01, 3000, 1, 0.0003, 0.002), 0, 0.3);
  return Finish(b, 0.45);
}

Audio Thump() {
  Rng rng("thump");
  Buffer b = Tone(0.3, [](double t) { return 95 - 40 * t / 0.3; }, [](double t) { return AttackDecay(t, 0.002, 0.07); });
  MixAt(b, Burst(rng, 0.06, 400, 0.7, 0.001, 0.015), 0, 0.4);
  return Finish(b, 0.6);
}

Audio MenuButton() {
  Buffer b = WoodKnock(950, 0.025);
  MixAt(b, Marimba(Midi(79), 0.3), 0.015, 0.5);
  return Finish(b, 0.5);
}

// ---- people's work and doings ------------------------------------------------

Audio Hammer(const char* name, double base, int blows, double gap) {
  Rng rng(name);
  Buffer out;
  for (int i = 0; i < blows; ++i) {
    Buffer k = WoodKnock(base * rng.Range(0.93, 1.07), 0.045);
    MixAt(k, Burst(rng, 0.02, 2500, 1, 0.0005, 0.004), 0, 0.4);
    // The delay is added to i * gap and not to the previous blow, so the unevenness does not build
    // up and the beat holds. With a gap of 0.42 a blow comes at most 0.063 s late.
    MixAt(out, k, i * gap + rng.Range(0, gap * 0.15), rng.Range(0.7, 1.0));
  }
  Reverb(out, 0.12, 0.4, 0.4);
  return Finish(out, 0.6);
}

Audio Chisel() {
  Rng rng("chiselloop");
  Buffer out;
  for (int i = 0; i < 12; ++i) {
    Buffer tap = Struck(0.15, rng.Range(2400, 2800), {{1, 1, 0.03}, {1.71, 0.6, 0.02}, {2.93, 0.4, 0.015}});
    MixAt(tap, Burst(rng, 0.05, 1200, 1, 0.001, 0.01), 0, 0.5);
    MixAt(out, tap, i * 0.21 + rng.Range(0, 0.02), rng.Range(0.6, 1));
  }
  return Finish(out, 0.5);
}

Audio Rustle(const char* name, double seconds, int bursts) {
  Rng rng(name);
  Buffer out = Silence(seconds);
  for (int i = 0; i < bursts; ++i) {
    double len = rng.Range(0.08, 0.25);
    Buffer b = WhiteNoise(len, rng);
    Filter(b, Biquad::BandPass, rng.Range(2000, 5000), 0.8);
    Shape(b, [=](double t) { return Hann(t, len); });
    // A burst has to fit into the sound, so seconds must be more than 0.25, the longest burst. The
    // Hann shape above brings both ends of a burst to zero, so they can overlap anywhere without
    // clicks.
    MixAt(out, b, rng.Range(0, seconds - len), rng.Range(0.4, 1.0));
  }
  return Finish(out, 0.5);
}

Audio Crunch() {
  Rng rng("dirtcrunch2");
  Buffer out = Grains(rng, 0.45, 40, 900, 3500, 8);
  MixAt(out, Tone(0.15, [](double) { return 80; }, [](double t) { return AttackDecay(t, 0.003, 0.04); }), 0, 0.5);
  return Finish(out, 0.6);
}

Audio Drop() {
  Rng rng("drop");
  Buffer b = Tone(0.25, [](double t) { return 110 - 60 * t / 0.25; }, [](double t) { return AttackDecay(t, 0.002, 0.05); });
  Buffer dust = BrownNoise(0.2, rng);
  Filter(dust, Biquad::LowPass, 900);
  Shape(dust, [](double t) { return AttackDecay(t, 0.002, 0.04); });
  MixAt(b, dust, 0, 0.8);
  return Finish(b, 0.6);
}

Audio Stone() {
  Rng rng("stoneb");
  Buffer b = Tone(0.4, [](double t) { return 75 - 30 * t / 0.4; }, [](double t) { return AttackDecay(t, 0.002, 0.09); });
  MixAt(b, Burst(rng, 0.1, 700, 0.8, 0.001, 0.02), 0, 0.6);
  MixAt(b, Struck(0.1, 1900, {{1, 1, 0.015}, {2.4, 0.5, 0.01}}), 0, 0.2);
  return Finish(b, 0.65);
}

Audio Drip() {
  // The pitch shoots from 900 to 2200 Hz in the first 30 ms and then stays there while the sound
  // decays.
  Buffer b = Tone(0.2, [](double t) { return 900 + 1300 * std::min(1.0, t / 0.03); }, [](double t) { return AttackDecay(t, 0.001, 0.03); });
  Reverb(b, 0.3, 0.5, 0.2);
  return Finish(b, 0.45);
}

Audio Splash() {
  Rng rng("splash1");
  Buffer b = WhiteNoise(0.8, rng);
  // The cutoff falls from 7600 Hz at the impact to about 3200 Hz after 0.2 s and on towards 600,
  // so the splash loses its hiss before its body.
  FilterSweep(b, Biquad::LowPass, [](double t) { return 7000 * std::exp(-t / 0.2) + 600; }, 0.7);
  Shape(b, [](double t) { return AttackDecay(t, 0.004, 0.15); });
  for (int i = 0; i < 8; ++i) {
    double f = rng.Range(500, 1200);
    // The bubbles rise 20 percent in pitch over their 0.05 s. The last can end at 0.53 s, well
    // inside the 0.8 s of noise.
    Buffer bubble = Tone(0.05, [=](double t) { return f * (1 + 4 * t); }, [](double t) { return Hann(t, 0.05); });
    MixAt(b, bubble, 0.08 + rng.Range(0, 0.4), 0.2);
  }
  return Finish(b, 0.6, 60);
}

Audio Spray() {
  Rng rng("spray");
  Buffer b = WhiteNoise(0.8, rng);
  Filter(b, Biquad::HighPass, 3000);
  Shape(b, [](double t) { return Hann(t, 0.8) * (0.8 + 0.2 * std::sin(t * 60)); });
  return Finish(b, 0.4, 80);
}

Audio Whoosh() {
  Rng rng("whoosh");
  Buffer b = PinkNoise(0.7, rng);
  FilterSweep(b, Biquad::BandPass, [](double t) { return 300 + 2700 * std::sin(M_PI * t / 0.7); }, 1.5);
  Shape(b, [](double t) { return std::pow(Hann(t, 0.7), 1.5); });
  return Finish(b, 0.55, 40);
}

Audio Tearing() {
  Rng rng("tearing");
  Buffer out;
  for (int r = 0; r < 2; ++r) {
    Buffer rip = WhiteNoise(0.55, rng);
    Filter(rip, Biquad::HighPass, 1200);
    Buffer grain(rip.size());
    for (size_t i = 0; i < rip.size(); ++i) {
      double t = double(i) / kRate;
      // The comparison counts as 1 or 0, so about three samples in ten pass at full level and the
      // rest at 0.3. This gate is drawn anew for each sample, which roughens the hiss into tearing
      // fibres; the low pass after it takes off the sharpest edge.
      grain[i] = static_cast<float>(rip[i] * Hann(t, 0.55) * (0.3 + 0.7 * (rng.Uniform() < 0.3)));
    }
    Filter(grain, Biquad::LowPass, 6000);
    MixAt(out, grain, r * 0.6);
  }
  return Finish(out, 0.5, 40);
}

Audio Scraping() {
  Rng rng("scraping");
  Buffer b = WhiteNoise(1.6, rng);
  Filter(b, Biquad::BandPass, 1100, 1.2);
  // The inner sine pushes the 9 Hz strokes forward and back, between about 8.2 and 9.8 a second,
  // so the scraping does not sound like a machine.
  Shape(b, [&](double t) { return Hann(t, 1.6) * (0.6 + 0.4 * std::sin(t * kTau * 9 + std::sin(t * 5))); });
  MixAt(b, Grains(rng, 1.5, 30, 1500, 3000, 6), 0, 0.5);
  return Finish(b, 0.55, 60);
}

Audio Sweeping() {
  Rng rng("sweeping");
  Buffer out;
  for (int i = 0; i < 4; ++i) {
    Buffer swish = WhiteNoise(0.45, rng);
    FilterSweep(swish, Biquad::BandPass, [](double t) { return 2200 + 2000 * t / 0.45; }, 0.9);
    Shape(swish, [](double t) { return std::pow(Hann(t, 0.45), 1.4); });
    MixAt(out, swish, i * 0.6 + rng.Range(0, 0.05), rng.Range(0.7, 1));
  }
  return Finish(out, 0.5, 60);
}

Audio Digging(const char* name, double pitch) {
  Rng rng(name);
  Buffer out;
  for (int i = 0; i < 2; ++i) {
    double at = i * 0.9;
    // The blade bites into the soil, then the earth is thrown.
    Buffer bite = Burst(rng, 0.25, 700 * pitch, 0.8, 0.005, 0.06);
    MixAt(bite, Tone(0.12, [=](double) { return 150 * pitch; }, [](double t) { return AttackDecay(t, 0.002, 0.03); }), 0, 0.4);
    MixAt(out, bite, at);
    // The thrown earth starts after the 0.25 s bite is over. Pitch does not reach these grains; it
    // moves only the bite and its thud.
    MixAt(out, Grains(rng, 0.4, 25, 600, 2500, 10), at + 0.3, 0.6);
  }
  return Finish(out, 0.6, 60);
}

Audio Carving(const char* name, int strokes) {
  Rng rng(name);
  Buffer out;
  for (int i = 0; i < strokes; ++i) {
    double len = rng.Range(0.18, 0.3);
    Buffer s = WhiteNoise(len, rng);
    Filter(s, Biquad::BandPass, rng.Range(1500, 2600), 2.5);
    // The 70 Hz modulation is the chatter of the blade. A stroke lasts 0.3 s at most and starts at
    // most 0.04 s late, so it is over before the next one at 0.38 s.
    Shape(s, [=](double t) { return Hann(t, len) * (0.5 + 0.5 * std::sin(t * kTau * 70)); });
    MixAt(s, WoodKnock(rng.Range(500, 700), 0.02), 0, 0.3);
    MixAt(out, s, i * 0.38 + rng.Range(0, 0.04));
  }
  return Finish(out, 0.5, 60);
}

Audio Eating() {
  Rng rng("eating");
  Buffer out;
  for (int i = 0; i < 5; ++i) {
    Buffer bite = Grains(rng, 0.18, 18, 1200, 4000, 5);
    MixAt(bite, Tone(0.08, [](double) { return 140; }, [](double t) { return AttackDecay(t, 0.002, 0.02); }), 0, 0.3);
    MixAt(out, bite, i * 0.42 + rng.Range(0, 0.05));
  }
  return Finish(out, 0.5, 60);
}

Audio Drinking() {
  Rng rng("drinking");
  Buffer out;
  for (int i = 0; i < 3; ++i) {
    double f = rng.Range(180, 240);
    Buffer gulp = Tone(0.16, [=](double t) { return f * (1 + 2.2 * t); }, [](double t) { return std::pow(Hann(t, 0.16), 0.8); });
    Filter(gulp, Biquad::LowPass, 900);
    MixAt(out, gulp, i * 0.55);
  }
  return Finish(out, 0.5);
}

Audio Whistling() {
  Rng rng("whistling");
  const double tune[] = {79, 81, 84, 81, 79, 76, 79};
  const double lens[] = {0.25, 0.2, 0.4, 0.2, 0.25, 0.25, 0.6};
  double at = 0;
  Buffer out;
  // Beginning at the first note's own pitch means that the tune does not slide into its opening
  // note.
  double prev = Midi(tune[0]);
  for (int i = 0; i < 7; ++i) {
    double f = Midi(tune[i]), len = lens[i], from = prev;
    // Each note slides from the one before in its first 40 ms, then holds with a slight vibrato.
    // The power 0.4 on the Hann shape flattens its top, so the notes follow each other with only
    // short dips between.
    Buffer n = Tone(len, [=](double t) { return (from + (f - from) * std::min(1.0, t / 0.04)) * (1 + 0.01 * std::sin(t * kTau * 6)); },
                    [=](double t) { return std::pow(Hann(t, len), 0.4); });
    MixAt(out, n, at);
    prev = f;
    at += len;
  }
  // Made after the loop because only then does at hold the length of the whole tune, 2.15 s.
  Buffer breath = WhiteNoise(at, rng);
  Filter(breath, Biquad::BandPass, 2000, 1.5);
  MixAt(out, breath, 0, 0.04);
  Reverb(out, 0.15, 0.4, 0.3);
  return Finish(out, 0.45, 60);
}

Audio Cooking() {
  Rng rng("cooking");
  const double length = 2.5;
  Buffer out = BrownNoise(length, rng);
  Filter(out, Biquad::LowPass, 400);
  Normalize(out, 0.1);
  for (int i = 0; i < 45; ++i) {
    double f = rng.Range(250, 800), len = rng.Range(0.03, 0.07);
    // A bubble's pitch rises fourfold in its short life, for example from 300 to 1200 Hz.
    Buffer bubble = Tone(len, [=](double t) { return f * (1 + 3 * t / len); }, [=](double t) { return Hann(t, len); });
    MixAt(out, bubble, rng.Range(0, length - len), rng.Range(0.1, 0.35));
  }
  Buffer sizzle = WhiteNoise(length, rng);
  Filter(sizzle, Biquad::HighPass, 4000);
  MixAt(out, sizzle, 0, 0.03);
  // The rumble and the sizzle have no envelope of their own, so the finished mix is opened over
  // 0.1 s and closed over the last 0.4 s. At 2.3 s of the 2.5 it is at half level.
  Shape(out, [=](double t) { return std::min(1.0, t / 0.1) * std::min(1.0, (length - t) / 0.4); });
  return Finish(out, 0.5, 80);
}

Audio Beaker() {
  Rng rng("beaker");
  Buffer out;
  for (int i = 0; i < 3; ++i) MixAt(out, Glass(rng.Range(2200, 2700), 0.5), i * 0.28, 0.8 - 0.15 * i);
  return Finish(out, 0.45, 60);
}

Audio TestTube() {
  Rng rng("testtube");
  Buffer out;
  MixAt(out, Glass(3100, 0.6), 0, 0.7);
  MixAt(out, Glass(3600, 0.6), 0.2, 0.5);
  for (int i = 0; i < 12; ++i) {
    double f = rng.Range(600, 1400);
    Buffer b = Tone(0.04, [=](double t) { return f * (1 + 6 * t); }, [](double t) { return Hann(t, 0.04); });
    MixAt(out, b, 0.45 + i * 0.07 + rng.Range(0, 0.03), 0.25);
  }
  return Finish(out, 0.45, 60);
}

Audio Cough(const char* name, double formant, int coughs) {
  Rng rng(name);
  Buffer out;
  for (int i = 0; i < coughs; ++i) {
    double len = rng.Range(0.18, 0.26);
    Buffer c = WhiteNoise(len, rng);
    Filter(c, Biquad::BandPass, formant, 1.4);
    Buffer c2 = WhiteNoise(len, rng);
    Filter(c2, Biquad::BandPass, formant * 2.1, 2);
    MixAt(c, c2, 0, 0.5);
    // The voice under the noise follows the formant too, so one number sets the size of the
    // person: 650 gives 143 Hz falling to 114, and 950 starts at 209. Its level is constant here,
    // since the envelope below shapes noise and voice together.
    Buffer voiced = Tone(len, [=](double t) { return formant * 0.22 * (1 - 0.2 * t / len); }, [](double) { return 0.25; });
    MixAt(c, voiced, 0);
    Shape(c, [=](double t) { return AttackDecay(t, 0.008, len * 0.3); });
    // The first cough starts at 0 whatever is drawn. Each one loses 0.2 in level, which suits the
    // three at most used in the table; a sixth would be silent.
    MixAt(out, c, i * rng.Range(0.28, 0.36), 1.0 - 0.2 * i);
  }
  Reverb(out, 0.08, 0.3, 0.5);
  return Finish(out, 0.55);
}

Audio Sneeze() {
  Rng rng("femsneeze");
  Buffer in = WhiteNoise(0.35, rng);
  FilterSweep(in, Biquad::BandPass, [](double t) { return 700 + 1200 * t / 0.35; }, 3);
  // The breath in swells steadily and stops short at 0.35 s. The 0.05 s of silence before the
  // burst at 0.4 s is the catch of breath.
  Shape(in, [](double t) { return 0.3 * t / 0.35; });
  Buffer choo = WhiteNoise(0.3, rng);
  Filter(choo, Biquad::HighPass, 1800);
  Shape(choo, [](double t) { return AttackDecay(t, 0.004, 0.07); });
  Buffer out;
  MixAt(out, in, 0);
  MixAt(out, choo, 0.4);
  MixAt(out, Tone(0.12, [](double) { return 420; }, [](double t) { return 0.2 * AttackDecay(t, 0.004, 0.04); }), 0.4);
  return Finish(out, 0.55);
}

Audio Kiss() {
  Rng rng("kiss");
  Buffer b = Burst(rng, 0.12, 1600, 2, 0.01, 0.03);
  MixAt(b, Tone(0.05, [](double t) { return 600 + 3000 * t; }, [](double t) { return Hann(t, 0.05); }), 0.05, 0.4);
  return Finish(b, 0.45);
}

using Maker = std::function<Audio()>;

// Built on the first call and shared afterwards. The keys are whole file names, matched exactly
// with their capitals and extension. The values are functions, so building the table synthesises
// nothing.
const std::map<std::string, Maker>& Effects() {
  static const std::map<std::string, Maker> table = {
      {"beaker.wav", Beaker},
      {"owl.ogg", Owl},
      {"bird1b.wav", [] { return Bird("bird1b", 3, 2600, 4200, 0.08, 0.09); }},
      {"bIRD2.wav", [] { return Bird("bIRD2", 5, 3000, 5200, 0.04, 0.06); }},
      {"bird2b.wav", [] { return Bird("bird2b", 2, 1800, 3200, 0.15, 0.18); }},
      {"bird3.wav", [] { return Bird("bird3", 6, 3500, 6000, 0.03, 0.04); }},
      {"bird4.wav", [] { return Bird("bird4", 4, 2000, 2800, 0.12, 0.12); }},
      {"bird5b.wav", [] { return Bird("bird5b", 3, 2200, 4800, 0.1, 0.14); }},
      {"bird6.wav", [] { return Bird("bird6", 8, 4000, 5500, 0.02, 0.03); }},
      {"insect.ogg", Insects},
      {"bush3.wav", [] { return Rustle("bush3", 0.7, 9); }},
      {"chimeslow.wav", [] { return ChimeSequence("chimeslow", {84, 79, 76, 72}, 0.45, 2.0, 0.35); }},
      {"chiselloop.wav", Chisel},
      {"cough1.wav", [] { return Cough("cough1", 650, 2); }},
      {"cough2.wav", [] { return Cough("cough2", 560, 3); }},
      {"cough3.wav", [] { return Cough("cough3", 720, 1); }},
      {"femsneeze.ogg", Sneeze},
      {"femcough.ogg", [] { return Cough("femcough", 950, 2); }},
      {"waterfall.ogg", Waterfall},
      {"drop.ogg", Drop},
      {"dirtcrunch2.wav", Crunch},
      {"drip.wav", Drip},
      {"fire.ogg", Fire},
      {"hammerwoodloop.wav", [] { return Hammer("hammerwoodloop", 380, 6, 0.42); }},
      {"kiss.wav", Kiss},
      {"menubutton3.wav", MenuButton},
      {"msg-gratz.wav", Jingle},
      {"ocean.ogg", Ocean},
      {"splash1.ogg", Splash},
      {"spray.wav", Spray},
      {"stoneb.wav", Stone},
      {"wind1.wav", Wind},
      {"chime3bX.ogg", [] { return ChimeSequence("chime3bX", {88, 95}, 0.18, 2.4, 0.4, 1.0); }},
      {"boing.ogg", Boing},
      {"flick.ogg", Flick},
      {"gong1.ogg", [] { Rng rng("gong1"); return Finish(Gong(rng, 98, 4.5), 0.65, 300); }},
      {"hou.ogg", Hou},
      {"ping.ogg", Ping},
      {"pulm.ogg", Pulm},
      {"puwump.ogg", Puwump},
      {"sock.ogg", Sock},
      {"tap.ogg", Tap},
      {"thump.ogg", Thump},
      {"teachangelY.ogg", AngelChime},
      {"testtube.ogg", TestTube},
      {"sparkleweld.ogg", [] { return Sparkle("sparkleweld", 1.2, 26); }},
      {"parrots.ogg", Parrots},
      {"whoosh.ogg", Whoosh},
      {"tearing.ogg", Tearing},
      {"scraping.ogg", Scraping},
      {"eating.ogg", Eating},
      {"drinking.ogg", Drinking},
      {"whistling.ogg", Whistling},
      {"sweeping.ogg", Sweeping},
      {"chimes1.ogg", [] { return WindChimes("chimes1", 9, 1.6); }},
      {"chimes2.ogg", [] { return WindChimes("chimes2", 6, 1.1); }},
      {"digging1.ogg", [] { return Digging("digging1", 1.0); }},
      {"digging2.ogg", [] { return Digging("digging2", 1.25); }},
      {"carving1.ogg", [] { return Carving("carving1", 6); }},
      {"carving2.ogg", [] { return Carving("carving2", 8); }},
      {"gong2.ogg", [] { Rng rng("gong2"); return Finish(Gong(rng, 147, 3.5), 0.6, 250); }},
      {"cooking.ogg", Cooking},
      {"chimeslow2.ogg", [] { return ChimeSequence("chimeslow2", {81, 76, 72}, 0.35, 2.0, 0.35, 0.6); }},
      {"chimestiny2.ogg", [] { return ChimeSequence("chimestiny2", {96, 100}, 0.1, 0.8, 0.25, 0.5); }},
      {"chimesmysterious.ogg", Mysterious},
  };
  return table;
}

}  // namespace

// The list of sound files decides what is registered: a table entry whose name is not in that list
// is not used. Voices are asked first, so an effect under a name that VoiceFor answers to is
// passed over.
void AddSoundEffects(Catalog& catalog) {
  for (const SoundFile& entry : kSoundFiles) {
    std::string name = entry.file;
    auto voice = VoiceFor(name);
    if (voice) {
      catalog.Sound(name, "voices", voice, 3);
      continue;
    }
    auto it = Effects().find(name);
    if (it == Effects().end()) {
      // A listed file with neither a voice nor a maker stops the program with status 1, so adding
      // a name to the list means adding its maker too.
      std::fprintf(stderr, "artgen: no sound is made for %s\n", entry.file);
      std::exit(1);
    }
    catalog.Sound(name, "effects", it->second, 2);
  }
}

}  // namespace artgen
