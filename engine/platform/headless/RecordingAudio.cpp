/*
 * Audio requests become entries in maps, a channel table and a text log, with no sound made. Load
 * gives each existing file an id; PlaySound and PlayStream turn ids into channel handles issued by
 * generations_, and later calls resolve those handles back to an index. Streams and modules share
 * music_, which is why starting either one ends the other. The query methods read this state
 * without logging, so calls holds what was requested through the device interface.
 */
#include "engine/platform/headless/RecordingAudio.h"

#include <filesystem>

namespace platform::headless {

namespace {
// The log format is the operation followed by its numbers: Str("Init", 44100, 2) gives "Init 44100
// 2".
std::string Str(const char* op, long a) { return std::string(op) + " " + std::to_string(a); }
std::string Str(const char* op, long a, long b) { return Str(op, a) + " " + std::to_string(b); }
}  // namespace

bool RecordingAudio::Init(int mixRate, int channels) {
  calls.push_back(Str("Init", mixRate, channels));
  // Failed attempts count too; failInit only decides the result.
  ++inits;
  initialised = !failInit;
  return initialised;
}

void RecordingAudio::Close() {
  calls.push_back("Close");
  ++closes;
  initialised = false;
  // Loaded samples and music keep their entries and ids; only the channels and the current stream
  // are cleared.
  for (ChannelInfo& c : channels_) c = ChannelInfo{};
  musicStream_ = 0;
}

uint32_t RecordingAudio::NewId() { return nextId_++; }

// Needs a successful Init first. One counter serves samples, streams and modules, so an id never
// stands for two kinds at once, and 0 stays free to mean failure.
uint32_t RecordingAudio::Load(const char* op, const std::string& path, bool stream) {
  // The error_code overload reports a file system error as false instead of throwing.
  std::error_code ec;
  if (!initialised || !std::filesystem::is_regular_file(path, ec)) {
    calls.push_back(std::string(op) + " failed");
    return 0;
  }
  uint32_t id = NewId();
  if (std::string(op) == "LoadSample")
    samples_[id] = SampleInfo{path, 0};
  else
    music_[id] = MusicInfo{path, stream};
  calls.push_back(Str(op, id));
  return id;
}

RecordingAudio::Sample RecordingAudio::LoadSample(const std::string& path) {
  return Load("LoadSample", path, false);
}

void RecordingAudio::FreeSample(Sample sample) {
  calls.push_back(Str("FreeSample", sample));
  // Channels stop before the entry goes, so a channel marked as playing still finds its sample's
  // path in PlayingSamples.
  for (ChannelInfo& c : channels_)
    if (c.sample == sample) c.playing = false;
  samples_.erase(sample);
}

void RecordingAudio::SetSampleMode(Sample sample, int mode) {
  calls.push_back(Str("SetSampleMode", sample, mode));
  // Only later plays pick up the new mode, because PlaySound copies it into the channel.
  if (auto it = samples_.find(sample); it != samples_.end()) it->second.mode = mode;
}

// Takes the lowest channel that is not playing. An unknown sample returns -1 without a log entry,
// while a full table of 32 is logged and also returns -1.
RecordingAudio::Channel RecordingAudio::PlaySound(Sample sample) {
  auto it = samples_.find(sample);
  if (it == samples_.end()) return -1;
  for (int i = 0; i < kChannels; ++i) {
    if (channels_[i].playing) continue;
    // Volume starts at -1 so a test can tell a play that was never given a volume from one set to
    // 0.
    channels_[i] = ChannelInfo{sample, true, -1, it->second.mode};
    Channel handle = generations_.Issue(i);
    calls.push_back(Str("PlaySound", sample, i));
    return handle;
  }
  calls.push_back(Str("PlaySound no channel", sample));
  return -1;
}

// Maps a handle to a sample channel index, or -1 when the index is outside 0 to 31. The playing
// flag is not checked, so volume and mode can still be read after a sound has stopped.
int RecordingAudio::ResolvePlaying(Channel channel) const {
  int index = generations_.Resolve(channel);
  return index >= 0 && index < kChannels ? index : -1;
}

void RecordingAudio::SetVolume(Channel channel, int volume) {
  int index = generations_.Resolve(channel);
  // Music handles share one index, so the volume goes to whichever stream is current, and the log
  // names that stream instead of the channel.
  if (index == ChannelGenerations::kMusicIndex) {
    calls.push_back(Str("SetStreamVolume", musicStream_, volume));
    music_[musicStream_].volume = volume;
    return;
  }
  if (index < 0 || index >= kChannels) {
    calls.push_back(Str("SetVolume stale", volume));
    return;
  }
  calls.push_back(Str("SetVolume", index, volume));
  channels_[index].volume = volume;
}

void RecordingAudio::StopSound(Channel channel) {
  int index = ResolvePlaying(channel);
  if (index < 0) {
    calls.push_back("StopSound stale");
    return;
  }
  calls.push_back(Str("StopSound", index));
  channels_[index].playing = false;
}

void RecordingAudio::StopAllSounds() {
  calls.push_back("StopAllSounds");
  for (ChannelInfo& c : channels_) c.playing = false;
}

bool RecordingAudio::IsPlaying(Channel channel) {
  int index = generations_.Resolve(channel);
  // The zero test must come first, since indexing the map with 0 would add an entry.
  if (index == ChannelGenerations::kMusicIndex) return musicStream_ != 0 && music_[musicStream_].playing;
  return index >= 0 && index < kChannels && channels_[index].playing;
}

void RecordingAudio::SetSfxMasterVolume(int volume) {
  calls.push_back(Str("SetSfxMasterVolume", volume));
  masterVolume = volume;
}

RecordingAudio::Stream RecordingAudio::OpenStream(const std::string& path) {
  return Load("OpenStream", path, true);
}

void RecordingAudio::SetStreamMode(Stream stream, int mode) {
  calls.push_back(Str("SetStreamMode", stream, mode));
  music_[stream].mode = mode;
}

// The lookup precedes any change, so an unknown stream returns -1 and leaves the current music
// playing.
RecordingAudio::Channel RecordingAudio::PlayStream(Stream stream) {
  auto it = music_.find(stream);
  if (it == music_.end()) return -1;
  // One music plays at a time: a new one ends the old.
  for (auto& [id, m] : music_) m.playing = false;
  it->second.playing = true;
  musicStream_ = stream;
  musicChannel_ = generations_.Issue(ChannelGenerations::kMusicIndex);
  calls.push_back(Str("PlayStream", stream));
  return musicChannel_;
}

void RecordingAudio::StopStream(Stream stream) {
  calls.push_back(Str("StopStream", stream));
  if (auto it = music_.find(stream); it != music_.end()) it->second.playing = false;
  // Stopping an older stream must not clear the record of a newer one that has since replaced it.
  if (musicStream_ == stream) musicStream_ = 0;
}

// Stream time does not follow any clock here; it stays at 0.
uint32_t RecordingAudio::GetStreamTime(Stream /*stream*/) { return 0; }

void RecordingAudio::CloseStream(Stream stream) {
  calls.push_back(Str("CloseStream", stream));
  if (musicStream_ == stream) musicStream_ = 0;
  music_.erase(stream);
}

RecordingAudio::Module RecordingAudio::LoadSong(const std::string& path) {
  return Load("LoadSong", path, false);
}

void RecordingAudio::SetLooping(Module module, bool loop) {
  calls.push_back(Str("SetLooping", module, loop));
  music_[module].loop = loop;
}

void RecordingAudio::SetSongVolume(Module module, int volume) {
  calls.push_back(Str("SetSongVolume", module, volume));
  music_[module].volume = volume;
}

void RecordingAudio::PlaySong(Module module) {
  calls.push_back(Str("PlaySong", module));
  for (auto& [id, m] : music_) m.playing = false;
  // Songs have no channel handle. Clearing the stream makes IsPlaying return false for music
  // handles while a module plays.
  musicStream_ = 0;
  music_[module].playing = true;
}

void RecordingAudio::StopSong(Module module) {
  calls.push_back(Str("StopSong", module));
  music_[module].playing = false;
}

bool RecordingAudio::IsSongPlaying(Module module) {
  auto it = music_.find(module);
  return it != music_.end() && it->second.playing;
}

uint32_t RecordingAudio::GetSongTime(Module /*module*/) { return 0; }

void RecordingAudio::FreeSong(Module module) {
  calls.push_back(Str("FreeSong", module));
  music_.erase(module);
}

void RecordingAudio::StopAllMusic() {
  calls.push_back("StopAllMusic");
  for (auto& [id, m] : music_) m.playing = false;
  musicStream_ = 0;
}

// Assigning a fresh object also drops the log, the counters and failInit. Ids start again from 1,
// so ids kept from before may match newly loaded files.
void RecordingAudio::Reset() { *this = RecordingAudio(); }

// Acts out a natural end of the sound, so nothing is added to calls; a stale handle is ignored.
void RecordingAudio::FinishChannel(Channel channel) {
  int index = ResolvePlaying(channel);
  if (index >= 0) channels_[index].playing = false;
}

int RecordingAudio::ChannelVolume(Channel channel) const {
  int index = ResolvePlaying(channel);
  return index >= 0 ? channels_[index].volume : -1;
}

int RecordingAudio::ChannelMode(Channel channel) const {
  int index = ResolvePlaying(channel);
  return index >= 0 ? channels_[index].mode : -1;
}

RecordingAudio::Module RecordingAudio::PlayingModule() const {
  for (const auto& [id, m] : music_)
    if (!m.stream && m.playing) return id;
  return 0;
}

int RecordingAudio::StreamVolume(Stream stream) const {
  auto it = music_.find(stream);
  return it != music_.end() ? it->second.volume : -1;
}

// Works for modules because both kinds keep their volume in music_.
int RecordingAudio::SongVolume(Module module) const { return StreamVolume(module); }

bool RecordingAudio::SongLooping(Module module) const {
  auto it = music_.find(module);
  return it != music_.end() && it->second.loop;
}

int RecordingAudio::StreamMode(Stream stream) const {
  auto it = music_.find(stream);
  return it != music_.end() ? it->second.mode : -1;
}

int RecordingAudio::PlayingChannels() const {
  int n = 0;
  for (const ChannelInfo& c : channels_) n += c.playing;
  return n;
}

std::vector<RecordingAudio::SamplePlay> RecordingAudio::PlayingSamples() const {
  std::vector<SamplePlay> plays;
  for (const ChannelInfo& c : channels_) {
    if (!c.playing) continue;
    auto it = samples_.find(c.sample);
    // Volume and mode come from the channel, as given to this play, and not from the sample's
    // present settings.
    plays.push_back(SamplePlay{it != samples_.end() ? it->second.path : std::string(), c.volume, c.mode});
  }
  return plays;
}

std::string RecordingAudio::PlayingMusicPath() const {
  for (const auto& [id, m] : music_)
    if (m.playing) return m.path;
  return std::string();
}

// Ends streams and modules alike without a log entry, as the engine did not ask for it.
void RecordingAudio::FinishMusic() {
  for (auto& [id, m] : music_) m.playing = false;
  musicStream_ = 0;
}

}  // namespace platform::headless
