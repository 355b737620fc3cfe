// COMPILE as a sysop meets it: the question, the status screen, and what it says of broken sources.
#include "common/strings.h"
#include "compiler/string_pool.h"
#include "platform/os/files.h"
#include "tests/compiler/sample_data_set.h"
#include "tests/support/child.h"
#include "tests/support/scratch.h"
#include "tests/support/session.h"

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// A count of zero or less gives an empty string.
std::string Times(int count, std::string_view text) {
    std::string repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

// One row of the table below: which source to spoil, what to put there and what COMPILE must then
// say. The sizes lie just past a limit, as 15626 is one byte more than a map of 125 * 125 cells.
struct BrokenSource {
    // Spelled as the error line shows it, which may be lower case. The test turns it into upper
    // case to reach the file.
    std::string File;
    std::optional<std::string> Content;  // none: the file is missing
    // Looked for anywhere in the standard output, so a row may give just a part of the message.
    std::string Message;
    std::string Where;  // beyond the file's name
};

// clang-format off
const BrokenSource BrokenSources[] = {
    {"TERRAIN.BIN", std::string(7681, 0), "Terrain.bin is confused."},
    {"DEVICES.BIN", {}, "Error - cannot open device definition file (DEVICES.BIN)."},
    {"DEVICES.BIN", "", "Error - Device definition file (DEVICES.BIN) invalid size?\?!"},
    {"DEVICES.BIN", std::string(72, 0), "Error - Device definition file (DEVICES.BIN) invalid size?\?!"},
    {"STRINGS.TXT", {}, "STRINGS.TXT does not exist!"},
    {"STRINGS.TXT", Times(15002, "\n"), "Too many strings", ":15002"},

    {"DATASET.TXT", "; comment\nMAP 17", "MAP entry 17 out of bounds", ":2"},
    {"DATASET.TXT", "PYLONTYPE 0", "PYLONTYPE entry 0 out of bounds", ":1"},
    {"DATASET.TXT", "MAP 1\nYSIZE 126", "YSIZE 126 out of bounds", ":2"},
    {"DATASET.TXT", "MAP 1\ntag 1", "Unknown keyword \"TAG\" in map definition", ":2"},
    {"DATASET.TXT", "MAP 1\nRENTLEVEL 5", "Malformed rentlevel statement", ":2"},
    {"DATASET.TXT", "MAP 1\n" + Times(4, "RENTLEVEL 1 2\n"), "Too many rent levels in map definition", ":5"},
    {"DATASET.TXT", "PYLONTYPE 1\nINTRO", "Unknown keyword \"INTRO\" in pylon definition", ":2"},
    {"DATASET.TXT", "PYLONTYPE 1\nINTRODUPE 49", "INTRODUPE entry 49 out of bounds", ":2"},
    {"DATASET.TXT", "PYLONTYPE 1\nKEY pin", "Unresolved device reference: \"pin\"", ":2"},
    {"DATASET.TXT", "", "OBJECT.TXT does not exist."},
    {"DATASET.TXT", "OBJECT goals.txt\nMONEYBAG purse", "Unable to find money bag device \"purse\"."},
    {"DATASET.TXT", "OBJECT goals.txt\nMONSTER a\nTALK b", "There are no COMBAT files specified in DATASET.TXT"},
    {"DATASET.TXT", "OBJECT goals.txt\nTALK a\nCOMBAT b\nMONSTER c", "c does not exist."},
    {"land.map", {}, "Unable to open map file \"land.map\"."},
    {"land.map", std::string(15626, 1), "Map \"land.map\" is an invalid file size"},

    {"MENU.TXT", "MENU 256", "menu number out of range", ":1"},
    {"MENU.TXT", "MENU 1\nDUPEMENU 256", "menu number out of range", ":2"},
    {"MENU.TXT", "MENU 1\nDUPEMENU 2", "malformed dupemenu statement", ":2"},
    {"MENU.TXT", "MENU 8\nDUPEMENU 2 9", "dupemenu number out of range", ":2"},
    {"MENU.TXT", "MENU 1\nOPT A 1", "malformed OPT statement", ":2"},
    {"MENU.TXT", "MENU 1\nOPT \x80 1 Label", "malformed OPT statement", ":2"},
    {"MENU.TXT", "Colour red", "unknown parameter in menu file: Colour red", ":1"},

    {"GENOBJ.TXT", "CONVERT rifle>medkit", "Unresolved device reference: \"CONVERT rifle>medkit\"", ":1"},
    {"GENOBJ.TXT", ">CONVERT x", "Unresolved device reference", ":1"},
    {"GENOBJ.TXT", "IFTERRAIN Sea", "Terrain restriction failure: \"Sea\"", ":1"},
    {"PURITRON.TXT", ":PARTFOUND 10", ":PARTFOUND entry 10 out of bounds", ":1"},

    {"monster2.txt", " NAME A", "ERROR: confused monster entry. (line= NAME A)", ":1"},
    {"monster2.txt", "DUPEMONSTER ghost", "Unable to find dupemonster: GHOST", ":1"},
    {"monster2.txt", "PROD4 1", "ERROR: invalid product number (text=PROD4 1)", ":1"},
    {"monster2.txt", "TRESTRICT Sea", "Terrain restriction failure: \"Sea\"", ":1"},
    {"monster2.txt", Times(5, "TRESTRICT Sand\n"), "too many terrain restrictions. (line=TRESTRICT Sand)", ":5"},
    {"monster2.txt", "INV (DISINT x) A", "ERROR: malformed inventory modifier parameter: INV (DISINT x) A", ":1"},
    {"monster2.txt", "INV (DISINT 5 A", "ERROR: malformed disint parameter", ":1"},
    {"monster2.txt", "INV (V2SET 5", "ERROR: malformed V2SET parameter", ":1"},
    {"monster2.txt", "ARMOR", "malformed inventory/equipment entry", ":1"},
    {"monster2.txt", "INV pin", "  monster = Brute", ":1"},
    {"monster2.txt", Times(5, "INV (STUN) rifle\n"), "ERROR: unable to allocate another custom device", ":5"},
    {"monster2.txt", "NUKEITEM pin", "ERROR: invalid device name in inventory modifier. (devname=PIN)", ":1"},
    {"monster2.txt", Times(17, "NUKEITEM rifle\n"), "too many inventory modifiers. (devname=NUKEITEM rifle)", ":17"},

    {"talk.txt", "*word", "Tag is undefined at talk entry: *word", ":1"},
    {"talk.txt", ":1\n*", "Nil keyword on talk entry: *", ":2"},
    {"talk.txt", "word", "malformed talk parameter: word", ":1"},
    {"talk.txt", ":1\n*a\n%1\n%friend", "Talk entry can only have one special code: FRIEND", ":4"},
    {"talk.txt", ":1\n*a\n%GIVEITEM pin", "Talk GIVEITEM device not found: GIVEITEM PIN", ":3"},
    {"talk.txt", ":1\n*a\n%dance", "Talk entry special code not understood: DANCE", ":3"},

    {"combat.txt", "hit", "combat strings preceed NEWGROUP statement", ":1"},
    {"combat.txt", "NEWGROUP\nINCLUDE ABC 1 2", "improperly formatted include definition: ABC 1 2", ":2"},
    {"combat.txt", "NEWGROUP\nINCLUDE AB 1 x", "improperly formatted include definition", ":2"},
    {"combat.txt", "NEWGROUP\n" + Times(11, "INCLUDE AB 1 2\n"), "too many includes in combat definition: AB 1 2", ":12"},

    {"KETH.OUT", std::string(36, 0), "old version of the KEHT compiler"},
    {"KETH.OUT", SampleScriptCode(), "The string section of KETH.OUT does not lie within the file."},
};
// clang-format on

class Compile : public ScratchTest {
protected:
    // Starts from a data set that compiles, so that a test fails just for what it spoils itself.
    // The "old" in WORLD.DEF is a marker: if it is still there after a run, that run did not
    // replace the file.
    Compile() {
        PutSampleDataSet();
        PutFile("WORLD.DEF", "old");
    }
};

}  // namespace

// All rows share one scratch directory and one data set. A row therefore has to put its source
// back before the next one starts, or the next run would stop at the earlier fault.
TEST_F(Compile, ABrokenSourceGivesItsMessageAndPlaceAndKeepsTheOldFile) {
    for (const BrokenSource& broken : BrokenSources) {
        SCOPED_TRACE(broken.Message);
        // The sound content is read before the file is spoiled. It uses name, so the order of
        // these two declarations matters.
        const std::string name = UpperCase(broken.File), sound = os::ReadFile(name);
        // No content and empty content are different cases. The first erases the file and the
        // second leaves one of zero bytes; DEVICES.BIN has a row for each, with different
        // messages.
        broken.Content ? PutFile(name, *broken.Content) : os::EraseFile(name);
        const Outcome outcome = RunProgram("COMPILE", {"/YES"});
        EXPECT_EQ(outcome.ExitCode, 1);
        EXPECT_THAT(outcome.Output, HasSubstr(broken.Message));
        // For the file DATASET.TXT and the place ":2" the line must begin with "DATASET.TXT:2: ".
        // Without a place the colon follows the name directly.
        EXPECT_THAT(outcome.Errors, StartsWith(broken.File + broken.Where + ": "));
        // A single line feed means that one fault is reported and no further ones follow from it.
        EXPECT_EQ(std::ranges::count(outcome.Errors, '\n'), 1);
        EXPECT_EQ(os::ReadFile("WORLD.DEF"), "old");
        PutFile(name, sound);
    }
}

// A source that cannot be found ends with the system's error number, not with the 1 that a faulty
// source gives.
TEST_F(Compile, AMissingSourceOrAnOversizedResultKeepsTheOldFile) {
    os::EraseFile("MISC.BIN");
    EXPECT_EQ(RunProgram("COMPILE", {"/YES"}).ExitCode, ENOENT);
    // This also brings back the file erased above; otherwise the second run would stop for the
    // same reason as the first. 10,000,000 is the smallest number of eight digits, so this source
    // alone is already too large.
    PutFile("MISC.BIN", std::string(10'000'000, 0));
    EXPECT_THAT(RunProgram("COMPILE", {"/YES"}).Errors, HasSubstr("more than seven digits"));
    // One check serves both runs, since the marker would be gone if either had written the file.
    EXPECT_EQ(os::ReadFile("WORLD.DEF"), "old");
}

// The refusals come first because the accepted run at the end replaces the marker in WORLD.DEF.
// Empty input counts as a refusal, and declining is no error: the exit code is 0.
TEST_F(Compile, OnlyYesAnswersTheQuestion) {
    for (const char* answer : {"n", ""}) {
        const Outcome outcome = RunProgram("COMPILE", {}, answer);
        EXPECT_EQ(outcome.ExitCode, 0);
        EXPECT_THAT(outcome.Output, Not(HasSubstr("Loading")));
    }
    // A small y is accepted and shown as a capital.
    EXPECT_THAT(RunProgram("COMPILE", {}, "y").Output, HasSubstr("Proceed (Y/N) ? Y"));
    EXPECT_NE(os::ReadFile("WORLD.DEF"), "old");
}

// Unlike the faults in the table, these excesses are dropped without a message.
TEST_F(Compile, WhatIsTooLongOrTooManyIsCut) {
    PutFile("STRINGS.TXT", std::string(200, 'x'));
    // Eighteen lines name a real device and the nineteenth names none. A run without errors shows
    // that the surplus line is not looked up.
    PutFile("MONSTER2.TXT", Times(18, "INV rifle\n") + "INV no such thing");
    // The missing file is named after 49 further TALK lines, beyond what is kept, so it must not
    // be reported. The nine colours are one more than the eight that remain.
    PutFile("DATASET.TXT", os::ReadFile("DATASET.TXT") + Times(49, "TALK talk.txt\n") + "TALK missing.txt\n" +
                               "PYLONTYPE 1\nCOLORS a b c d e f g h i");
    // Stops here on failure, because WORLD.DEF would then still hold the marker and could not be
    // read as a compiled file.
    ASSERT_EQ(RunProgram("COMPILE", {"/YES"}).Errors, "");
    const GameDefFile def("WORLD.DEF");
    EXPECT_EQ(def.ReadText(0), std::string(180, 'x'));
    EXPECT_EQ(def.ReadWorld().PylonTypes[1].ColorCount, 8);
}

// Waits for the question before it sends the key. The counts on the screen follow from the sample
// sources, so a string added there changes the expected numbers here.
TEST_F(Compile, ATerminalGetsTheStatusScreenAndIsGivenBack) {
    Session session = Session::InTerminal("COMPILE");
    ASSERT_TRUE(session.ExpectOnScreen("Proceed (Y/N) ?"));
    session.Send("y");
    EXPECT_TRUE(session.ExpectOnScreen("Number of Strings Loaded: 58"));
    // The program has to end before the last screen and the restored terminal settings can be
    // judged.
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_THAT(session.ScreenText(), HasSubstr("Duplicate/Nil strings: 1/2"));
    EXPECT_THAT(session.ScreenText(), HasSubstr("Saving header"));
    EXPECT_TRUE(session.TerminalIsSane());
}

TEST(ColourCodes, BecomeBytesAndUnprintablesDots) {
    using namespace std::string_view_literals;
    // 0xFE turns into a zero byte, so the expected value needs the sv suffix: as a plain C string
    // it would end there. 0xE1 passes unchanged, while its neighbour 0xE2 becomes a dot.
    EXPECT_EQ(compiler::ConvertColourCodes("\x07\xE1\xE2\xFE\xFF"), ".\xE1.\0."sv);
    // "&C" becomes the single byte 0xFB, but in "&c" the small letter stays behind that byte. In
    // "&&1" the first ampersand gives 0xFB and "&1" then gives 0xF0. The expected literal is in
    // pieces because a or c directly after \xFB would be read as part of the hex number.
    EXPECT_EQ(compiler::ConvertColourCodes("&Ca&c&&1"),
              "\xFB"
              "a\xFB"
              "c\xFB\xF0");
}
