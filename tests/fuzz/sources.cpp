// Fuzzes COMPILE with one source file of the bundled world changed. What it accepts, the game then runs.
#include <memory>
#include <set>

#include "common/strings.h"
#include "compiler/data_set.h"
#include "storage/text_file.h"
#include "tests/fuzz/harness/busy_world.h"
#include "tests/support/scratch.h"

namespace {

constexpr std::size_t SeedSize = 1500;

/// How the input's text meets the file.
enum Change : char { Replace, Prepend, Append, Overwrite, ChangeCount };

// A seed's first byte is a position in this list, so Seeds and Run must see the same files in the
// same order. KETH.OUT is always at 0.
std::vector<std::string> SourceFiles() {
    std::vector<std::string> files{"KETH.OUT"};
    for (const char* pattern : {"*.TXT", "*.BIN", "*.MAP"}) {
        for (const std::string& file : os::MatchFiles(pattern)) files.push_back(file);
    }
    return files;
}

void LayOut() {
    CopyBundledWorld();
    // Its thousands of lines would take most of each run.
    PutFile("STRINGS.TXT", os::ReadFile("STRINGS.TXT").substr(0, SeedSize));
    // These match *.TXT, and would otherwise take their share of the inputs in SourceFiles.
    for (const char* document : {"TRIVIA.TXT", "CUST_FLG.TXT", "USERDOC.TXT", "TSAMP1.TXT", "ZARFILES.TXT"})
        os::EraseFile(document);
}

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    char number = 0;
    for (const std::string& file : SourceFiles()) {
        const std::string content = os::ReadFile(file);
        // In text with CR LF line ends, "\n\r" marks an empty line. The cut falls just before that
        // "\n", and the one added at the end completes the line again. Without such a place, the
        // first SeedSize bytes are taken.
        const std::string start =
            content.substr(0, content.rfind("\n\r", SeedSize)).substr(0, SeedSize) + "\n";
        for (char change = 0; change < ChangeCount; ++change)
            seeds.push_back(std::string{number, change} + start);
        ++number;
    }
    return seeds;
}

/// The first words of the sources' lines, where they are keywords.
std::vector<std::string> Words() {
    std::set<std::string> words{" 0",     " -1",         " 255", " 256", " 65535",
                                " 65536", " 2147483647", ",",    "\"",   "|"};
    for (const std::string& file : os::MatchFiles("*.TXT")) {
        for (const std::string& line : SplitLines(os::ReadFile(file))) {
            // A line without a space is taken whole. The line break put before the word makes the
            // fuzzer insert it at the start of a line.
            const std::string word = line.substr(0, line.find(' '));
            if (word.size() < 16 && word == UpperCase(word)) words.insert("\n" + word + " ");
        }
    }
    return {words.begin(), words.end()};
}

void Run(std::string_view bytes) {
    Input input(bytes);
    // The name is copied while the temporary list still exists; OneOf gives a reference into it.
    const std::string file = input.OneOf(SourceFiles());
    const int change = input.Number() % ChangeCount;
    const std::string_view text = input.Rest();
    std::string content = change == Replace ? "" : os::ReadFile(file);
    // With "ABCDEF" in the file and "xy" as text, Replace gives "xy", Prepend "xyABCDEF", Append
    // "ABCDEFxy" and Overwrite "xyCDEF". A text longer than the file overwrites it whole, as
    // replace stops at the end.
    content.replace(change == Append ? content.size() : 0, change == Overwrite ? text.size() : 0, text);
    PutFile(file, content);

    const auto set = std::make_unique<compiler::DataSet>();
    compiler::CompileSources(*set);
    PutFile(std::string(GameDefName), compiler::MergeGameDef(*set));
    // Changed script code may loop, which would count as a hang here because this target leaves
    // MayLoop unset. The keys are fixed, so that the changed source alone makes runs differ.
    if (file != "KETH.OUT")
        PlayCall(Input(std::string(CircumstanceSize, '\0') + "Ada\rWNG8888666622224444AAAA"));
}

// SourceFiles offers neither of these two, so a change to them can come only from the compiler or
// the call.
bool MayChange(std::string_view file) { return file != "GAME.CTL" && file != "ANSI.DEF"; }

}  // namespace

const FuzzTarget Target{LayOut, Seeds, Run, MayChange, Words};
