// Quest flags, bosses, the quest board and the missions.
#include "gamedata/economy.h"
#include "gamedata/places.h"
#include "gamedata/puritron.h"
#include "play/quests/boss_quests.h"
#include "play/quests/missions.h"
#include "play/quests/other_players.h"
#include "play/quests/quest_board.h"
#include "play/quests/quest_flags.h"
#include "tests/play/combat/arena.h"
#include "tests/support/paths.h"

using namespace testing;

namespace {

constexpr Place Lair{1, 20, 20};
constexpr const char* KillBoss = "\rAA";

class Quests : public PlayTest {
protected:
    static void StandInLair() {
        Arm(CurrentUser, 10);
        MoveTo(CurrentUser, Lair);
    }

    static void Provide(int part, std::string_view name, bool vote = false) {
        GameRecord.PuritronSlots[part] = {.Present = true, .Provider = name, .Reroll = vote};
    }
};

TEST_F(Quests, AFlagIsRewardedOnceAndOtherNumbersAreNoQuests) {
    const std::string seen = Visit([] {
        for (const int quest : {2, 2, 0, 33, -1}) SetQuestFlag(quest);
        EXPECT_TRUE(IsQuestFlagSet(2));
        for (const int quest : {1, 0, 33}) EXPECT_FALSE(IsQuestFlagSet(quest));
    });
    EXPECT_EQ(seen, "[1432]2[1433]200[1434]");
    EXPECT_EQ(StoredUser().Experience, 200);
}

TEST_F(Quests, EachBossYieldsHisPartOnce) {
    struct Boss {
        int Part;
        Body Quest;
        std::string KeysAfterWin, KeysWhenTaken;
    };
    const std::string again = KillBoss;
    const Boss bosses[] = {
        {1, BossQuest1, "  ", again + "  "}, {2, BossQuest2, " ", again + " "}, {3, BossQuest3, "  ", " "},
        {4, BossQuest4AndReturn, " ", " "},  {5, BossQuest5, " ", ""},          {6, BossQuest6, "  ", " "},
        {7, BossQuest7, "  ", " "},          {8, BossQuest8, " ", ""},          {9, BossQuest9, "  ", " "}};
    for (const Boss& boss : bosses) {
        SCOPED_TRACE(boss.Part);
        Visit(KillBoss + boss.KeysAfterWin + boss.KeysWhenTaken, [&] {
            for (const bool taken : {false, true}) {
                StandInLair();
                boss.Quest();
                EXPECT_THAT(Seen(), HasSubstr((taken ? "{already found " : "{found ") + IntToStr(boss.Part)));
                EXPECT_EQ(PlayerPlace(), taken || boss.Part == 2 ? Lair : WorldStart());
            }
            EXPECT_TRUE(Line().ScriptDone());
        });
        EXPECT_EQ(StoredWorld().GameRecord.PuritronSlots[boss.Part].Provider, "ADA LOVELACE");
        EXPECT_EQ(StoredUser().Money, 1000 + 500'000 * boss.Part);
    }
}

TEST_F(Quests, NothingIsWonByFleeingOrWithoutABossOrBehindAnotherNode) {
    Visit("\rR\rA", [] {
        StandInLair();
        EXPECT_FALSE(BossQuest5());
        Line().Then([] {
            WorldImages otherNode;
            otherNode.Load(Image::GameRecord);
            otherNode.GameRecord.PuritronSlots[5] = {.Present = true, .Provider = "BOB"};
            otherNode.Save({Image::GameRecord});
        });
        Line().Type("A ");
        EXPECT_FALSE(BossQuest5());
        EXPECT_THAT(Seen(), HasSubstr("{already found 5}"));
        MonsterIndex.resize(3);
        EXPECT_FALSE(BossQuest8());
        EXPECT_EQ(PlayerPlace(), Lair);
    });
    EXPECT_EQ(StoredUser().Money, 1000);
    EXPECT_EQ(StoredWorld().GameRecord.PuritronSlots[5].Provider, "BOB");
}

TEST_F(Quests, AProviderWithALongNameKeepsHisVote) {
    visitor.Name = "MAXIMILIANA FEATHERSTONEHAUGH";
    const std::string seen = Visit(" " + std::string(KillBoss) + " Y", [] {
        CurrentUser.Alias = "MAX";
        Provide(1, "BOB");
        ToggleQuestListing();
        StandInLair();
        BossQuest8();
        ToggleQuestListing();
    });
    EXPECT_THAT(seen, AllOf(StartsWith("[2240]"), HasSubstr("[2241]1[2242]")));
    EXPECT_TRUE(StoredWorld().GameRecord.PuritronSlots[8].Reroll);
    EXPECT_FALSE(StoredWorld().GameRecord.PuritronSlots[1].Reroll);
    Visit("N", ToggleQuestListing);
    EXPECT_FALSE(StoredWorld().GameRecord.PuritronSlots[8].Reroll);
}

TEST_F(Quests, ACallerWhoseNameBeginsLikeTheProvidersHoldsNothing) {
    constexpr std::string_view Other = "CHRISTOPHER MONTGOMERY-SMITHERS";
    visitor.Name = "CHRISTOPHER MONTGOMERY-SMITHSON";
    Visit(KillBoss + std::string(" "), [=] {
        CurrentUser.Alias = "SMITHSON";
        TUserRecord other = AddPlayer(2, Other, Lair);
        other.Alias = "SMITHERS";
        SaveUserRecord(2, other);
        StandInLair();
        BossQuest8();
    });
    visitor.Name = Other;
    const std::string seen = Visit(" ", [] {
        SetupRecord.QuestPoints[8] = 40;
        ToggleQuestListing();
        EXPECT_EQ(QuestFlagScore(CurrentUser), 0);
        EXPECT_EQ(QuestFlagScore(LoadUserRecord(1)), 40);
        EXPECT_EQ(QuestWinnerName(8), "Smithson");
        // His name as an editor may have stored it is still his.
        TUserRecord retyped = LoadUserRecord(1);
        retyped.RealName = "Christopher Montgomery-Smithson";
        EXPECT_EQ(QuestFlagScore(retyped), 40);
        // A part won before holders were kept by number: the cut name could be either's, so it is nobody's.
        GameRecord.PuritronSlots[8].ProviderNumber = 0;
        EXPECT_EQ(QuestFlagScore(LoadUserRecord(1)) + QuestFlagScore(CurrentUser), 0);
        EXPECT_EQ(QuestWinnerName(8), "CHRISTOPHER MONTGOMERY-SM");
    });
    EXPECT_THAT(seen, StartsWith("[2240]"));
    EXPECT_FALSE(StoredWorld().GameRecord.PuritronSlots[8].Reroll);
}

TEST_F(Quests, TheBoardGivesAVerdictOnlyOnceAllPartsAreBack) {
    Visit("   ", [] {
        for (int part = 1; part <= 8; ++part) Provide(part, "BOB", part <= 4);
        ShowQuestBoard();
        EXPECT_THAT(Seen(), HasSubstr("[1883][1886][1888] [1887]BOB\r\n[1884][1887] [1887]\r\n[2239][2238]"));
        for (const bool fifthVote : {false, true}) {
            Provide(9, "ADA LOVELACE", fifthVote);
            ShowQuestBoard();
            EXPECT_THAT(Seen(), HasSubstr(fifthVote ? "Ada Lovelace\r\n[2239][2237]" : "[2239][2236]"));
        }
    });
    PutFile("ANSI.DEF", os::ReadFile(BuildPath("world/ANSI.DEF")));
    visitor.Ansi = true;
    Visit(" ", [] {
        ShowQuestBoard();
        EXPECT_THAT(ScreenText(),
                    ContainsRegex(R"(Rad Converter +\[1872\] +\[1872\]Ada Lovelace.*Verdict +\[2237\])"));
    });
}

TEST_F(Quests, TheDeliveryIsOfferedHandedInAndPaidOnce) {
    Visit("N Y Y     ", [] {
        QuestTable[quest::Delivery] = {.Experience = 5, .Mask = 0x2000, .Points = 0};
        const auto next = [](const char* ending) {
            DeliveryMission();
            EXPECT_THAT(Seen(), HasSubstr(ending));
        };
        next("[1395]");
        next("[1415]");
        DefinitionTable[application::MissionItem].Stores.Set(12);
        next("[1416]");

        HandInType28Item();
        HandInType28Item();
        EXPECT_TRUE(CurrentUser.MissionItemHandedIn);
        EXPECT_TRUE(CurrentUser.Inventory[1].empty());

        CurrentUser.Inventory[1] = CurrentUser.Inventory[2] = NewItem(application::Food);
        next("[2672]");
        CurrentUser.Inventory[2].Var1 = 1;
        next("[2680]10000[2681]");
        next("[1397]");
        EXPECT_TRUE(CurrentUser.Inventory[2].empty());
    });
    EXPECT_EQ(StoredUser().Money, 11'000);
    EXPECT_EQ(StoredUser().Experience, 105);

    Visit(" ", [] {
        DefinitionTable[application::MissionItem].Stores.Set(13);
        GiveMissionItem();
    });
    EXPECT_TRUE(StoredUser().Inventory[2].Is(application::MissionItem));
    EXPECT_FALSE(StoredUser().MissionItemHandedIn);
}

TEST_F(Quests, PlayersAreSafeFromEachOtherOnAPeacefulLevel) {
    Visit("\rR", [] {
        AddPlayer(2, "BOB", PlayerPlace());
        EXPECT_TRUE(SectorRestrictedAction(2));
        Seen();
        WorldData.Levels[1].LevelFlags |= level_flag::NoPvp;
        EXPECT_FALSE(SectorRestrictedAction(2));
        EXPECT_EQ(Seen(), "[15]");
    });
}

}  // namespace
