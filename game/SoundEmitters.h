#pragma once
#include <array>
#include <cstdint>

#include "engine/Types.h"
#include "game/SoundBank.h"

// How an emitter sounds: again and again, on a chance each pass, or once.
namespace emitter_mode_enum {
enum EmitterMode : int32_t {
  Repeat = 0,
  Chance = 1,
  OneShot = 2,
};
}  // namespace emitter_mode_enum
using emitter_mode_enum::EmitterMode;

// One positional sound. A free slot reads mode OneShot, sound 104, villager -1.
struct SoundEmitter {
  int32_t mode = EmitterMode::OneShot;
  SoundId sound = kLastSoundId + 1;
  Point position;             // world pixels
  int32_t interval = 0;       // Repeat: seconds between sounds; Chance: chance per pass in thousandths
  int64_t latestSoundTime = 0;  // game clock
  uint8_t inUse = 0;
  uint8_t sounding = 0;       // Repeat: 1 after a pass that sounded, 0 after one out of hearing
  float volume = 1.0f;        // on the sound bank's default volume
  int32_t villager = -1;      // whose action added it; -1 none
};

// The island's sounds in space: the ocean and the waterfall repeat, birds and
// chimes sound by chance, a villager's action sounds once where it happens.
// Whether an emitter is heard, at full or at half volume, depends on how near it
// lies to the world rectangle at the camera. One update in twelve makes a pass.
class SoundEmitters {
 public:
  static constexpr int kSlots = 100;
  static constexpr int kPassEvery = 12;
  // Seconds between the sounds of a Repeat emitter, whatever its caller asked.
  static constexpr int kRepeatInterval = 5;
  // The hearing rectangle: the island view's size, anchored at the camera.
  static constexpr int kHearingWidth = 590;
  static constexpr int kHearingHeight = 475;
  static constexpr int kNearReach = 200;
  static constexpr int kFarReach = 300;

  // Built on first use; destruction stops no sound.
  static SoundEmitters* Instance();
  static void Destroy();

  // Takes the first free slot; its index, or -1 when all are taken or the mode
  // is none of the three.
  int AddEmitter(SoundId sound, int villager, int mode, int x, int y, int interval, float volume);
  int Add(SoundId sound, int villager, int mode, int x, int y, int interval) {
    return AddEmitter(sound, villager, mode, x, y, interval, 1.0f);
  }
  // The volume is held to 1.0 at most; 0 or below becomes 0.1 (still heard a little).
  int AddWithVolume(SoundId sound, int villager, int mode, int x, int y, int interval, float volume);

  // The main screen calls it at the end of every update.
  void Update();

  // Stops that sound and frees every emitter of it.
  void RemoveKind(SoundId sound);
  // Stops every emitter's sound; the emitters stay.
  void StopAllPlaying();
  // Frees the villager's first emitter without stopping its sound; false when it
  // has none (and always for -1, no villager).
  bool RemoveForVillager(int villager);

  const SoundEmitter& Slot(int index) const { return slots_[index]; }
  int InUseCount() const;

  // Where an emitter at (x, y) is heard from the camera at (cameraX, cameraY).
  enum class Hearing { Out, Far, Near };
  static Hearing HearingOf(int x, int y, int cameraX, int cameraY);

 private:
  SoundEmitters() = default;
  ~SoundEmitters() = default;
  SoundEmitters(const SoundEmitters&) = delete;
  SoundEmitters& operator=(const SoundEmitters&) = delete;

  void Free(SoundEmitter& slot);

  static SoundEmitters* instance_;

  int passCounter_ = 0;
  std::array<SoundEmitter, kSlots> slots_{};
};
