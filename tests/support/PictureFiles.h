#pragma once
// Writers for the picture files the tests generate: PNG in any colour type,
// bit depth and interlacing, baseline JPEG and uncompressed "BM" files. Header
// only; a test folder that includes it links PNG::PNG and JPEG::JPEG.
#include <png.h>

#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "tests/support/TestFolders.h"

namespace testing_support {

struct PngFixture {
  int width = 0;
  int height = 0;
  int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
  int bitDepth = 8;
  bool interlaced = false;
  std::vector<png_color> palette;     // for PNG_COLOR_TYPE_PALETTE
  std::vector<uint8_t> paletteAlpha;  // tRNS for a palette
  bool hasTrnsColor = false;          // tRNS for grey or RGB
  png_color_16 trnsColor{};
  // Rows exactly as the file stores them (packed bits, big-endian 16-bit samples).
  std::vector<std::vector<uint8_t>> rows;
};

inline std::vector<uint8_t> EncodePng(const PngFixture& fixture) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("png write failed");
  }
  png_set_write_fn(
      png, &out,
      [](png_structp p, png_bytep data, png_size_t n) {
        auto* v = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
        v->insert(v->end(), data, data + n);
      },
      nullptr);
  png_set_IHDR(png, info, fixture.width, fixture.height, fixture.bitDepth, fixture.colorType,
               fixture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!fixture.palette.empty()) png_set_PLTE(png, info, fixture.palette.data(), int(fixture.palette.size()));
  if (!fixture.paletteAlpha.empty()) {
    png_set_tRNS(png, info, fixture.paletteAlpha.data(), int(fixture.paletteAlpha.size()), nullptr);
  }
  if (fixture.hasTrnsColor) {
    png_color_16 colour = fixture.trnsColor;
    png_set_tRNS(png, info, nullptr, 0, &colour);
  }
  png_write_info(png, info);
  std::vector<png_bytep> rows;
  for (const auto& row : fixture.rows) rows.push_back(const_cast<png_bytep>(row.data()));
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

// An 8-bit RGBA PNG from rgba bytes row after row.
inline std::vector<uint8_t> EncodeRgbaPng(int width, int height, const std::vector<uint8_t>& rgba) {
  PngFixture fixture;
  fixture.width = width;
  fixture.height = height;
  for (int y = 0; y < height; ++y) {
    fixture.rows.emplace_back(rgba.begin() + size_t(y) * width * 4, rgba.begin() + size_t(y + 1) * width * 4);
  }
  return EncodePng(fixture);
}

// A picture of one colour.
inline std::vector<uint8_t> SolidRgba(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  std::vector<uint8_t> rgba(size_t(width) * height * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = a;
  }
  return rgba;
}

inline std::vector<uint8_t> EncodeJpeg(int width, int height, const std::vector<uint8_t>& rgb, int quality = 95) {
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = width;
  info.image_height = height;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + size_t(info.next_scanline) * width * 3);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&info);
  std::free(buffer);
  return out;
}

// An uncompressed 24-bit "BM" file, bottom-up, from rgb bytes row after row.
inline std::vector<uint8_t> EncodeBmp24(int width, int height, const std::vector<uint8_t>& rgb) {
  const uint32_t rowBytes = (uint32_t(width) * 3 + 3) & ~3u;
  const uint32_t dataSize = rowBytes * height, offset = 14 + 40;
  std::vector<uint8_t> out(offset + dataSize, 0);
  auto put16 = [&](size_t at, uint32_t v) { out[at] = uint8_t(v), out[at + 1] = uint8_t(v >> 8); };
  auto put32 = [&](size_t at, uint32_t v) { put16(at, v & 0xFFFF), put16(at + 2, v >> 16); };
  out[0] = 'B', out[1] = 'M';
  put32(2, uint32_t(out.size()));
  put32(10, offset);
  put32(14, 40);
  put32(18, uint32_t(width));
  put32(22, uint32_t(height));
  put16(26, 1);
  put16(28, 24);
  for (int y = 0; y < height; ++y) {
    uint8_t* row = out.data() + offset + size_t(height - 1 - y) * rowBytes;
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = rgb.data() + (size_t(y) * width + x) * 3;
      row[x * 3] = p[2], row[x * 3 + 1] = p[1], row[x * 3 + 2] = p[0];
    }
  }
  return out;
}

// Writes a PNG of one colour into a folder (made when missing).
inline void WriteSolidPng(const std::filesystem::path& path, int width, int height, uint8_t r, uint8_t g,
                          uint8_t b, uint8_t a) {
  std::filesystem::create_directories(path.parent_path());
  WriteBytes(path, EncodeRgbaPng(width, height, SolidRgba(width, height, r, g, b, a)));
}

// A font sheet: white, with the given alpha inside every glyph rectangle of the
// table (up to its end entry) and transparent elsewhere.
template <typename GlyphT>
inline void WriteGlyphSheet(const std::filesystem::path& path, int width, int height, const GlyphT* glyphs,
                            uint8_t alpha = 255) {
  std::vector<uint8_t> rgba = SolidRgba(width, height, 255, 255, 255, 0);
  for (const GlyphT* g = glyphs; g->code != 0; ++g)
    for (int y = std::max<int>(0, g->top); y < std::min<int>(height, g->bottom); ++y)
      for (int x = std::max<int>(0, g->left); x < std::min<int>(width, g->right); ++x)
        rgba[(size_t(y) * width + x) * 4 + 3] = alpha;
  std::filesystem::create_directories(path.parent_path());
  WriteBytes(path, EncodeRgbaPng(width, height, rgba));
}

// A PNG file's pixels as 8-bit RGB, row after row; 0 x 0 when it does not read.
struct RgbPicture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  std::vector<uint8_t> At(int x, int y) const {
    const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    return {p[0], p[1], p[2]};
  }
};

inline RgbPicture ReadPngRgb(const std::filesystem::path& path) {
  RgbPicture out;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgb = std::move(rgb);
  }
  png_image_free(&image);
  return out;
}

}  // namespace testing_support
