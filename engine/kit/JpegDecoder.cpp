#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>

#include <csetjmp>
#include <memory>

#include "engine/kit/Decode.h"

namespace kit {

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  jmp_buf jump;
};

void OnError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1); }
void OnOutput(j_common_ptr) {}

struct JpegRead {
  jpeg_decompress_struct info;
  ErrorManager errors;
  const uint8_t* bytes = nullptr;
  size_t size = 0;
  Picture* out = nullptr;
  std::vector<uint8_t> row;
};

// Holds no object with a destructor, so that the error longjmp skips none.
bool DecodeInto(JpegRead* read) {
  if (setjmp(read->errors.jump)) return false;
  jpeg_decompress_struct& info = read->info;
  jpeg_mem_src(&info, read->bytes, static_cast<unsigned long>(read->size));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
  if (!AcceptableSize(info.image_width, info.image_height)) return false;
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  if (info.output_components != 3) return false;

  Picture& out = *read->out;
  out.width = int(info.output_width);
  out.height = int(info.output_height);
  out.rgba.assign(size_t(out.width) * out.height * 4, 255);
  read->row.resize(size_t(out.width) * 3);
  while (info.output_scanline < info.output_height) {
    size_t y = info.output_scanline;
    JSAMPROW rowPointer = read->row.data();
    if (jpeg_read_scanlines(&info, &rowPointer, 1) != 1) return false;
    uint8_t* dst = out.rgba.data() + y * out.width * 4;
    for (int x = 0; x < out.width; ++x) {
      dst[x * 4 + 0] = read->row[x * 3 + 0];
      dst[x * 4 + 1] = read->row[x * 3 + 1];
      dst[x * 4 + 2] = read->row[x * 3 + 2];
    }
  }
  jpeg_finish_decompress(&info);
  // libjpeg papers over damaged or missing data with a warning and grey rows;
  // such a picture counts as broken.
  return info.err->num_warnings == 0;
}

}  // namespace

Result DecodeJpeg(const uint8_t* bytes, size_t size, Picture& out) {
  out = Picture{};
  auto read = std::make_unique<JpegRead>();
  read->info.err = jpeg_std_error(&read->errors.base);
  read->errors.base.error_exit = OnError;
  read->errors.base.output_message = OnOutput;
  read->bytes = bytes;
  read->size = size;
  read->out = &out;
  // jpeg_create_decompress can fail too (out of memory) and jumps like any error.
  if (setjmp(read->errors.jump)) return kOutOfMemory;
  jpeg_create_decompress(&read->info);
  bool ok = DecodeInto(read.get());
  jpeg_destroy_decompress(&read->info);
  if (!ok) {
    out = Picture{};
    return kInvalidBitmap;
  }
  return kOk;
}

}  // namespace kit
