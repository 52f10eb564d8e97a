/*
 * Turns the save header into its 12 bytes and back, and cuts the payload out of a whole file as a
 * view into the caller's bytes, which must outlive it.
 */
#include "engine/SaveHeader.h"

#include <algorithm>

std::array<uint8_t, SaveHeader::kSize> SaveHeader::Encode() const {
  std::array<uint8_t, kSize> out{};
  std::copy(magic.begin(), magic.end(), out.begin());
  PutU32(out.data() + 4, epoch);
  PutU32(out.data() + 8, payloadSize);
  return out;
}

std::optional<SaveHeader> SaveHeader::Decode(std::span<const uint8_t> bytes) {
  if (bytes.size() < kSize) return std::nullopt;
  SaveHeader h;
  std::copy(bytes.begin(), bytes.begin() + 4, h.magic.begin());
  h.epoch = GetU32(bytes.data() + 4);
  h.payloadSize = GetU32(bytes.data() + 8);
  return h;
}

std::optional<std::span<const uint8_t>> SavePayload(std::span<const uint8_t> file, size_t payloadSize,
                                                    uint32_t& epoch) {
  std::optional<SaveHeader> header = SaveHeader::Decode(file);
  if (!header || !header->HasMagic() || header->payloadSize != payloadSize) return std::nullopt;
  // Decode has proved at least 12 bytes, so this subtraction cannot wrap below zero; bytes beyond
  // the payload are accepted and left out.
  if (file.size() - SaveHeader::kSize < payloadSize) return std::nullopt;
  epoch = header->epoch;
  return file.subspan(SaveHeader::kSize, payloadSize);
}
