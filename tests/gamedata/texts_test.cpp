/*
 * Checks how numbered game texts are read, patched, expanded and printed, and how the logs are
 * built from them. Wordings are set in Texts before Play, because the child writes them into its
 * data file while loading. The other numbers read as themselves in brackets.
 */
#include "door/caller.h"
#include "gamedata/data_set.h"
#include "gamedata/game_log.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/puritron.h"
#include "tests/gamedata/small_world.h"

using namespace std::literals;
using testing::HasSubstr;
using testing::Not;

using GameTexts = SmallWorld;

TEST_F(GameTexts, EveryTextReadsWholeAcrossPagesAndEvictions) {
    // The shortest and the longest text that the length byte can describe.
    Texts = {{7, ""}, {200, std::string(255, 'x')}};
    Play([&](FakeLine&) {
        for (int step = 0; step <= LastText; ++step) {
            // The 3001 numbers are a prime count, so steps of 131 reach each of them exactly once,
            // in jumps: 0, 131, and so on to 2882, then 3013 - 3001 = 12.
            const int number = step * 131 % (LastText + 1);
            ASSERT_EQ(ReadGameStringRaw({number}),
                      Texts.contains(number) ? Texts[number] : '[' + IntToStr(number) + ']');
        }
        EXPECT_EQ(ReadGameStringRaw({LastText + 1}), "");
    });
}

TEST_F(GameTexts, ANumberBeyondTheFormatStopsTheGame) {
    // Play would fail here, since it demands that the body reaches its end. The game stops with
    // exit code 0 instead.
    const Outcome outcome = PlayToAnyEnd([](FakeLine&) { Print(TextId{16512}); });
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_THAT(outcome.Output, Not(HasSubstr("reached the end")));
}

TEST_F(GameTexts, PiecesJoinWithLineBreaksAndColours) {
    Texts = {{1, "a|b\xFB"s + '\0'}};
    Play([](FakeLine& caller) {
        // As a character 65 would be an A; the level must come out as a number.
        CurrentUser.Level = 65;
        // A range that starts at 0 and one whose end lies before its start both print nothing.
        Print(TextRange{2, 3}, TextRange{0, 3}, TextRange{5, 4}, CurrentUser.Alias, ' ', CurrentUser.Level,
              -7);
        EXPECT_EQ(caller.TakeOutput(), "[2][3]DRIFTER 65-7");

        Caller.AnsiEnabled = true;
        // The bar becomes a line break, byte 0xFB colour code 12 and the NUL byte 0xFE. Formatting
        // without Colors::Kept leaves out the colour code alone.
        const std::string coloured = "a\r\nb" + ColorCode(12) + "\xFE";
        Print(TextId{1});
        EXPECT_EQ(caller.TakeOutput(), coloured);
        EXPECT_EQ(FormatGameString({1}, Colors::Kept), coloured);
        EXPECT_EQ(FormatGameString({1}), "a\r\nb\xFE");
    });
}

TEST_F(GameTexts, TheFirstPatchLineForANumberWins) {
    // The line with the semicolon is skipped, so text 13 keeps its wording. The double space
    // within the first line for 12 survives, and a line without a number becomes text 0.
    PutFile("OLD.PAT", ";13 comment\r\n\r\n12 first  text\r\n12 second\r\nbare\r\n");
    Play([](FakeLine& caller) {
        LoadGameStringPatch("OLD.PAT");
        Print(TextRange{12, 13}, TextId{0});
        EXPECT_EQ(caller.Output(), "first  text[13]bare");
    });
}

TEST_F(GameTexts, MacrosReplaceEveryOccurrenceAndAlwaysEnd) {
    Texts = {{1, "%1 and %1%3, %2"}, {2, "%1"}};
    Play([](FakeLine& caller) {
        PrintGameStringWithMacros({1}, {"Ann", std::string(40, 'b')});
        // The second value is cut from 40 to 35 characters, and %3, for which no value is given,
        // vanishes.
        EXPECT_EQ(caller.TakeOutput(), "Ann and Ann, " + std::string(35, 'b'));
        // Values are expanded again, so these would grow or repeat without end if nothing stopped
        // them. The result must stay within 255 characters.
        for (const std::string_view feedsItself : {"%1", "%1%1", "%2"}) {
            PrintGameStringWithMacros({2}, {feedsItself, "%1"});
            EXPECT_LE(caller.TakeOutput().size(), 255);
        }
        EXPECT_EQ(GameStringText({2}), "%1");
    });
}

TEST_F(GameTexts, AQuestMessageNamesTheHolderEvenWithALongRealName) {
    Texts = {{1, "found: %2 and %3"}, {2, "held by %4"}};
    Play([](FakeLine& caller) {
        WorldData.PartFoundText[3] = {1, 1};
        WorldData.AlreadyFoundText[3] = {2, 2};
        PrintQuestMessage(3, false);
        EXPECT_EQ(caller.TakeOutput(), "found: 500000 and 75000");

        TUserRecord holder;
        holder.RealName = "BARTHOLOMEW FEATHERSTONEHAUGH";
        holder.Alias = "BART";
        holder.Alive = true;
        OpenUserFile();
        SaveUserRecord(9, holder);
        UpdatePositionEntry(9, holder);
        // The slot names the provider by real name while the message shows the alias, so the name
        // has to be matched to user 9.
        GameRecord.PuritronSlots[3].Provider = holder.RealName.view();
        PrintQuestMessage(3, true);
        EXPECT_EQ(caller.TakeOutput(), "held by Bart");
    });
}

TEST_F(GameTexts, RepeatedEventsAreSummedUpBeforeTheNextLogEntry) {
    Texts = {{1,
              "\xFB"
              "red|"}};
    Play([](FakeLine&) {
        CountLoggedEventB();
        for (int trap = 0; trap < 3; ++trap) CountLoggedEventA();
        // The counted events are written ahead of this entry, the three of the second kind as one
        // number. The flush that follows finds nothing left to add.
        LogEntry(TextId{1});
        FlushLogCounters();
        EXPECT_EQ(os::ReadFile("LOG.DAT"), "    [744]    Drifter[755]3[756]    red\r\n");

        FortressTable[2].Name = "KEEP";
        MoveTo(FortressTable[2], {3, 7, 120});
        PlayerNewsEntry(12, PlayerNewsFortress(2), TextId{1});
        // The news file keeps the colour code that the log above leaves out.
        EXPECT_EQ(os::ReadFile("PNEWS.12"), "    [2812]KEEP[2813]3,7,120" + ColorCode(12) + "red\r\n");
    });
}
