/*
 * Tests the text console of the window program and the layout of its main window. The fixture is
 * itself the console's host, so an offered halt comes back to it as a count. The console tests
 * write text or keys and then look at the cursor, the cells or that count.
 */
#include <gmock/gmock.h>

#include "programs/playwin/layout.h"
#include "programs/playwin/text_console.h"
#include "tests/support/fake_clock.h"

namespace {

class WindowConsole : public testing::Test, public ConsoleHost {
protected:
    void Serve() override {}
    void OfferHalt() override { ++haltsOffered; }

    std::pair<int, int> Cursor() const { return {console.WhereX(), console.WhereY()}; }

    TextConsole console{*this};
    int haltsOffered = 0;
};

TEST_F(WindowConsole, MovesItsCursorLikeATeletype) {
    const std::pair<std::string, std::pair<int, int>> cases[]{{std::string(80, 'x'), {1, 2}},
                                                              {"ab\n", {1, 2}},
                                                              {"ab\r", {1, 1}},
                                                              {"\b", {1, 1}},
                                                              {"a\a\t\x1B", {2, 1}}};
    for (const auto& [text, cursor] : cases) {
        console.ClrScr();
        console.Write(text);
        EXPECT_EQ(Cursor(), cursor) << text;
    }
    // The window changes neither limit: the cursor is held to the whole 80 by 25 screen.
    console.Window(10, 10, 20, 20);
    console.GotoXY(0, 0);
    EXPECT_EQ(Cursor(), std::pair(1, 1));
    console.GotoXY(200, 200);
    EXPECT_EQ(Cursor(), std::pair(80, 25));
}

TEST_F(WindowConsole, ScrollsColoursAlongAndOpensAPlainRow) {
    console.TextBackground(1);
    console.TextColor(14 + console::Blink);
    console.GotoXY(78, 25);
    // The backspace lets "b" replace "x" in column 79; "c" fills column 80 and scrolls the screen.
    // The attribute 0x9E is blink 0x80, background 0x10 and colour 0x0E.
    console.Write("ax\bbc");
    EXPECT_EQ(console.At(79, 24), (console::Cell{'b', 0x9E}));
    EXPECT_EQ(console.At(79, 25), (console::Cell{' ', 0x07}));
    EXPECT_EQ(Cursor(), std::pair(1, 25));
}

TEST_F(WindowConsole, QueuesSixtyFourKeysInOrder) {
    // The 65th key finds the queue full and is dropped; the first 64 stay.
    for (char key = 1; key <= 65; ++key) console.PutConsoleKey(key);
    for (char key = 1; key <= 64; ++key) EXPECT_EQ(console.ReadKey(), key);
    EXPECT_FALSE(console.KeyPressed());
}

TEST_F(WindowConsole, OffersAHaltWheneverItShowsItsOutput) {
    const FakeClock clock;
    console.Show();
    console.Write("a long page");
    EXPECT_EQ(haltsOffered, 1);
    // A second passes between the writes, while KeyPressed below brings its offer without a
    // further wait.
    os::Sleep(std::chrono::seconds(1));
    console.Write("goes on");
    EXPECT_EQ(haltsOffered, 2);
    console.KeyPressed();
    EXPECT_EQ(haltsOffered, 3);
}

TEST(MainWindowLayout, TakesTheLargestFontThatFits) {
    EXPECT_EQ(ChooseConsoleFont(640, 480), std::nullopt);
    EXPECT_EQ(ChooseConsoleFont(800, 600), 0);
    // Ample height does not help a narrow window: the width holds the font to 16 here.
    EXPECT_EQ(ConsoleFonts[*ChooseConsoleFont(800, 2000)].Height, 16);
    EXPECT_EQ(ConsoleFonts[*ChooseConsoleFont(1920, 1080)].Height, 28);
    EXPECT_EQ(ComputeStripLayout(800)[2], (windows::Rect{569, 12, 218, 201}));
}

}  // namespace
