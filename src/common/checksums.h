// Checksums over bytes.
#pragma once

#include <cstdint>
#include <string_view>

/// The reflected CRC-32 without its closing inversion; it tells whether a screen-state record changed.
std::uint32_t Crc32(std::string_view bytes);
/// The wrapping sum that guards PICTEL packets and identifies library pictures.
std::uint16_t ByteSum(std::string_view bytes);
