#include <cerrno>

#include "gamedata/live_state.h"
#include "tests/play_support/play_test.h"

using testing::ContainsRegex;

class EndOfGame : public PlayTest {
protected:
    /// Ada provides three parts, and a player with a long name six.
    void WinTheParts(int present, int votes) {
        visitor.Switches = {"/NOAUTOMAINT"};
        Visit([=] {
            const TUserRecord rival = AddPlayer(2, "BARTHOLOMEW FEATHERSTONEHAUGH", {1, 6, 6});
            for (int part = 1; part <= PuritronPartCount; ++part) {
                const std::string_view provider = part <= 3 ? CurrentUser.RealName : rival.RealName;
                GameRecord.PuritronSlots[part] = {part <= present, provider, part <= votes};
            }
        });
        visitor.Switches = {"/NOAUTOMAINT", "/M"};
    }
};

TEST_F(EndOfGame, NeedsEveryPartAndFiveVotes) {
    for (const auto& [present, votes] : {std::pair{8, 9}, {9, 4}}) {
        WinTheParts(present, votes);
        Play("");
        EXPECT_FALSE(os::FileExists("WINNERS.ZAR"));
    }
}

TEST_F(EndOfGame, AppendsTheWinnersAndLetsTheNextCallerStartAnew) {
    const std::vector<std::string> dataSet = os::FindFiles("");
    PutFile("WINNERS.ZAR", "earlier\r\n");
    WinTheParts(9, 5);
    Play("");
    EXPECT_THAT(FileText("WINNERS.ZAR"),
                ContainsRegex(
                    R"(^earlier....\[2486.*2491\]Bartholomew .*\[2492\]6.*\[2492\]3.*\[2495\]\[326\].*ADA)"));
    std::vector<std::string> left = os::FindFiles("");
    std::erase_if(left, [&](const std::string& name) { return std::ranges::count(dataSet, name) > 0; });
    EXPECT_THAT(
        left, testing::IsSubsetOf({"DORINFO1.DEF", "GAME.CTL", "MREPORT.TXT", "WINNERS.ZAR", "ZVER500.DAT"}));

    visitor = {.Name = "NEW CALLER"};
    Visit([] { EXPECT_FALSE(GameRecord.PuritronSlots[1].Present); });
    EXPECT_EQ(StoredUser(1).RealName, "NEW CALLER");
}

TEST_F(EndOfGame, ErasesNothingWhenTheWinnersCannotBeWritten) {
    WinTheParts(9, 9);
    Play("",
         [] { os::InjectFaults([](std::string_view name) { return name == "WINNERS.ZAR" ? ENOSPC : 0; }); });
    EXPECT_EQ(outcome.ExitCode, ENOSPC);
    EXPECT_TRUE(StoredUser(2).Alive);
}
