// The real program and the bundled world, as a new player meets them.
#include "play/walk/map_walk.h"
#include "tests/play_support/play_test.h"
#include "tests/support/session.h"

using testing::HasSubstr;
using testing::Not;

namespace {

struct BundledGameTest : PlayTest {
    BundledGameTest() : PlayTest(World::Bundled) {}

    // The drop file is written before the program starts, so a test sets the visitor's options
    // first. The socket's number is appended to the switch.
    Session Dial() {
        PutDropFile(visitor);
        return Session::OverSocket("GAME", {"/SERHAND" + IntToStr(Session::SocketDescriptor)});
    }
};

struct RemoteCallTest : BundledGameTest, testing::WithParamInterface<bool> {};

TEST_P(RemoteCallTest, FindsHisCharacterAndHisThingsAfterADroppedLine) {
    visitor.Ansi = GetParam();
    Session first = Dial();
    first.Expect("Nine warlords.");
    first.Expect("call you?");
    first.Send("Ada\rWN");
    first.Expect("Your move");
    first.Send("D1\r");
    first.Expect("Lying here");
    // The line drops without a farewell, yet the character and the object he put down must be
    // saved and the program must end with 0.
    first.HangUp();
    EXPECT_EQ(first.Finish(), 0);
    const TUserRecord saved = StoredUser();
    EXPECT_TRUE(saved.Inventory[1].empty());

    Session second = Dial();
    // No name is asked this time, since the character already exists.
    second.Expect("Read the news?");
    second.Send("N");
    second.Expect("Lying here");
    second.Send("TALL\rQY");
    EXPECT_EQ(second.Finish(), 0);
    EXPECT_EQ(PlaceOf(StoredUser()), PlaceOf(saved));
    // The thing dropped in the first call is back in slot 1 after taking everything, so it had
    // stayed on its square between the calls.
    EXPECT_FALSE(StoredUser().Inventory[1].empty());
    EXPECT_EQ(Contains(second.Received(), "\x1B["), visitor.Ansi);
    EXPECT_THAT(first.Received() + second.Received(), Not(HasSubstr("<unworded")));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAnsi, RemoteCallTest, testing::Bool());

TEST_F(BundledGameTest, EveryViewPutsItsFiguresBesideTheirLabels) {
    visitor.Ansi = true;
    visitor.LogOnKeys = "Ada\rW";
    for (const int view : {map_view::Text, map_view::FiveByFive, map_view::ThreeByThree}) {
        Visit([view] {
            CurrentUser.MapView = view;
            CurrentUser.HitPoints = 7;
            // Runs once the keys typed so far are used up, with the map on the screen; QY then
            // ends the walk.
            Line().Then([] {
                // The patterns allow a missing colon and any number of blanks, because the views
                // lay out their labels differently.
                for (const char* line :
                     {"Hit points:? +7/", "Level:? +1", "Minutes:? +60", "Distance:? +0/1"}) {
                    EXPECT_THAT(ScreenText(), testing::ContainsRegex(line));
                }
                Line().Type("QY");
            });
            WalkWorldMap();
        });
        // The first visit made the character, so later ones get no questions about name and sex.
        visitor.LogOnKeys = "";
    }
}

}  // namespace
