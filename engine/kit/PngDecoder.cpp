#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/kit/Decode.h"

namespace kit {

namespace {

// Everything the decode touches after setjmp lives here, reached through one
// pointer that never changes, so a longjmp out of libpng leaves it intact.
struct PngRead {
  const uint8_t* bytes = nullptr;
  size_t size = 0;
  size_t offset = 0;
  Picture* out = nullptr;
  std::vector<png_bytep> rows;
};

void ReadFromMemory(png_structp png, png_bytep data, png_size_t length) {
  auto* read = static_cast<PngRead*>(png_get_io_ptr(png));
  if (length > read->size - read->offset) png_error(png, "truncated");
  std::memcpy(data, read->bytes + read->offset, length);
  read->offset += length;
}

// Quietly back to the setjmp: a broken picture is reported by the result code.
[[noreturn]] void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnWarning(png_structp, png_const_charp) {}  // warnings leave the picture usable

// Holds no object with a destructor, so that libpng's longjmp skips none.
bool DecodeInto(png_structp png, png_infop info, PngRead* read) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, read, ReadFromMemory);
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_set_chunk_malloc_max(png, png_alloc_size_t(8) << 20);
  png_read_info(png, info);

  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colorType = 0, interlace = 0;
  png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, &interlace, nullptr, nullptr);
  if (!AcceptableSize(width, height)) return false;

  // Everything becomes 8-bit RGBA: palettes and low-bit grey expanded, tRNS
  // turned into alpha, 16-bit channels stripped, grey made RGB, an opaque
  // filler added where there is no alpha, interlaced rows assembled.
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  bool hasTrns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (hasTrns) png_set_tRNS_to_alpha(png);
  if (bitDepth == 16) png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!(colorType & PNG_COLOR_MASK_ALPHA) && !hasTrns) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t(width) * 4) return false;

  Picture& out = *read->out;
  out.width = int(width);
  out.height = int(height);
  out.rgba.assign(size_t(width) * height * 4, 0);
  read->rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) read->rows[y] = out.rgba.data() + size_t(y) * width * 4;
  png_read_image(png, read->rows.data());
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

Result DecodePng(const uint8_t* bytes, size_t size, Picture& out) {
  out = Picture{};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!png) return kOutOfMemory;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return kOutOfMemory;
  }
  PngRead read;
  read.bytes = bytes;
  read.size = size;
  read.out = &out;
  bool ok = DecodeInto(png, info, &read);
  png_destroy_read_struct(&png, &info, nullptr);
  if (!ok) {
    out = Picture{};
    return kInvalidBitmap;
  }
  return kOk;
}

}  // namespace kit
