/*
 * Drives what a caller sees, from prompts and paged texts to the inventory grid and the profile,
 * and compares the exact bytes sent. Play runs each body in a child process with the small world
 * loaded. The keys are queued with Type before the call that reads them, and TakeOutput then hands
 * over what was printed and empties the buffer for the next step. A game text without its own
 * wording prints as its number in brackets, so "[1791]" in an expectation tells which text
 * appeared and where.
 */
#include "gamedata/data_set.h"
#include "gamedata/inventory_display.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/profile.h"
#include "gamedata/prompts.h"
#include "gamedata/text_display.h"
#include "storage/text_file.h"
#include "tests/gamedata/small_world.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// Ends each line with a line feed, the last one too, so the count is also the number of line feeds
// that the pager meets.
std::string NumberedLines(int count) {
    std::string text;
    for (int line = 1; line <= count; ++line) text += "line " + IntToStr(line) + "\r\n";
    return text;
}

}  // namespace

using Screens = SmallWorld;

// Enter answers no to AskYesNo and yes to AskYesNoDefaultYes, as a space does there.
// AskYesNoStrict passes over Enter, a space, x and byte 0xE9 until it gets the y.
TEST_F(Screens, TheThreeQuestionsTakeTheirOwnKeys) {
    const struct {
        bool (*Ask)(TextId);
        std::string_view Keys;
        bool Yes;
    } cases[] = {
        {AskYesNo, "\x1By", true},        {AskYesNo, "\r", false},
        {AskYesNoDefaultYes, "\r", true}, {AskYesNoDefaultYes, " ", true},
        {AskYesNoDefaultYes, "x", false}, {AskYesNoStrict, "\r x\xE9y", true},
        {AskYesNoStrict, "qn", false},
    };
    Play([&](FakeLine& caller) {
        for (const auto& [ask, keys, yes] : cases) {
            caller.Type(keys);
            EXPECT_EQ(ask({5}), yes) << keys;
            // The exact match also shows that the question is printed once, however many keys were
            // passed over.
            EXPECT_EQ(caller.TakeOutput(), yes ? "[5][394]" : "[5][395]");
        }
    });
}

TEST_F(Screens, TheSlotPromptListsAndAsksUntilItHasASlot) {
    Play([](FakeLine& caller) {
        CurrentUser.Inventory[2] = Define(1, "ROPE", 0);
        // 0 and 19 lie just outside the slots and are asked again. 4294967298 is 2^32 + 2, which
        // cut to 32 bits would be slot 2, so the number must be range-checked before it is
        // narrowed. Then l lists the items, and 18 is accepted.
        caller.Type("0\r19\r4294967298\rl\r18\r");
        EXPECT_EQ(AskSlot({.Prompt = {5}}), 18);
        EXPECT_THAT(caller.TakeOutput(), HasSubstr("2>ROPE"));

        // Here neither q nor l has a special meaning, so both are asked again, and only the empty
        // line ends the prompt.
        caller.Type("q\rl\r\r");
        EXPECT_EQ(AskSlot({.Prompt = {5}, .ListOnL = false, .Quit = QuitOn::Empty}), std::nullopt);
        EXPECT_THAT(caller.TakeOutput(), Not(HasSubstr("ROPE")));

        // Other gets the word in upper case. It turns down WHAT, so the prompt asks again; it
        // takes ALL, which ends the prompt without a slot.
        caller.Type("what\rall\r");
        EXPECT_EQ(AskSlot({.Prompt = {5}, .Other = [](auto word) { return word == "ALL"; }}), std::nullopt);
    });
}

TEST_F(Screens, AFileIsPagedUntilTheReaderDecidesOtherwise) {
    PutFile("LONG.TXT", NumberedLines(60));
    Play([](FakeLine& caller) {
        // The n at the first prompt lets the remaining 36 lines run through, and the space answers
        // the closing text 1792.
        caller.Type("n ");
        ShowTextFile("long.txt", true);
        EXPECT_THAT(caller.Output(), HasSubstr("line 24\r\n[1791]\b \b"));
        EXPECT_THAT(caller.TakeOutput(), HasSubstr("line 60\r\n[1792]"));

        caller.Type("s");
        ShowTextFile("LONG.TXT", true);
        EXPECT_THAT(caller.TakeOutput(), Not(HasSubstr("line 25")));

        // A page ends at its 24th line feed, the file's last one too; a last line without one has no prompt.
        PutFile("FULL.TXT", NumberedLines(48));
        PutFile("OPEN.TXT", NumberedLines(23) + "line 24");
        caller.Type("   ").Type(" ");
        ShowTextFile("FULL.TXT", true);
        EXPECT_THAT(caller.TakeOutput(), AllOf(HasSubstr("line 48\r\n[1791]"), HasSubstr("[1792]")));
        ShowTextFile("OPEN.TXT", true);
        EXPECT_THAT(caller.TakeOutput(), AllOf(Not(HasSubstr("[1791]")), HasSubstr("line 24[1792]")));

        // Byte 0x0B is already waiting when the display starts, and ends it before the first line;
        // only a line break goes out.
        caller.TypeAhead("\x0B");
        ShowTextFile("LONG.TXT", true);
        EXPECT_EQ(caller.TakeOutput(), "\r\n");

        caller.Type(" ");
        ShowTextFile("NONE.TXT", false);
        EXPECT_EQ(caller.TakeOutput(), "[1789]NONE.TXT[1790]\r\n[25]\r\n");

        // Each text of a range counts as one line here, so pages end at 101 + 23 = 124 and at 148.
        // The c goes on and the s stops.
        caller.Type("cs");
        ShowGameStringRange({101, 160}, true);
        EXPECT_THAT(caller.Output(), HasSubstr("[124][1791]"));
        EXPECT_THAT(caller.Output(), HasSubstr("[148][1791]"));
    });
}

TEST_F(Screens, ASectionHasShorterPagesAndAlwaysEndsWithAKey) {
    PutFile("DOC.TXT", "@@NEWS\r\n" + NumberedLines(50) + "@@LAST\r\n");
    Play([](FakeLine& caller) {
        caller.Type(" s ");
        ShowTextSection("DOC.TXT", "news");
        EXPECT_THAT(caller.Output(), HasSubstr("line 22\r\n[1791]"));  // the first page is a line shorter
        EXPECT_THAT(caller.Output(), HasSubstr("line 45\r\n[1791]"));
        EXPECT_THAT(caller.TakeOutput(), AllOf(Not(HasSubstr("line 46")), HasSubstr("[1792]")));
        // The mark exists but no line follows it, which is reported as an error in the file.
        ShowTextSection("DOC.TXT", "LAST");
        EXPECT_EQ(caller.Output(), "Error in file: DOC.TXT!\r\n");
    });
}

TEST_F(Screens, TheInventoryGridRunsDownOrAcross) {
    Play([](FakeLine& caller) {
        // Twelve items in five rows fill the columns downwards: 2 to 6, 7 to 11, then 12 and 13.
        // The first row therefore reads 2, 7, 12.
        for (int slot = 2; slot <= 13; ++slot) CurrentUser.Inventory[slot] = Define(1, "ROPE", 0);
        ShowInventoryGrid(CurrentUser, true);
        auto lines = SplitLines(caller.TakeOutput());
        ASSERT_EQ(lines.size(), 5);
        EXPECT_EQ(lines[0], "  2>ROPE                    7>ROPE                    12>ROPE");

        // By rows the numbers run across, and the empty slot 1 keeps its place in the grid.
        CurrentUser.OptionFlags = option::InventoryByRows;
        ShowInventory(CurrentUser);
        lines = SplitLines(caller.TakeOutput());
        ASSERT_EQ(lines.size(), 7);
        EXPECT_EQ(lines[0], "  1>                        2>ROPE                    3>ROPE");
    });
}

TEST_F(Screens, TheProfileFillsItsFrameExactly) {
    Play([](FakeLine& caller) {
        CurrentUser.Strength = 42;
        CurrentUser.Equipment[equipment::CloseWeapon] =
            With(Define(1, "MONOFILAMENT KNIFE", application::CloseWeapon), 10'020);
        CurrentUser.Equipment[equipment::Armour] = With(Define(2, "VEST", application::Armour), 6, 0, 40);
        SetupRecord.QuestCount = 3;
        QuestTable[1] = {100, 0x1, 0};
        QuestTable[3] = {100, 0x4, 0};
        CurrentUser.QuestFlags = 0x4;
        caller.Type(" ");
        ShowCharacterProfile(CurrentUser);
        const std::string page = caller.TakeOutput();
        const auto lines = SplitLines(page.substr(page.find('\xB0')));
        ASSERT_EQ(lines.size(), 22);
        for (const std::string& line : lines) EXPECT_EQ(line.size(), 79) << line;
        EXPECT_THAT(lines[0], HasSubstr(" Character Profile:  Drifter "));
        // The right part starts at byte 34 and is padded to 44, and the border makes 34 + 44 + 1 =
        // 79. The weapon's name is cut to 14 characters to leave room for its damage.
        EXPECT_EQ(lines[2].substr(34), PadRight("\xB3 [144]MONOFILAMENT K (15-31 dmg)", 44) + '\xB3');
        EXPECT_THAT(lines[4], StartsWith("\xB3 [30]55(42) [2446]"));
        EXPECT_THAT(lines[8], EndsWith("\xC4\xB4"));
        EXPECT_THAT(lines[12], StartsWith("\xB3 [150]-3 "));

        CurrentUser.OptionFlags = option::PlainProfile;
        CurrentUser.Equipment[equipment::CloseWeapon].Var3.Set(weapon_bit::Broken);
        caller.Type(" ");
        ShowCharacterProfile(CurrentUser);
        EXPECT_THAT(caller.Output(), HasSubstr(" (BROKEN)"));
        EXPECT_THAT(caller.Output(), HasSubstr("[39]  1>"));
        // The plain form must hold none of these three frame bytes. The framed page was taken out
        // of the buffer before, so only the second profile is searched.
        EXPECT_EQ(caller.Output().find_first_of("\xB3\xC4\xB4"), std::string::npos);
    });
}
