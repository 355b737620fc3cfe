/*
 * Converts between the bytes in which scripts hold values and the host's integers, reals and
 * strings. KethPopDescribed takes a descriptor and its value off the stack, and
 * DescribedValue::Text turns the pair into readable text with the help of the byte readers.
 * Numbers lie lowest byte first, as on the host.
 */
#include "script/values.h"

#include <cmath>
#include <cstdio>

#include "common/real48.h"
#include "common/strings.h"
#include "script/stack.h"

namespace {

/// " 1.50000000000000E+0000"
std::string ScientificText(double value) {
    constexpr int Width = 23, ExponentDigits = 4;
    char buffer[32];
    // Comparing with 0 also catches negative zero, which would otherwise print a minus sign.
    std::snprintf(buffer, sizeof buffer, "% .14E", value == 0 ? 0.0 : value);
    const std::string_view text = buffer;
    // Infinities and NaN have no exponent to widen.
    if (!std::isfinite(value)) return PadLeft(text, Width);
    const std::size_t digits = text.find('E') + 2;
    return Cut(text, digits) + PadLeft(text.substr(digits), ExponentDigits, '0');
}

}  // namespace

std::int64_t WidenKethInteger(std::string_view bytes) {
    // Starts from the sign in the highest byte, so 38 FF widens to -200. There must be at least
    // one byte.
    std::uint64_t value = bytes.back() & 0x80 ? UINT64_MAX : 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<std::uint8_t>(*byte);
    return value;
}

std::string NarrowKethInteger(std::int64_t value, int size) {
    std::string bytes(reinterpret_cast<const char*>(&value), size);
    // The sign replaces the top bit that is kept: -200 in one byte becomes 0xB8, which reads back
    // as -72.
    bytes.back() = (bytes.back() & 0x7F) | (value < 0 ? 0x80 : 0);
    return bytes;
}

double RealFromBytes(std::string_view bytes) {
    if (bytes.size() == sizeof(Real48)) return RecordFrom<Real48>(bytes).get();
    if (bytes.size() == sizeof(float)) return std::bit_cast<float>(RecordFrom<Long>(bytes).get());
    return std::bit_cast<double>(RecordFrom<Comp>(bytes).get());
}

std::string RealToBytes(double value, int size) {
    if (size == sizeof(Real48)) return std::string(BytesOf(Real48::From(value)));
    if (size == sizeof(float)) return std::string(BytesOf(std::bit_cast<Long>(static_cast<float>(value))));
    return std::string(BytesOf(std::bit_cast<Comp>(value)));
}

std::string StringFromBytes(std::string_view bytes) {
    return Cut(bytes.substr(1), static_cast<std::uint8_t>(bytes[0]));
}

std::string StringToBytes(std::string_view text, int size) {
    if (size < 1) return {};
    // The size includes the length byte: "abcdef" in 4 bytes becomes 3 and "abc". The result is
    // not padded to the size.
    const std::string kept = Cut(text, std::min(size, KethStringSize) - 1);
    return static_cast<char>(kept.size()) + kept;
}

std::string DescribedValue::Text() const {
    switch (Kind) {
        case ArgKind::String: return StringFromBytes(Bytes);
        case ArgKind::Boolean: return Bytes[0] == 0 ? "FALSE" : Bytes[0] == 1 ? "TRUE" : "INVALID";
        case ArgKind::Integer:
        // Reads the low four bytes only, unlike StoredText, which widens the slot.
        case ArgKind::PlainInteger: return IntToStr(RecordFrom<Long>(Bytes));
        case ArgKind::Character: return Cut(Bytes, 1);
        case ArgKind::Real: return ScientificText(RealFromBytes(Slot()));
        case ArgKind::Pointer: {
            const std::uint32_t address = RecordFrom<LongWord>(Bytes);
            // Block and offset in decimal: 0x30010 gives "3:16".
            return IntToStr(address >> 16) + ":" + IntToStr(address & 0xFFFF);
        }
    }
    return {};
}

DescribedValue KethPopDescribed() {
    const auto [size, kind] = KethPopArgDescriptor();
    const int taken = KethSlotBytes(size);
    // At least one slot of bytes, filled up with zeros, lets Text read a length byte or a Long
    // whatever size the descriptor names.
    return {kind, PadRight(KethDrop(taken), std::max(taken, KethSlotSize), '\0')};
}
