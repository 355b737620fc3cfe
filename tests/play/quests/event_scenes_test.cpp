// The scenes of the event rules.
#include "play/quests/event_scenes.h"

#include "gamedata/event_rules.h"
#include "gamedata/items.h"
#include "gamedata/level_maps.h"
#include "tests/play_support/play_test.h"

using namespace testing;

namespace {

class EventScenes : public PlayTest {
protected:
    static std::string Scene(std::vector<std::string> rules, std::string_view keys = "") {
        rules.insert(rules.begin(), "TAG 1");
        EventSectionTable.clear();
        LoadItemGenerator(rules);
        Line().Type(keys).Type(" ");
        RunEventSection(1);
        EXPECT_TRUE(Line().ScriptDone());
        return Seen();
    }
};

TEST_F(EventScenes, RulesAreShownByKindAndSeeTheEffectsOfThoseBeforeThem) {
    Visit([] {
        EXPECT_EQ(Scene({"IFQUEST 1", "FOOTER 4/4", "IFNQUEST 1", "RANDOM 9/9", "RANDOM 3/3", "DOQUEST 1",
                         "DOSPECIAL LOKI", "HEADER 1/2", "FAIL 8/8", "TAG 2", "HEADER 7/7"}),
                  "[1][2]\r\n[1432]1[1433]100[1434]\r\n[3]\r\n[4]\r\n[25]\r\n");
        const Place first = PlayerPlace();
        ++CurrentUser.X;
        EXPECT_EQ(Scene({"DOQUEST 1", "DOSPECIAL LOKI", "HEADER 1/0"}), "\r\n[25]\r\n");
        EXPECT_EQ(TerrainAt(PlayerPlace()), 46);
        EXPECT_NE(TerrainAt(first), 46);
        RunEventSection(5);
        EXPECT_EQ(Seen(), "[3106]");
    });
}

TEST_F(EventScenes, ConditionsTestThePlayerAndHisSquare) {
    Visit([] {
        MoveTo(CurrentUser, {1, 7, 8});  // 3.6 from the origin
        CurrentUser.Level = 3;
        CurrentUser.Experience = 70'000;
        GameRecord.PuritronSlots[2].Present = true;
        const auto holds = [](const std::string& condition) {
            return Scene({condition, "HEADER 1/1"}).starts_with("[1]");
        };
        for (const auto& [name, passes, fails] : {std::tuple<std::string, int, int>{"TERRAIN", 1, 65537},
                                                  {"PURITRON", 2, 10},
                                                  {"LEVEL", 3, 4},
                                                  {"EXPER", 70'000, 70'001},
                                                  {"TESTX", 7, 8},
                                                  {"TESTY", 8, 7},
                                                  {"TESTZ", 1, 2}}) {
            for (const int value : {passes, fails}) {
                EXPECT_EQ(holds("IF" + name + " " + IntToStr(value)), value == passes) << name;
                EXPECT_EQ(holds("IFN" + name + " " + IntToStr(value)), value == fails) << name;
            }
        }
        EXPECT_TRUE(holds("IFMINDIST 4") && holds("IFMAXDIST 4"));
        EXPECT_FALSE(holds("IFMINDIST 5") || holds("IFMAXDIST 3"));
        MoveTo(CurrentUser, {InTown, 1, 0});
        EXPECT_TRUE(holds("IFMAXDIST 0"));
    });
}

TEST_F(EventScenes, AnOfferGoesToTheFirstKindOfRuleThatFits) {
    Visit([] {
        auto& pack = CurrentUser.Inventory;
        const std::vector<std::string> rules = {"FAIL 4/4", "ADDITEM 10/30/2/2", "ADDITEM 20/40/3/3",
                                                "CONVERT 10/20/1/1"};
        pack[4] = NewItem(10);
        EXPECT_THAT(Scene(rules, "x\r5\r4\r"), HasSubstr("x\r\n[3108][3107]5\r\n[3108][3107]4\r\n[1]"));
        EXPECT_THAT(Scene(rules, "4\r"), HasSubstr("[3]"));
        EXPECT_THAT(Scene(rules, "1\r"), HasSubstr("[4]"));
        EXPECT_THAT(Scene({"CONVERT 10/20/1/1"}, "1\r"), HasSubstr("[3110]"));
        pack[4].Uses = 9;
        Scene({"REPLICATE 5/5"}, "4\r");
        EXPECT_THAT(
            (std::vector<int>{pack[1].Device, pack[2].Device, pack[2].Uses, pack[3].Device, pack[4].Device}),
            ElementsAre(40, 20, 9, 0, 20));

        for (TItem& item : pack) item = NewItem(10);
        EXPECT_THAT(Scene({"REPLICATE 5/5"}, "4\r"), AllOf(HasSubstr("[3109]"), Not(HasSubstr("[5]"))));
    });
}

}  // namespace
