// Names, and the expressions and types that are written with them.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "tools/kecomp/values.h"

namespace kecomp {

/// What a name stands for; constants and variables are values.
using Meaning = std::variant<Value, TypePtr, Routine>;

class ExpressionReader {
public:
    ExpressionReader(Tokens& tokens, Generator& generator);

    void OpenScope() { scopes_.emplace_back(); }
    void CloseScope() { scopes_.pop_back(); }
    /// An inner scope may hide a name of an outer one.
    void Declare(const Token& name, Meaning meaning);

    Value Expression();
    /// A name, a literal or a call, with the fields and elements taken of it.
    Value Operand();
    int ConstantNumber(int lowest, int highest);
    TypePtr TypeName();

private:
    const Meaning& Find(const Token& name) const;
    Value Conjunction();
    Value Comparison();
    Value Sum();
    Value Product();
    Value Primary();
    TypePtr ArrayType();

    Tokens& tokens_;
    Generator& generator_;
    std::vector<std::map<std::string, Meaning>> scopes_;
};

}  // namespace kecomp
