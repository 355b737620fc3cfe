/*
 * Compiles script sources into an image in two passes over the same tokens. ProgramReader first
 * reads all declarations, notes where each body starts and skips it; then it goes back to each
 * body and has a new BodyReader turn it into code. Both share one token position, one Assembler
 * for labels, strings and globals, and one ExpressionReader that keeps the names in scope. Code is
 * put together as values, so pieces can be placed in another order than they were read in.
 */
#include "tools/kecomp/compiler.h"

#include <algorithm>

#include "common/strings.h"
#include "tools/kecomp/expressions.h"

namespace kecomp {
namespace {

/// Above the frame pointer lie the caller's frame pointer and the argument count, then the first argument.
constexpr int FirstArgumentOffset = 2 * KethSlotSize;

// The code of a variable pushes its address, not its value; the last member marks it as something
// that can be stored to.
Value FrameVariable(const TypePtr& type, int offset) {
    return {type, Do(Opcode::PushFrameAddress, offset), true};
}

/// Reads the statements of one procedure or function.
class BodyReader {
public:
    BodyReader(Tokens& tokens, Assembler& assembler, Generator& generator, ExpressionReader& reader)
        : tokens_(tokens), assembler_(assembler), generator_(generator), reader_(reader) {}

    // Gives the whole routine from Enter to the jump back. The arguments lie above the frame
    // pointer and the locals below it.
    Code Body(const Routine& routine) {
        reader_.OpenScope();
        int offset = FirstArgumentOffset;
        for (const Routine::Parameter& parameter : routine.Parameters) {
            Value variable = FrameVariable(parameter.Of, offset);
            // The slot of such a parameter holds an address. Loading it makes the code push the
            // address of the caller's variable, as for any other variable.
            if (parameter.ByAddress) variable.Pushes += Do(Opcode::LoadInteger, KethSlotSize);
            reader_.Declare(*parameter.Name, variable);
            offset += parameter.StackSize();
        }
        // With two arguments of one slot each, these lie at slots 2 and 3, the return address at 4
        // and the result at 5. A proc has no result type here, which Return checks.
        result_ = FrameVariable(routine.Result, offset + KethSlotSize);  // beyond the return address
        // Must be read before Enter is built, because frameSize_ is final only after the last
        // statement.
        const Code statements = BlockToEnd();
        reader_.CloseScope();
        // Returns meet at exit_, so the frame is taken down in one place. After Leave, the Drop
        // removes the argument count and the arguments, 3 slots in the example above, and the Jump
        // takes the return address that is then on top.
        return Do(Opcode::Enter, frameSize_) + statements + Here(exit_) + Do(Opcode::Leave, frameSize_) +
               Do(Opcode::Drop, offset - KethSlotSize) + Do(Opcode::Jump);
    }

private:
    // Stops before the word that ends the block and leaves it to the caller, since If has to tell
    // the three apart.
    Code Block() {
        const int outerLocals = localsSize_;
        reader_.OpenScope();
        Code code;
        while (!tokens_.At("end") && !tokens_.At("elif") && !tokens_.At("else")) code += Statement();
        reader_.CloseScope();
        // Gives the room of this block's locals back, so blocks that follow each other share it.
        // With 4 bytes outside and then blocks of 8 and 12, the frame needs 16 bytes, not 24.
        localsSize_ = outerLocals;
        return code;
    }

    Code BlockToEnd() {
        Code code = Block();
        tokens_.Expect("end");
        return code;
    }

    Code Statement() {
        if (tokens_.Accept("var")) return Local();
        if (tokens_.Accept("if")) return If();
        if (tokens_.Accept("while")) return While();
        if (tokens_.Accept("for")) return For();
        if (tokens_.Accept("break")) return Break();
        if (tokens_.Accept("return")) return Return();
        if (tokens_.Peek().Is != Token::Kind::Name) tokens_.FailExpecting("a statement");
        return AssignmentOrCall();
    }

    Value NewLocal(const TypePtr& type) {
        localsSize_ += KethSlotBytes(type->Size);
        // Keeps the highest level reached, since localsSize_ falls again at the end of a block.
        frameSize_ = std::max(frameSize_, localsSize_);
        if (frameSize_ > KethStackSize / 2) tokens_.Fail("the local variables take more than half the stack");
        // Locals lie below the frame pointer, and the new one begins at the lowest byte now in
        // use.
        return FrameVariable(type, -localsSize_);
    }

    Code Local() {
        const Token& name = tokens_.ExpectName();
        TypePtr type = tokens_.Accept(":") ? reader_.TypeName() : nullptr;
        std::optional<Value> start;
        // Without a type the start value is required, for the type is then taken from it.
        if (!type || tokens_.At("=")) {
            tokens_.Expect("=");
            start = reader_.Expression();
            if (!type) type = Widened(generator_.TypeOf(*start));
        }
        const Value variable = NewLocal(type);
        // Declared only after the start value was read, so the same name in that value still means
        // an outer variable.
        reader_.Declare(name, variable);
        // Without a start value the variable is cleared, because its room may hold what an earlier
        // block or the last turn of a loop left there.
        return start ? generator_.Store(variable, *start) : Generator::Clear(variable);
    }

    Code If() {
        const Label otherwise = assembler_.NewLabel(), done = assembler_.NewLabel();
        Code code = generator_.JumpUnless(reader_.Expression(), otherwise);
        tokens_.Expect("then");
        code += Block();
        // Without another branch, `otherwise` is also the end, and `done` stays unused.
        if (tokens_.Accept("end")) return code + Here(otherwise);
        code += Jump(done) + Here(otherwise);
        // For elif the recursion reads the next condition and everything up to the `end`, so one
        // `end` closes the whole chain. Each branch but the last jumps over the rest to `done`.
        return code + (tokens_.Next().Text == "elif" ? If() : BlockToEnd()) + Here(done);
    }

    // The condition has been read by now, but its code goes behind `again` and so runs before
    // every turn. The step is given as finished code and placed after the body.
    Code Loop(const Value& condition, const Code& step) {
        const Label again = assembler_.NewLabel(), done = assembler_.NewLabel();
        Code code = Here(again) + generator_.JumpUnless(condition, done);
        tokens_.Expect("do");
        // The innermost loop is last in the list, where Break looks. It must be gone again before
        // the code after the loop is read.
        loopExits_.push_back(done);
        code += BlockToEnd();
        loopExits_.pop_back();
        return code + step + Jump(again) + Here(done);
    }

    Code While() { return Loop(reader_.Expression(), {}); }

    Code For() {
        const Token& name = tokens_.ExpectName();
        // The limit gets a hidden variable, so it is worked out once, before the first turn.
        const Value counter = NewLocal(IntType), last = NewLocal(IntType);
        tokens_.Expect("=");
        Code code = generator_.Store(counter, reader_.Expression());
        tokens_.Expect("to");
        code += generator_.Store(last, reader_.Expression());
        reader_.OpenScope();
        // Both bounds have been read by now, so the loop's name can't be used in them unless an
        // outer variable has it too.
        reader_.Declare(name, counter);
        const Value next = generator_.Calculate(Opcode::Add, counter, ConstantOf(IntType, 1));
        // The test comes before the body: 3 to 5 runs with 3, 4 and 5, and 3 to 2 does not run at
        // all. A break goes past the step, so the counter keeps its value.
        code += Loop(generator_.Compare(Opcode::LessOrEqual, counter, last), generator_.Store(counter, next));
        reader_.CloseScope();
        return code;
    }

    Code Break() {
        if (loopExits_.empty()) tokens_.Fail("break outside a loop");
        return Jump(loopExits_.back());
    }

    Code Return() {
        if (!result_.Of) return Jump(exit_);
        // Brings the value to the result type, pushes the address of the room that lies beyond the
        // return address, and stores the value there before leaving.
        return generator_.Load(reader_.Expression(), result_.Of) + result_.Pushes +
               Do(Opcode::StoreBlock, result_.Of->StackSize()) + Jump(exit_);
    }

    /// Through a hidden reference, since the target may hold a call and must be worked out only once.
    Code Change(const Value& target, Opcode op) {
        // Has no name, so no script can touch it, and its room is given back with the block.
        const Value reference = NewLocal(ReferenceTo(generator_.TypeOf(target)));
        const Code code = generator_.Store(reference, target);
        const Value variable = generator_.Followed(reference), change = reader_.Expression();
        // Only += joins strings; -= goes to Calculate for every type.
        const bool joins = op == Opcode::Add && variable.Of->Is == Type::Kind::String;
        return code + generator_.Store(variable, joins ? generator_.Join({variable, change})
                                                       : generator_.Calculate(op, variable, change));
    }

    Code AssignmentOrCall() {
        const Value target = reader_.Operand();
        if (tokens_.Accept("=")) return generator_.Store(target, reader_.Expression());
        if (tokens_.Accept("+=")) return Change(target, Opcode::Add);
        if (tokens_.Accept("-=")) return Change(target, Opcode::Subtract);
        // A variable or a constant alone does nothing, so it is not accepted as a statement.
        if (target.IsVariable || target.Constant) tokens_.FailExpecting("'='");
        // The result of a func called as a statement is dropped, or the stack would grow with each
        // call. A proc leaves nothing to drop.
        return target.Of ? target.Pushes + Do(Opcode::Drop, target.Of->StackSize()) : target.Pushes;
    }

    Tokens& tokens_;
    Assembler& assembler_;
    Generator& generator_;
    ExpressionReader& reader_;
    Value result_;
    // Takes its label from assembler_, which therefore has to be declared above it.
    Label exit_ = assembler_.NewLabel();
    std::vector<Label> loopExits_;
    int localsSize_ = 0, frameSize_ = 0;
};

/// Reads all declarations before any body, so that a body may use what is declared after it.
class ProgramReader {
public:
    explicit ProgramReader(const std::vector<Source>& sources) : tokens_(sources) {}

    std::string Image() {
        while (tokens_.Peek().Is != Token::Kind::End) Declaration();
        // By now all names are declared. A new BodyReader for each routine starts with its own
        // exit label and an empty frame.
        for (const auto& [routine, entry, position] : bodies_) {
            tokens_.Seek(position);
            assembler_.AddCode(Here(entry) +
                               BodyReader(tokens_, assembler_, generator_, reader_).Body(routine));
        }
        const auto image = assembler_.Image();
        if (!image) tokens_.Fail("the scripts are more than the interpreter can hold");
        return *image;
    }

private:
    // Position is that of the first token after the signature, where reading goes on in the second
    // pass.
    struct Body {
        Routine Of;
        Label Entry;
        std::size_t Position;
    };

    void Declaration() {
        if (tokens_.Accept("const")) return Constant();
        if (tokens_.Accept("var")) return Global();
        if (tokens_.Accept("record")) return Record();
        if (tokens_.Accept("builtin")) return Builtin();
        if (tokens_.At("proc") || tokens_.At("func")) return Definition();
        tokens_.FailExpecting("a declaration");
    }

    void Constant() {
        const Token& name = tokens_.ExpectName();
        tokens_.Expect("=");
        // A string constant is a single literal, so only an operand is read and not an expression.
        if (tokens_.Peek().Is == Token::Kind::String) return reader_.Declare(name, reader_.Operand());
        const Value value = reader_.Expression();
        if (!value.Constant) tokens_.Fail("a constant expected");
        reader_.Declare(name, value);
    }

    void Global() {
        const Token& name = tokens_.ExpectName();
        tokens_.Expect(":");
        const TypePtr type = reader_.TypeName();
        const auto offset = assembler_.AddGlobal(type->Size);
        // AddGlobal gives nothing when the size would pass the 16-bit limit, and leaves the
        // globals as they were.
        if (!offset) tokens_.Fail("the globals take more than 65535 bytes");
        reader_.Declare(name, Value{type, PushGlobalAddress(*offset), true});
    }

    void Record() {
        const Token& name = tokens_.ExpectName();
        Type record{Type::Kind::Record, name.Text, 0};
        std::optional<int> promised;
        // The size in parentheses is a promise that the fields are checked against. At only looks,
        // so ConstantNumber still finds the parenthesis.
        if (tokens_.At("(")) promised = reader_.ConstantNumber(1, UINT16_MAX);
        while (!tokens_.Accept("end")) Fields(record);
        // Without a promise the size is compared with itself and passes. The error is reported at
        // the record's name, not at its end.
        if (record.Size != promised.value_or(record.Size)) {
            Fail(name, "the fields of " + name.Text + " take " + IntToStr(record.Size) + " bytes");
        }
        // Declared last, so the record's own name is not yet known while its fields are read.
        reader_.Declare(name, MakeType(record));
    }

    void Fields(Type& record) {
        std::vector<std::string> names{tokens_.ExpectName().Text};
        while (tokens_.Accept(",")) names.push_back(tokens_.ExpectName().Text);
        tokens_.Expect(":");
        const TypePtr type = reader_.TypeName();
        for (const std::string& name : names) {
            // A field begins where the record ended so far, without padding. For two names that
            // share a type of 2 bytes the offsets are 0 and 2, and the size becomes 4.
            if (!record.Fields.insert({name, {type, record.Size}}).second)
                tokens_.Fail(name + " is declared twice");
            record.Size += type->Size;
            if (record.Size > UINT16_MAX) tokens_.Fail("a record takes at most 65535 bytes");
        }
    }

    Routine Signature(bool isBuiltin) {
        Routine routine;
        for (tokens_.Expect("("); !tokens_.At(")");) {
            if (!routine.Parameters.empty()) tokens_.Expect(",");
            const bool byAddress = tokens_.Accept("var");
            // The open end is for builtins only and must come last, since the break leads straight
            // to the closing parenthesis.
            if (isBuiltin && tokens_.Accept("...")) {
                routine.More = byAddress ? Routine::Rest::Variables : Routine::Rest::Values;
                break;
            }
            const Token& name = tokens_.ExpectName();
            tokens_.Expect(":");
            const TypePtr type = reader_.TypeName();
            // A value is passed widened, but a variable passed by address keeps its exact type,
            // because the routine works on the caller's own bytes. The name is kept as a pointer
            // into the tokens, which must therefore outlive the routine.
            routine.Parameters.push_back({&name, byAddress ? type : Widened(type), byAddress});
        }
        tokens_.Expect(")");
        if (tokens_.Accept(":")) routine.Result = Widened(reader_.TypeName());
        return routine;
    }

    void Builtin() {
        const int number = reader_.ConstantNumber(1, UINT8_MAX);
        const Token& name = tokens_.ExpectName();
        Routine routine = Signature(true);
        // Builtin 5 has the target -5. Code addresses are never negative, so the two kinds can't
        // be confused.
        routine.Target = Push(-number);
        reader_.Declare(name, routine);
    }

    void Definition() {
        const bool isFunction = tokens_.Next().Text == "func";
        const Token& name = tokens_.ExpectName();
        Routine routine = Signature(false);
        if (isFunction != (routine.Result != nullptr))
            tokens_.Fail("a func has a result, and a proc has none");
        const Label entry = assembler_.NewLabel();
        routine.Target = PushTarget(entry);
        // Known before any body is read, so routines can call themselves and each other in any
        // order.
        reader_.Declare(name, routine);
        // Only a proc without parameters gets into the table of procedures that can be found by
        // name.
        if (!isFunction && routine.Parameters.empty()) assembler_.Export(name.Text, entry);
        // The position must be noted before SkipBody moves on.
        bodies_.push_back({routine, entry, tokens_.Position()});
        SkipBody(name);
    }

    void SkipBody(const Token& name) {
        // Counts the blocks still open, beginning with the routine itself. In a body with one if
        // the count goes 1, 2, 1, 0, and the loop stops just behind the last `end`.
        for (int open = 1; open > 0; tokens_.Next()) {
            // No routine can begin inside another, so meeting one here means that an `end` is
            // missing. The error names the routine that lacks it.
            if (tokens_.Peek().Is == Token::Kind::End || tokens_.At("proc") || tokens_.At("func")) {
                Fail(name, name.Text + " lacks an 'end'");
            }
            // elif and else are not counted, for they share the `end` of their if.
            open += (tokens_.At("if") || tokens_.At("while") || tokens_.At("for")) - tokens_.At("end");
        }
    }

    Tokens tokens_;
    Assembler assembler_;
    // Generator and reader are built from the members above them, so the order of these
    // declarations matters.
    Generator generator_{tokens_, assembler_};
    ExpressionReader reader_{tokens_, generator_};
    std::vector<Body> bodies_;
};

}  // namespace

std::string Compile(const std::vector<Source>& sources) { return ProgramReader(sources).Image(); }

}  // namespace kecomp
