// The instruction set of compiled scripts: what KECOMP writes and the interpreter runs.
#pragma once

#include <cstdint>

/// In the order of their numbers, from 0. script/interpreter.cpp tells what each does.
enum class Opcode : std::uint8_t {
    NoOp,
    PushConstant,
    PushByte,
    PushReal,
    PushFrameAddress,
    LoadBlock,
    LoadBytes,
    LoadReal,
    LoadInteger,
    StoreBlock,
    StoreReal,
    StoreInteger,
    Reserve,
    Drop,
    DropDescribed,
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    And,
    Or,
    Equal,
    NotEqual,
    Less,
    GreaterOrEqual,
    Greater,
    LessOrEqual,
    RealEqual,
    RealNotEqual,
    RealLess,
    RealGreaterOrEqual,
    RealGreater,
    RealLessOrEqual,
    Enter,
    Leave,
    Negate,
    JumpIfTrue,
    Jump,
    IntegerToReal,
    RealAdd,
    RealSubtract,
    RealMultiply,
    RealDivide,
    RealNegate,
    Not,
    PushString,
};
constexpr int OpcodeCount = 47;

/// An instruction is its opcode alone, or a prefix, the opcode and the operand, low byte first.
namespace prefix {
constexpr int Mark = 0x80;
constexpr int Negate = 0x40;
constexpr int KindMask = 0x30, NumberKind = 0x10;
constexpr int LengthMask = 0x0F;
/// Kind 0 with four bytes: the operand is an offset into the globals, and stands for its address.
constexpr int Global = 4;
}  // namespace prefix

constexpr int KethPageSize = 2048, KethPageCount = 129;
constexpr int KethStackSize = 8192;
constexpr int KethSlotSize = 8;
/// A length byte and 255 places.
constexpr int KethStringSize = 256;

/// What a value of that size takes on the operand stack.
constexpr int KethSlotBytes(int size) { return (size + KethSlotSize - 1) / KethSlotSize * KethSlotSize; }

enum class ArgKind : std::uint8_t { String, Boolean, Integer, Character, Real, Pointer, PlainInteger };

/// Pushed after an argument whose type the callee learns at run time.
struct TKethArgDescriptor {
    std::uint16_t Size;
    ArgKind Kind;

    constexpr std::int64_t Slot() const { return Size | static_cast<int>(Kind) << 16; }
    static constexpr TKethArgDescriptor From(std::int64_t slot) {
        return {static_cast<std::uint16_t>(slot), static_cast<ArgKind>(slot >> 16 & 0xFF)};
    }
};
