/*
 * Checks what the output routines send to the caller, draw on the local screen and write into
 * capture files. Most expectations compare exact bytes, since the colour state decides whether a
 * sequence is sent at all. The bodies run in child processes, so that even a Halt can be observed
 * from outside.
 */
#include "door/output.h"
#include "common/exit_chain.h"
#include "door/caller.h"
#include "door/capture.h"
#include "door/display.h"
#include "platform/os/files.h"
#include "tests/door/door_test.h"

using DoorOutput = DoorTest;

TEST_F(DoorOutput, ColorsReachOnlyAnAnsiCallerAndAreNotRepeated) {
    Visit([](FakeLine& caller) {
        // For a caller without ANSI the local screen keeps its colour as well.
        SetColor(14);
        SetBackground(1);
        EXPECT_EQ(caller.Output(), "");
        EXPECT_EQ(Local().Grid().Attribute, 7);

        Caller.AnsiEnabled = SkipRepeatedColor = true;
        // The repeated 14 is skipped, but clearing the screen makes the next one go out again. 17
        // wraps to colour 1 and background 9 to 1, hence the attribute 0x11. GotoXY takes the
        // column first, while the sequence carries the row first.
        SetColor(14);
        SetColor(14);
        ClearScreen();
        SetColor(14);
        SetColor(17);
        SetBackground(9);
        GotoXY(10, 5);
        CursorRight(3);
        EXPECT_EQ(caller.Output(), "\x1B[1;33m\f\x1B[1;33m\x1B[0;34m\x1B[44m\x1B[5;10f\x1B[3C");
        EXPECT_EQ(Local().Grid().Attribute, 0x11);
        EXPECT_EQ(WhereX(), 13);
        EXPECT_TRUE(MapFrameRedraw);
    });
}

// Empty lines do not count, and text counts once its line has ended. A further empty line does not
// undo that.
TEST_F(DoorOutput, OnlyAFinishedLineOfTextCountsAsUnread) {
    Visit([](FakeLine&) {
        NewLine();
        WriteLine("");
        WriteText("abc");
        EXPECT_FALSE(UnreadOutput);
        NewLine();
        NewLine();
        EXPECT_TRUE(UnreadOutput);
    });
}

// Suppressed text misses the caller but still reaches the report. While the inner captures are
// open they take the text in place of the outer one, so "rank" is absent from REPORT.TXT.
TEST_F(DoorOutput, CapturesNestAndOutliveAStop) {
    const Outcome outcome = VisitThatStops([](FakeLine&) {
        Caller.AnsiEnabled = true;
        const Capture report(CaptureKind::PlainCapture, "REPORT.TXT");
        {
            const SuppressOutput quiet;
            WriteLine("detail");
        }
        {
            const Capture plain(CaptureKind::PlainCapture, "RANK.ASC"),
                ansi(CaptureKind::AnsiCapture, "RANK.ANS");
            SetColor(2);
            WriteLine("rank");
        }
        WriteText("end");
        // The report is still open at this point; its last line must be in the file although the
        // body does not return.
        Halt();
    });
    EXPECT_EQ(outcome.Output, "\x1B[0;32mrank\r\nend");
    EXPECT_EQ(os::ReadFile("REPORT.TXT"), "detail\r\nend");
    EXPECT_EQ(os::ReadFile("RANK.ASC"), "rank\r\n");
    EXPECT_EQ(os::ReadFile("RANK.ANS"), "\x1B[0;32mrank\r\n");
}

TEST_F(DoorOutput, TheLocalScreenFollowsAnsiSequencesHoweverTheyAreSplit) {
    // A missing number counts as 1, and a move past the edge is dropped, not shortened: from
    // column 75 ten to the right changes nothing, and one to the left gives 74. A broken sequence
    // is shown as text without its escape.
    const struct {
        std::string Bytes, FirstRow;
        int X, Y, Attribute;
    } cases[] = {
        {"\x1B[5;10H", "", 10, 5, 7},
        {"\x1B[;75H\x1B[10C\x1B[A\x1B[2B\x1B[D", "", 74, 3, 7},
        {"ab\x1B[scd\x1B[u\x1B[K", "ab", 3, 1, 7},
        {"ab\x1B[2J\tx", "       x", 9, 1, 7},
        {"\x1B[1;33m", "", 1, 1, 14},
        {"\x1B[44m\x1B[0;5;31m", "", 1, 1, 4 + 128},
        {"\x1B[32m\x1B[1;41m", "", 1, 1, 0x4A},
        {"\x1B[12\r\x1B[1;33;44m\x1B[0m", "[12", 1, 1, 7},
        {"\x1B[?7h\x1B[2C", "", 3, 1, 7},
    };
    for (const auto& sequence : cases) {
        Visit([&](FakeLine&) {
            // Passes one byte at a time, so the screen has to remember an unfinished sequence from
            // call to call.
            for (const char byte : sequence.Bytes) LocalWrite({&byte, 1});
            EXPECT_EQ(
                std::tuple(Local().Grid().RowText(1), WhereX(), WhereY(), int{Local().Grid().Attribute}),
                std::tuple(sequence.FirstRow, sequence.X, sequence.Y, sequence.Attribute))
                << testing::PrintToString(sequence.Bytes);
        });
    }
}

TEST_F(DoorOutput, TheBitmapCacheReportIsInGreyAndOnlyWhereThereAreBitmaps) {
    struct Bitmaps : LocalDisplay {
        void WakeDisplayThread() override {}
        CacheReport BitmapCache() override { return {{4, 5, 6}, {"A", "B", "C", "D", "E", "F", "G", "H"}}; }
    } bitmaps;
    Visit([&](FakeLine& caller) {
        Caller.AnsiEnabled = true;
        SetColor(14);
        // No display is set yet, so this call must send nothing, not even the change to grey.
        PrintBitmapCacheReport();
        UseLocalDisplay(&bitmaps);
        PrintBitmapCacheReport();
        UseLocalDisplay(nullptr);
        // The names come seven to a row, which leaves H alone on the second.
        EXPECT_EQ(caller.Output(), ColorCode(14) + ColorCode(7) +
                                       "index count 1: 4\r\nindex count 2: 5\r\nindex count 3: 6\r\n"
                                       "Cache Contents: \r\n  A/B/C/D/E/F/G/\r\n  H/\r\n");
    });
}
