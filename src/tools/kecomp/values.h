// The types of the script language, and the code that loads, stores and converts their values.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/kecomp/assembler.h"
#include "tools/kecomp/tokens.h"

namespace kecomp {

struct Type;
using TypePtr = std::shared_ptr<const Type>;

struct Type {
    enum class Kind { Integer, Boolean, String, Record, Array, Reference };
    struct Field {
        TypePtr Of;
        int Offset;
    };

    Kind Is;
    std::string Name;  // as a script would write it; types of one name are the same
    int Size;          // in memory
    bool Unsigned = false;
    TypePtr Element;  // of an array or a reference; none for nil
    int First = 0;    // an array's lowest index
    std::map<std::string, Field> Fields;

    /// On the operand stack, where every string has its full length.
    int StackSize() const { return Is == Kind::String ? KethStringSize : KethSlotBytes(Size); }
};

TypePtr MakeType(Type type);
extern const TypePtr IntType, LongType, WordType, ByteType, BoolType, StringType, NilType;
TypePtr ReferenceTo(const TypePtr& element);
/// The type in which a value is worked on: int for all integers, string for all strings.
TypePtr Widened(const TypePtr& type);

/// An expression that has been read.
struct Value {
    TypePtr Of;  // none for the call of a procedure
    Code Pushes;
    bool IsVariable = false;  // the code pushes its address, not its content
    std::optional<std::int64_t> Constant;
};

Value ConstantOf(const TypePtr& type, std::int64_t number);

struct Routine {
    struct Parameter {
        const Token* Name;
        TypePtr Of;
        bool ByAddress;

        int StackSize() const { return ByAddress ? KethSlotSize : Of->StackSize(); }
    };
    /// What a built-in takes after its parameters.
    enum class Rest { Nothing, Values, Variables };

    std::vector<Parameter> Parameters;
    Rest More = Rest::Nothing;
    TypePtr Result;
    Code Target;
};

/// Writes the code for what is done with values, and refuses what their types do not allow.
class Generator {
public:
    Generator(const Tokens& tokens, Assembler& assembler) : tokens_(tokens), assembler_(assembler) {}

    Value String(const std::string& text);
    /// Pushes the value as the wanted type.
    Code Load(const Value& value, const TypePtr& wanted);
    Code Store(const Value& variable, const Value& value);
    static Code Clear(const Value& variable);
    Code JumpUnless(const Value& condition, Label target);

    /// What a reference points at; any other value as it is.
    Value Followed(const Value& value);
    Value Field(const Value& record, const std::string& name);
    Value Element(const Value& array, const Value& index);
    Value Call(const Routine& routine, const std::vector<Value>& arguments);

    Value Not(const Value& value);
    /// The right side is worked out only when the left one does not give the deciding value.
    Value ShortCircuit(const Value& left, const Value& right, bool deciding);
    Value Compare(Opcode op, const Value& left, const Value& right);
    Value Calculate(Opcode op, const Value& left, const Value& right);
    Value Join(const std::vector<Value>& pieces);

    /// Refuses the call of a procedure.
    const TypePtr& TypeOf(const Value& value) const;

private:
    Code AddressOf(const Value& variable, const TypePtr& wanted);
    Code Described(const Value& value, bool byAddress);
    Value CallCore(int number, const TypePtr& result, const std::vector<Code>& arguments);
    Code Invoke(const Code& target, const TypePtr& result, const std::vector<Code>& arguments, int items);

    const Tokens& tokens_;
    Assembler& assembler_;
};

}  // namespace kecomp
