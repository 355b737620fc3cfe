/*
 * Turns instructions with symbolic labels into bytes and lays out the finished script image. The
 * free functions build small pieces of Code, and Assembler collects these with the strings,
 * globals and exported names that go with them. Image encodes the code twice: the first pass finds
 * out where the labels lie, the second writes those addresses into the jumps. Header, procedure
 * table, globals, code and strings then follow one another in that order.
 */
#include "tools/kecomp/assembler.h"

#include <algorithm>
#include <bit>

#include "common/records/script_header.h"
#include "common/strings.h"

namespace kecomp {
namespace {

using Form = Instruction::Form;

/// A fixed width, so that the addresses of the first pass hold in the second.
constexpr int TargetLength = 3;

// Writes the marked prefix byte, the opcode and then the operand, cut to the length that the low
// bits of the prefix give. For a global, prefix::Global itself has to carry that length.
std::string Prefixed(int bits, Opcode op, std::uint64_t operand) {
    const std::string head{static_cast<char>(prefix::Mark | bits), static_cast<char>(op)};
    return head + Cut(BytesOf(Comp(operand)), bits & prefix::LengthMask);
}

std::string EncodeNumber(Opcode op, std::int64_t number) {
    // Zero is written as the opcode alone, without prefix or operand.
    if (number == 0) return {static_cast<char>(op)};
    // Negated as an unsigned number, so that even the smallest 64-bit value has a magnitude.
    const std::uint64_t magnitude = number < 0 ? -static_cast<std::uint64_t>(number) : number;
    // Rounds up to whole bytes: 255 has 8 bits and takes 1 byte, 300 has 9 bits and takes (9 + 7)
    // / 8 = 2. The sign is kept in the prefix.
    const int length = (std::bit_width(magnitude) + 7) / 8;
    return Prefixed(prefix::NumberKind | (number < 0 ? prefix::Negate : 0) | length, op, magnitude);
}

/// Uses the addresses of labels as it finds them, and notes where they really are.
std::string Encode(const Code& code, std::vector<int>& addresses) {
    std::string bytes;
    for (const auto& [op, operand, form] : code) {
        switch (form) {
            case Form::Number: bytes += EncodeNumber(op, operand); break;
            case Form::Global: bytes += Prefixed(prefix::Global, op, operand); break;
            case Form::Target:
                bytes += Prefixed(prefix::NumberKind | TargetLength, op, addresses[operand]);
                break;
            // A label adds no bytes; it only records how much code lies before it.
            case Form::LabelHere: addresses[operand] = bytes.size(); break;
        }
    }
    return bytes;
}

}  // namespace

Code& operator+=(Code& code, const Code& more) {
    for (const Instruction& instruction : more) code.push_back(instruction);
    return code;
}

// += gives a reference, from which a plain return would copy the vector; the move hands it over.
Code operator+(Code code, const Code& more) { return std::move(code += more); }

Code Do(Opcode op, std::int64_t operand) { return {{op, operand, Form::Number}}; }
Code Push(std::int64_t number) { return Do(Opcode::PushConstant, number); }
Code PushGlobalAddress(int offset) { return {{Opcode::PushConstant, offset, Form::Global}}; }
Code Here(Label label) { return {{Opcode::NoOp, static_cast<int>(label), Form::LabelHere}}; }
Code PushTarget(Label label) { return {{Opcode::PushConstant, static_cast<int>(label), Form::Target}}; }
Code Jump(Label label) { return PushTarget(label) + Do(Opcode::Jump); }
// Pushes only the target, so the condition must already be on the stack.
Code JumpIfTrue(Label label) { return PushTarget(label) + Do(Opcode::JumpIfTrue); }

int Assembler::AddString(const std::string& text) {
    const std::size_t index = std::ranges::find(strings_, text) - strings_.begin();
    if (index == strings_.size()) strings_.push_back(text);
    // Strings are numbered from 1, in the order in which they were first added.
    return index + 1;
}

std::optional<int> Assembler::AddGlobal(int size) {
    if (globalsSize_ + size > UINT16_MAX) return {};
    // Gives the old size as the offset: with 10 bytes in use, a request for 4 gets offset 10 and
    // leaves 14.
    return std::exchange(globalsSize_, globalsSize_ + size);
}

std::optional<std::string> Assembler::Image() const {
    std::vector<int> addresses(labels_);
    // Only the addresses matter here. Jumps forward still hold 0 in this pass, but take the same
    // room as in the next.
    Encode(code_, addresses);
    const std::string code = Encode(code_, addresses);
    if (code.size() > KethPageCount * KethPageSize) return {};

    std::string table, strings;
    for (const auto& [name, entry] : exports_) {
        const std::string kept = Cut(name, MaxStringLength);
        // The address counts from the start of the code section. The name follows it with its
        // length in one byte in front, hence the cut.
        table += BytesOf(Long(addresses[static_cast<int>(entry)]));
        table += static_cast<char>(kept.size()) + kept;
    }
    for (const std::string& text : strings_) strings += text + "\n";

    TKethCodeHeader header;
    header.HeaderSize = sizeof header;
    header.TableOffset = sizeof header;
    header.ProcedureCount = exports_.size();
    // Each offset is the one before plus the size of that section, so these sums must keep the
    // order in which the return joins the parts. A table of 20 bytes and 8 bytes of globals put
    // the code 28 bytes behind the header.
    header.GlobalsOffset = header.TableOffset + table.size();
    header.GlobalsSize = globalsSize_;
    header.CodeOffset = header.GlobalsOffset + globalsSize_;
    header.StringSectionOffset = header.CodeOffset + code.size();
    header.StringSectionLength = strings.size();
    header.CompilerVersion = 1;
    return std::string(BytesOf(header)) + table + Repeat('\0', globalsSize_) + code + strings;
}

}  // namespace kecomp
