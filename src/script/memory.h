// What scripts can address. An address is a block's number in its upper half and an offset in its lower one,
// and every access is checked against the block.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "common/fields.h"

enum class ScriptAddress : std::uint32_t { Nil = 0, Stack = 1 << 16, Globals = 2 << 16 };

constexpr ScriptAddress operator+(ScriptAddress address, std::int32_t offset) {
    return ScriptAddress{static_cast<std::uint32_t>(address) + offset};
}

/// The end of every fault of a script: one line on the local screen, then the stop that saves the game.
[[noreturn]] void KethFault(std::string_view message);

/// A fault unless all of them lie within one block.
std::span<char> ScriptBytes(ScriptAddress address, std::size_t size);
void StoreScriptBytes(ScriptAddress address, std::string_view bytes);

template <Record T>
T& ScriptRecord(ScriptAddress address) {
    return *reinterpret_cast<T*>(ScriptBytes(address, sizeof(T)).data());
}

/// How a script variable holds an address.
struct AddressField {
    LongWord Bits;

    void operator=(ScriptAddress address) { Bits = static_cast<std::uint32_t>(address); }
};

/// For the stack and the globals, whose addresses are fixed.
void PlaceScriptBlock(ScriptAddress start, std::span<char> bytes);
/// Opens bytes that last as long as the process to the scripts. The same bytes get the same address.
ScriptAddress ShareBytes(std::span<char> bytes);
template <Record T>
ScriptAddress Share(T& record) {
    return ShareBytes(WritableBytesOf(record));
}
/// Zeroed, and never freed.
ScriptAddress AllocateScriptBlock(std::uint16_t size);

/// Opens bytes to the scripts for as long as it lives; longer only if they are shared as well.
class LentBlock {
public:
    explicit LentBlock(std::span<char> bytes);
    ~LentBlock();
    LentBlock(const LentBlock&) = delete;

    ScriptAddress Address() const { return address_; }

private:
    ScriptAddress address_;
};
