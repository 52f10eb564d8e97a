#pragma once

// The names of the game's sound effects and music tracks, in one place: the
// sound bank loads them and the asset generator writes them. Pure data.
// Names keep their capitals ("bIRD2.wav"): they are looked up as written.

struct SoundFile {
  int id;            // SoundId, 1 to 103
  const char* file;  // in the sounds folder
};

constexpr int kFirstSoundId = 1;
constexpr int kLastSoundId = 103;
constexpr int kSoundCount = kLastSoundId - kFirstSoundId + 1;

// Entry i holds SoundId i + 1.
extern const SoundFile kSoundFiles[kSoundCount];

// The file of a SoundId, or null for an id outside 1 to 103.
const char* SoundFileName(int id);

// The music tracks, all streams in the sounds folder, in MusicTrack order.
enum class MusicTrack { Menu = 0, Song1, Song2, Song3, Song4 };
constexpr int kMusicTrackCount = 5;
extern const char* const kMusicFiles[kMusicTrackCount];
