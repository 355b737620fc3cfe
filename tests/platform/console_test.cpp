/*
 * Checks the console layer: a screen with a scrolling window, the conversion between code page
 * bytes and UTF-8, and line input and output without a terminal.
 */
#include "platform/console/console.h"

#include <gtest/gtest.h>

#include "platform/console/code_page.h"
#include "platform/console/screen.h"
#include "tests/support/child.h"

TEST(Screen, WrapsAndScrollsOnlyWithinItsWindow) {
    console::Screen screen(4, 3);
    screen.Put(1, 3, {'S'});
    screen.Window(1, 1, 4, 2);
    // The window is four columns by two rows, so ij scrolls abcd away. The backspace steps onto j,
    // which k replaces. Row 3 lies outside and keeps its S.
    screen.Write("abcdefghij\bk");
    EXPECT_EQ(screen.RowText(1), "efgh");
    EXPECT_EQ(screen.RowText(2), "ik");
    EXPECT_EQ(screen.RowText(3), "S");
}

TEST(CodePage, EveryPrintableGlyphSurvivesUtf8) {
    std::string glyphs;
    for (int code = 1; code < 256; ++code) glyphs += static_cast<char>(code);
    EXPECT_EQ(console::FromUtf8(console::ToUtf8(glyphs)), glyphs);
    EXPECT_EQ(console::ToUtf8("\xC4\xFE"), "─■");
    // A character that the code page lacks, a sequence cut short and a lone continuation byte are
    // all refused.
    for (const char* text : {"€", "\xE2\x94", "\x80"}) EXPECT_FALSE(console::FromUtf8(text));
}

TEST(PlainConsole, ReadsLinesUntilInputEndsAndPassesNoControlByte) {
    const Outcome outcome = RunInChild(
        [] {
            EXPECT_EQ(console::ReadLine(), "one");
            EXPECT_EQ(console::ReadLine(), "two");
            EXPECT_EQ(console::ReadLine(), std::nullopt);
            // Escape comes out as a visible arrow, and the carriage return as a line break.
            console::WriteLine("\033[2J\a\rnext");
        },
        "one\r\ntwo\n");
    EXPECT_EQ(outcome.Output, "one\ntwo\n←[2J\nnext\n");
}
