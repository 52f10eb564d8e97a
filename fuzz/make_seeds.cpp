// Writes the seed inputs of every fuzz target into <folder>/<target>/, made with
// the tests' own fixture writers: pictures of each kind the decoders take, and
// save files and records as a load meets them.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/SaveHeader.h"
#include "game/RecordCodec.h"
#include "game/RecordSanitiser.h"
#include "tests/support/PictureFiles.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using testing_support::PngFixture;

// Must be set before the first Write, which builds its paths from it.
fs::path g_root;

// Makes the target's folder on demand, so seeds can be written in any order, and replaces a file
// of the same name. Binary mode keeps newline bytes from being altered.
void Write(const std::string& target, const std::string& name, const Bytes& bytes) {
  fs::create_directories(g_root / target);
  std::ofstream(g_root / target / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A fixed pattern, so each run writes the same pixels. Values wrap at 256 and shift by 11 with
// each pixel: with 4 channels, byte 5 is 5 * 37 + 1 * 11 = 196.
Bytes Gradient(int width, int height, int channels) {
  Bytes out(size_t(width) * height * channels);
  for (size_t i = 0; i < out.size(); ++i) out[i] = uint8_t(i * 37 + i / channels * 11);
  return out;
}

// The caller gives the row length in bytes because shallow pixels are packed: eight 1-bit greys
// fill 1 byte, nine 8-bit RGBA pixels take 36. A wrong length would give rows that do not fit the
// declared format.
PngFixture Fixture(int width, int height, int colorType, int bitDepth, int bytesPerRow) {
  PngFixture f;
  f.width = width;
  f.height = height;
  f.colorType = colorType;
  f.bitDepth = bitDepth;
  Bytes all = Gradient(bytesPerRow, height, 1);
  for (int y = 0; y < height; ++y)
    f.rows.emplace_back(all.begin() + y * bytesPerRow, all.begin() + (y + 1) * bytesPerRow);
  return f;
}

void Pictures() {
  Write("png", "rgba8.png", testing_support::EncodeRgbaPng(4, 3, Gradient(4, 3, 4)));
  // Nine by nine leaves pixels in all seven interlace passes and goes one past the 8 by 8
  // interlace pattern.
  PngFixture interlaced = Fixture(9, 9, PNG_COLOR_TYPE_RGB_ALPHA, 8, 9 * 4);
  interlaced.interlaced = true;
  Write("png", "rgba8-interlaced.png", testing_support::EncodePng(interlaced));
  Write("png", "grey1.png", testing_support::EncodePng(Fixture(8, 2, PNG_COLOR_TYPE_GRAY, 1, 1)));
  // Three samples of two bytes make 6 bytes a pixel.
  Write("png", "rgb16.png", testing_support::EncodePng(Fixture(2, 2, PNG_COLOR_TYPE_RGB, 16, 2 * 6)));
  // Four 2-bit pixels fill one byte and can name entries 0 to 3, so the palette needs all four
  // colours.
  PngFixture palette = Fixture(4, 2, PNG_COLOR_TYPE_PALETTE, 2, 1);
  palette.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}};
  // One alpha short of the four colours: PNG takes the missing one as opaque.
  palette.paletteAlpha = {255, 128, 0};
  Write("png", "palette2-trns.png", testing_support::EncodePng(palette));
  PngFixture greyAlpha = Fixture(3, 3, PNG_COLOR_TYPE_GRAY_ALPHA, 8, 3 * 2);
  Write("png", "grey-alpha8.png", testing_support::EncodePng(greyAlpha));

  Write("jpeg", "rgb-q95.jpg", testing_support::EncodeJpeg(8, 8, Gradient(8, 8, 3)));
  // Neither side is a multiple of 8, so the edge blocks are only partly filled.
  Write("jpeg", "rgb-q20-odd.jpg", testing_support::EncodeJpeg(17, 5, Gradient(17, 5, 3), 20));

  Write("bmp", "rgb24.bmp", testing_support::EncodeBmp24(4, 2, Gradient(4, 2, 3)));
  // Five pixels take 15 bytes and BMP pads rows to a multiple of four, here 16. The four-pixel
  // picture above takes 12 and needs no padding.
  Write("bmp", "rgb24-padded.bmp", testing_support::EncodeBmp24(5, 3, Gradient(5, 3, 3)));
}

// The header's size is taken from the payload, so the file is consistent until a caller damages
// it.
Bytes SaveFile(const Bytes& payload, uint32_t epoch) {
  SaveHeader header;
  header.epoch = epoch;
  header.payloadSize = uint32_t(payload.size());
  auto head = header.Encode();
  Bytes file(head.begin(), head.end());
  file.insert(file.end(), payload.begin(), payload.end());
  return file;
}

void Records() {
  // A tribe of three villagers and a grave, brought into range as a load would.
  auto tribe = std::make_unique<GameRecord>();
  // Fields not set below stay zero in the seed.
  std::memset(tribe.get(), 0, sizeof(GameRecord));
  tribe->version = kRecordVersion;
  std::strcpy(tribe->tribeName, "Sun & Sea");
  tribe->gameStartTime = 86400;
  tribe->food = 60;
  tribe->gameSpeed = 6;
  tribe->musicVolume = 0.5f;
  tribe->soundVolume = 0.75f;
  for (int i = 0; i < 3; ++i) {
    VillagerSaveRecord& v = tribe->villagerSaves[i];
    v.used = 1;
    std::snprintf(v.name, sizeof v.name, "Villager %d", i);
    v.ageSeconds = 1000u * (i + 1);
  }
  std::strcpy(tribe->graves[0].name, "Ana");
  tribe->graves[0].deathAge = 1234;
  SanitiseGameRecord(*tribe, false);
  const Bytes tribeBytes = EncodeGameRecord(*tribe);
  Write("tribe_record", "tribe", tribeBytes);

  SettingsRecord settings{};
  settings.settingsVersion = kRecordVersion;
  std::strcpy(settings.slotNames[0], "Sun & Sea");
  SanitiseSettingsRecord(settings, false);
  const Bytes settingsBytes = EncodeSettingsRecord(settings);
  Write("settings_record", "settings", settingsBytes);

  Bytes villager(kVillagerSaveRecordSize);
  // Comes after the tribe was sanitised, so this villager is in range as well. The fixed-size span
  // needs a buffer of exactly the record size.
  EncodeVillagerSaveRecord(tribe->villagerSaves[1], std::span<uint8_t, kVillagerSaveRecordSize>(villager));
  Write("villager_record", "villager", villager);

  Write("save_container", "settings.zov", SaveFile(settingsBytes, 1700000000));
  // The header was written for the full payload, so after the cut it promises more than the file
  // holds.
  Bytes cut = SaveFile(settingsBytes, 5);
  cut.resize(cut.size() / 2);
  Write("save_container", "cut-short.zov", cut);
  Bytes foreign = SaveFile(Bytes(16, 7), 0);
  // Only the first byte is changed; the size in the header still fits the 16 bytes of payload.
  foreign[0] = 'x';
  Write("save_container", "no-magic.zov", foreign);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <seed folder>\n", argv[0]);
    return 2;
  }
  g_root = argv[1];
  Pictures();
  Records();
  return 0;
}
