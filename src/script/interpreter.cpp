#include "script/interpreter.h"

#include <array>
#include <functional>
#include <utility>

#include "common/strings.h"
#include "door/caller.h"
#include "door/input.h"
#include "door/serial_port.h"
#include "platform/os/process.h"
#include "script/code.h"
#include "script/stack.h"
#include "script/values.h"

namespace {

constexpr std::uint32_t EndOfRun = MaxLong;
constexpr int MaxNesting = 100;

/// A script that has worked this much, counted in instructions, is asked whether its caller is still there.
/// Ordinary runs end sooner, so that a hang-up does not tear them apart.
constexpr int WorkBetweenChecks = 1 << 24, BuiltinWork = 1 << 9;

std::uint32_t KethProgramCounter = EndOfRun;
ScriptAddress KethFramePointer = ScriptAddress::Nil;
std::array<void (*)(), 256> Builtins{};
int Nesting = 0;
int WorkLeft = 0;

using Operand = std::int64_t;

/// An operand that counts bytes.
constexpr int Size(Operand n) { return static_cast<std::uint16_t>(n); }

int IntegerSize(Operand n) {
    if (Size(n) < 1 || Size(n) > KethSlotSize) KethFault("invalid integer size: " + IntToStr(Size(n)));
    return Size(n);
}

std::string_view PopAddressed(int size) {
    const std::span<char> bytes = ScriptBytes(KethPopPointer(), size);
    return {bytes.data(), bytes.size()};
}

/// The bytes may lie on the stack themselves.
void PushBytes(std::string_view bytes, int room) {
    char* place = KethReserve(room);
    if (!bytes.empty()) std::memmove(place, bytes.data(), bytes.size());
}

void PushPadded(std::string_view bytes) { PushBytes(bytes, KethSlotBytes(bytes.size())); }

void LoadReal(Operand n) {
    if (IsRealSize(Size(n))) return KethPushReal(RealFromBytes(PopAddressed(Size(n))));
    KethPopPointer();
}

void StoreBlock(Operand n) {
    const ScriptAddress address = KethPopPointer();
    StoreScriptBytes(address, KethDrop(KethSlotBytes(Size(n))).substr(0, Size(n)));
}

void StoreReal(Operand n) {
    const ScriptAddress address = KethPopPointer();
    if (IsRealSize(Size(n))) StoreScriptBytes(address, RealToBytes(KethPopReal(), Size(n)));
}

void StoreInteger(Operand n) {
    const ScriptAddress address = KethPopPointer();
    StoreScriptBytes(address, NarrowKethInteger(KethPopInteger(), IntegerSize(n)));
}

/// The operand is the number of plain arguments among the items.
void DropDescribed(Operand n) {
    KethDropArgs((std::int64_t{KethPopLong()} - static_cast<std::int32_t>(n)) / 2);
}

/// Pops the right operand, then the left one, and pushes the result.
template <auto Pop, auto Operation>
void Binary(Operand) {
    const auto y = Pop(), x = Pop();
    const auto result = Operation(x, y);
    if constexpr (std::is_floating_point_v<decltype(result)>) {
        KethPushReal(result);
    } else {
        KethPushInteger(static_cast<std::int64_t>(result));
    }
}

/// Wide enough for every sum, product and quotient; what exceeds a slot is lost when it is pushed.
using Wide = __int128;

Wide PopWide() { return KethPopInteger(); }

Wide Divisor(Wide y) {
    if (y == 0) KethFault("division by zero");
    return y;
}

/// To the nearest with halves to even, then one less if that gives too much. For a positive divisor this
/// rounds down; compiled scripts also rely on what it makes of a negative one.
Wide Quotient(Wide x, Wide y) {
    Wide quotient = x / Divisor(y);
    const Wide twiceRest = 2 * (x < 0 ? -(x % y) : x % y), magnitude = y < 0 ? -y : y;
    if (twiceRest > magnitude || (twiceRest == magnitude && quotient % 2 != 0)) {
        quotient += (x < 0) == (y < 0) ? 1 : -1;
    }
    return quotient * y > x ? quotient - 1 : quotient;
}

Wide Remainder(Wide x, Wide y) { return x % Divisor(y); }

double RealQuotient(double x, double y) {
    if (y == 0) KethFault("division by zero");
    return x / y;
}

void Enter(Operand n) {
    KethPushLong(KethFramePointer);
    KethFramePointer = ScriptAddress::Stack + KethStackPointer;
    KethReserve(Size(n));
}

void Leave(Operand n) {
    KethDrop(Size(n));
    KethFramePointer = KethPopPointer();
}

void JumpIfTrue(Operand) {
    const std::int32_t target = KethPopLong();
    if (KethPopInteger() == 1) KethProgramCounter = target;
}

/// Under the argument count lie the arguments, which the built-in pops, and under them the return address.
void CallBuiltin(std::size_t number) {
    if (number >= Builtins.size() || !Builtins[number]) KethFault("unknown builtin: " + IntToStr(number));
    KethBuiltinArgCount = static_cast<std::uint16_t>(KethPopLong());
    WorkLeft -= BuiltinWork;
    Builtins[number]();
    if (KethProgramCounter != EndOfRun) KethProgramCounter = KethPopLong();
}

/// Also the call of a procedure and the return from one. A negative target is a built-in.
void Jump(Operand) {
    const std::int32_t target = KethPopLong();
    if (target < 0) return CallBuiltin(-target);
    KethProgramCounter = target;
}

void PushString(Operand n) {
    PushPadded(PadRight(StringToBytes(KethStringHook(KethPopLong())), Size(n), '\0'));
}

struct Instruction {
    Opcode Is;
    void (*Effect)(Operand n);
};

constexpr Instruction Instructions[OpcodeCount] = {
    {Opcode::NoOp, [](Operand) {}},
    {Opcode::PushConstant, KethPushInteger},
    {Opcode::PushByte, [](Operand n) { *KethReserve(1) = n; }},
    {Opcode::PushReal, KethPushInteger},  // the operand holds the real's bytes
    {Opcode::PushFrameAddress, [](Operand n) { KethPushLong(KethFramePointer + n); }},
    {Opcode::LoadBlock, [](Operand n) { PushPadded(PopAddressed(Size(n))); }},
    {Opcode::LoadBytes, [](Operand n) { PushBytes(PopAddressed(Size(n)), Size(n)); }},
    {Opcode::LoadReal, LoadReal},
    {Opcode::LoadInteger, [](Operand n) { KethPushInteger(WidenKethInteger(PopAddressed(IntegerSize(n)))); }},
    {Opcode::StoreBlock, StoreBlock},
    {Opcode::StoreReal, StoreReal},
    {Opcode::StoreInteger, StoreInteger},
    {Opcode::Reserve, [](Operand n) { KethReserve(Size(n)); }},
    {Opcode::Drop, [](Operand n) { KethDrop(Size(n)); }},
    {Opcode::DropDescribed, DropDescribed},
    {Opcode::Add, Binary<PopWide, std::plus{}>},
    {Opcode::Subtract, Binary<PopWide, std::minus{}>},
    {Opcode::Multiply, Binary<PopWide, std::multiplies{}>},
    {Opcode::Divide, Binary<PopWide, Quotient>},
    {Opcode::Remainder, Binary<PopWide, Remainder>},
    {Opcode::And, Binary<KethPopLong, std::bit_and{}>},
    {Opcode::Or, Binary<KethPopLong, std::bit_or{}>},
    {Opcode::Equal, Binary<KethPopInteger, std::equal_to{}>},
    {Opcode::NotEqual, Binary<KethPopInteger, std::not_equal_to{}>},
    {Opcode::Less, Binary<KethPopInteger, std::less{}>},
    {Opcode::GreaterOrEqual, Binary<KethPopInteger, std::greater_equal{}>},
    {Opcode::Greater, Binary<KethPopInteger, std::greater{}>},
    {Opcode::LessOrEqual, Binary<KethPopInteger, std::less_equal{}>},
    {Opcode::RealEqual, Binary<KethPopReal, std::equal_to{}>},
    {Opcode::RealNotEqual, Binary<KethPopReal, std::not_equal_to{}>},
    {Opcode::RealLess, Binary<KethPopReal, std::less{}>},
    {Opcode::RealGreaterOrEqual, Binary<KethPopReal, std::greater_equal{}>},
    {Opcode::RealGreater, Binary<KethPopReal, std::greater{}>},
    {Opcode::RealLessOrEqual, Binary<KethPopReal, std::less_equal{}>},
    {Opcode::Enter, Enter},
    {Opcode::Leave, Leave},
    {Opcode::Negate, [](Operand) { KethPushInteger(-PopWide()); }},
    {Opcode::JumpIfTrue, JumpIfTrue},
    {Opcode::Jump, Jump},
    {Opcode::IntegerToReal, [](Operand) { KethPushReal(KethPopInteger()); }},
    {Opcode::RealAdd, Binary<KethPopReal, std::plus{}>},
    {Opcode::RealSubtract, Binary<KethPopReal, std::minus{}>},
    {Opcode::RealMultiply, Binary<KethPopReal, std::multiplies{}>},
    {Opcode::RealDivide, Binary<KethPopReal, RealQuotient>},
    {Opcode::RealNegate, [](Operand) { KethPushReal(-KethPopReal()); }},
    {Opcode::Not, [](Operand) { KethPushInteger(~KethPopInteger()); }},
    {Opcode::PushString, PushString},
};
static_assert(std::ranges::is_sorted(Instructions, {}, &Instruction::Is));

struct Decoded {
    std::uint8_t Code;
    Operand Value;
};

/// Moves the program counter past it.
Decoded FetchKethInstruction() {
    const char* bytes = KethCodeAt(KethProgramCounter);
    const std::uint8_t first = bytes[0];
    if (!(first & prefix::Mark)) {
        ++KethProgramCounter;
        return {first, 0};
    }
    const int length = first & prefix::LengthMask;
    KethProgramCounter += length + 2;
    std::uint64_t operand;
    std::memcpy(&operand, bytes + 2, sizeof operand);
    if (length < KethSlotSize) operand &= (std::uint64_t{1} << 8 * length) - 1;
    if ((first & (prefix::KindMask | prefix::LengthMask)) == prefix::Global) {
        operand = static_cast<std::uint32_t>(ScriptAddress::Globals + Size(operand));
    }
    return {static_cast<std::uint8_t>(bytes[1]),
            static_cast<Operand>(first & prefix::Negate ? -operand : operand)};
}

/// Keys that the script will never read must not keep up the carrier of a caller who has gone. A maintenance
/// run has no caller to lose.
void CheckVisit() {
    while (ComHungUp() && ComReadByte()) continue;
    if (Caller.BbsType != BbsKind::Maintenance || os::StopRequested()) CheckCarrier();
    CheckTimeLimit();
}

void RunToEnd() {
    while (KethProgramCounter != EndOfRun) {
        const auto [code, operand] = FetchKethInstruction();
        if (code >= OpcodeCount) KethFault("unknown opcode: " + IntToStr(code));
        Instructions[code].Effect(operand);
        if (--WorkLeft > 0) continue;
        WorkLeft = WorkBetweenChecks;
        CheckVisit();
    }
}

auto& BuiltinEntry(std::int32_t number) {
    if (number < 0 || number >= std::ssize(Builtins)) KethFault("invalid builtin index: " + IntToStr(number));
    return Builtins[number];
}

}  // namespace

void InitKethMachine() {
    Builtins = {};
    PlaceScriptBlock(ScriptAddress::Stack, KethStack);
    KethStackPointer = KethStackTop;
}

void RegisterKethBuiltin(std::int32_t number, void (*procedure)()) {
    auto& entry = BuiltinEntry(number);
    if (entry) KethFault("builtin registered twice: " + IntToStr(number));
    entry = procedure;
}

void ClearKethBuiltin(std::int32_t number) { BuiltinEntry(number) = nullptr; }

KethOutcome ExecuteKethProcedure(std::string_view name) {
    const int used = KethStackTop - KethStackPointer;
    if (used > 0 && used > os::FreeMemory()) return KethOutcome::NoRoomForStack;
    const auto entry = FindKethProcedure(name);
    if (!entry) return KethOutcome::NoSuchProcedure;
    if (Nesting == MaxNesting) KethFault("scripts nested too deeply");
    if (Nesting++ == 0) WorkLeft = WorkBetweenChecks;

    const std::string outerStack(KethDrop(used));
    const ScriptAddress outerFrame = std::exchange(KethFramePointer, ScriptAddress::Nil);
    const std::uint32_t outerCounter = std::exchange(KethProgramCounter, *entry);
    KethPushInteger(EndOfRun);  // the return address
    KethPushInteger(0);         // the argument count
    RunToEnd();

    KethStackPointer = KethStackTop;
    PushBytes(outerStack, used);
    KethFramePointer = outerFrame;
    KethProgramCounter = outerCounter;
    --Nesting;
    return KethOutcome::Ended;
}

void EndKethRun() { KethProgramCounter = EndOfRun; }
