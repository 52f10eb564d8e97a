#include "engine/kit/Decode.h"

#include <cstring>

#include "engine/platform/Backend.h"
#include "engine/platform/FileSystem.h"

namespace kit {

namespace {
// No picture file of the game comes near this; a larger file is not read whole.
constexpr size_t kMaxFileBytes = size_t(64) << 20;
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
}  // namespace

Result DecodePicture(const uint8_t* bytes, size_t size, Picture& out) {
  out = Picture{};
  if (!bytes || size == 0) return kInvalidBitmap;
  Result result;
  if (size >= sizeof kPngSignature && std::memcmp(bytes, kPngSignature, sizeof kPngSignature) == 0) {
    result = DecodePng(bytes, size, out);
  } else if (size >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
    result = DecodeBmp(bytes, size, out);
  } else {
    result = DecodeJpeg(bytes, size, out);
  }
  if (Failed(result)) out = Picture{};
  return result;
}

Result LoadPicture(const std::string& path, Picture& out) {
  out = Picture{};
  if (path.empty() || !platform::IsInstalled() || !platform::Get().files) return kBitmapNotFound;
  std::optional<std::vector<uint8_t>> bytes = platform::Get().files->ReadFile(path, kMaxFileBytes + 1);
  if (!bytes) return kBitmapNotFound;
  if (bytes->size() > kMaxFileBytes) return kInvalidBitmap;
  // libpng reads from this memory copy through its read callback.
  return DecodePicture(bytes->data(), bytes->size(), out);
}

}  // namespace kit
