#include "play/society/rankings.h"

#include "gamedata/npc_fortresses.h"
#include "gamedata/screen_state.h"
#include "play/society/news.h"
#include "play/society/standings.h"
#include "tests/play_support/play_test.h"

using testing::HasSubstr;

namespace {

using RankingsTest = PlayTest;

void AddRival(int number, std::string_view name, const std::function<void(TUserRecord&)>& change) {
    TUserRecord user = AddPlayer(number, name, {1, 9, 9});
    change(user);
    SaveUserRecord(number, user);
}

/// Ada leads on every measure. Bob has half of three and a third of her quest points: 1833. Cy has an eighth
/// of her level and half of her body: 625. Every character is worth 1000 more than he owns. Cy's alias is
/// as long as an alias can be, and the list shows all of it. The record of the world's own fortresses is
/// no caller's, and is left out however it fares.
void SetUpField() {
    CurrentUser.Money = 999'000;
    CurrentUser.Level = 8;
    CurrentUser.Strength = CurrentUser.Dexterity = CurrentUser.Agility = 40;
    CurrentUser.MaxHitPoints = 100;
    CurrentUser.QuestFlags = 3;
    AddRival(2, "CY YOUNGBLOOD-WORTHINGTON", [](auto& u) { u.Loan = 999, u.Team = 10; });
    AddRival(3, "BOB", [](auto& u) { u.Money = 499'000, u.Level = 4, u.QuestFlags = 1, u.Team = 10; });
    AddRival(4, "SYSOP", [](auto& u) { u.Level = 99, u.Team = 2, u.OptionFlags = option::Unranked; });
    AddRival(5, "DEAD", [](auto& u) { u.Level = 99, u.Alive = false; });
    AddRival(NpcOwner, "LOCALS", [](auto& u) { u.Level = 99; });
    AddFortress(1, NpcOwner, {1, 9, 9});
    TeamTable[2] = {{{4}}, 1, "STAFF", "X"};
    TeamTable[10] = {{{2, 3}}, 2, "SALT DOGS", "X"};
}

const std::string List =
    "[326][327]"
    "  ADA LOVELACE                1,000,000      8     30    220   4000\r\n"
    "A BOB                           500,000      4     10    110   1833\r\n"
    "A CY YOUNGBLOOD-WORTHINGTON                1      1      0    110    625\r\n"
    "\r\n[2438][2439]"
    "A Salt Dogs                        2458\r\n"
    "2 Staff                               0\r\n";

TEST_F(RankingsTest, AHandScoredFieldOnTheScreenInTheRecordAndInBothBulletins) {
    Visit(" ", [] {
        SetUpField();
        ShowRankings(true);
        EXPECT_THAT(Seen(), testing::StartsWith(List + "[1792]"));
        const TRankRecord expected{.HighestRank = 3,
                                   .Averages = {"", false, 500'000, 4, 147, 13, 2153},
                                   .Leaders = {{{"Ada Lovelace", true, 1'000'000, 8, 220, 30, 4000},
                                                {"Bob", false, 500'000, 4, 110, 10, 1833},
                                                {"Cy Youngblood-", false, 1, 1, 110, 0, 625}}}};
        EXPECT_EQ(BytesOf(RankRecord), BytesOf(expected));
        WriteRankingFiles("", "");
        EXPECT_EQ(Seen(), "");
    });
    visitor.Ansi = true;
    Play("NQY");
    EXPECT_EQ(FileText("ZARRANK.ASC"), List);
    EXPECT_THAT(FileText("ZARRANK.ANS"), HasSubstr("\x1B[1;37m  ADA"));
    EXPECT_EQ(StripAnsi(FileText("ZARRANK.ANS")), List);
}

TEST_F(RankingsTest, APlayerBelowTheLeadersHasAnEntryOfHisOwn) {
    Visit("  ", [] {
        CurrentUser.Level = 21;
        for (int number = 2; number <= 30; ++number) {
            AddRival(number, "RIVAL", [=](TUserRecord& user) {
                user = CurrentUser;
                user.Level = 2 * number - 2;
            });
        }
        ShowRankings(true);
        const std::string seen = Seen();
        EXPECT_EQ(std::ranges::count(seen.substr(0, seen.find("[1792]")), '\n'), 22);
        EXPECT_EQ(RankRecord.HighestRank, 20);
        EXPECT_TRUE(RankRecord.Own.IsCurrentPlayer);
        EXPECT_EQ(RankRecord.Leaders[12].Level, 36);
    });
}

TEST_F(RankingsTest, ANodeWhoseGameHasEndedWritesNoBulletin) {
    Visit([] {
        os::EraseFile("USERS.DAT");
        WriteRankingFiles("RANK.TXT", "");
    });
    EXPECT_FALSE(os::FileExists("RANK.TXT"));
}

TEST(Standings, AveragesOfAFullGameDoNotWrap) {
    std::vector<PlayerStanding> players;
    for (int user = 1; user <= MaxUsers; ++user) players.push_back({user, "", 0, 1ll << 60, 5, 90, 3});
    const TRankEntry averages = BuildRankRecord(RankPlayers(players), 0).Averages;
    EXPECT_EQ(averages.OverallScore, 4000);
    EXPECT_EQ(averages.NetWorth, 1ll << 60);
}

}  // namespace
