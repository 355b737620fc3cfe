/*
 * Drives PICLIB with whole command lines, since one call may hold several commands that run in
 * turn on the library chosen so far. The fixture writes a three-colour game palette and two tiny
 * bitmaps whose colour table is ordered differently, so a picture that comes out right proves that
 * its colours were mapped. Tests then compare the printed text, the extracted pixels and the
 * library files. Refusals must leave earlier work in place.
 */
#include <cerrno>

#include "platform/os/files.h"
#include "storage/bitmap_library.h"
#include "tests/support/child.h"
#include "tests/support/scratch.h"

using namespace std::string_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

// The members run blue, green, red, as in a bitmap's colour table, while the program prints red
// first.
constexpr PaletteEntry Black{0, 0, 0}, Red{0, 0, 200}, Blue{200, 0, 0};

/// Three by two pixels, in a colour table that has red and blue the other way round.
std::string SmallBmp(const std::string& pixels = "\1\1\2\0\2\2\2\0"s) {
    // Rows are filled up to four bytes, so the last byte of each group of four is no pixel. The s
    // suffix on the default keeps the zeros inside the literal.
    return BmpBytes({{3, 2, pixels}, {Black, Blue, Red}});
}

// Overwrites as many bytes as a Long has, so the length stays the same as long as the value fits
// behind the offset.
std::string Patched(std::string bytes, std::size_t offset, Long value) {
    return bytes.replace(offset, sizeof value, BytesOf(value));
}

class Piclib : public ScratchTest {
protected:
    Piclib() {
        PutFile("ZARVGA.PAL", PaletteBytes({Black, Red, Blue}));
        PutFile("art/spider.bmp", SmallBmp());
        // The mixed-case name checks that wildcards and names are matched without regard to case.
        PutFile("art/Ant.BMP", SmallBmp("\1\1\1\1\1\1\1\1"));
    }

    static Outcome Run(const std::vector<std::string>& words) { return RunProgram("PICLIB", words); }
};

TEST_F(Piclib, AddsListsAndExtractsInTheGamesColours) {
    // /main and /BIGPIC switch the library for the commands after them, so the last LIST shows an
    // empty one.
    const Outcome outcome =
        Run({"/main", "add", "ART\\*.bmp", "list", "extract", "spider", "/BIGPIC", "LIST"});
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_THAT(outcome.Output, HasSubstr("Adding ANT (Compressed Length = 2; Real Length = 8)\r\n"));
    EXPECT_THAT(outcome.Output, HasSubstr("  1  ANT         12312       2       8      16\r\n  2  SPIDER  "));
    // ANT is one run of 8 bytes and takes 2, SPIDER takes 9 for its 8: 11 / 16 = 68.75%.
    EXPECT_THAT(outcome.Output, HasSubstr("Compression ratio: 68.75%\r\nExtracted to SPIDER.OUT\r\n"));
    EXPECT_THAT(outcome.Output, EndsWith("       0                0       0\r\n\r\n"));
    // Table index 1 is blue, which is 2 in the game, and index 2 is red, which is 1. The bytes 1 1
    // 2 0 therefore become 2 2 1 0.
    EXPECT_EQ(os::ReadFile("SPIDER.OUT"), "\2\2\1\0\1\1\1\0"s);
    EXPECT_THAT(os::ReadFile("PAL.TXT"), HasSubstr("   1   200     0     0\r\n"));
    // Two directory records of 24 bytes, the header with the count 2 and then ANT. Its offset
    // bytes 18 30 read, low byte first, as 0x3018 = 12312, and the record ends with width 3 and
    // height 2.
    EXPECT_EQ(
        os::ReadFile("BMPSTD.RES").substr(0, 48),
        "\6HEADER\0\0\0\0\0\0\2\0\0\0\0\0\0\0\0\0\0\3ANT\0\0\0\0\0\x18\x30\0\0\2\0\x08\0\x10\0\1\3\0\2\0"s);
}

TEST_F(Piclib, ReportsColoursThatThePaletteLacks) {
    // Colour 1 is used and lies nearest to the game's blue. No pixel uses colour 2, so it goes to
    // black instead of being matched.
    PutFile("odd.bmp", BmpBytes({{4, 1, "\1\1\1\1"}, {Black, {180, 9, 0}, {1, 2, 3}}}));
    EXPECT_THAT(Run({"ADD", "odd.bmp", "EXTRACT", "ODD"}).Output,
                HasSubstr("**- Unable to MAP color #1 [0/9/180]\r\n    Mapped in best-fit #2[0/0/200]\r\n"
                          "**- Bogus color #2(r=3,g=2,b=1) remapped to black.\r\n"));
    EXPECT_EQ(os::ReadFile("ODD.OUT"), "\2\2\2\2");
}

TEST_F(Piclib, AColourOnlyInTheFillingOfARowIsUnused) {
    // Only the filler byte holds index 2. It must not count as a use, and it comes out as 0.
    PutFile("pad.bmp", BmpBytes({{3, 1, "\1\1\1\2"s}, {Black, {180, 9, 0}, {1, 2, 3}}}));
    const std::string output = Run({"ADD", "pad.bmp", "EXTRACT", "PAD"}).Output;
    EXPECT_THAT(output, HasSubstr("**- Bogus color #2(r=3,g=2,b=1) remapped to black.\r\n"));
    EXPECT_THAT(output, Not(HasSubstr("MAP color #2")));
    EXPECT_EQ(os::ReadFile("PAD.OUT"), "\2\2\2\0"s);
}

TEST_F(Piclib, ReadsTheOlderHeader) {
    // This header is 12 bytes long, with 16-bit sizes and three bytes per colour. The data offset
    // 0x20 leaves 32 - 14 - 12 = 6 bytes, which is room for two colours, black and blue.
    PutFile("old.bmp", "BM\0\0\0\0\0\0\0\0\x20\0\0\0\x0C\0\0\0\4\0\1\0\1\0\x08\0\0\0\0\xC8\0\0\1\0\1\0"s);
    EXPECT_EQ(Run({"ADD", "old.bmp", "EXTRACT", "OLD"}).ExitCode, 0);
    EXPECT_EQ(os::ReadFile("OLD.OUT"), "\2\0\2\0"s);
}

TEST_F(Piclib, ReplacingAndDeletingKeepABackupAndCloseUp) {
    Run({"ADD", "art/*.*"});
    EXPECT_THAT(Run({"ADD", "art/spider.bmp"}).Output, HasSubstr("Replacing SPIDER"));
    const std::string before = os::ReadFile("BMPUSER.RES");
    const Outcome outcome = Run({"DEL", "art/ant.bmp", "LIST", "EXTRACT", "SPIDER"});
    EXPECT_THAT(outcome.Output, HasSubstr("ANT deleted.\r\n"));
    // With ANT gone, SPIDER moves up to index 1 and its data to the start of the data area.
    EXPECT_THAT(outcome.Output, HasSubstr("  1  SPIDER      12312"));
    EXPECT_THAT(outcome.Output, Not(HasSubstr("  2  ")));
    EXPECT_EQ(os::ReadFile("SPIDER.OUT"), "\2\2\1\0\1\1\1\0"s);
    // The backup holds the state before the deletion; the LIST and EXTRACT that follow do not
    // touch it.
    EXPECT_EQ(os::ReadFile("BMPLIB.bak"), before);
}

TEST_F(Piclib, ARefusedReplacementKeepsTheOldPicture) {
    Run({"ADD", "art/spider.bmp"});
    // The good bitmap is the base for the patched cases, so each of them differs from a valid file
    // in one respect.
    const std::string before = os::ReadFile("BMPUSER.RES"), good = SmallBmp();
    const std::pair<std::string, std::string> cases[]{
        {"no BMP", "GIF"},
        {"cut short", good.substr(0, good.size() - 1)},
        {"cut short by its data offset", Patched(good, 10, -1)},
        {"data inside the header", Patched(good, 10, 20)},
        {"unknown header", Patched(good, 14, 124)},
        {"vast", Patched(Patched(good, 18, INT32_MAX), 22, INT32_MAX)},
        {"negative height", Patched(good, 22, -2)},
        {"24 bits", Patched(good, 28, 24)},
        {"compressed", Patched(good, 30, 1)},
        {"too many colours", Patched(good, 46, 100000)},
        {"too many pixels", BmpBytes({{320, 201, std::string(320 * 201, 0)}})},
    };
    // The label is more than a trace: the cases whose label starts with "cut short" must also
    // print the size message, and the others must not. Renaming a label can change what is
    // expected.
    for (const auto& [fault, content] : cases) {
        SCOPED_TRACE(fault);
        PutFile("spider.bmp", content);
        const Outcome outcome = Run({"ADD", "spider.bmp"});
        EXPECT_EQ(outcome.ExitCode, 1);
        EXPECT_THAT(outcome.Output, EndsWith("Couldn't read bmp!\r\n"));
        EXPECT_EQ(outcome.Output.find("File too small!\r\n") != std::string::npos,
                  fault.starts_with("cut short"));
        EXPECT_EQ(os::ReadFile("BMPUSER.RES"), before);
    }
}

TEST_F(Piclib, WhatCannotBeDoneEndsWithOneAndKeepsWhatWasDone) {
    const std::pair<std::vector<std::string>, const char*> cases[]{
        {{"ADD", "art/ant.bmp", "DEL"}, "insufficient number of parameters\r\n"},
        {{"ADD", "none.bmp"}, "File NONE.BMP not found.\r\n\a\a"},
        {{"dance"}, "unrecognized command: DANCE. Type HELP for help\r\n"},
        {{"DEL", "NONE"}, "\r\n\r\n"},
    };
    for (const auto& [words, ending] : cases) {
        const Outcome outcome = Run(words);
        EXPECT_EQ(outcome.ExitCode, 1);
        EXPECT_THAT(outcome.Output, EndsWith(ending));
    }
    // The first case failed at DEL for want of a name, but the ADD before it in the same call had
    // been carried out and must last.
    EXPECT_EQ(Run({"EXTRACT", "ANT"}).ExitCode, 0);
}

TEST_F(Piclib, AFullLibraryStillTakesReplacements) {
    BitmapLibrary full;
    // ANT has to be in the library before it fills up, so that adding the bitmap of that name is a
    // replacement. SPIDER needs a free index and finds none.
    full.Add("ANT", {4, 1, "aaaa"});
    while (!full.IsFull()) full.Add(std::to_string(full.Entries().size()), {4, 1, "bbbb"});
    PutFile("BMPUSER.RES", full.Bytes());
    const Outcome outcome = Run({"ADD", "art/*.bmp"});
    EXPECT_THAT(outcome.Output, HasSubstr("Replacing ANT (Compressed"));
    EXPECT_THAT(outcome.Output, EndsWith("Adding SPIDER\r\nNo available index.\r\n"));
}

TEST_F(Piclib, ADamagedPaletteIsAFileError) {
    for (const std::string& palette : {"\2\0abcd"s, "\1\1" + std::string(2000, 0), ""s}) {
        PutFile("ZARVGA.PAL", palette);
        // A bad palette ends with the error number EIO, unlike refused commands, which end with 1.
        EXPECT_EQ(Run({"ADD", "art/ant.bmp"}).ExitCode, EIO);
    }
}

}  // namespace
