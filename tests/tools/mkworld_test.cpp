/*
 * Feeds small text sources to the MKWORLD helper and compares the binary or text files it writes
 * with records built from the game's own types. The fixture supplies a two-entry terrain table,
 * which the map cases name as an extra argument. Each call overwrites in.txt, and maps and
 * pictures take their output name from it, as IN.MAP and IN.ANS. The last test covers refusals,
 * which must point at a file and line.
 */
#include "platform/os/files.h"
#include "storage/data_tables.h"
#include "storage/text_file.h"
#include "tests/support/child.h"
#include "tests/support/scratch.h"

using testing::ElementsAre;
using testing::StartsWith;

class MkWorld : public ScratchTest {
protected:
    MkWorld() {
        // The indented line continues entry 2, so the terrain test also covers settings spread
        // over two lines.
        PutFile("terrain.txt", "1 Name=Sand Key=.\n2 Key=\"▲\" WorldStart\n  BlendGroup=3 ; remark\n");
    }

    /// Runs a command on one source, in.txt.
    static Outcome Make(std::vector<std::string> arguments, std::string_view source) {
        PutFile("in.txt", source);
        // The source goes last, after arguments such as terrain.txt.
        arguments.push_back("in.txt");
        return RunProgram("../helpers/MKWORLD", arguments);
    }
};

TEST_F(MkWorld, TextsLandOnTheLinesOfTheirNumbers) {
    Make({"texts"}, "; remark\n2 \" ends \"\n+   ═■|\n4-5 \"Hi,\" he says~\n6\n");
    auto lines = ReadLines("STRINGS.TXT");
    EXPECT_EQ(lines.back(), "<unworded 3199>");
    lines.resize(7);
    // The index in the list is the text's number. The plus sign takes the next number, here 3, and
    // 4-5 fills two lines. A text gets a closing ~ unless it ends with |. Quotes go only when they
    // enclose the whole text, so text 4 keeps its own. Text 6 is given but blank, which differs
    // from unworded.
    EXPECT_THAT(lines, ElementsAre("", "<unworded 1>", " ends ~", "\xCD\xFE|", "\"Hi,\" he says~~",
                                   "\"Hi,\" he says~~", ""));
    Make({"numbered-texts"}, "");
    EXPECT_EQ(ReadLines("STRINGS.TXT").at(325), "[325]");
}

TEST_F(MkWorld, TablesFillTheirRecords) {
    Make({"devices"}, "2 Name=\"A, B\" Damage=5,12 Ammo=2 Stores=0,39 Usable Uses=4");
    const auto devices = RecordsFrom<TDeviceDef>(os::ReadFile("DEVICES.BIN"));
    ASSERT_EQ(devices.size(), 3u);
    EXPECT_TRUE(IsEmptyDefinition(devices[1]));
    EXPECT_EQ(devices[2].Name, "A, B");
    // Ammunition, and the two damage numbers, share one value: 2 * 1000000 + 5 * 1000 + 12.
    EXPECT_EQ(devices[2].Var1, 2'005'012);
    // The stores are bit numbers: bit 39 and bit 0 together give 0x80'0000'0001.
    EXPECT_EQ(devices[2].Stores.Mask(), 0x80'0000'0001u);
    EXPECT_TRUE(devices[2].Usable);

    Make({"terrain"}, os::ReadFile("terrain.txt"));
    // Both the flag and the group from the continuation line must arrive: 0x10C0 is 0x1000 plus 3
    // * 0x40.
    EXPECT_EQ(RecordFrom<TTerrainTable>(os::ReadFile("TERRAIN.BIN"))[2].TerrainFlags, 0x10C0);

    Make({"setup"}, "StartDevice=KNIFE BankListPos=3,4 AlphaCombat=0 LootValueFactor=1.5");
    TMiscSetup expected{.StartDevice = {{"KNIFE"}}, .AlphaCombat = false, .BankListPos = {3, 4}};
    expected.LootValueFactor = Real48::From(1.5);
    // Comparing the whole file also proves that settings the source leaves out keep the defaults
    // of TMiscSetup.
    EXPECT_EQ(os::ReadFile("MISC.BIN"), BytesOf(expected));
}

TEST_F(MkWorld, MapsAreDrawnWithXAcross) {
    Make({"maps", "terrain.txt"}, "..▲\n...\n");
    const auto map = RecordFrom<TMapFile>(os::ReadFile("IN.MAP"));
    // Column comes first and both indexes start at 1, so the triangle in the third column of the
    // first row is map[3][1]. Cells below the drawn rows stay 0.
    EXPECT_EQ(map[3][1], 2);
    EXPECT_EQ(map[3][2], 1);
    EXPECT_EQ(map[1][3], 0);
}

TEST_F(MkWorld, PicturesBecomeAnsi) {
    // Neighbouring colour codes merge into one sequence, and && stands for a single &. The
    // coloured background is reset before the line break, while the second line, on black, is
    // reset only at the end.
    Make({"pictures"}, "&!&C&_1█&&\n&_0&3x\n");
    EXPECT_EQ(os::ReadFile("IN.ANS"),
              "\x1B[0m\x1B[2J\x1B[1;1H\x1B[0;1;31;44m\xDB&\x1B[0;37m\r\n\x1B[0;36mx\r\n\x1B[0;37m");
}

TEST_F(MkWorld, ErrorsNameFileAndLine) {
    // Several sources sit just past a limit: 181 bytes for 180, 256 for 255, 80 columns for 79.
    // Where a number is given twice, the error names the second place in front and, for texts and
    // menus, the first one in its wording; the range 4-6 collides at 5.
    const struct {
        std::vector<std::string> Command;
        std::string Source, Error;
    } cases[] = {
        {{"texts"}, "5 a\n4-6 b", "2: error: text 5 is already given at in.txt:1"},
        {{"texts"}, "5 " + std::string(181, 'x'), "1: error: the text is longer than 180 bytes"},
        {{"texts"}, "5 90°", "1: error: a game text cannot hold the character °"},
        {{"texts"}, "Hello", "1: error: \"Hello\" is no number"},
        {{"copy"}, "\n€", "2: error: the line is not UTF-8, or holds a character that code page 437 lacks"},
        {{"menus"}, "MENU 3\n dupemenu 3 1", "2: error: menu 3 is already given at in.txt:1"},
        {{"devices"}, "1\n1", "2: error: 1: the number is given twice"},
        {{"devices"}, "1 Weight=3", "1: error: Weight: no such setting"},
        {{"devices"}, "1 Application=256", "1: error: \"256\" is no number from 0 to 255"},
        {{"devices"}, "1 AnsiPic=NINE_LONG", "1: error: AnsiPic: longer than 8 characters"},
        {{"setup"}, "MaxBet=1,2", "1: error: MaxBet: too many values"},
        {{"maps", "terrain.txt"}, "..\n.x", "2: error: no terrain has the key \"x\""},
        {{"maps", "terrain.txt"}, "..\n.", "2: error: the row is not as long as the first"},
        {{"pictures"}, "a &_8", "1: error: unknown colour code &_8"},
        {{"pictures"}, std::string(80, 'x'), "1: error: the line is wider than 79 columns"},
    };
    for (const auto& [command, source, error] : cases) {
        const Outcome outcome = Make(command, source);
        EXPECT_EQ(outcome.ExitCode, 1);
        EXPECT_THAT(outcome.Errors, StartsWith("in.txt:" + error));
    }
}
