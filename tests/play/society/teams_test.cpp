/*
 * Plays the team menus with scripted keys and checks the screen, where texts appear as bracketed
 * numbers, against the stored records, the team table and the log. One test follows a team from
 * founding to its end. The other two let a change from another node land while a prompt waits, so
 * what held before the prompt has to be checked again after it.
 */
#include "play/society/teams.h"

#include "tests/play_support/play_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using TeamsTest = PlayTest;

// Edits a separately loaded copy of the world under a claim, so the change reaches the stored
// table without passing through the visiting node's own variables.
void ChangeOnAnotherNode(const std::function<void(TTeamTable&)>& change) {
    WorldImages other;
    other.Load(Image::Teams);
    other.Claim(Image::Teams, [&] { change(other.Teams); });
}

TEST_F(TeamsTest, TwoCallersFormATeamAndTheLastToLeaveFreesIt) {
    EXPECT_THAT(Visit("\rwrong\rNsalt dogs\rY\rsecret-word\rY ", CreateTeam),
                AllOf(HasSubstr("[2440]"), HasSubstr("[2416]Salt Dogs[2417]"), HasSubstr("[2441]"),
                      HasSubstr("[2416]SECRET-W[2417]"), HasSubstr("[2418]")));
    EXPECT_THAT(Visit(" ", CreateTeam), HasSubstr("[2413]"));
    EXPECT_THAT(Visit(" ", JoinTeam), HasSubstr("[2413]"));

    visitor.Name = "GRACE HOPPER";
    // Passwords count to eight characters in capitals: the founder's became SECRET-W, so "secret"
    // fails while the longer line is cut to a match.
    EXPECT_THAT(Visit("\r11\r2\r1\rsecret\r1\rsecret-with a tail\r ", JoinTeam),
                testing::ContainsRegex(R"(\[2423\].*\[2428\].*\[2425\])"));
    EXPECT_EQ(Visit(ListTeams), " 1[2419]Salt Dogs[2420]Ada Lovelace, Grace Hopper\r\n");
    EXPECT_EQ(StoredUser(2).Team, 1);

    visitor.Name = "ADA LOVELACE";
    Visit("N", QuitTeam);
    Visit("Y ", QuitTeam);
    EXPECT_THAT(StoredWorld().Teams[1].Members.Elements, ElementsAre(2, 0, 0, 0, 0));
    EXPECT_THAT(Visit(" ", QuitTeam), HasSubstr("[2432]"));
    visitor.Name = "GRACE HOPPER";
    Visit("Y ", QuitTeam);
    EXPECT_EQ(Visit(ListTeams), "[2421]");
    EXPECT_THAT(FileText("LOG.DAT"), AllOf(HasSubstr("    Ada Lovelace[769]Salt Dogs[767]"),
                                           HasSubstr("    Grace Hopper[768]Salt Dogs[767]"),
                                           HasSubstr("    Ada Lovelace[766]Salt Dogs[767]")));
}

TEST_F(TeamsTest, AFounderTakesOnlyASlotThatIsStillFreeAfterHisPrompts) {
    // With one slot taken he gets slot 2; with MaxTeams taken none is left and his record stays at
    // team 0.
    for (const int taken : {1, MaxTeams}) {
        Visit("Mine\rYword\r", [=] {
            Line().Then([=] {
                ChangeOnAnotherNode([=](TTeamTable& teams) {
                    for (int team = 1; team <= taken; ++team) teams[team] = {{{9}}, 1, "THEIRS", "X"};
                });
            });
            Line().Type("Y Y ");
            CreateTeam();
            EXPECT_THAT(Seen(), HasSubstr(taken == 1 ? "[2418]" : "[2414]"));
            // Both files agree before the visit ends.
            EXPECT_EQ(StoredUser().Team, taken == 1 ? 2 : 0);
            EXPECT_EQ(StoredWorld().Teams[1].Name, "THEIRS");
            EXPECT_EQ(StoredWorld().Teams[2].Name, taken == 1 ? "MINE" : "THEIRS");
            // He has to leave team 2, or the next round would refuse him as one who already has a
            // team.
            if (taken == 1) QuitTeam();
        });
    }
}

TEST_F(TeamsTest, TheFifthPlaceGoesToWhoeverGivesThePasswordFirst) {
    Visit("3\r", [] {
        // Four of five places are filled, and the fifth goes while the password is awaited. The
        // right password then meets a full team, and the next try is refused before a password is
        // asked.
        ChangeOnAnotherNode([](TTeamTable& teams) { teams[3] = {{{2, 3, 4, 5}}, 4, "FOUR", "X"}; });
        Line().Then([] {
            ChangeOnAnotherNode([](TTeamTable& teams) { teams[3].Members[++teams[3].MemberCount] = 6; });
        });
        Line().Type("x\r3\rq\r");
        JoinTeam();
        EXPECT_THAT(Seen(), HasSubstr("[2427]x\r\n[2424][2422]3\r\n[2424]"));
    });
    EXPECT_EQ(StoredUser().Team, 0);
    EXPECT_THAT(StoredWorld().Teams[3].Members.Elements, ElementsAre(2, 3, 4, 5, 6));
}

}  // namespace
