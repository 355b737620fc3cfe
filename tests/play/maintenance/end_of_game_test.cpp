/*
 * Plays the end of the game, which comes when the maintenance finds every part brought back and
 * enough votes cast. WinTheParts stores such a state in a visit without maintenance and then sets
 * the switches, so that the next Play runs it. The tests then look for WINNERS.ZAR and for the
 * players' records. Together they demand that the winners are written before anything is erased,
 * and that a doubtful record erases nothing.
 */
#include <cerrno>
#include <optional>
#include <random>

#include "common/exit_chain.h"
#include "gamedata/live_state.h"
#include "tests/play_support/play_test.h"

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

class EndOfGame : public PlayTest {
protected:
    /// Ada provides three parts, and a player with a long name six. A third's name begins like his. Or else
    /// every part names the stranger.
    void WinTheParts(int present, int votes, std::optional<std::string_view> stranger = {}) {
        visitor.Switches = {"/NOAUTOMAINT"};
        Visit([=] {
            AddPlayer(2, "BARTHOLOMEW FEATHERSTONEHAUGH", {1, 6, 6});
            // His real name starts with all of player 2's name, so a comparison of beginnings
            // would credit him as well. The alias makes him easy to find in the list of winners.
            TUserRecord namesake = AddPlayer(3, "BARTHOLOMEW FEATHERSTONEHAUGH-JONES", {1, 6, 6});
            namesake.Alias = "NAMESAKE";
            SaveUserRecord(3, namesake);
            for (int part = 1; part <= PuritronPartCount; ++part) {
                const int provider = part <= 3 ? 1 : 2;
                // The first parts up to the given counts are present or voted for. With 8 and 9,
                // only part 9 is missing and every vote is cast.
                GameRecord.PuritronSlots[part] = {part <= present, LoadUserRecord(provider).RealName,
                                                  part <= votes, provider};
                // Here the provider's number is left out, so the part can be traced by name only,
                // and the name belongs to no player.
                if (stranger) GameRecord.PuritronSlots[part] = {true, *stranger, true};
            }
        });
        visitor.Switches = {"/NOAUTOMAINT", "/M"};
    }

    /// Nothing of the game is gone, and no winners were written.
    void ExpectTheGameGoesOn() {
        EXPECT_FALSE(os::FileExists("WINNERS.ZAR"));
        EXPECT_TRUE(StoredUser(2).Alive);
    }
};

TEST_F(EndOfGame, NeedsEveryPartAndFiveVotes) {
    // Each pair fails in one point only: a part is missing, or there are four votes. Five votes
    // are enough in the next test.
    for (const auto& [present, votes] : {std::pair{8, 9}, {9, 4}}) {
        WinTheParts(present, votes);
        Play("");
        EXPECT_FALSE(os::FileExists("WINNERS.ZAR"));
    }
}

TEST_F(EndOfGame, AppendsTheWinnersAndLetsTheNextCallerStartAnew) {
    // Taken before any call is played. Files from this list may stay, and of the others only the
    // few named below.
    const std::vector<std::string> dataSet = os::FindFiles("");
    PutFile("WINNERS.ZAR", "earlier\r\n");
    WinTheParts(9, 5);
    Play("");
    const std::string winners = FileText("WINNERS.ZAR");
    EXPECT_THAT(winners,
                ContainsRegex(
                    R"(^earlier....\[2486.*2491\]Bartholomew .*\[2492\]6.*\[2492\]3.*\[2495\]\[326\].*ADA)"));
    EXPECT_THAT(winners.substr(0, winners.find("[2495]")), Not(HasSubstr("Namesake")));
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
    // Simulates a full disk for this one file. The run must stop with that error while the players
    // still exist.
    Play("",
         [] { os::InjectFaults([](std::string_view name) { return name == "WINNERS.ZAR" ? ENOSPC : 0; }); });
    EXPECT_EQ(outcome.ExitCode, ENOSPC);
    EXPECT_TRUE(StoredUser(2).Alive);
}

TEST_F(EndOfGame, PartsThatNoCharacterOfThisGameBroughtBackEndNothing) {
    for (const std::string_view provider : {"NOBODY", ""}) {
        WinTheParts(9, 9, provider);
        Play("");
        ExpectTheGameGoesOn();
    }
}

TEST_F(EndOfGame, APartStaysWonWhenTheMaintenanceHasRemovedItsProvider) {
    WinTheParts(9, 9);
    visitor.Switches = {"/NOAUTOMAINT"};
    Visit([] {
        TUserRecord gone = LoadUserRecord(2);
        // Frees the record only. The slots keep the name and number of player 2, and these must be
        // enough to name him a winner.
        gone.RealName = FreeUserName;
        SaveUserRecord(2, gone);
    });
    visitor.Switches = {"/NOAUTOMAINT", "/M"};
    Play("");
    EXPECT_TRUE(os::FileExists("WINNERS.ZAR"));
}

TEST_F(EndOfGame, AGameRecordOfOtherBytesStopsTheStartAndErasesNothing) {
    std::mt19937 random(20);
    std::string noise(sizeof(TMDataRecord), 0);
    for (char& byte : noise) byte = static_cast<char>(random());
    for (const std::string& bytes : {std::string(sizeof(TMDataRecord), '\xFF'), noise}) {
        // The bytes of the round before would stop the visit in WinTheParts, so the game record
        // has to be made anew.
        os::EraseFile("MDATA.DAT");
        WinTheParts(9, 9);
        const std::string users = FileText("USERS.DAT");
        PutFile("MDATA.DAT", bytes);
        Play("", [] {
            AtExit([] { EXPECT_THAT(ScreenText(), HasSubstr("Error - MDATA.dat has been corrupted.")); });
        });
        EXPECT_EQ(outcome.ExitCode, ExitFailure);  // a run for the maintenance, as from cron
        EXPECT_TRUE(FileText("MDATA.DAT") == bytes && FileText("USERS.DAT") == users);
        ExpectTheGameGoesOn();
    }
}
