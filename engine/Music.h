#pragma once
#include <cstdint>
#include <memory>

// One music track: a stream for names ending in "mp3", "wav" or "ogg" (in any
// case), a tracker module otherwise. The music pause silences every track
// (they play on at volume 0) and gives each its volume back afterwards.
class Music {
 public:
  explicit Music(const char* fileName);
  ~Music();
  Music(const Music&) = delete;
  Music& operator=(const Music&) = delete;

  void Play(bool loop);
  void Stop();
  bool IsPlaying() const;
  // 0 to 1; while paused it is kept for the end of the pause.
  void SetVolume(float volume);
  // The play position in milliseconds; 0 when not playing.
  uint32_t GetTime() const;

  // Pauses or resumes every track; each change is announced as AudioPaused.
  static void SetPaused(bool paused);
  // Stops every track, streams and modules alike.
  static void StopAll();
  static void SetMuted(bool muted);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
