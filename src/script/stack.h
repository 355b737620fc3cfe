// The operand stack of the script machine. It grows downwards, in slots of eight bytes.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/bytecode.h"
#include "common/numbers.h"
#include "script/memory.h"

static_assert(std::endian::native == std::endian::little, "slots are copied as the host's own numbers");

inline char KethStack[KethStackSize];
/// Where the pointer stands while the stack is empty.
constexpr int KethStackTop = KethStackSize - KethSlotSize;
/// The offset of the lowest byte in use.
inline int KethStackPointer = KethStackTop;

/// Gives the bytes won.
inline char* KethReserve(int size) {
    if (size > KethStackPointer) KethFault("stack overflow");
    return KethStack + (KethStackPointer -= size);
}

/// Gives the bytes given up, which hold their values until the next push.
inline std::string_view KethDrop(int size) {
    if (size > KethStackTop - KethStackPointer) KethFault("stack underflow");
    KethStackPointer += size;
    return {KethStack + KethStackPointer - size, static_cast<std::size_t>(size)};
}

inline void KethPushInteger(std::int64_t value) {
    std::memcpy(KethReserve(KethSlotSize), &value, KethSlotSize);
}
inline void KethPushReal(double value) { KethPushInteger(std::bit_cast<std::int64_t>(value)); }
inline void KethPushLong(ScriptAddress address) { KethPushInteger(static_cast<std::uint32_t>(address)); }

inline std::int64_t KethPopInteger() {
    std::int64_t value;
    std::memcpy(&value, KethDrop(KethSlotSize).data(), KethSlotSize);
    return value;
}
inline std::int32_t KethPopLong() { return CompToLong(KethPopInteger()); }
inline double KethPopReal() { return std::bit_cast<double>(KethPopInteger()); }
inline ScriptAddress KethPopPointer() { return ScriptAddress{static_cast<std::uint32_t>(KethPopInteger())}; }
inline TKethArgDescriptor KethPopArgDescriptor() { return TKethArgDescriptor::From(KethPopInteger()); }

/// Described arguments: each is a descriptor and a value.
inline void KethDropArgs(std::int64_t count) {
    for (; count > 0; --count) KethDrop(KethSlotBytes(KethPopArgDescriptor().Size));
}
