// The words and pictures of a fight.
#include "play/combat/narration.h"

#include "door/output.h"
#include "gamedata/game_texts.h"
#include "play/combat/range_screen.h"
#include "storage/text_file.h"
#include "tests/play/combat/arena.h"
#include "tests/support/paths.h"

using namespace testing;

namespace {

// Told writes its texts to a patch file, loads them as numbered game strings and returns what
// expanding that run of numbers prints, so a test can compare its own wording byte for byte.
class Narration : public PlayTest {
protected:
    /// The player is the attacker.
    static std::string Told(const std::vector<std::string>& texts) {
        // Being static, the count carries on from call to call and from test to test: after a call
        // with three texts the next one starts three numbers higher.
        static int last = 0;  // a number can be patched only once
        const int first = last + 1;
        std::vector<std::string> patch;
        for (const std::string& text : texts) patch.push_back(IntToStr(++last) + " " + text);
        PutFile("PATCH", JoinLines(patch));
        LoadGameStringPatch("PATCH");
        ExpandCombatText(TextRange{first, last}, PlayerFighter, OpponentFighter);
        return Seen();
    }
};

TEST_F(Narration, CodesNameTheFightersAndTheirGear) {
    Visit([] {
        MeetCrab();
        CurrentUser.Sex = sex::Female;
        CurrentUser.Equipment[equipment::CloseWeapon].Var3.Set(weapon_bit::Broken);
        CurrentUser.Equipment[equipment::RangedWeapon] = NewItem(application::RangedWeapon);
        Foe.Sex = 77;
        Foe.Equipment[equipment::AuxWeapon] = NewItem(application::Shield);
        // The texts of one range run on, with a blank after each. The same %2 is capitalised as
        // the first word and not after it, sex 77 yields "it" and "its", and %X, %Q and the bare %
        // at the end print nothing.
        EXPECT_EQ(Told({"%2/%2/%1 %9 %7 %0 %8 %!", "%3/%A/%B/%X%Q%"}),
                  "The Crab/the Crab/Ada Lovelace her she its it its Fist//SHIELD/ \r\n");
        EXPECT_EQ(Told({"%6, %4"}), "BROKEN KNIFE, UNLOADED PISTOL \r\n");
    });
}

TEST_F(Narration, ParagraphsWrapAtBlanksAndColoursTakeNoRoom) {
    Visit([] {
        const std::string word = Repeat('x', 38), red = "\xFB";
        // 38 + 1 + 39 makes 78 visible columns, which just fits because the colour byte is not
        // counted. The blank after the y may stand past the margin, and "end" moves to the next
        // line.
        EXPECT_EQ(Told({word, red + word + "y", "end"}), word + " " + word + "y \r\nend \r\n");
        // A word without blanks is cut at the margin: 160 = 78 + 78 + 4.
        EXPECT_EQ(Told({Repeat('x', 160)}), Repeat('x', 78) + "\r\n" + Repeat('x', 78) + "\r\nxxxx \r\n");
    });
}

TEST_F(Narration, AFighterWithTextsOfHisOwnGetsTheGeneralOnesOnlyForWantOfThem) {
    Visit([] {
        MeetCrab();
        OpponentFighter.Monster.MonsterFlags |= monster_flag::Except0;
        CombatTextClasses = {{2, {{{"WH", 1, 0}, {"WM", 1, 0}}}, 10, 10}, {1, {{{"WH", 1, 3}}}, 11, 11}};
        // WH has an entry in both classes and is asked for four times, so a random pick between
        // them would be likely to show [10]. WM falls back to text 10, and WS, which neither class
        // has, gives String Undefined.
        for (const char* code : {"WH", "WH", "WH", "WH", "WM", "WS"})
            ShowCombatText(code, PlayerFighter, OpponentFighter);
        EXPECT_THAT(SplitLines(Seen()),
                    ElementsAre("[11] ", "[11] ", "[11] ", "[11] ", "[10] ", "String Undefined"));
    });
}

TEST_F(Narration, TheRangeScreenFillsTheBundledPicturesOrFallsBackToTexts) {
    PutFile("ANSI.DEF", os::ReadFile(BuildPath("world/ANSI.DEF")));
    const auto show = [](bool expert) {
        MeetCrab();
        Arm(Foe, 1);
        Foe.Alias = "CRAB";  // as a stored character's is
        ClearScreen();
        ShowRangeScreen(CurrentUser, OpponentFighter, expert);
        return ScreenText();
    };
    EXPECT_THAT(Visit([&] { show(true); }), HasSubstr("[233][234][235][236][237][238][239][241]"));

    visitor.Ansi = true;
    Visit([&] {
        const std::string full = show(false);
        // The character before the bracket is part of the check: B and D must have a blank where
        // the others have a star.
        for (const char* marked : {"*[S]", "*[G]", " [B]", "*[T]", " [D]", "*[P]", "*[W]"}) {
            EXPECT_THAT(full, HasSubstr(marked));
        }
        for (const std::string& screen : {full, show(true)}) {
            for (const char* row :
                 {"Name +Crab", "Agi +21/80/20", "points +30/30", "range +None", "close +KNIFE"}) {
                EXPECT_THAT(screen, ContainsRegex(row));
            }
        }
    });
}

TEST_F(Narration, TheBundledWorldHasWordsForEveryBlowAgainstEveryMonster) {
    PutFile("BUNDLED.DEF", os::ReadFile(BuildPath("world/GAME.DEF")));
    Visit([] {
        const GameDefFile bundled("BUNDLED.DEF");
        const TWorldRecord world = bundled.ReadWorld();
        CombatTextClasses = bundled.ReadCombatClasses(world);
        MeetCrab();
        for (const TEncounterZone& zone : bundled.ReadMonsterIndex(world)) {
            OpponentFighter.Monster = bundled.ReadMonster(zone);
            for (const char* code : {"GH", "RH", "RM", "RA", "WH", "WM", "WA", "WS", "ST", "RR", "R3"}) {
                ShowCombatText(code, PlayerFighter, OpponentFighter);
                ShowCombatText(code, OpponentFighter, PlayerFighter);
                // Seen returns what was printed since it was last called, so a failure belongs to
                // this code and monster, in one direction or the other.
                EXPECT_THAT(Seen(), Not(HasSubstr("String Undefined")))
                    << code << OpponentFighter.Monster.Name.view();
            }
        }
    });
}

}  // namespace
