#pragma once
#include <cmath>
#include <functional>
#include <vector>

#include "Audio.h"
#include "Rng.h"

// Sound synthesis building blocks: mono float buffers at 44.1 kHz, oscillators,
// noise, filters, envelopes and a small reverb.
namespace artgen::synth {

constexpr int kRate = 44100;
constexpr double kTau = 6.283185307179586;

using Buffer = std::vector<float>;

inline int Samples(double seconds) { return static_cast<int>(seconds * kRate + 0.5); }
inline Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(Samples(seconds)), 0.0f); }

// Adds src into dst from the given time (dst grows when needed).
void MixAt(Buffer& dst, const Buffer& src, double atSeconds, double gain = 1.0);
// Scales so the loudest sample is at peak.
void Normalize(Buffer& b, double peak);
// Short fades at both ends, so nothing clicks.
void Fades(Buffer& b, double inMs, double outMs);
// Ends the buffer where it has fallen quiet for good (below threshold), then fades.
void TrimTail(Buffer& b, double threshold = 0.0005);
// Makes the buffer loop without a seam: the last overlap seconds are
// cross-faded into the start and cut off.
void MakeLoop(Buffer& b, double overlapSeconds);

Audio ToAudio(const Buffer& b, int rate = kRate);
Audio ToStereo(const Buffer& left, const Buffer& right, int rate = kRate);

// An amplitude envelope: attack to 1, then exponential decay with the given
// time constant (seconds).
inline double AttackDecay(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}
// Raised-cosine window over [0, length].
inline double Hann(double t, double length) {
  if (t <= 0 || t >= length) return 0;
  return 0.5 - 0.5 * std::cos(kTau * t / length);
}
inline double Smooth(double x) {
  x = x < 0 ? 0 : (x > 1 ? 1 : x);
  return x * x * (3 - 2 * x);
}

// A tone whose frequency and amplitude follow functions of time.
Buffer Tone(double seconds, const std::function<double(double)>& freq, const std::function<double(double)>& amp,
            double phase = 0);

// Struck partials: frequency ratio, amplitude and decay per partial.
struct Partial {
  double ratio, amp, decay;
};
Buffer Struck(double seconds, double base, const std::vector<Partial>& partials, double attack = 0.002);

Buffer WhiteNoise(double seconds, Rng& rng);
Buffer PinkNoise(double seconds, Rng& rng);
Buffer BrownNoise(double seconds, Rng& rng);

// Multiplies by an envelope function of time.
void Shape(Buffer& b, const std::function<double(double)>& env);

// RBJ biquad; frequency may change per sample through the function form.
class Biquad {
 public:
  enum Kind { LowPass, HighPass, BandPass, Peak };
  Biquad(Kind kind, double freq, double q, double gainDb = 0) : kind_(kind), q_(q), gainDb_(gainDb) { Set(freq); }
  void Set(double freq);
  float Step(float x);

 private:
  Kind kind_;
  double q_, gainDb_;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

void Filter(Buffer& b, Biquad::Kind kind, double freq, double q = 0.707);
// A filter whose frequency follows a function of time (updated every 32 samples).
void FilterSweep(Buffer& b, Biquad::Kind kind, const std::function<double(double)>& freq, double q = 0.707);

// A soft room (parallel combs into allpasses), mixed with the dry sound.
void Reverb(Buffer& b, double wet, double roomSize = 0.7, double damping = 0.4, int variant = 0);

// Gentle saturation.
void SoftClip(Buffer& b, double drive);

}  // namespace artgen::synth
