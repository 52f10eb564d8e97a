// The five music tracks: a calm menu theme and four island songs, composed by
// rule from a seed (phrases of chord tones over a fixed progression) and
// played by additive and FM voices: marimba, steel drum, kalimba, flute, bass,
// hand drums and shaker. Each track loops without a seam: the tail that rings
// past the last bar is folded back onto the first.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Catalog.h"
#include "Synth.h"
#include "game/SoundFiles.h"

namespace artgen {
namespace {

using namespace synth;

// Each row of Songs() becomes stereo audio in two stages. A Composer first lays out the whole
// piece as a list of timed events, then Render turns every event into samples, pans it, adds
// reverb, wraps the ringing tail and levels the result. Both stages draw from one Rng built from
// the song's name, so the order of draws matters: an added or removed draw changes what follows it
// in that track. Compose has to run before the events are read, and the bar count it returns sets
// the loop length.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Conga, Bongo, Shaker, LowDrum and Clave have fixed pitches and lengths in PlayNote, which
// ignores the note and seconds given for them; that is why Drums can pass note 0.
enum class Voice { Marimba, SteelDrum, Kalimba, Flute, Bass, Pad, Conga, Bongo, Shaker, LowDrum, Clave };

// ---- instruments -------------------------------------------------------------

Buffer PlayNote(Voice voice, double note, double seconds, double velocity, Rng& rng) {
  double f = Midi(note);
  Buffer b;
  switch (voice) {
    case Voice::Marimba:
      // The floor of 0.8 lets a quick note ring on: a 0.1 s tap still asks for 0.8, while a 1 s
      // note asks for 1.6.
      b = Struck(std::max(0.8, seconds + 0.6), f,
                 {{1, 1.0, 0.35}, {3.93, 0.22, 0.06}, {9.3, 0.05, 0.02}, {2.0, 0.06, 0.2}}, 0.001);
      break;
    case Voice::SteelDrum:
      b = Struck(std::max(1.0, seconds + 0.8), f, {{1, 1.0, 0.55}, {2, 0.55, 0.35}, {3, 0.25, 0.22}, {4.02, 0.18, 0.12}, {5.05, 0.06, 0.08}},
                 0.004);
      break;
    case Voice::Kalimba:
      b = Struck(std::max(1.0, seconds + 0.8), f, {{1, 1.0, 0.6}, {5.93, 0.18, 0.05}, {8.1, 0.06, 0.03}}, 0.001);
      break;
    case Voice::Flute: {
      // The extra 0.12 s is the release. The envelope below starts to fall at len - 0.12, so the
      // note holds its level up to its written end.
      double len = seconds + 0.12;
      double phase = 0, vib = rng.Range(0, kTau);
      b.resize(static_cast<size_t>(Samples(len)));
      for (size_t i = 0; i < b.size(); ++i) {
        double t = double(i) / kRate;
        double depth = 0.006 * Smooth((t - 0.12) / 0.25);
        double ff = f * (1 + depth * std::sin(vib + t * kTau * 5.2));
        // The pitch wavers, so phase is summed sample by sample; computing it from t and the
        // current ff would make the phase jump as the vibrato moves.
        phase += kTau * ff / kRate;
        double env = std::min(1.0, t / 0.06) * std::min(1.0, std::max(0.0, (len - t) / 0.12));
        b[i] = static_cast<float>(env * (std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.06 * std::sin(3 * phase)));
      }
      Buffer breath = WhiteNoise(len, rng);
      Filter(breath, Biquad::BandPass, f * 2, 2);
      // The breath opens in 0.04 s against the tone's 0.06 s, so a little air is heard ahead of
      // the note.
      Shape(breath, [=](double t) { return std::min(1.0, t / 0.04) * std::min(1.0, std::max(0.0, (len - t) / 0.1)); });
      MixAt(b, breath, 0, 0.12);
      break;
    }
    case Voice::Bass:
      b = Struck(seconds + 0.3, f, {{1, 1.0, 0.5}, {2, 0.35, 0.25}, {3, 0.1, 0.12}}, 0.006);
      Filter(b, Biquad::LowPass, 700);
      break;
    case Voice::Pad: {
      // The 0.8 s release blends one chord into the next. At 74 bpm a 3.8-beat pad lasts 3.08 +
      // 0.8 = 3.88 s in a bar of 3.24 s, an overlap of about 0.64 s.
      double len = seconds + 0.8;
      b = Silence(len);
      // Three copies slightly apart in pitch beat against one another and thicken the sound; at
      // 220 Hz they are 219.1, 220 and 221.1 Hz. The gain of 0.33 keeps their sum near one voice.
      for (double detune : {-0.004, 0.0, 0.005}) {
        Buffer s = Tone(len, [=](double) { return f * (1 + detune); },
                        [=](double t) { return std::min(1.0, t / 0.6) * std::min(1.0, std::max(0.0, (len - t) / 0.8)); });
        MixAt(b, s, 0, 0.33);
      }
      break;
    }
    case Voice::Conga:
    case Voice::Bongo: {
      double base = voice == Voice::Conga ? 190 : 330;
      // The pitch starts a quarter high and drops within a few hundredths of a second, from 237.5
      // to 190 Hz for the conga, which gives the skin its thump.
      b = Tone(0.35, [=](double t) { return base * (1 + 0.25 * std::exp(-t / 0.02)); },
               [](double t) { return AttackDecay(t, 0.001, 0.09); });
      Buffer slap = WhiteNoise(0.04, rng);
      Filter(slap, Biquad::BandPass, base * 6, 1);
      Shape(slap, [](double t) { return AttackDecay(t, 0.0005, 0.008); });
      MixAt(b, slap, 0, 0.4);
      break;
    }
    case Voice::Shaker:
      b = WhiteNoise(0.08, rng);
      Filter(b, Biquad::HighPass, 5000);
      Shape(b, [](double t) { return AttackDecay(t, 0.008, 0.02); });
      break;
    case Voice::LowDrum:
      b = Tone(0.5, [](double t) { return 62 + 30 * std::exp(-t / 0.03); }, [](double t) { return AttackDecay(t, 0.002, 0.16); });
      break;
    case Voice::Clave:
      b = Struck(0.2, 2200, {{1, 1, 0.03}, {2.4, 0.3, 0.015}});
      break;
  }
  for (float& s : b) s = static_cast<float>(s * velocity);
  return b;
}

// ---- composition -------------------------------------------------------------

struct Song {
  // Serves here as the seed for the Rng, so changing it changes the tune. The output name comes
  // from kMusicFiles instead.
  const char* name;
  int root;            // MIDI note of the key's tonic (bass octave)
  bool minor;
  double bpm;
  // The first half also supplies the intro and outro chords, so Compose needs at least two bars
  // here.
  std::vector<int> verse;   // chord degrees (0 = I), one per bar
  // Keep this as long as the verse: Compose counts a bridge as verse-length when it estimates the
  // running time.
  std::vector<int> bridge;
  // The lead plays the verses, leadB the bridge and comp the chords. Choosing Pad for comp also
  // switches Accompany to held chords with a marimba, and compStyle is then not used.
  Voice lead, leadB, comp;
  bool drums;
  int compStyle;        // 0 quarter arpeggio, 1 eighth arpeggio, 2 off-beat chords
  double swing;         // 0 straight, up to 0.33
};

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

struct Event {
  Voice voice;
  // Note is a MIDI number, at and length are seconds, and velocity scales the samples. Pan runs
  // from -1 (left) to 1 (right); beyond that Render would take the root of a negative number.
  double note, at, length, velocity, pan;
};

class Composer {
 public:
  explicit Composer(const Song& s) : song_(s), rng_(s.name) {
    beat_ = 60.0 / s.bpm;
    // Each part sits in its own register whatever the key: the tune around D5,
    // the chords around B3 to C5, the bass around G2.
    melodyBase_ = Near(s.root, 58);
    // Near shifts the root by whole octaves, so the key is kept. Root 50 gives 62 here, as 8/12
    // rounds to one octave up, and 38 for the bass.
    compBase_ = Near(s.root, 58);
    bassBase_ = Near(s.root, 43);
  }

  // The octave of the tonic nearest the given note.
  static int Near(int root, int target) { return root + 12 * static_cast<int>(std::lround((target - root) / 12.0)); }

  // Scale degree (any integer) to a MIDI note above the given octave base.
  double Degree(int d, int base) const {
    const int* scale = song_.minor ? kMinor : kMajor;
    // Floor rather than plain integer division keeps degrees below the tonic right: -1 gives
    // octave -1 and index 6, in major one semitone under the base. Degree 9 gives octave 1 and
    // index 2, or base + 16 in major.
    int oct = static_cast<int>(std::floor(d / 7.0));
    int idx = d - oct * 7;
    return base + oct * 12 + scale[idx];
  }
  bool InPentatonic(int d) const {
    int idx = ((d % 7) + 7) % 7;
    // Major pentatonic leaves out 4 and 7; minor pentatonic leaves out 2 and 6.
    return song_.minor ? (idx != 1 && idx != 5) : (idx != 3 && idx != 6);
  }

  double Time(int bar, double eighth) const {
    // Splits the position into whole beats and an off-beat half, and swing delays just the latter.
    // With swing 0.15, eighth 3 falls at beat 1.575 instead of 1.5.
    double whole = std::floor(eighth / 2), half = eighth / 2 - whole;
    double swung = half > 0 ? 0.5 + song_.swing * 0.5 : 0;
    return (bar * 4 + whole + swung) * beat_;
  }

  // A one-bar rhythm in eighths (negative = rest).
  std::vector<int> Rhythm() {
    // The absolute values in each row add up to 8 eighths, one bar of four beats. A new row must
    // do the same, or the notes after it would run past the bar line or leave a gap.
    static const std::vector<std::vector<int>> library = {
        {2, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 2, 2}, {1, 1, 2, 1, 1, 2}, {4, 2, 2}, {3, 3, 2},
        {2, 2, 4},    {1, 1, 1, 1, 4}, {-2, 2, 2, 2}, {2, 4, 2}, {-1, 1, 2, 2, 2}, {3, 1, 4}};
    return library[rng_.Below(static_cast<int>(library.size()))];
  }

  // A four-bar phrase over the given chords; the last note rests on a chord tone.
  struct Note {
    double eighth;
    int degree;
    double length;
  };
  // A single running degree d is carried through all the bars, so the tune moves on from its last
  // note instead of starting afresh at each chord.
  std::vector<std::vector<Note>> Phrase(const std::vector<int>& chords, int startDegree) {
    std::vector<std::vector<Note>> bars;
    int d = startDegree;
    for (size_t b = 0; b < chords.size(); ++b) {
      std::vector<Note> notes;
      // The closing bar has a fixed rhythm ending on a half note, so the phrase comes to rest; it
      // uses no random draw for its rhythm.
      std::vector<int> rhythm = b + 1 == chords.size() ? std::vector<int>{2, 2, 4} : Rhythm();
      double pos = 0;
      for (size_t i = 0; i < rhythm.size(); ++i) {
        int len = rhythm[i];
        if (len < 0) {
          pos += -len;
          continue;
        }
        // Beats one and three. The exact comparison works because pos holds small whole numbers.
        bool strong = std::fmod(pos, 4.0) == 0;
        int chord = chords[b];
        if (strong || i + 1 == rhythm.size()) {
          // Nearest chord tone to where the tune is.
          int best = d, bestDist = 99;
          // Looks up to nine degrees either way for the root, third or fifth of the chord. The
          // strict comparison keeps the first find, so a tie goes downward: over chord 0, degree 8
          // moves to 7 and not 9.
          for (int k = -9; k <= 9; ++k) {
            int c = d + k;
            int rel = ((c - chord) % 7 + 7) % 7;
            if ((rel == 0 || rel == 2 || rel == 4) && std::abs(k) < bestDist && InRange(c)) best = c, bestDist = std::abs(k);
          }
          d = best;
        } else {
          // Weak notes move one degree 70% of the time and two otherwise, up or down alike, then
          // slide on in the same direction to a pentatonic degree. In major, 9 + 1 = 10 is left
          // out, so the tune goes to 11. A move out of range repeats the last note.
          int step = rng_.Chance(0.7) ? (rng_.Chance(0.5) ? 1 : -1) : (rng_.Chance(0.5) ? 2 : -2);
          int c = d + step;
          while (!InPentatonic(c)) c += step > 0 ? 1 : -1;
          if (InRange(c)) d = c;
        }
        notes.push_back({pos, d, static_cast<double>(len)});
        pos += len;
      }
      bars.push_back(notes);
    }
    return bars;
  }
  // Keeps the tune between the fifth above its base and the third two octaves up: notes 62 to 83
  // for a major key on base 55. The start degrees 9 and 11 lie inside.
  bool InRange(int d) const { return d >= 4 && d <= 16; }

  void Melody(int bar, const std::vector<std::vector<Note>>& phrase, Voice voice, double velocity) {
    for (size_t b = 0; b < phrase.size(); ++b)
      for (const auto& n : phrase[b]) {
        // Eighths become seconds, shortened by 8% to part the notes. A quarter at 96 bpm is
        // written as 0.575 s of its 0.625 s.
        double len = n.length * beat_ / 2 * 0.92;
        events.push_back({voice, Degree(n.degree, melodyBase_), Time(bar + static_cast<int>(b), n.eighth), len,
                          velocity * rng_.Range(0.85, 1.0), 0.1});
      }
  }

  void Accompany(int bar, const std::vector<int>& chords, bool sparse) {
    for (size_t b = 0; b < chords.size(); ++b) {
      int c = chords[b], at = bar + static_cast<int>(b);
      // Stacking degrees two apart within the scale lets the key decide whether a chord is major
      // or minor: chord 1 in a major key gives semitones 2, 5 and 9, a minor triad.
      double r = Degree(c, bassBase_), third = Degree(c + 2, compBase_), fifth = Degree(c + 4, compBase_),
             top = Degree(c + 7, compBase_);
      // Bass: root on one, fifth on three, a pickup now and then.
      events.push_back({Voice::Bass, r, Time(at, 0), beat_ * 1.8, 0.8, 0});
      if (!sparse) {
        events.push_back({Voice::Bass, Degree(c + 4, bassBase_), Time(at, 4), beat_ * 1.5, 0.6, 0});
        if (rng_.Chance(0.3)) events.push_back({Voice::Bass, r, Time(at, 7), beat_ * 0.4, 0.5, 0});
      }
      std::vector<double> arp = {third, fifth, top, fifth};
      // Sparse bars, used for the intro and outro, get a held pad whatever the song's comp voice
      // is. This branch ends in continue, so compStyle applies to full bars of the other songs.
      if (song_.comp == Voice::Pad || sparse) {
        for (double n : {Degree(c, compBase_), third, fifth})
          events.push_back({Voice::Pad, n, Time(at, 0), beat_ * 3.8, 0.18, -0.3});
        if (song_.comp == Voice::Pad && !sparse) {
          for (int q = 0; q < 4; ++q)
            events.push_back({Voice::Marimba, arp[q], Time(at, q * 2), beat_, 0.35, -0.35});
        }
        continue;
      }
      switch (song_.compStyle) {
        case 0:
          for (int q = 0; q < 4; ++q) events.push_back({song_.comp, arp[q], Time(at, q * 2), beat_, 0.45, -0.35});
          break;
        case 1:
          for (int e = 0; e < 8; ++e)
            events.push_back({song_.comp, arp[e % 4] + (e >= 4 ? 0 : 0), Time(at, e), beat_ * 0.5, e % 2 ? 0.28 : 0.4, -0.35});
          break;
        default:
          // Strikes on the off-beat eighths 1, 3, 5 and 7, which Time swings; the root is left to
          // the bass.
          for (int e = 1; e < 8; e += 2)
            for (double n : {third, fifth}) events.push_back({song_.comp, n, Time(at, e), beat_ * 0.4, 0.3, -0.35});
          break;
      }
    }
  }

  void Drums(int bar, int bars, bool soft) {
    for (int b = bar; b < bar + bars; ++b) {
      for (int e = 0; e < 8; ++e) events.push_back({Voice::Shaker, 0, Time(b, e), 0.05, (e % 2 ? 0.12 : 0.2) * (soft ? 0.6 : 1), 0.4});
      if (soft) continue;
      events.push_back({Voice::LowDrum, 0, Time(b, 0), 0.3, 0.6, 0});
      events.push_back({Voice::Conga, 0, Time(b, 3), 0.2, 0.35, -0.2});
      events.push_back({Voice::Conga, 0, Time(b, 4), 0.2, 0.45, -0.2});
      events.push_back({Voice::Bongo, 0, Time(b, 6), 0.2, 0.3, 0.25});
      events.push_back({Voice::Bongo, 0, Time(b, 7), 0.2, 0.25, 0.25});
      // Here b counts from the start of the track, not of the section, so the clave falls on the
      // second bar of each pair throughout.
      if (b % 2 == 1) events.push_back({Voice::Clave, 0, Time(b, 5), 0.1, 0.12, 0.3});
    }
  }

  // Intro, verses, bridge, verse, outro, fitted to about 90 to 120 seconds;
  // returns the number of bars.
  int Compose() {
    const auto& v = song_.verse;
    const auto& br = song_.bridge;
    const int half = static_cast<int>(v.size() / 2);
    auto phraseA = Phrase(v, 9);
    auto phraseA2 = phraseA;
    // The answer phrase shares the first half and finds its own ending.
    auto tail = Phrase(std::vector<int>(v.begin() + half, v.end()), phraseA[half - 1].back().degree);
    for (size_t i = 0; i < tail.size(); ++i) phraseA2[half + i] = tail[i];
    auto phraseB = Phrase(br, 11);

    enum Part { Intro, VerseA, VerseA2, Bridge, BridgeSoft, Outro };
    std::vector<Part> plan = {Intro, VerseA, VerseA2, Bridge, VerseA2, Outro};
    auto seconds = [&](const std::vector<Part>& p) {
      int bars = 0;
      for (Part part : p) bars += (part == Intro || part == Outro) ? half : static_cast<int>(v.size());
      return bars * BarSeconds();
    };
    // With eight-bar verses the plan is 40 bars. At 74 bpm that is about 130 s, so the first verse
    // is dropped and 32 bars, about 104 s, remain.
    if (seconds(plan) > 120) plan.erase(plan.begin() + 1);
    // At 108 bpm 40 bars last about 89 s, so a bridge with just the shaker goes in before the full
    // one, making 48 bars and about 107 s.
    if (seconds(plan) < 95) plan.insert(plan.begin() + 3, BridgeSoft);

    int bar = 0;
    for (Part part : plan) {
      switch (part) {
        case Intro:
        case Outro: {
          std::vector<int> chords(v.begin(), v.begin() + half);
          if (part == Outro) chords.back() = 4;  // lead back into the start
          Accompany(bar, chords, true);
          if (song_.drums) Drums(bar, half, true);
          bar += half;
          break;
        }
        case VerseA:
        case VerseA2:
          Accompany(bar, v, false);
          if (song_.drums) Drums(bar, static_cast<int>(v.size()), false);
          Melody(bar, part == VerseA ? phraseA : phraseA2, song_.lead, 0.55);
          bar += static_cast<int>(v.size());
          break;
        case Bridge:
        case BridgeSoft:
          Accompany(bar, br, false);
          if (song_.drums) Drums(bar, static_cast<int>(br.size()), part == BridgeSoft);
          Melody(bar, phraseB, song_.leadB, 0.5);
          bar += static_cast<int>(br.size());
          break;
      }
    }
    return bar;
  }

  double BarSeconds() const { return 4 * beat_; }

  // Grouped by part rather than sorted by time. Render adds the notes together at their own times,
  // but a new order would change which random draws each one gets.
  std::vector<Event> events;
  Rng& rng() { return rng_; }

 private:
  // Held by reference, so the Song must outlive the Composer.
  const Song& song_;
  Rng rng_;
  double beat_;
  int melodyBase_, compBase_, bassBase_;
};

Audio Render(const Song& song) {
  Composer composer(song);
  int bars = composer.Compose();
  const size_t length = static_cast<size_t>(Samples(bars * composer.BarSeconds()));
  // Four seconds beyond the loop give the last notes and the reverb room to ring before they are
  // folded back.
  Buffer left(length + Samples(4)), right(length + Samples(4)), send(length + Samples(4));
  for (const Event& e : composer.events) {
    Buffer n = PlayNote(e.voice, e.note, e.length, e.velocity, composer.rng());
    // Square-root gains keep the power the same at any pan, since l² + r² = 1: the centre gives
    // 0.707 to both sides, and -0.35 gives 0.82 left and 0.57 right.
    double l = std::sqrt(0.5 * (1 - e.pan)), r = std::sqrt(0.5 * (1 + e.pan));
    MixAt(left, n, e.at, l);
    MixAt(right, n, e.at, r);
    // Bass, low drum and shaker get a small share of reverb, as echo would blur the low end and
    // the steady pulse.
    bool dry = e.voice == Voice::Shaker || e.voice == Voice::LowDrum || e.voice == Voice::Bass;
    MixAt(send, n, e.at, dry ? 0.15 : 0.6);
  }
  Buffer wetL = send, wetR = send;
  Reverb(wetL, 1.0, 0.8, 0.35, 0);
  Reverb(wetR, 1.0, 0.8, 0.35, 2);
  // Reverb(.., wet 1) keeps half the dry signal; take it out again.
  for (size_t i = 0; i < send.size(); ++i) {
    wetL[i] -= send[i] * 0.5f;
    wetR[i] -= send[i] * 0.5f;
  }
  MixAt(left, wetL, 0, 0.35);
  MixAt(right, wetR, 0, 0.35);
  // Fold everything that rings past the last bar back onto the start.
  for (Buffer* ch : {&left, &right}) {
    // Runs after the reverb is mixed in, so echoes wrap too. Sample length + n is added to sample
    // n, which needs a loop longer than the 4 s of extra room.
    for (size_t i = length; i < ch->size(); ++i) (*ch)[i - length] += (*ch)[i];
    ch->resize(length);
  }
  Buffer both = left;
  both.insert(both.end(), right.begin(), right.end());
  float peak = 0;
  for (float s : both) peak = std::max(peak, std::fabs(s));
  // One gain for both channels keeps the stereo balance. It is measured after the fold, which can
  // raise the peak; a silent track keeps gain 1.
  float k = peak > 0 ? 0.7f / peak : 1.0f;
  for (float& s : left) s *= k;
  for (float& s : right) s *= k;
  return ToStereo(left, right);
}

// AddMusic pairs these rows with kMusicFiles by index, so the order must match and there must be
// at least kMusicTrackCount rows.
const std::vector<Song>& Songs() {
  static const std::vector<Song> songs = {
      {"menu.ogg", 53, false, 74, {0, 5, 3, 4, 0, 5, 1, 4}, {3, 4, 2, 5, 3, 0, 1, 4}, Voice::Flute, Voice::Kalimba,
       Voice::Pad, false, 0, 0.0},
      {"song1.ogg", 55, false, 96, {0, 3, 0, 4, 0, 3, 4, 0}, {5, 3, 0, 4, 5, 3, 1, 4}, Voice::SteelDrum, Voice::Flute,
       Voice::Marimba, true, 1, 0.15},
      {"song2.ogg", 50, false, 84, {0, 2, 3, 0, 1, 4, 0, 5}, {3, 0, 3, 4, 1, 2, 3, 4}, Voice::Kalimba, Voice::Flute,
       Voice::Marimba, true, 2, 0.1},
      {"song3.ogg", 60, false, 108, {0, 4, 5, 3, 0, 4, 3, 4}, {3, 3, 0, 0, 1, 1, 4, 4}, Voice::Marimba, Voice::SteelDrum,
       Voice::SteelDrum, true, 1, 0.2},
      {"song4.ogg", 57, true, 88, {0, 5, 2, 6, 0, 5, 3, 4}, {3, 0, 5, 6, 3, 0, 4, 4}, Voice::Flute, Voice::SteelDrum,
       Voice::Kalimba, true, 0, 0.0},
  };
  return songs;
}

}  // namespace

void AddMusic(Catalog& catalog) {
  for (int i = 0; i < kMusicTrackCount; ++i) {
    const Song& song = Songs()[i];
    // The captured reference stays valid however late the render runs, because the songs live in a
    // static vector that is not changed after it is built.
    catalog.Sound(kMusicFiles[i], "music", [&song] { return Render(song); }, 100);
  }
}

}  // namespace artgen
