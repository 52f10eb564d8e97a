/*
 * Keeps a fixed table of sound sources placed in the world and plays those near the camera's view.
 * Update does the work on one call in every kPassEvery: it compares each used slot's position with
 * the camera in the game's record, then lets the slot's mode decide whether to play through
 * SoundBank. A slot number is good only while its emitter lives, since Free hands the slot to a
 * later AddEmitter.
 */
#include "game/SoundEmitters.h"

#include "engine/App.h"
#include "engine/Random.h"
#include "game/Game.h"

SoundEmitters* SoundEmitters::instance_ = nullptr;

namespace {

// True when a corner of the square of that reach around (x, y) lies in the
// rectangle. Only corners count: a square that overlaps the rectangle with
// none of its corners inside is not heard.
bool CornerInside(const Rect& hearing, int x, int y, int reach) {
  return hearing.Contains(x - reach, y - reach) || hearing.Contains(x + reach, y - reach) ||
         hearing.Contains(x - reach, y + reach) || hearing.Contains(x + reach, y + reach);
}

}  // namespace

SoundEmitters* SoundEmitters::Instance() {
  if (instance_ == nullptr) instance_ = new SoundEmitters();
  return instance_;
}

void SoundEmitters::Destroy() {
  delete instance_;
  instance_ = nullptr;
}

int SoundEmitters::AddEmitter(SoundId sound, int villager, int mode, int x, int y, int interval, float volume) {
  int index = 0;
  while (index < kSlots && slots_[index].inUse) ++index;
  // Both refusals come before the slot is written, so a failed call leaves the table as it was.
  if (index == kSlots) return -1;
  if (mode != EmitterMode::Repeat && mode != EmitterMode::Chance && mode != EmitterMode::OneShot) return -1;
  SoundEmitter& slot = slots_[index];
  // A repeating emitter is nobody's and keeps its own pace.
  bool repeat = mode == EmitterMode::Repeat;
  slot.villager = repeat ? -1 : villager;
  slot.interval = repeat ? kRepeatInterval : interval;
  if (mode != EmitterMode::OneShot) slot.latestSoundTime = 0;
  // Zero lets a repeating emitter sound on the first pass that hears it, without waiting out its
  // interval.
  slot.sounding = 0;
  slot.mode = mode;
  slot.sound = sound;
  slot.position = Point(x, y);
  slot.volume = volume;
  slot.inUse = 1;
  return index;
}

int SoundEmitters::AddWithVolume(SoundId sound, int villager, int mode, int x, int y, int interval,
                                 float volume) {
  // 1.7 becomes 1 and -2 becomes 0.1, while 0.05 stays as it is.
  if (volume > 1.0f) volume = 1.0f;
  if (!(volume > 0.0f)) volume = 0.1f;  // also a volume that is not a number
  return AddEmitter(sound, villager, mode, x, y, interval, volume);
}

SoundEmitters::Hearing SoundEmitters::HearingOf(int x, int y, int cameraX, int cameraY) {
  Rect hearing(cameraX, cameraY, cameraX + kHearingWidth, cameraY + kHearingHeight);
  // Near is tested first, so a point that meets both reaches plays at full volume.
  if (CornerInside(hearing, x, y, kNearReach)) return Hearing::Near;
  if (CornerInside(hearing, x, y, kFarReach)) return Hearing::Far;
  return Hearing::Out;
}

void SoundEmitters::Update() {
  // If kPassEvery were 10, nine calls would only count and the tenth would run the pass.
  if (passCounter_ < kPassEvery - 1) {
    ++passCounter_;
    return;
  }
  passCounter_ = 0;

  const GameRecord& record = Game::Instance()->record;
  int64_t now = App::ElapsedSeconds();
  SoundBank* bank = SoundBank::Instance();
  for (SoundEmitter& slot : slots_) {
    if (!slot.inUse) continue;
    Hearing hearing = HearingOf(slot.position.x, slot.position.y, record.cameraX, record.cameraY);
    auto sound = [&] {
      bank->PlaySoundScaled(slot.sound, hearing == Hearing::Near ? slot.volume : slot.volume / 2);
    };
    switch (slot.mode) {
      case EmitterMode::Repeat:
        // The comparison is strict: after a sound at 100 with interval 10, time 110 still waits
        // and 111 plays.
        if (now > slot.latestSoundTime + slot.interval || slot.sounding == 0) {
          slot.latestSoundTime = now;
          slot.sounding = 1;
          if (hearing != Hearing::Out)
            sound();
          else
            slot.sounding = 0;  // try again on the next pass
        }
        break;
      case EmitterMode::Chance:
        // Here interval is a threshold for the random draw, not a time: a larger value sounds more
        // often.
        if (Random(1000) < slot.interval && hearing != Hearing::Out) sound();
        break;
      case EmitterMode::OneShot:
        // A one-shot out of hearing keeps its slot until the camera comes near enough.
        if (hearing != Hearing::Out) {
          sound();
          Free(slot);
        }
        break;
    }
  }
}

void SoundEmitters::Free(SoundEmitter& slot) {
  slot.mode = EmitterMode::OneShot;
  slot.inUse = 0;
  // An id past the last one matches no effect in the bank.
  slot.sound = kLastSoundId + 1;
  slot.villager = -1;
  slot.sounding = 0;
}

void SoundEmitters::RemoveKind(SoundId sound) {
  for (SoundEmitter& slot : slots_) {
    if (!slot.inUse || slot.sound != sound) continue;
    // The stop acts on the bank's shared effect, not on this emitter's own play.
    SoundBank::Instance()->StopSound(sound);
    Free(slot);
  }
}

void SoundEmitters::StopAllPlaying() {
  for (SoundEmitter& slot : slots_) {
    if (!slot.inUse) continue;
    SoundBank::Instance()->StopSound(slot.sound);
    // The emitters stay in the table, so a repeating one in hearing starts again on the next pass.
    slot.sounding = 0;
  }
}

bool SoundEmitters::RemoveForVillager(int villager) {
  // -1 names no villager: the ambient emitters carry it and are not anyone's.
  if (villager < 0) return false;
  for (SoundEmitter& slot : slots_) {
    // Only the first match is freed, and its sound is not stopped; a villager with several
    // emitters needs repeated calls until false.
    if (slot.inUse && slot.villager == villager) {
      Free(slot);
      return true;
    }
  }
  return false;
}

int SoundEmitters::InUseCount() const {
  int n = 0;
  for (const SoundEmitter& slot : slots_) n += slot.inUse;
  return n;
}
