// The interpreter on code that is assembled here by hand, with the opcodes as plain numbers.
#include <bit>
#include <csignal>

#include "common/exit_chain.h"
#include "door/caller.h"
#include "platform/os/process.h"
#include "script/builtin.h"
#include "storage/registry.h"
#include "tests/script/rig.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::string Op(int opcode) { return {static_cast<char>(opcode)}; }
std::string Prefixed(int prefix, int opcode, std::int64_t operand) {
    return Op(prefix) + Op(opcode) + Cut(BytesOf(Comp(operand)), prefix & 15);
}
std::string Op(int opcode, int operand) { return Prefixed(0x94, opcode, operand); }
std::string Int(std::int64_t value) { return Prefixed(0x98, 1, value); }
std::string Float(double value) { return Prefixed(0x98, 3, std::bit_cast<std::int64_t>(value)); }
std::string Global(int offset) { return Prefixed(0x84, 1, offset); }
std::string Text(int number) { return Int(number) + Op(46, 256); }
std::string Descriptor(int size, int kind) { return Int(size + (kind << 16)); }

/// Drops the argument count and jumps to the return address.
const std::string Return = Op(13, 8) + Op(38);

/// Code at address 0 that calls a built-in, whose arguments are given as they are pushed.
std::string Call(int builtin, const std::string& before, const std::string& arguments, int items) {
    const std::string call = arguments + Int(items) + Int(-builtin) + Op(38);
    return before + Int(before.size() + Int(0).size() + call.size()) + call;
}

struct Entry {
    std::string Name;
    int Address;
};

/// With 300 bytes of globals, of which byte 10 is 200.
std::string Image(const std::string& code, const std::vector<Entry>& entries = {{"Test", 0}}) {
    std::string table, globals(300, '\0');
    globals[10] = '\xC8';
    for (const auto& [name, address] : entries)
        table += std::string(BytesOf(Long(address))) + Op(name.size()) + name;
    const int codeOffset = 36 + globals.size() + table.size();
    const TKethCodeHeader header{.HeaderSize = 36,
                                 .CodeOffset = codeOffset,
                                 .GlobalsOffset = 36,
                                 .GlobalsSize = 300,
                                 .ProcedureCount = entries.size(),
                                 .TableOffset = 336,
                                 .StringSectionOffset = codeOffset + code.size()};
    return std::string(BytesOf(header)) + globals + table + code + "one\ntwo\n";
}

std::string RunCode(ScriptRig& rig, const std::string& code) {
    rig.LoadImage(Image(code + Return));
    RunKethProcedure("Test");
    return rig.Line.TakeOutput();
}

/// Of code that leaves one slot.
std::int64_t ValueOf(ScriptRig& rig, const std::string& code) {
    RunCode(rig, code + Global(100) + Op(9, 8));
    return ScriptRecord<Comp>(ScriptAddress::Globals + 100);
}

struct ClosedLine : FakeLine {
    State Status() override { return State::InputEnded; }
};

std::int64_t Bits(double value) { return std::bit_cast<std::int64_t>(value); }

}  // namespace

TEST(Machine, EveryInstructionHasItsEffect) {
    const std::string first = Global(0);
    const std::vector<std::pair<std::string, std::int64_t>> cases = {
        // Decoding.
        {Op(0) + Op(1), 0},
        {Prefixed(0xD0, 1, 0), 0},
        {Prefixed(0xD2, 1, 300), -300},
        {Prefixed(0x94, 1, 10), 10},
        {Prefixed(0x94, 1, 0xFFFFFFFF), 0xFFFFFFFF},
        {Prefixed(0x9F, 1, 77) + Repeat('\x7F', 7), 77},
        // Memory.
        {Prefixed(0x84, 1, 0x7000A) + Op(8, 1), -56},
        {Global(10) + Op(8, 2), 200},
        {Int(200) + first + Op(11, 1) + first + Op(8, 1), 72},
        {Int(-56) + first + Op(11, 1) + first + Op(8, 1), -56},
        {Int(-70000) + first + Op(11, 3) + first + Op(8, 3), -70000},
        {Int(0x0504030201) + first + Op(9, 3) + first + Op(5, 8), 0x030201},
        {Op(12, 6) + Op(2, 1) + Global(10) + Op(6, 1) + first + Op(9, 2) + first + Op(8, 8), 0x01C8},
        {Int(0x81) + first + Op(9, 6) + first + Op(7, 6), Bits(1)},
        {Float(-2.5) + first + Op(10, 6) + first + Op(7, 6), Bits(-2.5)},
        {Float(0.1) + first + Op(10, 4) + first + Op(7, 4), Bits(0.1f)},
        {Float(0.1) + first + Op(10, 8) + first + Op(7, 8), Bits(0.1)},
        {Int(9) + first + Op(7, 5) + first + Op(10, 5), 9},
        {Int(2) + Op(46, 4) + first + Op(9, 4) + first + Op(8, 4), 0x6F777403},
        // Frames, jumps and described arguments.
        {Int(41) + Op(34, 16) + Op(4, 8) + Op(8, 8) + Prefixed(0xD1, 4, 8) + Op(11, 8) + Op(13, 8) + first +
             Op(9, 8) + Op(35, 0) + first + Op(8, 8) + Op(15),
         82},
        {Int(5) + Int(1) + Int(32) + Op(37) + Op(36), 5},
        {Int(5) + Int(2) + Int(32) + Op(37) + Op(36), -5},
        {Int(5) + Text(1) + Descriptor(256, 0) + Int(1) + Descriptor(1, 1) + Int(5) + Op(14, 1), 5},
        // Integers.
        {Int(7) + Int(9) + Op(16), -2},
        {Int(3'000'000'000) + Int(-3) + Op(17), -9'000'000'000},
        {Int(INT64_MAX) + Int(1) + Op(15), INT64_MIN},
        {Int(7) + Int(2) + Op(18), 3},
        {Int(-7) + Int(2) + Op(18), -4},
        {Int(7) + Int(-2) + Op(18), -5},
        {Int(5) + Int(-2) + Op(18), -2},
        {Int(-7) + Int(-2) + Op(18), 4},
        {Int(6) + Int(-2) + Op(18), -3},
        {Int(INT64_MAX) + Int(10) + Op(18), INT64_MAX / 10},
        {Int(-7) + Int(2) + Op(19), -1},
        {Int(7) + Int(-2) + Op(19), 1},
        {Int(INT64_MIN) + Int(-1) + Op(19), 0},
        {Int(4294967296) + Int(1) + Op(20), 1},
        {Int(-2147483648) + Int(0) + Op(21), -2147483647},
        {Int(1) + Op(45), -2},
        // Reals.
        {Int(3) + Op(39) + Float(0.5) + Op(40) + Op(44), Bits(-3.5)},
        {Float(1) + Float(4) + Op(41) + Float(2) + Op(42) + Float(8) + Op(43), Bits(-0.75)},
    };
    WithScripts([&](ScriptRig& rig) {
        for (const auto& each : cases) EXPECT_EQ(ValueOf(rig, each.first), each.second) << &each - &cases[0];
        // Equal, not equal, less, at least, greater, at most: each on -1, 0 and 1 against 0.
        const std::string answers[] = {"010", "101", "100", "011", "001", "110"};
        for (int test = 0; test < 6; ++test) {
            for (int x = -1; x <= 1; ++x) {
                EXPECT_EQ(ValueOf(rig, Int(x) + Int(0) + Op(22 + test)), answers[test][x + 1] - '0');
                EXPECT_EQ(ValueOf(rig, Float(x) + Float(0) + Op(28 + test)), answers[test][x + 1] - '0');
            }
        }
    });
}

TEST(Machine, AFaultTellsOneLineAndSavesTheGame) {
    const std::pair<std::string, std::string> cases[] = {
        {Op(12, 8200), "stack overflow"},
        {Op(13, 24), "stack underflow"},
        {Int(-114) + Op(38), "unknown builtin: 114"},
        {Int(-256) + Op(38), "unknown builtin: 256"},
        {Op(47), "unknown opcode: 47"},
        {Int(1) + Int(0) + Op(18), "division by zero"},
        {Int(1) + Int(0) + Op(19), "division by zero"},
        {Global(0) + Op(8, 9), "invalid integer size"},
        {Int(0) + Op(8, 1), "invalid address"},
        {Int(0x12345678) + Op(5, 1), "invalid address"},
        {Int(1) + Global(297) + Op(11, 4), "invalid address"},
        {Int(1) + Global(0) + Int(1) + Op(16) + Op(11, 1), "invalid address"},
        {Call(200, "", "", 0), "nested too deeply"},
        {Call(10, "", Int(65535) + Global(0), 2) + Int(0) + Op(38), "out of script memory"},
        {Int(129 * 2048) + Op(38), ""},
    };
    for (const auto& [code, message] : cases) {
        ScratchDirectory scratch;
        const Outcome outcome = RunInChild([&] {
            ScriptRig rig;
            AtExit([] { os::Say("saved"); });
            RegisterKethBuiltin(200, [] { RunKethProcedure("Test"); });
            ADD_FAILURE() << "went on after " << RunCode(rig, code) << message;
        });
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_THAT(outcome.Errors, HasSubstr(message));
        EXPECT_THAT(outcome.Output, HasSubstr("saved"));
    }
}

TEST(Machine, ANumberThatIsTakenOrOutsideTheTableStopsTheStart) {
    const std::pair<int, std::string> cases[] = {
        {6, "builtin registered twice: 6"},
        {256, "invalid builtin index: 256"},
    };
    for (const auto& [number, message] : cases) {
        ScratchDirectory scratch;
        const Outcome outcome = RunInChild([&] {
            ScriptRig rig;
            RegisterKethBuiltin(number, [] {});
            ADD_FAILURE() << "registered " << number;
        });
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_THAT(outcome.Errors, HasSubstr(message));
    }
}

TEST(Machine, AnEndlessLoopEndsWithTheVisit) {
    const std::function<void(ScriptRig&)> endings[] = {
        [](ScriptRig& rig) { rig.Line.Listen(); },  // the caller has nothing more to say, and hangs up
        [](ScriptRig&) {
            static ClosedLine line;
            line.TypeAhead("keys that nobody reads");
        },
        [](ScriptRig&) { os::CatchStopSignals(), std::raise(SIGTERM); },
        [](ScriptRig&) { os::Sleep(std::chrono::hours(2)); },
    };
    for (const auto& ending : endings) {
        ScratchDirectory scratch;
        const Outcome outcome = RunInChild([&] {
            ScriptRig rig;
            AtExit([] { os::Say("saved"); });
            ending(rig);
            RunCode(rig, Int(0) + Op(38));
        });
        EXPECT_THAT(outcome.Output, HasSubstr("saved"));
    }
}

TEST(Machine, FourPagesAreKeptAndAnInstructionMayCrossThem) {
    WithScripts([](ScriptRig& rig) {
        // From the last byte of pages 0, 2, 4, 6 and 8 in turn, and back to the return in page 0.
        std::string code = Int(2047) + Op(38) + Return;
        for (int page = 0; page <= 8; page += 2) {
            code =
                PadRight(code, page * 2048 + 2047) + Int(page < 8 ? (page + 2) * 2048 + 2047 : 11) + Op(38);
        }
        rig.LoadImage(Image(code, {{"_main", 9999}, {"_Main", 0}}));
        HookMain();
        EXPECT_EQ(rig.Line.Output(), "");
        std::vector<int> pages;
        for (const TKethPageBuffer* buffer : KethPageBuffers) pages.push_back(buffer->Page);
        EXPECT_THAT(pages, ElementsAre(0, 9, 8, 7));
        EXPECT_EQ(KethCacheMisses, 11u);
        EXPECT_EQ(KethCacheEasyHits, 3u);
        LoadKethPage(8);
        LoadKethPage(1);
        EXPECT_EQ(KethCacheHits, 1u);
        EXPECT_EQ(KethPageBuffers.back()->Page, 9);
    });
}

TEST(Machine, PrintsEveryKindOfValueAndRoundsReals) {
    WithScripts([](ScriptRig& rig) {
        const std::string values = Int(7) + Descriptor(8, 9) + Int(0x30002) + Descriptor(4, 5) +
                                   Float(-1e-120) + Descriptor(8, 4) + Float(1.5) + Descriptor(8, 4) +
                                   Int('x') + Descriptor(1, 3) + Int(2) + Descriptor(1, 1) +
                                   Int(0x1FFFFFFFF) + Descriptor(8, 6) + Text(1) + Descriptor(256, 0);
        EXPECT_EQ(RunCode(rig, Call(1, "", values, 16)),
                  "one-1INVALIDx 1.50000000000000E+0000-1.00000000000000E-01203:2\r\n");
        EXPECT_EQ(ValueOf(rig, Call(99, Int(0), Float(2.5), 1)), 2);
        EXPECT_EQ(ValueOf(rig, Call(99, Int(0), Float(-3.5), 1)), -4);
        EXPECT_EQ(ValueOf(rig, Call(10, "", Int(4) + Global(0), 2) + Int(-9) + Global(0) + Op(8, 4) +
                                   Op(11, 4) + Global(0) + Op(8, 4) + Op(8, 4)),
                  -9);
    });
}

TEST(Parameters, RealsKeepTheirValueAndOldTextsReadAsBefore) {
    WithScripts([](ScriptRig& rig) {
        const std::string key = Text(2) + Text(1);
        const std::string read =
            Call(192, Int(0), Global(8) + Descriptor(6, 4) + Global(0) + Descriptor(8, 4) + key, 6);
        const std::string sum = Op(13, 8) + Global(0) + Op(7, 8) + Global(8) + Op(7, 6) + Op(40);
        RunCode(rig, Call(191, "", Float(150) + Descriptor(8, 4) + Float(0.1) + Descriptor(8, 4) + key, 6));
        EXPECT_EQ(ValueOf(rig, read + sum), Bits(0.1 + 150));
        SetRegistryValue("one", "two", "1  1.5000000000000");
        EXPECT_EQ(ValueOf(rig, read + sum), Bits(2.5));

        SetRegistryValue("one", "two", "200 200 xyz");
        const std::string variables = Global(10) + Descriptor(4, 5) + Global(2) + Descriptor(1, 3) +
                                      Global(1) + Descriptor(1, 6) + Global(0) + Descriptor(1, 2);
        EXPECT_THAT(RunCode(rig, Call(192, Int(0), variables + key, 10) + Op(13, 8)),
                    HasSubstr("attempt to read pointer using getparam"));
        EXPECT_EQ(ScriptRecord<Long>(ScriptAddress::Globals), 'x' << 16 | 200 << 8 | 72);
        EXPECT_EQ(ScriptRecord<Byte>(ScriptAddress::Globals + 10), 0);
    });
}
