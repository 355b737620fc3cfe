/*
 * Sends the player through the teleport network by each of its ways: to another station, by a
 * throw to a chosen square, and through pylons with a colour code. TeleportNetwork takes the
 * fortress number by reference and sets it to FortressGone once he has left, which Travels turns
 * into a yes or no. Each test has one script for several trips, so a trip must use up exactly its
 * own keys.
 */
#include "play/fortress/teleport.h"

#include "gamedata/door_codes.h"
#include "play/menu/menu.h"
#include "tests/play/combat/arena.h"
#include "tests/play/fortress/fortress_test.h"

namespace {

using TeleportTest = PlayTest;

// Replaces whatever is in Storage[1], so a second call on the same fortress changes its level. The
// reference is handed back so that a fortress can be added and fitted out in one expression.
TFortressRecord& Station(TFortressRecord& fortress, int levelBit, int price) {
    fortress.Storage[1] = Special({levelBit});
    fortress.TeleportPrice = price;
    return fortress;
}

bool Travels() {
    // Each trip starts from Keep, wherever the last one took him.
    int fortress = Keep;
    TeleportNetwork(fortress);
    return fortress == FortressGone;
}

TEST_F(TeleportTest, EachStrangersStationTakesItsFare) {
    Visit(
        "\r1\r4\r3\rN3\rY"
        "2\rY"
        "3\rq\r",
        [] {
            const auto& here = Station(AddKeep(Stranger), special_bit::Level1, 100);
            Station(AddFortress(4, Stranger, {1, 14, 14}), special_bit::Level1, 1);  // not listed
            const auto& own = Station(AddFortress(5, 1, {1, 15, 15}), special_bit::Level2, 50);
            auto& listed = Station(AddFortress(6, Stranger, {2, 6, 7}), special_bit::Level1, 400);
            listed.UnionListing = true;
            AddFortress(7, 1, {1, 17, 17});  // no station

            EXPECT_TRUE(Travels());
            // The fare is 100 for leaving and 400 for arriving. The menu holds this keep, his own
            // and the listed one, so 3 is the last, 4 is past the end, and fortresses 4 and 7 do
            // not appear.
            EXPECT_THAT(Seen(), testing::ContainsRegex("     6,7,2         500.*1615.*1613.*1612"));
            EXPECT_EQ(PlayerPlace(), PlaceOf(listed));
            EXPECT_EQ(listed.Treasury, 400);

            EXPECT_TRUE(Travels());
            EXPECT_EQ(own.Treasury, 0);
            EXPECT_EQ(here.Treasury, 200);
            // 1000 - 500 for the first trip and - 100 for the second, as his own station charges
            // him nothing. The third would cost 500 again, which 400 does not cover.
            EXPECT_EQ(CurrentUser.Money, 400);

            EXPECT_FALSE(Travels());
            EXPECT_THAT(Seen(), HasSubstr("[1609]500[1611]"));
        });
}

TEST_F(TeleportTest, AThrowNeedsOpenGroundWithinReach) {
    Visit(
        "A31\r"
        "A10\r0\r"
        "A4\r7\r"
        "A14\r14\r"
        "A13\r14\r"
        "A",
        [] {
            auto& keep = Station(AddKeep(1), special_bit::Level3, 100);
            TerrainTable[1].TerrainFlags |= terrain_flag::LandingSite;
            SetupRecord.TeleportFigure = 5;
            // 31 and 0 lie off the map. The square 4,7 is also out of reach, yet it gets [2561],
            // so that check comes before the distance.
            for (const char* refusal : {"[2560]", "[2560]", "[2561]", "[2571]5[2572]"}) {
                EXPECT_FALSE(Travels());
                EXPECT_THAT(Seen(), EndsWith(refusal));
                EXPECT_EQ(PlayerPlace(), KeepSquare);
            }
            EXPECT_TRUE(Travels());
            // Reach is measured in a straight line from 10,10. Three across and four down is
            // exactly 5 and allowed, while 14,14 is about 5.7 away and was refused.
            EXPECT_EQ(PlayerPlace(), (Place{1, 13, 14}));
            EXPECT_EQ(CurrentUser.Money, 1000);

            // The same key A is refused at a station of a lower level.
            Station(keep, special_bit::Level2, 100);
            EXPECT_FALSE(Travels());
            EXPECT_THAT(Seen(), EndsWith("[2482]"));
        });
}

TEST_F(TeleportTest, ThePylonsCostTheFareWhetherOrNotTheCodeLeadsAnywhere) {
    Visit(
        "PN"
        "PYG"
        "PYQ"
        "PYR"
        "PY",
        [] {
            constexpr Place Ring{2, 3, 4};
            const auto& keep = Station(AddKeep(Stranger), special_bit::Level2, 300);
            // Tag 7 ties these pylons to the door code below. One press makes a whole code, so R
            // opens the way and G leads nowhere.
            WorldData.PylonTypes[2] = {.Tag = 7, .ColorCount = 2, .ColorKey = {{'R', 'G'}}, .NumPress = 1};
            DoorCodeTable = {{7, "R", DoorKind::Teleport, Ring}};
            // The figures are the treasury after each try: the fare is taken on the Y, before a
            // colour is pressed, and is not given back.
            for (const int paid : {0, 300, 600}) {  // declined, a wrong code, given up
                EXPECT_FALSE(Travels());
                EXPECT_EQ(PlayerPlace(), KeepSquare);
                EXPECT_EQ(keep.Treasury, paid);
            }
            EXPECT_TRUE(Travels());
            EXPECT_EQ(PlayerPlace(), Ring);

            EXPECT_FALSE(Travels());
            EXPECT_THAT(Seen(), EndsWith("[2485]"));
            // Three fares of 300 have been paid, and the 100 that remains is too little for a
            // fourth.
            EXPECT_EQ(CurrentUser.Money, 100);
        });
}

TEST_F(TeleportTest, BehindAPylonsDoorHeIsOutsideTheFortress) {
    Visit([] {
        Station(AddKeep(1), special_bit::Level2, 100);
        MoveTo(CurrentUser, InsideFortress(Keep));
        WorldData.PylonTypes[2] = {.Tag = 7, .ColorCount = 1, .ColorKey = {{'G'}}, .NumPress = 1};
        DoorCodeTable = {{7, "G", DoorKind::Boss}};
        CurrentUser.Equipment[equipment::CloseWeapon] = NewItem(application::CloseWeapon);
        // The foe is armed from the script because he is not there until the right colour has been
        // pressed.
        Line().Type("PQ").Type("PG").Then([] { Arm(Foe, 50); });
        Line().Type("\rAA");
        EXPECT_FALSE(Travels());
        EXPECT_EQ(PlayerPlace(), InsideFortress(Keep));
        EXPECT_TRUE(Travels());
        EXPECT_FALSE(CurrentUser.Alive);
        EXPECT_EQ(CurrentUser.MapLevel, InFortress);
        // His possessions must fall behind the door. If he still counted as inside, they would
        // land in the storeroom of the keep.
        EXPECT_THAT(ObjectsAt({InTown, Keep, 0}), Not(testing::IsEmpty()));
        EXPECT_THAT(StoredObjects(Keep), testing::IsEmpty());
    });
}

TEST_F(TeleportTest, ACallerLostAtThePromptStaysWhereHeWas) {
    VisitUntilHalt("AY12\r", [] {
        Station(AddKeep(Stranger), special_bit::Level3, 100);
        Travels();
    });
    EXPECT_EQ(PlaceOf(StoredUser()), KeepSquare);
    // The fare is paid before he names the square, so it stays paid when the line drops after the
    // first coordinate. Only his move waits for a complete answer.
    EXPECT_EQ(StoredUser().Money, 900);
    EXPECT_EQ(StoredWorld().Fortresses[Keep].Treasury, 100);
}

}  // namespace
