// Fuzzes the script machine and the built-ins with a KETH.OUT, run for a player in a busy world.
#include <algorithm>

#include "common/random.h"
#include "common/strings.h"
#include "engine/run_game.h"
#include "play/walk/log_on.h"
#include "play/walk/map_walk.h"
#include "script/code.h"
#include "script/interpreter.h"
#include "storage/text_file.h"
#include "tests/fuzz/harness/busy_world.h"
#include "tests/support/paths.h"
#include "tests/support/scratch.h"
#include "tools/kecomp/compiler.h"

namespace {

constexpr std::string_view Keys = "1\rY2\rYL1\rQU1\rG1Y8888AAAABO\rQ\rQY";
// Small numbers that may be valid indexes, the values on both sides of a byte's limit, a negative
// one and the largest 32-bit integer. The repeated 1 is drawn twice as often as the others.
constexpr const char* Numbers[] = {"0",  "1",  "1",   "2",   "3",  "5",         "12",
                                   "30", "76", "255", "256", "-1", "2147483647"};

std::string AnyNumber() { return Numbers[Random(std::size(Numbers))]; }

/// Gives an argument for a parameter such as "var user: User", and adds the statements that prepare it.
std::string ArgumentFor(const std::string& parameter, std::string& statements) {
    // One "..." parameter becomes three arguments of different types, and needs no statements.
    if (parameter == "...") return AnyNumber() + ", true, \"text\"";
    const std::string type =
        parameter == "var ..." ? "long" : Trim(parameter.substr(parameter.find(':') + 1));
    // The length of the statements so far makes the name unique, since each declaration lengthens
    // them. The first variable is v0; after "var v0: int" and "v0 = 5" with their line ends, the
    // next is v19.
    const std::string name = "v" + IntToStr(statements.size());
    statements += "var " + name + ": " + type + "\n";
    if (type == "int" || type == "byte" || type == "word") statements += name + " = " + AnyNumber() + "\n";
    if (type == "bool") statements += name + " = true\n";
    if (type == "string") statements += name + " = \"text\"\n";
    if (type == "User") statements += "LoadUser(2, " + name + ")\n";
    if (type == "Item") statements += name + " = NewItem(" + IntToStr(1 + Random(100)) + ")\n";
    return name;
}

/// A procedure that calls the built-in of such a line as "builtin 8 Random(count: int): int".
std::string CallOf(std::string_view declaration) {
    // For the line above, with 5 drawn, the body is "var v0: int", "v0 = 5" and "Random(v0)". The
    // line must have both parentheses; an empty list between them gives a call without arguments.
    const std::size_t open = declaration.find('('), close = declaration.find(')');
    std::string statements, arguments;
    for (const std::string_view parameter : Split(declaration.substr(open + 1, close - open - 1), ',')) {
        if (!parameter.empty())
            arguments += (arguments.empty() ? "" : ", ") + ArgumentFor(Trim(parameter), statements);
    }
    // The name is the last word before the parenthesis, after the keyword and the number.
    const std::string name(SplitWords(declaration.substr(0, open)).back());
    return "proc Test()\n" + statements + name + "(" + arguments + ")\nend\n";
}

std::vector<std::string> Seeds() {
    const kecomp::Source records{"records", os::ReadFile(SourcePath("world/scripts/00-records.keth"))};
    const kecomp::Source builtins{"built-ins", os::ReadFile(SourcePath("world/scripts/01-builtins.keth"))};
    std::vector<std::string> seeds{os::ReadFile("KETH.OUT"),
                                   os::ReadFile(BuildPath("fixture_world/KETH.OUT"))};
    // Each declaration is compiled three times, because ArgumentFor draws other numbers each time.
    // The records and built-ins go in first, as the call uses their types and names.
    for (const std::string& line : SplitLines(builtins.Text)) {
        for (int variant = 0; variant < 3 && line.starts_with("builtin "); ++variant)
            seeds.push_back(kecomp::Compile({records, builtins, {line, CallOf(line)}}));
    }
    return seeds;
}

void Run(std::string_view bytes) {
    Connect(Keys);
    StartGame({});
    LogOn();
    PutFile("FUZZED.OUT", bytes);
    // Static, so that the file stays open until the process ends, even after Run has returned. One
    // process runs one input, so it is never opened for an earlier input's file.
    static const os::File code = os::File::Open("FUZZED.OUT");
    LoadKethCode(code, 0);
    // The seeds made by CallOf have a Test procedure. Code without one is exercised by walking the
    // map instead.
    if (ExecuteKethProcedure("Test") == KethOutcome::NoSuchProcedure) WalkWorldMap();
}

}  // namespace

// Damaged code can loop forever, so MayLoop has the driver drop a long run instead of reporting a
// hang. A change to a file that IsLiveFile does not accept is still a finding.
const FuzzTarget Target{
    .LayOut = LayOutBusyWorld, .Seeds = Seeds, .Run = Run, .MayChange = IsLiveFile, .MayLoop = true};
