/*
 * Builds sounds sample by sample in memory. Generators such as Tone, Struck and the noise
 * functions return a new mono Buffer; callers mix, filter or shape it in place, and ToAudio or
 * ToStereo packs the result. Times become sample counts at the fixed kRate, so the rate given to
 * the packers only labels the data. Noise advances the caller's Rng, so the order of calls decides
 * the sound. MakeLoop belongs late in a chain, since later fades or reverb would break its seam.
 */
#include "Synth.h"

#include <algorithm>
#include <array>

namespace artgen::synth {

// A negative time clamps to sample 0, so src is moved there, not cut. A gap before src becomes
// silence: 50 samples mixed at 0.01 s (sample 441) into a dst of 100 give 491.
void MixAt(Buffer& dst, const Buffer& src, double atSeconds, double gain) {
  size_t at = static_cast<size_t>(std::max(0, Samples(atSeconds)));
  if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += static_cast<float>(src[i] * gain);
}

void Normalize(Buffer& b, double peak) {
  float m = 0;
  for (float s : b) m = std::max(m, std::fabs(s));
  // A silent or empty buffer has no peak to divide by and stays as it is.
  if (m <= 0) return;
  float k = static_cast<float>(peak / m);
  for (float& s : b) s *= k;
}

void Fades(Buffer& b, double inMs, double outMs) {
  // On a short buffer the two fades overlap and multiply. A zero length skips its loop, so nothing
  // divides by zero.
  int in = std::min<int>(Samples(inMs / 1000.0), static_cast<int>(b.size()));
  int out = std::min<int>(Samples(outMs / 1000.0), static_cast<int>(b.size()));
  for (int i = 0; i < in; ++i) b[i] *= static_cast<float>(Smooth(double(i) / in));
  for (int i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(Smooth(double(i) / out));
}

void TrimTail(Buffer& b, double threshold) {
  size_t end = b.size();
  while (end > 0 && std::fabs(b[end - 1]) < threshold) --end;
  // Keeps up to 441 quiet samples past the last loud one. The 8 ms fade takes 353, so it fits in
  // this margin when that much tail exists.
  end = std::min(b.size(), end + static_cast<size_t>(Samples(0.01)));
  b.resize(std::max<size_t>(end, static_cast<size_t>(Samples(0.02))));
  Fades(b, 0, 8);
}

void MakeLoop(Buffer& b, double overlapSeconds) {
  size_t n = static_cast<size_t>(Samples(overlapSeconds));
  if (n * 2 >= b.size()) return;
  // With 1000 samples and n = 100, keep is 900: the new b[0] is almost purely the old b[900],
  // which used to follow b[899], now the last sample. That hides the seam.
  size_t keep = b.size() - n;
  for (size_t i = 0; i < n; ++i) {
    // Equal-power cross-fade: the tail fades out over the start fading in.
    double t = (i + 0.5) / n;
    double fadeIn = std::sin(t * kTau / 4), fadeOut = std::cos(t * kTau / 4);
    b[i] = static_cast<float>(b[i] * fadeIn + b[keep + i] * fadeOut);
  }
  b.resize(keep);
}

Audio ToAudio(const Buffer& b, int rate) {
  Audio a;
  a.rate = rate;
  a.channels = 1;
  a.samples = b;
  return a;
}

Audio ToStereo(const Buffer& left, const Buffer& right, int rate) {
  Audio a;
  a.rate = rate;
  a.channels = 2;
  size_t n = std::max(left.size(), right.size());
  a.samples.resize(n * 2);
  for (size_t i = 0; i < n; ++i) {
    a.samples[2 * i] = i < left.size() ? left[i] : 0.0f;
    a.samples[2 * i + 1] = i < right.size() ? right[i] : 0.0f;
  }
  return a;
}

Buffer Tone(double seconds, const std::function<double(double)>& freq, const std::function<double(double)>& amp,
            double phase) {
  Buffer b(static_cast<size_t>(Samples(seconds)));
  for (size_t i = 0; i < b.size(); ++i) {
    double t = double(i) / kRate;
    b[i] = static_cast<float>(std::sin(phase) * amp(t));
    // Summing phase steps keeps the wave continuous while freq changes. One subtraction per sample
    // is enough to wrap frequencies below kRate.
    phase += kTau * freq(t) / kRate;
    if (phase > kTau) phase -= kTau;
  }
  return b;
}

Buffer Struck(double seconds, double base, const std::vector<Partial>& partials, double attack) {
  Buffer b(static_cast<size_t>(Samples(seconds)), 0.0f);
  for (const auto& p : partials) {
    double f = base * p.ratio;
    // Partials at or above 22050 Hz would fold back as wrong pitches.
    if (f >= kRate / 2.0) continue;
    double w = kTau * f / kRate;
    // Recursive oscillator with a per-sample decay: cheap and exact.
    double decayPerSample = std::exp(-1.0 / (p.decay * kRate));
    double env = p.amp;
    // These seeds make the first step give sin(w) and the next sin(2w), so sample i is sin((i + 1)
    // * w) with no sin call in the loop.
    double s1 = 0, s2 = -std::sin(w), k = 2 * std::cos(w);
    for (size_t i = 0; i < b.size(); ++i) {
      double s = k * s1 - s2;
      s2 = s1;
      s1 = s;
      double t = double(i) / kRate;
      double a = t < attack ? t / attack : 1.0;
      b[i] += static_cast<float>(s * env * a);
      env *= decayPerSample;
    }
  }
  return b;
}

Buffer WhiteNoise(double seconds, Rng& rng) {
  Buffer b(static_cast<size_t>(Samples(seconds)));
  for (float& s : b) s = static_cast<float>(rng.Signed());
  return b;
}

Buffer PinkNoise(double seconds, Rng& rng) {
  Buffer b(static_cast<size_t>(Samples(seconds)));
  double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
  for (float& s : b) {
    double w = rng.Signed();
    b0 = 0.99886 * b0 + w * 0.0555179;
    b1 = 0.99332 * b1 + w * 0.0750759;
    b2 = 0.96900 * b2 + w * 0.1538520;
    b3 = 0.86650 * b3 + w * 0.3104856;
    b4 = 0.55000 * b4 + w * 0.5329522;
    b5 = -0.7616 * b5 - w * 0.0168980;
    s = static_cast<float>((b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362) * 0.11);
    // Set after the sum, so b6 adds the previous sample's noise, a one-sample delay.
    b6 = w * 0.115926;
  }
  return b;
}

Buffer BrownNoise(double seconds, Rng& rng) {
  Buffer b(static_cast<size_t>(Samples(seconds)));
  double v = 0;
  for (float& s : b) {
    // Dividing by 1.02 leaks a little each step, which keeps the random walk from drifting away.
    v = (v + 0.02 * rng.Signed()) / 1.02;
    s = static_cast<float>(v * 3.5);
  }
  return b;
}

void Shape(Buffer& b, const std::function<double(double)>& env) {
  for (size_t i = 0; i < b.size(); ++i) b[i] *= static_cast<float>(env(double(i) / kRate));
}

void Biquad::Set(double freq) {
  // Keeps w above 0 and below pi (at most 19845 Hz), where the formulas below hold. The sample
  // history is untouched, so Set may be called mid-signal.
  freq = std::clamp(freq, 10.0, kRate * 0.45);
  double w = kTau * freq / kRate, cw = std::cos(w), sw = std::sin(w);
  double alpha = sw / (2 * q_);
  double a0 = 1;
  switch (kind_) {
    case LowPass:
      b0_ = (1 - cw) / 2, b1_ = 1 - cw, b2_ = (1 - cw) / 2, a0 = 1 + alpha, a1_ = -2 * cw, a2_ = 1 - alpha;
      break;
    case HighPass:
      b0_ = (1 + cw) / 2, b1_ = -(1 + cw), b2_ = (1 + cw) / 2, a0 = 1 + alpha, a1_ = -2 * cw, a2_ = 1 - alpha;
      break;
    case BandPass:
      b0_ = alpha, b1_ = 0, b2_ = -alpha, a0 = 1 + alpha, a1_ = -2 * cw, a2_ = 1 - alpha;
      break;
    case Peak: {
      // A is the square root of the linear gain, as it acts in both numerator and denominator: 12
      // dB gives A of about 2 and a gain of about 4 at the centre.
      double A = std::pow(10.0, gainDb_ / 40);
      b0_ = 1 + alpha * A, b1_ = -2 * cw, b2_ = 1 - alpha * A, a0 = 1 + alpha / A, a1_ = -2 * cw,
      a2_ = 1 - alpha / A;
      break;
    }
  }
  b0_ /= a0, b1_ /= a0, b2_ /= a0, a1_ /= a0, a2_ /= a0;
}

float Biquad::Step(float x) {
  double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return static_cast<float>(y);
}

void Filter(Buffer& b, Biquad::Kind kind, double freq, double q) {
  Biquad f(kind, freq, q);
  for (float& s : b) s = f.Step(s);
}

void FilterSweep(Buffer& b, Biquad::Kind kind, const std::function<double(double)>& freq, double q) {
  Biquad f(kind, freq(0), q);
  for (size_t i = 0; i < b.size(); ++i) {
    // 32 samples are about 0.7 ms, which saves most of the trigonometry in Set.
    if (i % 32 == 0) f.Set(freq(double(i) / kRate));
    b[i] = f.Step(b[i]);
  }
}

namespace {

struct Comb {
  std::vector<float> line;
  size_t pos = 0;
  float store = 0;
  float Step(float x, float feedback, float damp) {
    float out = line[pos];
    // A one-pole low-pass inside the feedback path: a higher damp makes the echoes lose treble
    // faster.
    store = out * (1 - damp) + store * damp;
    line[pos] = x + store * feedback;
    if (++pos == line.size()) pos = 0;
    return out;
  }
};

struct Allpass {
  std::vector<float> line;
  size_t pos = 0;
  float Step(float x) {
    float buffered = line[pos];
    float out = -x + buffered;
    line[pos] = x + buffered * 0.5f;
    if (++pos == line.size()) pos = 0;
    return out;
  }
};

}  // namespace

void Reverb(Buffer& b, double wet, double roomSize, double damping, int variant) {
  static const std::array<int, 8> combLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const std::array<int, 4> allpassLengths = {556, 441, 341, 225};
  std::array<Comb, 8> combs;
  std::array<Allpass, 4> allpasses;
  // Another variant changes every delay (1116 becomes 1139 for variant 1), so two channels can get
  // different tails.
  for (size_t i = 0; i < combs.size(); ++i) combs[i].line.assign(combLengths[i] + variant * 23, 0.0f);
  for (size_t i = 0; i < allpasses.size(); ++i) allpasses[i].line.assign(allpassLengths[i] + variant * 11, 0.0f);
  // Feedback must stay below 1 for the tail to die away; a roomSize of 1 gives 0.98.
  float feedback = static_cast<float>(0.7 + 0.28 * roomSize), damp = static_cast<float>(damping);
  // Let the tail ring out past the end.
  b.resize(b.size() + static_cast<size_t>(Samples(1.5 * roomSize + 0.3)), 0.0f);
  for (float& s : b) {
    float in = s * 0.015f, acc = 0;
    for (auto& c : combs) acc += c.Step(in, feedback, damp);
    for (auto& a : allpasses) acc = a.Step(acc);
    s = static_cast<float>(s * (1 - wet * 0.5) + acc * wet);
  }
}

void SoftClip(Buffer& b, double drive) {
  // Dividing by tanh(drive) maps 1 back to 1; with drive 2, 0.5 rises to about 0.79. Drive must
  // not be 0.
  double norm = std::tanh(drive);
  for (float& s : b) s = static_cast<float>(std::tanh(s * drive) / norm);
}

}  // namespace artgen::synth
