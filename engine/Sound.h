#pragma once
#include <cstdint>
#include <memory>
#include <string>

// One sound effect, loaded whole into memory and played on any free channel,
// once or looping, at its own volume under the effects master volume.
class Sound {
 public:
  explicit Sound(const char* fileName);
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  void Play(bool loop);
  // Stops the latest play (an earlier play of the same sound plays on).
  void Stop();
  bool IsPlaying() const;
  // 0 to 1; a playing sound changes at once.
  void SetVolume(float volume);
  float GetVolume() const;

  // The master volume of every effect; while suspended, the value is kept for
  // the resume and 0 is used.
  static void SetMasterVolume(float volume);
  // Silences the effects (the window lost the focus) and gives the master back.
  static void SuspendMasterVolume(bool suspend);
  static void StopAll();
  static void SetMuted(bool muted);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Starts the sound library with the first sound or music object and closes it
// after the last one, and holds the audio state shared by all of them.
namespace platform {
class AudioDevice;
}

class AudioSystem {
 public:
  struct State {
    float masterVolume = 1.0f;
    float rememberedMasterVolume = 1.0f;
    bool effectsSuspended = false;
    bool effectsMuted = false;
    bool musicPaused = false;
    bool musicMuted = false;
  };

  static void Acquire();
  static void Release();
  static bool IsInitialised();
  static int Users();
  static State& Globals();
  // The installed sound device; null when the backend has none.
  static platform::AudioDevice* Device();
  // Where a sound or music file of that name lies (the application's sound folder).
  static std::string FilePath(const char* fileName);
  // Forgets the shared state and the users (a fresh program, for tests).
  static void Reset();
};

// A volume of 0 to 1 as the library's integer: times scale (255, or 256 for
// tracker modules), truncated toward zero, then held to 0..scale.
int LibraryVolume(float volume, int scale);
