// Fuzzes the start-up and the log-on with a control file and a drop file, which a NUL separates in the input.
#include "common/strings.h"
#include "engine/run_game.h"
#include "play/walk/log_on.h"
#include "storage/text_file.h"
#include "tests/fuzz/harness/busy_world.h"
#include "tests/play_support/play_test.h"
#include "tests/support/paths.h"

namespace {

const std::string Boards[] = {"LOCAL", "SYSOP",   "PCB14",   "PCB12",    "WWIV", "QUICK",
                              "RBBS",  "PHOENIX", "WILDCAT", "SPITFIRE", "2AM",  "DOORSYS"};
// Run writes the same bytes under all of these names, so the input is found whichever of them the
// chosen board type reads.
const std::string DropFiles[] = {"DORINFO1.DEF", "PCBOARD.SYS", "CHAIN.TXT",   "INFO.BBS",
                                 "CALLINFO.BBS", "DOOR.SYS",    "SFDOORS.DAT", "JUMPER.DAT"};

void LayOut() {
    CopyFolder(BuildPath("fixture_world"));
    PutDropFile({});
    Connect("");
    StartGame({});
}

// Twelve boards with three drop files each make 36 seeds: a proper DORINFO1.DEF, 40 lines that
// read as numbers and 32 lines that do not. The bundled control file comes last, without a drop
// file.
std::vector<std::string> Seeds() {
    const std::string control = os::ReadFile(BuildPath("world/GAME.CTL"));
    const std::string drops[] = {os::ReadFile("DORINFO1.DEF"), JoinLines(std::vector<std::string>(40, "12")),
                                 JoinLines(std::vector<std::string>(32, "COM1 Ada"))};
    std::vector<std::string> seeds;
    for (const std::string& board : Boards) {
        for (const std::string& drop : drops) seeds.push_back("BBSTYPE " + board + '\0' + drop);
    }
    seeds.push_back(control);
    return seeds;
}

std::vector<std::string> Words() {
    std::vector<std::string> words(std::begin(Boards), std::end(Boards));
    for (const std::string_view keyword : SplitWords(
             "SYSOPFIRST SYSOPLAST BBSNAME BBSTYPE STATUS STATFORE STATBACK MAXTIME COMPORT LOCKBAUD COLOR1 "
             "NOSHUTDOWN NOAUTOMAINT ANSIRANK ASCIIRANK MAXZARTIME"))
        words.push_back("\n" + std::string(keyword) + " ");
    for (const std::string_view value :
         SplitWords("ON OFF TRUE FALSE GR COLOR REMOTE BAUD COM0 0 -1 32768 2147483647 -2147483648 1.5 $FF"))
        words.emplace_back(value);
    // Added by itself, because SplitWords would cut it in two at the blank.
    words.emplace_back("NIL USER");
    return words;
}

void Run(std::string_view bytes) {
    Input input(bytes);
    // All up to the first NUL is the control file and the remainder the drop file. "BBSTYPE RBBS",
    // NUL, "12" gives a one-line GAME.CTL and eight drop files that hold "12".
    PutFile("GAME.CTL", input.Until('\0'));
    const std::string_view drop = input.Rest();
    for (const std::string& name : DropFiles) PutFile(name, drop);
    Connect("");
    // The switch brings the look at the node locks into the start as well.
    StartGame({"/CHECK"});
    LogOn();
}

// Run itself overwrites GAME.CTL and DORINFO1.DEF. Of the live files, just these three are allowed
// to differ after a start and a log-on.
bool MayChange(std::string_view file) {
    return file == "GAME.CTL" || file == "DORINFO1.DEF" || file == live_file::Users ||
           file == live_file::Positions || file == live_file::Log;
}

}  // namespace

const FuzzTarget Target{LayOut, Seeds, Run, MayChange, Words};
