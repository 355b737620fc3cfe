// The forms that numbers and strings take in script variables, and their texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/bytecode.h"

/// One to eight bytes as a signed number.
std::int64_t WidenKethInteger(std::string_view bytes);
/// The low bytes, one to eight, with the value's sign in place of their top bit.
std::string NarrowKethInteger(std::int64_t value, int size);

constexpr bool IsRealSize(int size) { return size == 4 || size == 6 || size == 8; }
double RealFromBytes(std::string_view bytes);
std::string RealToBytes(double value, int size);

/// A length byte and the characters.
std::string StringFromBytes(std::string_view bytes);
/// Cut to fit a variable of that size, and not filled up to it.
std::string StringToBytes(std::string_view text, int size = KethStringSize);

/// An argument that came with a descriptor.
struct DescribedValue {
    ArgKind Kind;
    std::string Bytes;  // at least a slot

    std::string_view Slot() const { return std::string_view(Bytes).substr(0, KethSlotSize); }
    /// As a script prints it.
    std::string Text() const;
};

DescribedValue KethPopDescribed();
