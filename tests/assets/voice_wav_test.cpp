// The generator reads the WAV files espeak-ng writes by their chunks: streamed
// headers with placeholder sizes, odd byte counts and extra chunks give the same
// samples, and anything but mono 16-bit PCM is refused with a reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/WavRead.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, the order RIFF sizes are stored in: 22050 is 0x5622 and goes out as 22 56 00 00.
void Put32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A chunk whose header may claim another size than its body has.
struct Chunk {
  std::string id;
  Bytes body;
  // 0xFFFFFFFF marks a size that was not given, so no case can claim exactly that number.
  uint32_t claimed = 0xFFFFFFFF;  // the body's own size unless given
};

// A 16-byte format body. Format, channels and bits go in as one byte and a zero high byte, so each
// must stay below 256.
Bytes Fmt(uint16_t channels = 1, uint16_t bits = 16, uint16_t format = 1) {
  Bytes b = {static_cast<uint8_t>(format), 0, static_cast<uint8_t>(channels), 0};
  Put32(b, 22050);
  // Bytes per second, then bytes per frame: mono 16-bit gives 44100 and 2.
  Put32(b, 22050u * channels * bits / 8);
  b.insert(b.end(), {static_cast<uint8_t>(channels * bits / 8), 0, static_cast<uint8_t>(bits), 0});
  return b;
}

// Three samples, 1, -2 and 300, and whatever follows.
Bytes Samples(Bytes tail = {}) {
  // Little-endian pairs: FE FF is 0xFFFE, which is -2, and 2C 01 is 0x012C, which is 300.
  Bytes b = {0x01, 0x00, 0xFE, 0xFF, 0x2C, 0x01};
  b.insert(b.end(), tail.begin(), tail.end());
  return b;
}

// No pad byte is added after an odd-sized body. A case that needs one puts it in the body and
// claims one byte less, as the LIST chunk does with four bytes and a size of 3.
Bytes Wave(const std::vector<Chunk>& chunks, uint32_t riffSize = 0x7FFFF024) {
  Bytes b = {'R', 'I', 'F', 'F'};
  Put32(b, riffSize);
  b.insert(b.end(), {'W', 'A', 'V', 'E'});
  for (const Chunk& c : chunks) {
    b.insert(b.end(), c.id.begin(), c.id.end());
    Put32(b, c.claimed != 0xFFFFFFFF ? c.claimed : static_cast<uint32_t>(c.body.size()));
    b.insert(b.end(), c.body.begin(), c.body.end());
  }
  return b;
}

TEST(VoiceWav, TheSamplesComeFromTheDataChunkAsFarAsTheBytesGo) {
  struct Case {
    const char* what;
    Bytes file;
  };
  // The 42 is the true RIFF size: 4 for WAVE, 8 + 16 for the format chunk and 8 + 6 for the data.
  // The other cases keep the default placeholder.
  const Case cases[] = {
      {"sizes filled in", Wave({{"fmt ", Fmt()}, {"data", Samples()}}, 42)},
      {"a streamed header's placeholder sizes", Wave({{"fmt ", Fmt()}, {"data", Samples(), 0x7FFFF000}})},
      {"an odd last byte", Wave({{"fmt ", Fmt()}, {"data", Samples({0x7F}), 0x7FFFF000}})},
      {"bytes after the data chunk", Wave({{"fmt ", Fmt()}, {"data", Samples({0x55, 0x55, 0x55}), 6}})},
      {"a padded odd-sized chunk before the data",
       Wave({{"fmt ", Fmt()}, {"LIST", {'a', 'b', 'c', 0}, 3}, {"data", Samples()}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    artgen::PcmWav wav;
    std::string why;
    // A refusal ends the whole test here, since the rate and samples would mean nothing.
    ASSERT_TRUE(artgen::ReadPcm16Wav(c.file, wav, why)) << why;
    EXPECT_EQ(wav.rate, 22050);
    EXPECT_EQ(wav.samples, (std::vector<int16_t>{1, -2, 300}));
  }
}

TEST(VoiceWav, AnythingButMono16BitPcmWithSamplesIsRefusedWithAReason) {
  struct Case {
    const char* what;
    Bytes file;
    const char* reason;  // part of it
  };
  const std::string text = "Failed to read voice 'en+f3'\n";
  // The reason also pins which check refuses the file. The LIST chunk claiming 4000 bytes runs
  // past the end and hides the data chunk behind it, hence "no data chunk".
  const Case cases[] = {
      {"a message in place of the sound", Bytes(text.begin(), text.end()), "not a RIFF WAVE"},
      {"stereo", Wave({{"fmt ", Fmt(2)}, {"data", Samples()}}), "2 channels"},
      {"8-bit", Wave({{"fmt ", Fmt(1, 8)}, {"data", Samples()}}), "8 bits"},
      {"floating point", Wave({{"fmt ", Fmt(1, 16, 3)}, {"data", Samples()}}), "format 3"},
      {"data before the format", Wave({{"data", Samples()}, {"fmt ", Fmt()}}), "no usable format"},
      {"a header without samples", Wave({{"fmt ", Fmt()}, {"data", {}, 0x7FFFF000}}), "no samples"},
      {"one byte of a sample", Wave({{"fmt ", Fmt()}, {"data", {0x01}}}), "no samples"},
      {"a chunk longer than the file", Wave({{"fmt ", Fmt()}, {"LIST", {1, 2}, 4000}, {"data", Samples()}}),
       "no data chunk"},
      {"a format chunk cut short", Wave({{"fmt ", {1, 0, 1, 0}}}), "cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    artgen::PcmWav wav;
    std::string why;
    EXPECT_FALSE(artgen::ReadPcm16Wav(c.file, wav, why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    // A refused file must not leave samples behind, even where its data chunk held some.
    EXPECT_TRUE(wav.samples.empty());
  }
}

}  // namespace
