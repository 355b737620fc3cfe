/*
 * Feeds keys from a scripted caller and from the sysop into the door's input routines and checks
 * what they return, send and show. The bodies run in child processes, so globals such as
 * MacrosEnabled or Caller start afresh in the next test. Time comes from a fake clock, which lets
 * an hour's pause pass without waiting.
 */
#include "door/input.h"
#include "common/strings.h"
#include "door/caller.h"
#include "door/output.h"
#include "platform/console/events.h"
#include "storage/registry.h"
#include "tests/door/door_test.h"

namespace scan = console::scan;
using testing::HasSubstr;
using DoorInput = DoorTest;

TEST_F(DoorInput, TheLineEditorEditsFiltersAndLimits) {
    Visit([](FakeLine& caller) {
        // The first backspace finds nothing to erase, the second removes the b, and the escape
        // shows as a dot. With the space the line then has its four characters, so "defg" is
        // dropped, and trimming leaves "ac.". The second text needs an explicit length because it
        // starts with a zero byte.
        caller.Type("\bab\bc\x1B defg\r").Type({"\0 12\r", 5}).Type("12x\r");
        EXPECT_EQ(ReadLineTrimmed(4), "ac.");
        EXPECT_EQ(caller.Output(), "ab\b \bc. \r\n");
        EXPECT_FALSE(UnreadOutput);
        EXPECT_EQ(ReadNumber(), 12);
        // A letter after the digits makes the whole entry count as 0.
        EXPECT_EQ(ReadNumber(), 0);
    });
}

TEST_F(DoorInput, KeyMacrosExpandOnceForTheirOwner) {
    Visit([](FakeLine& caller) {
        MacroUserNumber = [] { return 3; };
        // The bar turns into a return, and the 0x01 inside the macro is passed on without being
        // expanded again. Of the 43 characters 33 survive: three and 30 of the y's.
        SetRegistryValue("USER3", "MACRO_1", "n|\x01" + Repeat('y', 40));
        SetRegistryValue("USER4", "MACRO_2", "x");
        caller.Type("\x01\x02\x01");
        std::string keys{DoorReadKey()};
        while (KeyWaiting()) keys += DoorReadKey();
        EXPECT_EQ(keys, "n\r\x01" + Repeat('y', 30));
        // The second macro belongs to user 4, so user 3 gets the plain key.
        EXPECT_EQ(DoorReadKey(), '\x02');
        MacrosEnabled = false;
        EXPECT_EQ(DoorReadKey(), '\x01');
    });
}

TEST_F(DoorInput, ATimedWaitEndsWithTheKeyOrTheLimit) {
    Visit([](FakeLine& caller) {
        caller.TypeAhead("stale");
        SysopPresses(scan::F(1));
        caller.Hesitate(1000).Type("k");
        // Both the caller's typed-ahead text and the sysop's F1 must go, or the next read would
        // return at once.
        DiscardWaitingKeys();
        EXPECT_EQ(ReadKeyWithin(725), std::nullopt);
        EXPECT_EQ(os::Monotonic().count(), 725);
        EXPECT_EQ(ReadKeyWithin(5000), 'k');
        EXPECT_LT(os::Monotonic().count(), 1000 + IdleTime.count());  // a fake line cannot wake the wait
    });
}

TEST_F(DoorInput, TheSysopWalksAndGivesTimeUntilItIsUsedUp) {
    const Outcome outcome = VisitThatStops([](FakeLine& caller) {
        // After 64 minutes one is left, and the pause of 61 seconds uses it up. The b is therefore
        // never read.
        caller.Hesitate(64 * 60'000).Type("a").Hesitate(61'000).Type("b");
        for (const char code : {scan::Home, scan::Home, scan::End, scan::Left}) SysopPresses(code);
        EXPECT_EQ(DoorReadKey(), '4');
        EXPECT_FALSE(LastKeyFromCaller);
        // Has no exit of its own; the time limit has to end the program from within DoorReadKey.
        for (;;) {
            WriteText(std::string{DoorReadKey()});
            EXPECT_EQ(TimeLeft(), 1);
        }
    });
    EXPECT_EQ(outcome.Output, "a(*** Time limit exceeded ***)\r\n\r\n");
    EXPECT_EQ(outcome.ExitCode, 0);
}

TEST_F(DoorInput, SplitScreenChatKeepsThePartiesApartAndMovesOnlyShortWords) {
    Visit([](FakeLine& caller) {
        Caller.AnsiEnabled = true;
        SysopPresses(scan::Alt('C'));
        SysopTypes("hellp\bo");
        const auto row = [](int y) { return Local().Grid().RowText(y); };
        // A row takes 78 characters. 68 + 1 + 10 makes 79, so the ten-letter word moves down
        // whole. The 21 c's are too long to move and are split: 58 + 1 + 19 fills the row and two
        // go below, where the bell shows as a dot.
        caller.Type(Repeat('a', 68) + " shortwords\r" + Repeat('b', 58) + " " + Repeat('c', 21) + "\a")
            .Then([&] {
                EXPECT_EQ(row(1), "hello");
                EXPECT_EQ(row(12), Repeat('\xC4', 79));
                EXPECT_EQ(row(13), Repeat('a', 68));
                EXPECT_EQ(row(14), "shortwords");
                EXPECT_EQ(row(15), Repeat('b', 58) + " " + Repeat('c', 19));
                EXPECT_EQ(row(16), "cc.");
            });
        // Escape leaves the chat, and q is the first key that reaches the game again.
        caller.Type("\x1Bq");
        EXPECT_EQ(DoorReadKey(), 'q');
        EXPECT_EQ(row(1), "You have been returned to the game.");
        EXPECT_THAT(caller.Output(), HasSubstr(".\x1B[1;31m.\f"));  // the ESC is shown, and then cleared
    });
}

TEST_F(DoorInput, LineChatWrapsWords) {
    // ANSI stays off here, which gives the plain chat in place of the split screen.
    Visit([](FakeLine& caller) {
        SysopPresses(scan::Alt('C'));
        caller.Type(Repeat('a', 71) + " word").Then([] {
            EXPECT_EQ(Local().Grid().RowText(3), Repeat('a', 71));
            EXPECT_EQ(Local().Grid().RowText(4), "word");
        });
        caller.Type("\x1Bq");
        EXPECT_EQ(DoorReadKey(), 'q');
        EXPECT_THAT(caller.Output(), HasSubstr("word\fYou have been returned to the game.\r\n"));
    });
}
