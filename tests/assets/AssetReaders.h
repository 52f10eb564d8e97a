/*
 * Looks inside picture and sound files so that tests can hold their real content against what is
 * expected of them. ReadPictureInfo and ReadSoundInfo parse headers by hand from the file's bytes,
 * while ReadPng, ReadJpeg and the Ogg branch of ReadSamples decode through libpng, libjpeg and
 * vorbisfile. ReadSamples begins with ReadSoundInfo, which tells it the format and where a WAV's
 * samples lie. Nothing is kept between calls.
 */
#pragma once
// Readers for the generated files, independent of the generator: picture
// headers and pixels, and the lengths and samples of WAV and Ogg Vorbis sounds.
#include <png.h>
#include <jpeglib.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestFolders.h"

namespace assets {

inline std::filesystem::path ImagesDir() { return std::filesystem::path(ZOV_BINARY_DIR) / "images"; }
inline std::filesystem::path SoundsDir() { return std::filesystem::path(ZOV_BINARY_DIR) / "sounds"; }

// Missing means no such file, Unknown a file whose header was not recognised. A PNG without
// transparency has its own kind, so a test that asks for Png fails on it.
enum class Kind { Missing, Png, PngWithoutAlpha, Jpeg, Wav, Ogg, Unknown };

struct PictureInfo {
  Kind kind = Kind::Missing;
  int width = 0, height = 0;
};

// PNG stores numbers with the highest byte first: 00 00 03 20 is 800.
inline uint32_t Be32(const uint8_t* p) { return (p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
// WAV and Ogg store the lowest byte first: 44 AC 00 00 is 44100.
inline uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
inline uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Kind and size from the file's own header (not from its name).
inline PictureInfo ReadPictureInfo(const std::filesystem::path& path) {
  PictureInfo info;
  if (!std::filesystem::exists(path)) return info;
  std::vector<uint8_t> b = testing_support::ReadBytes(path);
  info.kind = Kind::Unknown;
  static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 33 bytes are the 8-byte signature and the whole 25-byte IHDR chunk, so the fixed offsets below
  // lie inside the buffer.
  if (b.size() > 33 && std::memcmp(b.data(), kPng, 8) == 0 && std::memcmp(&b[12], "IHDR", 4) == 0) {
    info.width = static_cast<int>(Be32(&b[16]));
    info.height = static_cast<int>(Be32(&b[20]));
    // Colour types 4 (grey with alpha) and 6 (RGBA) carry an alpha channel of their own.
    int colourType = b[25];
    bool alpha = colourType == 4 || colourType == 6;
    // A palette or grey picture may still carry alpha in a tRNS chunk.
    for (size_t p = 8; !alpha && p + 8 <= b.size();) {
      uint32_t len = Be32(&b[p]);
      if (std::memcmp(&b[p + 4], "tRNS", 4) == 0) alpha = true;
      // The PNG standard puts tRNS before the image data, so the search can end here.
      if (std::memcmp(&b[p + 4], "IDAT", 4) == 0) break;
      // Length, type and checksum take 12 bytes around the data: IHDR with its 13 bytes moves p
      // from 8 to 33.
      p += 12 + len;
    }
    info.kind = alpha ? Kind::Png : Kind::PngWithoutAlpha;
    return info;
  }
  if (b.size() > 4 && b[0] == 0xFF && b[1] == 0xD8) {
    // Walk the markers to the frame header.
    size_t p = 2;
    while (p + 9 < b.size() && b[p] == 0xFF) {
      uint8_t marker = b[p + 1];
      uint16_t len = static_cast<uint16_t>((b[p + 2] << 8) | b[p + 3]);
      // C0 to CF are frame headers except C4, C8 and CC, which mark Huffman tables, a reserved
      // extension and arithmetic coding settings.
      bool sof = (marker >= 0xC0 && marker <= 0xCF) && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
      if (sof) {
        info.kind = Kind::Jpeg;
        // The sample precision sits at p + 4, then the height comes before the width, both highest
        // byte first.
        info.height = (b[p + 5] << 8) | b[p + 6];
        info.width = (b[p + 7] << 8) | b[p + 8];
        return info;
      }
      // A segment's length counts its own two bytes but not the two of the marker.
      p += 2 + len;
    }
  }
  return info;
}

// Straight RGBA pixels of a PNG.
struct Rgba {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  // Rows follow each other without padding, and neither coordinate is checked. In a picture 10
  // wide, (1, 2) starts at byte 84.
  const uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
  uint8_t Alpha(int x, int y) const { return At(x, y)[3]; }
};

inline bool ReadPng(const std::filesystem::path& path, Rgba& out) {
  png_image image;
  // libpng's simplified reader needs a zeroed struct with the version set before the first call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // libpng converts any PNG to this format. It must be set before PNG_IMAGE_SIZE, which works out
  // the buffer size from it.
  image.format = PNG_FORMAT_RGBA;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.pixels.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 asks for tightly packed rows, which At relies on.
  bool ok = png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

// RGB pixels of a JPEG, as RGBA with alpha 255.
inline bool ReadJpeg(const std::filesystem::path& path, Rgba& out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  jpeg_decompress_struct info;
  jpeg_error_mgr err;
  // The error handler goes in before jpeg_create_decompress, which may already report through it.
  info.err = jpeg_std_error(&err);
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, f);
  bool ok = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
  if (ok) {
    // This belongs between reading the header, which sets a default, and starting the decoder. The
    // row buffer counts on three bytes a pixel.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    // Filling with 255 settles the alpha; the loop copies only the three colour bytes.
    out.pixels.assign(static_cast<size_t>(out.width) * out.height * 4, 255);
    std::vector<uint8_t> row(static_cast<size_t>(out.width) * 3);
    while (info.output_scanline < info.output_height) {
      // Taken before the read, because jpeg_read_scanlines advances output_scanline.
      int y = static_cast<int>(info.output_scanline);
      JSAMPROW rows[1] = {row.data()};
      jpeg_read_scanlines(&info, rows, 1);
      for (int x = 0; x < out.width; ++x)
        std::memcpy(&out.pixels[(static_cast<size_t>(y) * out.width + x) * 4], &row[x * 3], 3);
    }
    jpeg_finish_decompress(&info);
  }
  jpeg_destroy_decompress(&info);
  std::fclose(f);
  return ok;
}

struct SoundInfo {
  Kind kind = Kind::Missing;
  int channels = 0, rate = 0;
  double seconds = 0;
  size_t wavData = 0, wavDataBytes = 0;  // where a WAV's samples are
  int wavBits = 0;
};

inline SoundInfo ReadSoundInfo(const std::filesystem::path& path) {
  SoundInfo info;
  if (!std::filesystem::exists(path)) return info;
  std::vector<uint8_t> b = testing_support::ReadBytes(path);
  info.kind = Kind::Unknown;
  if (b.size() > 44 && std::memcmp(b.data(), "RIFF", 4) == 0 && std::memcmp(&b[8], "WAVE", 4) == 0) {
    size_t p = 12;
    int bits = 0;
    while (p + 8 <= b.size()) {
      uint32_t len = Le32(&b[p + 4]);
      // Format tag 1 is integer PCM. With any other, rate stays 0, the data chunk is passed over
      // and the kind remains Unknown.
      if (std::memcmp(&b[p], "fmt ", 4) == 0 && len >= 16 && Le16(&b[p + 8]) == 1) {
        info.channels = Le16(&b[p + 10]);
        info.rate = static_cast<int>(Le32(&b[p + 12]));
        bits = Le16(&b[p + 22]);
      } else if (std::memcmp(&b[p], "data", 4) == 0 && info.rate > 0 && bits > 0) {
        info.kind = Kind::Wav;
        // 88200 bytes of 16-bit mono at 44100 Hz make 88200 / (44100 x 1 x 2) = 1 second.
        info.seconds = double(len) / (info.rate * info.channels * (bits / 8));
        info.wavData = p + 8;
        // Cut to what the file really holds, so ReadSamples stays inside the buffer when the
        // header promises more.
        info.wavDataBytes = std::min<size_t>(len, b.size() - info.wavData);
        info.wavBits = bits;
        return info;
      }
      // RIFF pads chunks to an even length: one with 5 bytes of data takes 8 + 5 + 1 = 14.
      p += 8 + len + (len & 1);
    }
    return info;
  }
  // The first page's header takes 28 bytes with its one-entry segment table, so the 30-byte Vorbis
  // identification packet starts at 28 and ends at 58.
  if (b.size() > 58 && std::memcmp(b.data(), "OggS", 4) == 0 && std::memcmp(&b[28], "\x01vorbis", 7) == 0) {
    info.kind = Kind::Ogg;
    info.channels = b[39];
    info.rate = static_cast<int>(Le32(&b[40]));
    // The last page's granule position is the number of samples.
    for (size_t p = b.size() - 4; p > 0; --p) {
      if (std::memcmp(&b[p], "OggS", 4) == 0 && p + 14 <= b.size()) {
        uint64_t granule = 0;
        // Eight bytes, lowest first, so they are gathered from the last one down. A granule of
        // 96000 at 48000 Hz is 2 seconds.
        for (int i = 7; i >= 0; --i) granule = (granule << 8) | b[p + 6 + i];
        if (info.rate > 0) info.seconds = double(granule) / info.rate;
        break;
      }
    }
  }
  return info;
}

// A sound's samples, channels interleaved (16-bit WAV or Ogg Vorbis); empty
// when the file is neither.
struct Samples {
  int channels = 1;
  std::vector<float> values;
  size_t Frames() const { return channels > 0 ? values.size() / channels : 0; }
};

inline Samples ReadSamples(const std::filesystem::path& path) {
  Samples out;
  SoundInfo info = ReadSoundInfo(path);
  // At least 1 even for a missing file, so callers can divide by it.
  out.channels = std::max(1, info.channels);
  if (info.kind == Kind::Wav && info.wavBits == 16) {
    std::vector<uint8_t> b = testing_support::ReadBytes(path);
    // An odd last byte is left out. Dividing by 32768 gives -1 up to just under 1: 16384 becomes
    // 0.5.
    for (size_t i = 0; i + 1 < info.wavDataBytes; i += 2)
      out.values.push_back(int16_t(Le16(&b[info.wavData + i])) / 32768.0f);
  } else if (info.kind == Kind::Ogg) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) return out;
    int section = 0;
    for (;;) {
      float** pcm = nullptr;
      // n counts frames for each channel, 4096 at most; 0 is the end and a negative value an
      // error, and both keep what was decoded so far.
      long n = ov_read_float(&vf, &pcm, 4096, &section);
      if (n <= 0) break;
      // The decoder gives one array per channel, so the samples are interleaved here to match the
      // WAV branch.
      for (long i = 0; i < n; ++i)
        for (int c = 0; c < out.channels; ++c) out.values.push_back(pcm[c][i]);
    }
    // ov_clear also closes the file that ov_fopen opened.
    ov_clear(&vf);
  }
  return out;
}

}  // namespace assets
