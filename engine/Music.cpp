/*
 * Plays one track as either a stream or a module; at most one of the two handles is set, and the
 * methods branch on it. The device is fetched again for each operation and may be null, in which
 * case playback calls do nothing. Pause and mute are program-wide flags in AudioSystem::Globals():
 * mute stops playback and blocks Play, while pause reaches the tracks as a notification through
 * InputDispatcher and only changes their volume.
 */
#include "engine/Music.h"

#include <cctype>
#include <cstring>
#include <string>

#include "engine/InputDispatcher.h"
#include "engine/Sound.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Backend.h"

namespace {

// True for the names that open as streams: the last three characters, in any
// case, are "mp3", "wav" or "ogg". A shorter name is taken for a module.
bool IsStreamName(const char* name) {
  size_t n = std::strlen(name);
  if (n < 3) return false;
  char ext[4] = {};
  // tolower is defined only for unsigned char values and EOF, so a negative char has to be cast
  // first.
  for (int i = 0; i < 3; ++i) ext[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[n - 3 + i])));
  return std::strcmp(ext, "mp3") == 0 || std::strcmp(ext, "wav") == 0 || std::strcmp(ext, "ogg") == 0;
}

}  // namespace

struct Music::Impl : public EventHandler {
  bool paused = false;
  platform::AudioDevice::Module module = 0;
  platform::AudioDevice::Stream stream = 0;
  // -1 until Play has started the stream, and again after Stop.
  platform::AudioDevice::Channel channel = -1;
  float volume = 1.0f;
  float rememberedVolume = 1.0f;

  // While paused the wanted volume is stored and 0 is applied. Example: pausing at 0.6 remembers
  // 0.6, a SetVolume(0.3) during the pause replaces it, and resuming applies 0.3.
  void SetVolume(float v) {
    if (paused) {
      rememberedVolume = v;
      v = 0.0f;
    }
    volume = v;
    Apply();
  }

  // Modules use a scale of 256 and streams one of 255. A stream without a channel has nothing to
  // set yet; Play calls this again once it has one.
  void Apply() {
    platform::AudioDevice* device = AudioSystem::Device();
    if (!device) return;
    if (module)
      device->SetSongVolume(module, LibraryVolume(volume, 256));
    else if (stream && channel != -1)
      device->SetVolume(channel, LibraryVolume(volume, 255));
  }

  bool OnNotify(NotifyCode code, int parameter) override {
    if (code != AudioPaused) return false;
    if (parameter == 1 && !paused) {
      // The flag must be set before SetVolume, which then stores the current volume and silences
      // the track. Resuming clears it first for the same reason.
      paused = true;
      SetVolume(volume);
    } else if (parameter == 0 && paused) {
      paused = false;
      SetVolume(rememberedVolume);
    }
    // Not consumed, so the walk goes on to the other tracks.
    return false;
  }
};

Music::Music(const char* fileName) : impl_(std::make_unique<Impl>()) {
  AudioSystem::Acquire();
  platform::AudioDevice* device = AudioSystem::Device();
  if (device && fileName) {
    std::string path = AudioSystem::FilePath(fileName);
    if (IsStreamName(fileName))
      impl_->stream = device->OpenStream(path);
    else
      impl_->module = device->LoadSong(path);
  }
  impl_->paused = AudioSystem::Globals().musicPaused;
  // A track made during a pause starts silent; rememberedVolume stays 1, so resuming gives full
  // volume unless SetVolume chose another.
  if (impl_->paused) impl_->volume = 0.0f;
  InputDispatcher::Instance()->Register(impl_.get(), EventMaskNotify, false);
}

Music::~Music() {
  if (IsPlaying()) Stop();
  InputDispatcher::Instance()->Unregister(impl_.get(), EventMaskNotify);
  // The handles are freed before Release, while this track still holds its share of the audio
  // system.
  if (platform::AudioDevice* device = AudioSystem::Device()) {
    if (impl_->stream) device->CloseStream(impl_->stream);
    if (impl_->module) device->FreeSong(impl_->module);
  }
  AudioSystem::Release();
}

void Music::Play(bool loop) {
  platform::AudioDevice* device = AudioSystem::Device();
  if (!device || (!impl_->stream && !impl_->module) || AudioSystem::Globals().musicMuted) return;
  if (impl_->stream) {
    device->SetStreamMode(impl_->stream, loop ? 2 : 1);
    impl_->channel = device->PlayStream(impl_->stream);
    // A stream gets its channel only from PlayStream, so its volume follows the start; a module's
    // volume can be set beforehand.
    impl_->Apply();
  } else {
    device->SetLooping(impl_->module, loop);
    impl_->Apply();
    device->PlaySong(impl_->module);
  }
}

void Music::Stop() {
  platform::AudioDevice* device = AudioSystem::Device();
  if (!device) return;
  if (impl_->stream) {
    if (impl_->channel != -1) device->StopStream(impl_->stream);
    impl_->channel = -1;
  } else if (impl_->module) {
    device->StopSong(impl_->module);
  }
}

bool Music::IsPlaying() const {
  platform::AudioDevice* device = AudioSystem::Device();
  if (!device) return false;
  if (impl_->stream) return impl_->channel != -1 && device->IsPlaying(impl_->channel);
  if (impl_->module) return device->IsSongPlaying(impl_->module);
  return false;
}

void Music::SetVolume(float volume) { impl_->SetVolume(volume); }

uint32_t Music::GetTime() const {
  platform::AudioDevice* device = AudioSystem::Device();
  if (!device || !IsPlaying()) return 0;
  // IsPlaying was true, so a track without a stream has a module here.
  return impl_->stream ? device->GetStreamTime(impl_->stream) : device->GetSongTime(impl_->module);
}

void Music::SetPaused(bool paused) {
  AudioSystem::State& state = AudioSystem::Globals();
  // Repeating the current setting sends no second notification.
  if (state.musicPaused == paused) return;
  state.musicPaused = paused;
  InputDispatcher::Instance()->DispatchNotify(AudioPaused, paused ? 1 : 0);
}

void Music::StopAll() {
  if (platform::AudioDevice* device = AudioSystem::Device()) device->StopAllMusic();
}

void Music::SetMuted(bool muted) {
  AudioSystem::Globals().musicMuted = muted;
  // Unmuting restarts nothing; tracks have to be played again.
  if (muted) StopAll();
}
