/*
 * Computes a CRC-32 with one table lookup a byte, and a byte sum that wraps at 65,536.
 */
#include "common/checksums.h"

#include <array>

namespace {

constexpr auto CrcTable = [] {
    constexpr std::uint32_t Polynomial = 0xEDB88320;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        std::uint32_t crc = i;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 1 ? crc >> 1 ^ Polynomial : crc >> 1;
        table[i] = crc;
    }
    return table;
}();

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFF;
    // The mask also drops the sign bits of a negative char, so the index stays within 0 to 255.
    for (const char byte : bytes) crc = crc >> 8 ^ CrcTable[(crc ^ byte) & 0xFF];
    return crc;
}

std::uint16_t ByteSum(std::string_view bytes) {
    std::uint16_t sum = 0;
    for (const char byte : bytes) sum += static_cast<unsigned char>(byte);
    return sum;
}
