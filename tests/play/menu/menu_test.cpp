/*
 * Feeds keys to RunMenu and compares what is printed, the code it returns and the state it leaves
 * behind. The menus come from a small test set whose pictures print as names in braces, so that
 * the order of pictures, prompts and actions can be read from Seen(). Seen() is called between
 * runs to keep the output of one out of the next.
 */
#include "play/menu/menu.h"

#include "gamedata/items.h"
#include "gamedata/scene.h"
#include "tests/play_support/play_test.h"

using testing::HasSubstr;

namespace {

using MenuTest = PlayTest;

TEST_F(MenuTest, IgnoresKeysWithoutAnActionAndReturnsTheCodeThatLeft) {
    // The first two keys have no action and print nothing. Then z does its own, c calls another
    // menu and r leaves with 1599, which leaves Enter for the second run.
    Visit("x\xE9zcr\r", [] {
        EXPECT_EQ(RunMenu(1), 1599);
        EXPECT_EQ(Seen(), "{intro}{1}Nothing{1}Call{menu 2005}{1}Return");
        EXPECT_EQ(RunMenu(1), 1);
        Seen();
        EXPECT_EQ(RunMenu(256), 0);
        EXPECT_EQ(Seen(), "menu number 256 out of bounds\r\n");
    });
}

TEST_F(MenuTest, NestedMenusUndoTheirLocationsAndMusicEvenAtADeath) {
    Visit("S", [] {
        SetMusicModule("waltz");
        Line().Then([] {
            EXPECT_EQ(CurrentLocationName() + MusicModuleName, "BANKJIG");
            // The nested menu has put its own location and music in place, and he dies there. Both
            // menus must still undo their changes, so that only the waltz remains.
            CurrentUser.Alive = false;
        });
        Line().Type("C");
        RunMenu(1);
        EXPECT_EQ(CurrentLocationName() + MusicModuleName, "waltz");
    });
}

TEST_F(MenuTest, AnExpertSeesThePictureOnlyOnRequest) {
    Visit("CQ?Q", [] {
        RunMenu(2);
        EXPECT_THAT(Split(Seen(), '\f'),
                    testing::ElementsAre("", HasSubstr("{bank picture}"), HasSubstr("{bank picture}")));
        CurrentUser.ExpertMode = true;
        RunMenu(2);
        EXPECT_EQ(Seen(), "{2}Show Menu\r\n\f\r\n{bank picture}\r\n{2}Quit");
    });
}

TEST_F(MenuTest, TheMissionHoldsBackKeyAAndAMenuAwardsItsQuestOnce) {
    Visit([] {
        Line().Type("  AZ");
        // Without the mission item, A does nothing and Z leaves. Once it is handed in, A leaves
        // with 2007. Two runs still give only 100 experience.
        EXPECT_EQ(RunMenu(4), 499);
        EXPECT_THAT(Seen(), HasSubstr("{mission picture}"));
        CurrentUser.MissionItemHandedIn = true;
        Line().Type("A");
        EXPECT_EQ(RunMenu(4), 2007);
        EXPECT_EQ(CurrentUser.Experience, 100);
    });
}

TEST_F(MenuTest, AFortressAdmitsByPasswordOrOwnerAndShowsItsState) {
    Visit([] {
        TFortressRecord& fortress = AddFortress(CurrentFortress = 1, 2, {1, 9, 9});
        // The first password is wrong and is refused, the second lets him in. The fortress has no
        // energy yet, so the place inside counts as dark.
        Line().Type("Iopen\rIsesame\r").Then([&] {
            EXPECT_EQ(CurrentLocationName(), "FORTDARK");
            EXPECT_THAT(Seen(), AllOf(HasSubstr("[585]{3}"), HasSubstr("[584][1323][1324][1325]{interior}")));
            fortress.EnergyStock = 20;
            fortress.Storage = {{NewItem(application::FortressShield), NewItem(application::FortressGun)}};
        });
        Line().Type("SN").Then([] { EXPECT_EQ(CurrentLocationName(), "FORT"); }).Type("Q");
        EXPECT_EQ(RunMenu(3), 189);
        EXPECT_EQ(CurrentLocationName(), "");

        // Entering a fortress without an owner needs no password and makes the caller its owner.
        fortress.Owner = 0;
        Line().Type("IQ");
        RunMenu(3);
        EXPECT_EQ(fortress.Owner, 1);
        EXPECT_THAT(Seen(), HasSubstr("[2599][2600]"));

        CurrentFortress = FortressGone;
        Line().Type("SN");
        EXPECT_EQ(RunMenu(18), 190);
    });
}

TEST_F(MenuTest, OfTwoWhoFindAKeepWithoutAnOwnerOneTakesItOnTheDisk) {
    Visit([] {
        AddFortress(1, 0, {1, 9, 9});
        AddFortress(2, 0, {1, 8, 8});
        LiveWorld.SaveAll();
        WorldImages otherNode = StoredWorld();
        otherNode.Fortresses[1].Owner = 4;
        // Writes the new owner to the disk only. The live table still shows fortress 1 as free, so
        // the menu must look at the disk before it takes it.
        otherNode.Save({Image::Fortresses});
        for (const int fortress : {1, 2}) {
            CurrentFortress = fortress;
            Line().Type("Q");
            RunMenu(3);
        }
        EXPECT_EQ(StoredWorld().Fortresses[1].Owner, 4);
        EXPECT_EQ(StoredWorld().Fortresses[2].Owner, 1);
    });
}

TEST_F(MenuTest, TheSpinnerTurnsOnceASecond) {
    // A wait of 3000 milliseconds gives three turns after the first sign, each one backing over
    // two characters. The star replaces the spinner when the key comes.
    EXPECT_THAT(Play("N", [] { Line().Hesitate(3000).Type("QY"); }),
                HasSubstr("{map}</>\b\b->\b\b\\>\b\b|>\b\b*>Quit\r\n"));
}

}  // namespace
