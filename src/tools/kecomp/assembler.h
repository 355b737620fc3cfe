// Instructions with symbolic jump targets, and their layout as KETH.OUT.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/bytecode.h"

namespace kecomp {

enum class Label : int {};

struct Instruction {
    enum class Form { Number, Global, Target, LabelHere };

    Opcode Op;
    std::int64_t Operand;
    Form Is;
};

/// Pieces of code are joined with +, so they can be put in another order than they were read in.
using Code = std::vector<Instruction>;
Code& operator+=(Code& code, const Code& more);
Code operator+(Code code, const Code& more);

Code Do(Opcode op, std::int64_t operand = 0);
Code Push(std::int64_t number);
Code PushGlobalAddress(int offset);
Code Here(Label label);
Code PushTarget(Label label);
Code Jump(Label label);
Code JumpIfTrue(Label label);

class Assembler {
public:
    Label NewLabel() { return Label{labels_++}; }
    /// The script string's number; equal strings share one.
    int AddString(const std::string& text);
    /// The offset of that many more bytes of globals; nothing when they are full.
    std::optional<int> AddGlobal(int size);
    void AddCode(const Code& code) { code_ += code; }
    void Export(const std::string& name, Label entry) { exports_.emplace_back(name, entry); }

    /// Nothing when the code is more than the interpreter can address.
    std::optional<std::string> Image() const;

private:
    Code code_;
    std::vector<std::string> strings_;
    std::vector<std::pair<std::string, Label>> exports_;
    int labels_ = 0, globalsSize_ = 0;
};

}  // namespace kecomp
