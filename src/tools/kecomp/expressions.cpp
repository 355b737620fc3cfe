/*
 * Parses expressions and type names by recursive descent and has the generator build their code on
 * the way, with no syntax tree between. From the loosest binding to the tightest, control passes
 * from Expression through Conjunction, Comparison, Sum and Product to Operand and Primary, and a
 * Value with type and code comes back. They share the cursor of one token stream, so an operator
 * is accepted before its right operand is read. Names are sought in a stack of scopes, innermost
 * first.
 */
#include "tools/kecomp/expressions.h"

#include <span>

#include "common/strings.h"

namespace kecomp {
namespace {

struct Operator {
    std::string_view Sign;
    Opcode Op;
};

constexpr Operator Comparisons[] = {{"==", Opcode::Equal},  {"!=", Opcode::NotEqual},
                                    {"<", Opcode::Less},    {">=", Opcode::GreaterOrEqual},
                                    {">", Opcode::Greater}, {"<=", Opcode::LessOrEqual}};
constexpr Operator Sums[] = {{"+", Opcode::Add}, {"-", Opcode::Subtract}, {"|", Opcode::Or}};
constexpr Operator Products[] = {
    {"*", Opcode::Multiply}, {"/", Opcode::Divide}, {"%", Opcode::Remainder}, {"&", Opcode::And}};

std::optional<Opcode> AcceptOperator(Tokens& tokens, std::span<const Operator> operators) {
    for (const auto& [sign, op] : operators) {
        if (tokens.Accept(sign)) return op;
    }
    return {};
}

}  // namespace

ExpressionReader::ExpressionReader(Tokens& tokens, Generator& generator)
    : tokens_(tokens), generator_(generator) {
    // The outermost scope. The built-in types and constants are plain names in it, not keywords,
    // so an inner scope may hide them.
    auto& names = scopes_.emplace_back();
    for (const TypePtr& type : {IntType, LongType, WordType, ByteType, BoolType, StringType}) {
        names.emplace(type->Name, type);
    }
    names.emplace("true", ConstantOf(BoolType, 1));
    names.emplace("false", ConstantOf(BoolType, 0));
    names.emplace("nil", ConstantOf(NilType, 0));
}

void ExpressionReader::Declare(const Token& name, Meaning meaning) {
    if (!scopes_.back().emplace(name.Text, std::move(meaning)).second)
        Fail(name, name.Text + " is declared twice");
}

const Meaning& ExpressionReader::Find(const Token& name) const {
    for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
        if (const auto found = scope->find(name.Text); found != scope->end()) return found->second;
    }
    Fail(name, "unknown name " + name.Text);
}

Value ExpressionReader::Expression() {
    Value value = Conjunction();
    while (tokens_.Accept("or")) value = generator_.ShortCircuit(value, Conjunction(), true);
    return value;
}

Value ExpressionReader::Conjunction() {
    Value value = Comparison();
    while (tokens_.Accept("and")) value = generator_.ShortCircuit(value, Comparison(), false);
    return value;
}

// As "not" takes a whole comparison, "not a == b" means not (a == b). Comparisons do not chain: in
// "a < b < c" the second sign is left unread for the caller.
Value ExpressionReader::Comparison() {
    if (tokens_.Accept("not")) return generator_.Not(Comparison());
    const Value left = Sum();
    const auto op = AcceptOperator(tokens_, Comparisons);
    return op ? generator_.Compare(*op, left, Sum()) : left;
}

Value ExpressionReader::Sum() {
    Value value = Product();
    if (tokens_.At("+") && generator_.TypeOf(value)->Is == Type::Kind::String) {
        // The pieces are gathered before any is joined, because Join splits the whole list by
        // halves.
        std::vector<Value> pieces{value};
        while (tokens_.Accept("+")) pieces.push_back(Product());
        return generator_.Join(pieces);
    }
    while (const auto op = AcceptOperator(tokens_, Sums)) value = generator_.Calculate(*op, value, Product());
    return value;
}

Value ExpressionReader::Product() {
    Value value = Operand();
    while (const auto op = AcceptOperator(tokens_, Products))
        value = generator_.Calculate(*op, value, Operand());
    return value;
}

Value ExpressionReader::Operand() {
    // Zero minus a literal folds, so "-5" is still a constant. The fields and elements bind
    // tighter: "-a[1]" negates the element.
    if (tokens_.Accept("-")) return generator_.Calculate(Opcode::Subtract, ConstantOf(IntType, 0), Operand());
    Value value = Primary();
    for (;;) {
        if (tokens_.Accept(".")) {
            value = generator_.Field(value, tokens_.ExpectName().Text);
        } else if (tokens_.Accept("[")) {
            value = generator_.Element(value, Expression());
            tokens_.Expect("]");
        } else {
            return value;
        }
    }
}

Value ExpressionReader::Primary() {
    if (tokens_.Peek().Is == Token::Kind::Number) return ConstantOf(IntType, tokens_.Next().Number);
    if (tokens_.Peek().Is == Token::Kind::String) return generator_.String(tokens_.Next().Text);
    if (tokens_.Accept("(")) {
        Value value = Expression();
        tokens_.Expect(")");
        return value;
    }
    const Meaning& meaning = Find(tokens_.ExpectName());
    if (const auto* value = std::get_if<Value>(&meaning)) return *value;
    const auto* routine = std::get_if<Routine>(&meaning);
    if (!routine) tokens_.Fail("a type has no value");
    std::vector<Value> arguments;
    // For "f(1, 2)" the last clause of the loop reads an argument, and the body asks for a comma
    // before any but the first. The parentheses are needed even without arguments.
    for (tokens_.Expect("("); !tokens_.Accept(")"); arguments.push_back(Expression())) {
        if (!arguments.empty()) tokens_.Expect(",");
    }
    return generator_.Call(*routine, arguments);
}

// The expression must fold to a constant. Sums and products of constants do, but a division does
// not, so "8 / 2" is refused.
int ExpressionReader::ConstantNumber(int lowest, int highest) {
    const auto number = Expression().Constant;
    if (!number || *number < lowest || *number > highest) {
        tokens_.Fail("a constant from " + IntToStr(lowest) + " to " + IntToStr(highest) + " expected");
    }
    return *number;
}

TypePtr ExpressionReader::TypeName() {
    if (tokens_.Accept("ref")) return ReferenceTo(TypeName());
    if (tokens_.Accept("[")) return ArrayType();
    const auto* type = std::get_if<TypePtr>(&Find(tokens_.ExpectName()));
    if (!type) tokens_.Fail("a type expected");
    // Only the plain string type takes a length. "string(20)" has 21 bytes, as the length takes
    // one.
    if (*type != StringType || !tokens_.Accept("(")) return *type;
    const int length = ConstantNumber(1, MaxStringLength);
    tokens_.Expect(")");
    return MakeType({Type::Kind::String, "string(" + IntToStr(length) + ")", length + 1});
}

/// "[count] element" or "[first..last] element", after the bracket.
TypePtr ExpressionReader::ArrayType() {
    // "[10]" runs from 1 to 10. In "[0..9]" the number read first turns out to be the lower bound
    // and moves over. "[0]" gives 1 and 0, which the size check refuses.
    int first = 1, last = ConstantNumber(0, UINT16_MAX);
    if (tokens_.Accept("..")) {
        first = last;
        last = ConstantNumber(first, UINT16_MAX);
    }
    tokens_.Expect("]");
    const TypePtr element = TypeName();
    // In 64 bits, since 65536 elements of 65535 bytes would overflow an int.
    const std::int64_t size = std::int64_t{last - first + 1} * element->Size;
    if (size < 1 || size > UINT16_MAX) tokens_.Fail("an array takes 1 to 65535 bytes");
    // Types are matched by name, so the bounds are spelled out: "[10] byte" and "[1..10] byte" are
    // one type.
    return MakeType({.Is = Type::Kind::Array,
                     .Name = "[" + IntToStr(first) + ".." + IntToStr(last) + "] " + element->Name,
                     .Size = static_cast<int>(size),
                     .Element = element,
                     .First = first});
}

}  // namespace kecomp
