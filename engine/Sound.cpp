/*
 * Plays sound effects through the backend's audio device. A Sound acquires the shared audio system
 * before it loads its sample and releases it only after freeing that sample, so the user count
 * keeps the device open in between. It remembers just its latest channel, while mute, suspension
 * and master volume sit in one state shared by all sounds. Without a device, counts and volumes
 * are still kept.
 */
#include "engine/Sound.h"

#include <string>

#include "engine/App.h"
#include "engine/Types.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Backend.h"

namespace {

bool g_initialised = false;
int g_users = 0;
AudioSystem::State g_state;

}  // namespace

// The options slider reaches slightly above 1; the library takes no more than its scale.
int LibraryVolume(float volume, int scale) { return FractionToInt(volume, scale); }

std::string AudioSystem::FilePath(const char* fileName) {
  if (App* app = App::Instance()) return app->GetSoundPath(fileName);
  return fileName;
}

void AudioSystem::Acquire() {
  if (!g_initialised) {
    // The result does not matter: without a device every load fails and the
    // game is silent (the device says why on stderr).
    if (platform::AudioDevice* device = AudioSystem::Device()) device->Init(44100, 32);
    // Set even when Init fails or there is no device, so later users do not try again until the
    // count has gone back to zero.
    g_initialised = true;
  }
  ++g_users;
}

void AudioSystem::Release() {
  if (g_users > 0) --g_users;
  if (g_users == 0 && g_initialised) {
    if (platform::AudioDevice* device = AudioSystem::Device()) device->Close();
    g_initialised = false;
  }
}

platform::AudioDevice* AudioSystem::Device() {
  return platform::IsInstalled() ? platform::Get().audio : nullptr;
}

bool AudioSystem::IsInitialised() { return g_initialised; }
int AudioSystem::Users() { return g_users; }
AudioSystem::State& AudioSystem::Globals() { return g_state; }

void AudioSystem::Reset() {
  g_initialised = false;
  g_users = 0;
  g_state = State{};
}

struct Sound::Impl {
  platform::AudioDevice::Sample sample = 0;
  platform::AudioDevice::Channel channel = -1;
  float volume = 1.0f;
};

Sound::Sound(const char* fileName) : impl_(std::make_unique<Impl>()) {
  AudioSystem::Acquire();
  if (platform::AudioDevice* device = AudioSystem::Device(); device && fileName)
    impl_->sample = device->LoadSample(AudioSystem::FilePath(fileName));
}

Sound::~Sound() {
  // The play must stop before its sample is freed, and both steps need the device that Release may
  // close.
  if (IsPlaying()) Stop();
  if (platform::AudioDevice* device = AudioSystem::Device(); device && impl_->sample) device->FreeSample(impl_->sample);
  AudioSystem::Release();
}

void Sound::Play(bool loop) {
  platform::AudioDevice* device = AudioSystem::Device();
  // A play asked for while muted is dropped; unmuting does not start it later.
  if (!device || !impl_->sample || g_state.effectsMuted) return;
  device->SetSampleMode(impl_->sample, loop ? 2 : 1);
  impl_->channel = device->PlaySound(impl_->sample);
  // The volume is set per channel, so it has to wait until PlaySound has returned one; a volume of
  // 0.5 is sent as 127.
  if (impl_->channel != -1) device->SetVolume(impl_->channel, LibraryVolume(impl_->volume, 255));
}

void Sound::Stop() {
  platform::AudioDevice* device = AudioSystem::Device();
  if (!device || !impl_->sample || impl_->channel == -1) return;
  device->StopSound(impl_->channel);
  impl_->channel = -1;
}

bool Sound::IsPlaying() const {
  // The channel number stays set after a sound ends by itself, so the device has to be asked.
  platform::AudioDevice* device = AudioSystem::Device();
  return device && impl_->channel != -1 && device->IsPlaying(impl_->channel);
}

void Sound::SetVolume(float volume) {
  impl_->volume = volume;
  platform::AudioDevice* device = AudioSystem::Device();
  if (device && impl_->sample && impl_->channel != -1)
    device->SetVolume(impl_->channel, LibraryVolume(volume, 255));
}

float Sound::GetVolume() const { return impl_->volume; }

void Sound::SetMasterVolume(float volume) {
  if (g_state.effectsSuspended) {
    g_state.rememberedMasterVolume = volume;
    volume = 0.0f;
  }
  g_state.masterVolume = volume;
  if (platform::AudioDevice* device = AudioSystem::Device()) device->SetSfxMasterVolume(LibraryVolume(volume, 255));
}

void Sound::SuspendMasterVolume(bool suspend) {
  if (suspend && !g_state.effectsSuspended) {
    g_state.rememberedMasterVolume = g_state.masterVolume;
    // Called before the flag is set: with the flag up, SetMasterVolume would overwrite the
    // remembered volume with 0.
    SetMasterVolume(0.0f);
    g_state.effectsSuspended = true;
  } else if (!suspend && g_state.effectsSuspended) {
    // Cleared first, or SetMasterVolume would take the value for one set during the suspension and
    // keep 0 in use.
    g_state.effectsSuspended = false;
    SetMasterVolume(g_state.rememberedMasterVolume);
  }
}

void Sound::StopAll() {
  if (platform::AudioDevice* device = AudioSystem::Device()) device->StopAllSounds();
}

void Sound::SetMuted(bool muted) {
  g_state.effectsMuted = muted;
  if (muted) StopAll();
}
