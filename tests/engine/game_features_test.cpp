/*
 * Runs the laptop's features by number with scripted keys, and checks the text they show and what
 * they leave in the player, his pack and the world data. Use types the keys, runs one feature on
 * the laptop and returns only the text that came since the last look, so that calls in a row can
 * be compared one by one. It all works on the live tables, so it belongs inside a Visit, where a
 * test first sets the world data it depends on.
 */
#include "engine/game_features.h"

#include "gamedata/data_set.h"
#include "gamedata/door_codes.h"
#include "gamedata/game_texts.h"
#include "gamedata/items.h"
#include "play/quests/quest_flags.h"
#include "play/walk/path_finder.h"
#include "storage/text_file.h"
#include "tests/play_support/play_test.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class GameFeatures : public PlayTest {
protected:
    /// What the feature shows.
    static std::string Use(int feature, const std::string& text = "", std::string_view keys = "") {
        Line().Type(keys);
        RunGameFeature(Share(CurrentUser.Equipment[equipment::Laptop]), feature, text);
        // A key left over means that the feature asked fewer questions than the case expects.
        EXPECT_TRUE(Line().ScriptDone()) << feature;
        return Seen();
    }

    static TItem Program(int features) {
        TItem program = NewItem(application::LaptopProgram);
        // Each bit is one feature: a mask of 3 holds the features of masks 1 and 2 together.
        program.Var3.SetMask(features);
        return program;
    }
};

TEST_F(GameFeatures, EachNumberLeadsToItsScreen) {
    Visit([] {
        // Both halves of a pair name the same text, and a text shows as its number in brackets, so
        // feature 16 must give [11].
        WorldData.TroyinfoText = {11, 11}, WorldData.HistoryText = {12, 12}, WorldData.SpweapText = {13, 13};
        WorldData.WeapsmthText = {14, 14}, WorldData.LaphelpText = {15, 15};
        for (const int quest : {10, 11, 15}) QuestTable[quest].Mask = 1 << quest;
        const std::tuple<int, std::string_view, std::string> cases[] = {
            {5, "Q", "[1226]"},     {8, " ", "[326]"},  {9, " ", "[25]"},      {12, "n", "[1342][1344]"},
            {16, "", "[11]"},       {21, "", "[12]"},   {25, "", "[13]"},      {26, "", "[14]"},
            {28, "", "[15]"},       {22, "", "[2353]"}, {22, "", "[2364]"},    {17, "r ", "[298]<Read Mail>"},
            {24, "10\r", "[2546]"}, {27, "", "[2655]"}, {24, "11\r", "[2542]"}};
        for (const auto& [feature, keys, shown] : cases)
            EXPECT_THAT(Use(feature, "", keys), HasSubstr(shown));
        EXPECT_TRUE(CurrentUser.ChargeUseOff);
        EXPECT_TRUE(IsQuestFlagSet(11) && IsQuestFlagSet(15));
        // Gaps in the numbering and numbers beyond both ends. They get Nil for a laptop, and the
        // empty text below proves that they do nothing, as Use has already taken what came before.
        for (const int nothing : {-1, 0, 3, 7, 29}) RunGameFeature(ScriptAddress::Nil, nothing, "");
        EXPECT_EQ(Seen(), "");
    });
}

TEST_F(GameFeatures, AProgramIsUsedUpOnlyWhenAllOfItIsNew) {
    Visit([] {
        auto& pack = CurrentUser.Inventory;
        EXPECT_EQ(Use(4, "INVALL"), "[2991]");
        pack[1] = NewItem(application::Food), pack[3] = Program(1), pack[4] = Program(3),
        pack[5] = Program(4);
        EXPECT_EQ(Use(4, "INV3X") + Use(4, "INV") + Use(4, "INV 19"), "");
        EXPECT_EQ(Use(4, "INV 3"), "[1225]");
        EXPECT_THAT(Use(4, "", "1\r3\rq\r"), AllOf(HasSubstr("[1222]"), HasSubstr("[1223]")));
        // The answer holds 32 characters, and what is typed beyond them is lost: this is slot 1.
        EXPECT_THAT(Use(4, "", Repeat('0', 31) + "19\r\r"), HasSubstr("[1222]"));
        EXPECT_THAT(Use(4, "INVALL"), AllOf(HasSubstr("[2993][1224]"), EndsWith("[2993][1225]")));
        EXPECT_EQ(Use(4, "ALL"), "[2937]");
        // 5 is the 1 of slot 3 and the 4 of slot 5. Slot 4 offers 3, of which the laptop already
        // has the 1, so it is refused whole: its 2 is not added, and the program stays in the
        // pack.
        EXPECT_EQ(CurrentUser.Equipment[equipment::Laptop].Var3.Mask(), 5u);
        EXPECT_TRUE(pack[3].empty() && !pack[4].empty() && pack[5].empty());
    });
}

TEST_F(GameFeatures, OnlyAReachableSquareBecomesTheTarget) {
    Visit([] {
        // The order counts, as each case starts from the target of the one before. In the second,
        // x gives column 0 and ends the questions, so the 8 is still the row of the first target.
        // The later refusals must clear the target altogether.
        const std::tuple<std::string_view, std::string, Place> cases[] = {
            {"1\r5\r8\r", "[1260]7[1261]", {1, 5, 8}},  // around the mountains
            {"1\rx\r", "[1257]", {1, 0, 8}},
            {"2\r5\r5\r", "[1256]", {}},
            {"1\r5\r5\r", "[1259]", {}},
            {"1\r200\r5\r", "[1925][1926]", {}}};
        for (const auto& [keys, shown, target] : cases) {
            EXPECT_THAT(Use(6, "", keys), EndsWith(shown));
            EXPECT_EQ(NavigationTarget, target);
        }
    });
}

TEST_F(GameFeatures, TheAnchorMovesAndThePlayerStays) {
    Visit([] {
        const auto anchor = [] {
            return Place{CurrentUser.AnchorLevel, CurrentUser.AnchorX, CurrentUser.AnchorY};
        };
        WorldData.Levels[1].StartX = 2, WorldData.Levels[1].StartY = 3;
        WorldData.Levels[2].StartX = WorldData.Levels[2].StartY = 0;
        // The player stands on level 2, which has no start of its own here, so the home anchor {1,
        // 2, 3} must come from level 1.
        MoveTo(CurrentUser, {2, 7, 8});
        EXPECT_THAT(Use(10, "ANCHOR"), EndsWith("[2685][2994]"));
        EXPECT_EQ(anchor(), (Place{2, 7, 8}));
        EXPECT_THAT(Use(10, "ANCHORHOME"), EndsWith("[2995]"));
        EXPECT_EQ(anchor(), (Place{1, 2, 3}));
        EXPECT_EQ(PlayerPlace(), (Place{2, 7, 8}));
    });
}

TEST_F(GameFeatures, TheTrainingPaysOnce) {
    Visit([] {
        CurrentUser.Dexterity = 20;
        QuestTable[4].Mask = 8;
        EXPECT_THAT(Use(18), StartsWith("[1656]"));
        EXPECT_EQ(Use(18), "[1664][1665][1666][1667]");
        // Read after both uses: 20 + 4, where a second payment would show as more.
        EXPECT_EQ(CurrentUser.Dexterity, 24);
        EXPECT_TRUE(IsQuestFlagSet(4));
    });
}

TEST_F(GameFeatures, TheEquipmentListHasTwoColumns) {
    Visit([] {
        CurrentUser.Equipment[equipment::Armour] = NewItem(application::Armour);
        const std::vector<std::string> lines = SplitLines(Use(19));
        ASSERT_EQ(lines.size(), 19u);
        EXPECT_THAT(lines[3], StartsWith("ARM. " + ItemName(NewItem(application::Armour)) + '.'));
        EXPECT_EQ(lines[3].substr(39, 5), "  3. ");
        EXPECT_THAT(lines[18], StartsWith(std::string(39, ' ') + " 18. "));
    });
}

TEST_F(GameFeatures, TheCodeTableKeepsTheSecretsOfOtherPylons) {
    Visit([] {
        WorldData.PylonTypes = {};
        WorldData.PylonTypes[1] = {.Tag = 1,
                                   .ColorCount = 1,
                                   .ColorText = {{77}},
                                   .ColorKey = {{'R'}},
                                   .PylonFlags = pylon_flag::TCode};
        WorldData.PylonTypes[2].Tag = 2;
        // With R known as text 77, RG becomes [77], G and three times <n/a>, as a row has five
        // places. Pylon 2 lacks the TCode flag, and its RR must leave no row between the other
        // two.
        DoorCodeTable = {{1, "RG", DoorKind::Teleport, {2, 3, 4}}, {2, "RR"}, {1, "GGGGR", DoorKind::Boss}};
        EXPECT_THAT(Use(20), EndsWith("[1915][77]     G        <n/a>    <n/a>    <n/a>    [1922]2,3,4\r\n"
                                      "G        G        G        G        [77]     [1923]"));
    });
}

}  // namespace
