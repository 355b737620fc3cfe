/*
 * Builds interpreter code for typed values by joining pieces of code, so the order of a sum is the
 * order on the stack. The code of a variable pushes its address, and that of any other value
 * pushes the content; Content turns the first into the second. Load and AddressOf check types on
 * the way, and the operators, stores and calls are built on them. Types are matched by name, so
 * two types with the same name are the same to this code.
 */
#include "tools/kecomp/values.h"

#include "common/numbers.h"
#include "common/strings.h"

namespace kecomp {
namespace {

using Kind = Type::Kind;

/// The built-ins that the language itself stands on.
namespace core {
constexpr int CompareStrings = 4, StoreString = 5, JoinStrings = 6, NumberText = 98;
}

Code Zeros(int size) { return Code(KethSlotBytes(size) / KethSlotSize, Push(0).front()); }

// A record's first field, at offset 0, needs no code at all.
Code Plus(std::int64_t offset) { return offset ? Push(offset) + Do(Opcode::Add) : Code{}; }

/// The interpreter sign-extends every integer that it loads, so unsigned ones are masked afterwards.
Code Content(const Value& value) {
    if (!value.IsVariable) return value.Pushes;
    const Type& type = *value.Of;
    if (type.Is == Kind::String || type.Is == Kind::Record || type.Is == Kind::Array) {
        // The padding goes on before the block, so that a short string still fills the StackSize
        // of its type.
        const int padding = type.StackSize() - KethSlotBytes(type.Size);
        return Do(Opcode::Reserve, padding) + value.Pushes + Do(Opcode::LoadBlock, type.Size);
    }
    const Code load = value.Pushes + Do(Opcode::LoadInteger, type.Size);
    // Any byte but zero becomes the same true, so that two booleans can be compared as numbers.
    if (type.Is == Kind::Boolean) return load + Push(0) + Do(Opcode::NotEqual);
    // A byte of 200 is loaded as -56, and the mask 255 makes it 200 again. The shift is done in
    // int, which is enough for the unsigned types of one and two bytes.
    return type.Unsigned ? load + Push((1 << 8 * type.Size) - 1) + Do(Opcode::And) : load;
}

// An operator without a case, such as Divide, gives nothing, and Calculate then leaves the work to
// run time.
std::optional<std::int64_t> Fold(Opcode op, std::int64_t x, std::int64_t y) {
    switch (op) {
        case Opcode::Add: return ClampedSum(x, y);
        case Opcode::Subtract: return ClampedSum(x, ClampedProduct(y, -1));
        case Opcode::Multiply: return ClampedProduct(x, y);
        case Opcode::Or: return CompToLong(x) | CompToLong(y);
        default: return {};
    }
}

}  // namespace

TypePtr MakeType(Type type) { return std::make_shared<const Type>(std::move(type)); }

const TypePtr IntType = MakeType({Kind::Integer, "int", 8});
const TypePtr LongType = MakeType({Kind::Integer, "long", 4});
const TypePtr WordType = MakeType({Kind::Integer, "word", 2, true});
const TypePtr ByteType = MakeType({Kind::Integer, "byte", 1, true});
const TypePtr BoolType = MakeType({Kind::Boolean, "bool", 1});
const TypePtr StringType = MakeType({Kind::String, "string", KethStringSize});
// It has no element, which tells it from the other references: Followed leaves it as it is.
const TypePtr NilType = MakeType({Kind::Reference, "nil", 4});

TypePtr ReferenceTo(const TypePtr& element) {
    return MakeType({.Is = Kind::Reference, .Name = "ref " + element->Name, .Size = 4, .Element = element});
}

// Load compares widened names, so a byte passes for a long and a string(20) for a string.
// AddressOf compares the exact ones.
TypePtr Widened(const TypePtr& type) {
    return type->Is == Kind::Integer ? IntType : type->Is == Kind::String ? StringType : type;
}

Value ConstantOf(const TypePtr& type, std::int64_t number) { return {type, Push(number), false, number}; }

// The type is null for the result of a procedure, so a value that may come from a call goes
// through here before its type is used.
const TypePtr& Generator::TypeOf(const Value& value) const {
    if (!value.Of) tokens_.Fail("a procedure has no value");
    return value.Of;
}

Value Generator::String(const std::string& text) {
    // Only the slot with the length is set, to zero; the other bytes are just reserved.
    if (text.empty()) return {StringType, Do(Opcode::Reserve, KethStringSize - KethSlotSize) + Push(0)};
    return {StringType, Push(assembler_.AddString(text)) + Do(Opcode::PushString, KethStringSize)};
}

// The content of a reference is an address, so it serves as the code of a variable of the element
// type. One level is followed at a time.
Value Generator::Followed(const Value& value) {
    const Type& type = *TypeOf(value);
    return type.Is == Kind::Reference && type.Element ? Value{type.Element, Content(value), true} : value;
}

// The order of the tests matters. Where "ref int" is wanted, a "ref int" variable gives its
// content, nil gives zero, and an int variable gives its address. Where int is wanted, a reference
// is followed and tried again.
Code Generator::Load(const Value& value, const TypePtr& wanted) {
    const Type& type = *TypeOf(value);
    if (Widened(value.Of)->Name == Widened(wanted)->Name) return Content(value);
    if (wanted->Is == Kind::Reference && value.Of == NilType) return Content(value);
    if (wanted->Is == Kind::Reference && wanted->Element) return AddressOf(value, wanted->Element);
    if (type.Is == Kind::Reference && type.Element) return Load(Followed(value), wanted);
    tokens_.Fail(wanted->Name + " expected, not " + type.Name);
}

// The type must match exactly, since whoever gets the address may write as many bytes as that type
// has: a byte variable will not do for an int. A reference to the wanted type yields the address
// that it holds.
Code Generator::AddressOf(const Value& variable, const TypePtr& wanted) {
    const Value target = TypeOf(variable)->Name == wanted->Name ? variable : Followed(variable);
    if (!target.IsVariable || target.Of->Name != wanted->Name) {
        tokens_.Fail("a variable of type " + wanted->Name + " expected");
    }
    return target.Pushes;
}

/// Integers are stored as blocks, since the interpreter's integer store would give up their top bit for a
/// sign.
Code Generator::Store(const Value& variable, const Value& value) {
    // Asked for its own type, a reference is not followed: assigning to it changes where it
    // points, not what it points to.
    const Code address = AddressOf(variable, TypeOf(variable));
    const Code content = Load(value, variable.Of);
    const int size = variable.Of->Size;
    if (variable.Of->Is != Kind::String) return content + address + Do(Opcode::StoreBlock, size);
    // The value is on the stack as a full string, while the variable may be shorter, so the
    // routine is given the variable's size.
    return CallCore(core::StoreString, nullptr, {address, content, Push(size)}).Pushes;
}

// Zero bytes make a number 0, a boolean false, a reference nil and a string empty. The value must
// be a variable, as its code is taken for an address unchecked.
Code Generator::Clear(const Value& variable) {
    return Zeros(variable.Of->Size) + variable.Pushes + Do(Opcode::StoreBlock, variable.Of->Size);
}

Code Generator::JumpUnless(const Value& condition, Label target) {
    return Not(condition).Pushes + JumpIfTrue(target);
}

Value Generator::Field(const Value& record, const std::string& name) {
    // A reference to a record is followed here, so "r.x" reads the same for a record and for a
    // reference to one.
    const Value whole = Followed(record);
    const auto field = whole.Of->Fields.find(name);
    if (field == whole.Of->Fields.end()) tokens_.Fail(whole.Of->Name + " has no field " + name);
    return {field->second.Of, AddressOf(whole, whole.Of) + Plus(field->second.Offset), true};
}

/// A string is an array of bytes, its length first.
Value Generator::Element(const Value& array, const Value& index) {
    const Value whole = Followed(array);
    const Type& type = *whole.Of;
    if (type.Is != Kind::Array && type.Is != Kind::String) tokens_.Fail(type.Name + " has no elements");
    const TypePtr element = type.Is == Kind::Array ? type.Element : ByteType;
    // In "[5..10] word", index 7 is 2 steps in, at offset 4. A constant index folds on the way, so
    // it is checked at once: 11 gives offset 12, which is the size of the array, and is refused.
    const Value steps = Calculate(Opcode::Subtract, index, ConstantOf(IntType, type.First));
    const Value offset = Calculate(Opcode::Multiply, steps, ConstantOf(IntType, element->Size));
    if (offset.Constant && (*offset.Constant < 0 || *offset.Constant >= type.Size)) {
        tokens_.Fail("the index lies outside " + type.Name);
    }
    return {element, AddressOf(whole, whole.Of) + offset.Pushes + Do(Opcode::Add), true};
}

// Pushes the argument, then a slot that tells its size and kind, as the routine has no declared
// type for it. By address, the size is that of the variable itself, not of its place on the stack.
Code Generator::Described(const Value& value, bool byAddress) {
    const Type& type = *TypeOf(value);
    if (type.Is != Kind::Integer && type.Is != Kind::Boolean && type.Is != Kind::String) {
        tokens_.Fail("a number, a boolean or a string expected, not " + type.Name);
    }
    const ArgKind integer = type.Unsigned ? ArgKind::PlainInteger : ArgKind::Integer;
    const ArgKind kind = type.Is == Kind::String    ? ArgKind::String
                         : type.Is == Kind::Boolean ? ArgKind::Boolean
                                                    : integer;
    const std::uint16_t size = byAddress ? type.Size : type.StackSize();
    return (byAddress ? AddressOf(value, value.Of) : Content(value)) +
           Push(TKethArgDescriptor{size, kind}.Slot());
}

/// From the bottom: the result, the return address, the arguments from last to first, their count, the
/// target.
Code Generator::Invoke(const Code& target, const TypePtr& result, const std::vector<Code>& arguments,
                       int items) {
    const Label back = assembler_.NewLabel();
    Code code = (result ? Zeros(result->StackSize()) : Code{}) + PushTarget(back);
    // Pushed in reverse, the first argument ends up nearest the top. The arguments are therefore
    // also evaluated from last to first.
    for (auto argument = arguments.rbegin(); argument != arguments.rend(); ++argument) code += *argument;
    return code + Push(items) + target + Do(Opcode::Jump) + Here(back);
}

Value Generator::CallCore(int number, const TypePtr& result, const std::vector<Code>& arguments) {
    return {result, Invoke(Push(-number), result, arguments, arguments.size())};
}

Value Generator::Call(const Routine& routine, const std::vector<Value>& arguments) {
    const std::size_t fixed = routine.Parameters.size();
    if (arguments.size() < fixed || (arguments.size() > fixed && routine.More == Routine::Rest::Nothing)) {
        tokens_.Fail(IntToStr(fixed) + (fixed == 1 ? " argument" : " arguments") + " expected, not " +
                     IntToStr(arguments.size()));
    }
    std::vector<Code> pushes;
    for (const Routine::Parameter& parameter : routine.Parameters) {
        const Value& argument = arguments[pushes.size()];
        pushes.push_back(parameter.ByAddress ? AddressOf(argument, parameter.Of)
                                             : Load(argument, parameter.Of));
    }
    while (pushes.size() < arguments.size()) {
        pushes.push_back(Described(arguments[pushes.size()], routine.More == Routine::Rest::Variables));
    }
    // A declared parameter is one item, and an argument beyond them is two, with its descriptor.
    // With 1 declared and 3 given that is 1 + 2 * 2 = 5, or 2 * 3 - 1.
    const int items = 2 * arguments.size() - fixed;
    return {routine.Result, Invoke(routine.Target, routine.Result, pushes, items)};
}

Value Generator::Not(const Value& value) {
    return {BoolType, Load(value, BoolType) + Push(0) + Do(Opcode::Equal)};
}

// For "or", a true left side jumps to the push of true; for "and", a false one jumps to the push
// of false. Otherwise the right side's value is the result, and the jump to done skips the push,
// so either path leaves one boolean.
Value Generator::ShortCircuit(const Value& left, const Value& right, bool deciding) {
    const Label decided = assembler_.NewLabel(), done = assembler_.NewLabel();
    const Code test = deciding ? Load(left, BoolType) + JumpIfTrue(decided) : JumpUnless(left, decided);
    return {BoolType,
            test + Load(right, BoolType) + Jump(done) + Here(decided) + Push(deciding) + Here(done)};
}

Value Generator::Compare(Opcode op, const Value& left, const Value& right) {
    const Kind kind = TypeOf(left)->Is;
    if (kind == Kind::Record || kind == Kind::Array) tokens_.Fail(left.Of->Name + " cannot be compared");
    // The left side sets the type for both. References are compared as addresses, not by what they
    // point to.
    const Code x = Content(left), y = Load(right, left.Of);
    if (kind != Kind::String) return {BoolType, x + y + Do(op)};
    // The routine's integer stands against 0 as the left string stands against the right one, so
    // the same operator finishes the comparison.
    return {BoolType, CallCore(core::CompareStrings, IntType, {x, y}).Pushes + Push(0) + Do(op)};
}

Value Generator::Calculate(Opcode op, const Value& left, const Value& right) {
    // Both sides are loaded even if the result folds, since Load is what checks their types. A
    // folded result stays a constant, so "2 * 3 + 1" ends as a single push of 7.
    const Code code = Load(left, IntType) + Load(right, IntType) + Do(op);
    const auto folded =
        left.Constant && right.Constant ? Fold(op, *left.Constant, *right.Constant) : std::nullopt;
    return folded ? ConstantOf(IntType, *folded) : Value{IntType, code};
}

/// By halves: every join that waits for its arguments holds two strings on the small operand stack.
Value Generator::Join(const std::vector<Value>& pieces) {
    if (pieces.size() == 1) {
        const Value& piece = pieces.front();
        if (TypeOf(piece)->Is == Kind::Integer)
            return CallCore(core::NumberText, StringType, {Content(piece)});
        return {StringType, Load(piece, StringType)};
    }
    const auto middle = pieces.begin() + pieces.size() / 2;
    const Value front = Join({pieces.begin(), middle}), back = Join({middle, pieces.end()});
    return CallCore(core::JoinStrings, StringType, {front.Pushes, back.Pushes});
}

}  // namespace kecomp
