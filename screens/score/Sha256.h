#pragma once
#include <array>
#include <cstdint>
#include <span>

// SHA-256 (FIPS 180-4) and HMAC-SHA-256 (RFC 2104), for the score digest: small
// enough to keep in the tree rather than link a crypto library for one call.
using Sha256Digest = std::array<uint8_t, 32>;

Sha256Digest Sha256(std::span<const uint8_t> message);
Sha256Digest HmacSha256(std::span<const uint8_t> key, std::span<const uint8_t> message);
