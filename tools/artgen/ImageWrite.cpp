/*
 * Writes a finished canvas to disk as a PNG or a JPEG, one row at a time, so only a single row of
 * converted pixels is held beside the canvas. Both writers flush the canvas before reading its
 * pixels, open the file, hand the rows to the library and close the file. The PNG path turns each
 * row back to straight alpha, while the JPEG path takes the stored colour bytes as they are and
 * drops the alpha. True means that the file was opened, written and closed without a reported
 * error.
 */
#include "ImageWrite.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <vector>

namespace artgen {
namespace {

// Straight RGBA bytes of one row of a premultiplied ARGB32 canvas.
void UnpremultiplyRow(const Canvas& canvas, int y, uint8_t* out) {
  for (int x = 0; x < canvas.Width(); ++x) {
    uint32_t p = canvas.Pixel(x, y);
    uint32_t a = p >> 24;
    uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    if (a == 0) {
      r = g = b = 0;
    } else if (a < 255) {
      // Half of a is added before dividing so the result rounds to nearest: a stored 64 at alpha
      // 128 gives (64 * 255 + 64) / 128 = 128.
      r = (r * 255 + a / 2) / a;
      g = (g * 255 + a / 2) / a;
      b = (b * 255 + a / 2) / a;
    }
    // A stored channel larger than its alpha would come out above 255 and wrap in the byte, so it
    // is capped.
    out[4 * x + 0] = static_cast<uint8_t>(r > 255 ? 255 : r);
    out[4 * x + 1] = static_cast<uint8_t>(g > 255 ? 255 : g);
    out[4 * x + 2] = static_cast<uint8_t>(b > 255 ? 255 : b);
    out[4 * x + 3] = static_cast<uint8_t>(a);
  }
}

}  // namespace

bool WritePng(const std::string& path, const Canvas& canvas) {
  canvas.Flush();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  std::vector<uint8_t> row(static_cast<size_t>(canvas.Width()) * 4);
  // libpng reports errors by jumping back here. The row buffer is built before this point, so the
  // jump crosses no constructor and the vector is still freed on return.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_compression_level(png, 6);
  png_set_IHDR(png, info, canvas.Width(), canvas.Height(), 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < canvas.Height(); ++y) {
    UnpremultiplyRow(canvas, y, row.data());
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered bytes may reach the disk only at the close, so its result counts too.
  return std::fclose(f) == 0;
}

bool WriteJpeg(const std::string& path, const Canvas& canvas, int quality) {
  canvas.Flush();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = canvas.Width();
  cinfo.image_height = canvas.Height();
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // Needs the input colour space set above, and resets the other settings, so quality and sampling
  // must follow it.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  for (int i = 0; i < cinfo.num_components; ++i) {
    cinfo.comp_info[i].h_samp_factor = 1;
    cinfo.comp_info[i].v_samp_factor = 1;
  }
  cinfo.dct_method = JDCT_ISLOW;
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(canvas.Width()) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    int y = static_cast<int>(cinfo.next_scanline);
    for (int x = 0; x < canvas.Width(); ++x) {
      // Premultiplied over black is the colour itself.
      uint32_t p = canvas.Pixel(x, y);
      row[3 * x + 0] = (p >> 16) & 0xFF;
      row[3 * x + 1] = (p >> 8) & 0xFF;
      row[3 * x + 2] = p & 0xFF;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return std::fclose(f) == 0;
}

}  // namespace artgen
