// What a player can do on his square.
#include "gamedata/data_set.h"
#include "gamedata/items.h"
#include "gamedata/objects.h"
#include "play/walk/ground_objects.h"
#include "play/walk/healing.h"
#include "play/walk/square_entries.h"
#include "tests/play_support/play_test.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

using SquareTest = PlayTest;

// Lays a new item on the player's own square and returns its entry in ObjectTable itself, so that
// whatever a test sets on the result, such as an owner or a number of rounds, holds for the object
// on the ground.
TItem& Lay(int device) { return ObjectTable[CreateObjectAt(NewItem(device), PlayerPlace())]; }

// The objects take slots 1 to 3, and slot 1 lies on another square. A 9 is therefore asked again,
// while 1 names an existing object out of his reach and ends the call with [134]. An empty square
// and a full pack end the call before any question, so those calls use up no input.
TEST_F(SquareTest, TakingAsksUntilItHasANumberAndStopsAtAFullPack) {
    Visit("0\r9\r?\r1\rall\r", [] {
        TakeObject();
        EXPECT_EQ(Seen(), "[136]");
        CreateObjectAt(NewItem(1), {1, 9, 9});
        Lay(application::CloseWeapon);
        Lay(application::RangedWeapon);
        TakeObject();
        EXPECT_THAT(Seen(), AllOf(HasSubstr("[133]9\r\n[133]?\r\n[129][130]   2>KNIFE"),
                                  EndsWith("[133]1\r\n[134]")));

        // Slot 1 stays free, so "all" has room for the knife and must leave object 3 on the
        // ground.
        for (int slot = 2; slot <= InventorySize; ++slot) CurrentUser.Inventory[slot] = NewItem(1);
        TakeObject();
        TakeObject();
        EXPECT_THAT(Seen(), EndsWith("[1500]KNIFE[1501][1502][135]"));
        EXPECT_THAT(ObjectsAt(PlayerPlace()), ElementsAre(3));
    });
}

TEST_F(SquareTest, WhatAnotherCallerTookWhileHeChoseIsGoneAndWhatHeTakesIsStoredAtOnce) {
    for (const std::string answer : {"1", "ALL"}) {
        SCOPED_TRACE(answer);
        Visit([] {
            CurrentUser.Inventory = {};
            Lay(application::Medical);
        });
        Visit([&] {
            // The step is queued ahead of the answer, so it runs when TakeObject has already begun
            // and waits for input. It changes the stored world and leaves the live tables alone,
            // so TakeObject can learn of the loss from storage alone.
            Line().Then([] {
                WorldImages otherNode = StoredWorld();
                otherNode.Objects.Remove(1);
                otherNode.Save({Image::Objects});
            });
            Line().Type(answer + "\r");
            TakeObject();
            EXPECT_THAT(Seen(), EndsWith(answer == "1" ? "[134]" : "[133]ALL\r\n"));
            EXPECT_TRUE(CurrentUser.Inventory[1].empty());

            Lay(application::Medical);
            LiveWorld.SaveAll();
            Line().Type(answer + "\r");
            TakeObject();
            EXPECT_TRUE(StoredUser().Inventory[1].Is(application::Medical));
            // Both halves of the move must be stored by the time TakeObject returns. If the pack
            // were stored without the ground, the item would exist twice; the other way round it
            // would be lost.
            EXPECT_EQ(StoredWorld().Objects.HighestSlot, 0);
        });
    }
}

TEST_F(SquareTest, HeGetsTheObjectHeChoseWhenAnotherTookOneInALowerSlotMeanwhile) {
    Visit([] {
        CurrentUser.Inventory = {};
        Lay(application::Food);
        Lay(application::Medical);
        LiveWorld.SaveAll();
        Line().Then([] {
            WorldImages otherNode = StoredWorld();
            otherNode.Objects.Remove(1);
            otherNode.Save({Image::Objects});
        });
        // The 2 was chosen when the food still held slot 1. It has to mean the medical item he was
        // offered, even though the stored table has changed before the answer is read.
        Line().Type("2\r");
        TakeObject();
        EXPECT_TRUE(CurrentUser.Inventory[1].Is(application::Medical));
        EXPECT_TRUE(CurrentUser.Inventory[2].empty());
        EXPECT_EQ(StoredWorld().Objects.HighestSlot, 0);
    });
}

TEST_F(SquareTest, ATrapTakenFromTheGroundHasNoOwner) {
    Visit("1\r", [] {
        CurrentUser.Inventory = {};
        // Var2 of a trap is the number of the user who owns it. Taking the trap resets it to 0, in
        // the live pack as well as in the stored one.
        Lay(application::Trap).Var2 = CurrentUserNumber;
        TakeObject();
        EXPECT_EQ(CurrentUser.Inventory[1].Var2, 0);
        EXPECT_EQ(StoredUser().Inventory[1].Var2, 0);
    });
}

TEST_F(SquareTest, WhatHeDropsIsStoredAtOnceSoThatAFightFromAnotherNodeCannotTakeItToo) {
    for (const std::string answer : {"1", "ALL"}) {
        SCOPED_TRACE(answer);
        Visit([&] {
            CurrentUser.Inventory = {};
            CurrentUser.Inventory[1] = NewItem(application::Medical);
            // The object dropped in the first round is still on the square in the second. Left
            // there, it would raise the expected HighestSlot from 1 to 2.
            for (const int slot : ObjectsAt(PlayerPlace())) RemoveObject(slot);
            // A save whose caller does not confirm it, which the next one must take for stored.
            LiveWorld.SaveAll(CurrentUserWrites);
            Line().Type(answer + "\r");
            DropObject();
            EXPECT_TRUE(StoredUser().Inventory[1].empty());
            EXPECT_EQ(StoredWorld().Objects.HighestSlot, 1);
        });
    }
}

// User 2 shares team 1 with the player and user 3 does not. ALL picks up the ally's trap from slot
// 1 and passes over the stranger's in slot 2. Naming slot 2 leads to questions, which the two Y
// answer, and the trap still lies there afterwards.
TEST_F(SquareTest, OnlyAlliesHandleATrapSafely) {
    Visit("ALL\r2\rYYALL\r2\r", [] {
        TeamTable[CurrentUser.Team = 1] = {.Members = {{1, 2}}, .MemberCount = 2};
        Lay(application::Trap).Var2 = 2;
        Lay(application::Trap).Var2 = 3;
        TakeObject();
        EXPECT_TRUE(CurrentUser.Inventory[1].Is(application::Trap));
        EXPECT_EQ(CurrentUser.Inventory[1].Var2, 0);
        TakeObject();
        EXPECT_THAT(Seen(),
                    AllOf(HasSubstr("[2587][2588][394]"), HasSubstr("[2699][2700]"), EndsWith("[2289]")));

        Lay(application::Food);
        DestroyObject();
        // ALL destroys the food but spares the stranger's trap, just as it does when taking. The
        // next call names 2, which brings the count of destroyed objects to two.
        EXPECT_THAT(ObjectsAt(PlayerPlace()), ElementsAre(2));
        DestroyObject();
        EXPECT_EQ(CurrentUser.ObjectsDestroyed, 2);
        SetupRecord.JanitorAvailable = false;
        DestroyObject();
        EXPECT_THAT(Seen(), EndsWith("[1507]"));
    });
}

TEST_F(SquareTest, WhatTheWorldHasNoRoomForStaysInThePack) {
    Visit("19\r5\rALL\r2\r", [] {
        while (HighestObjectSlot < MaxObjects - 1) CreateObjectAt(NewItem(1), {1, 9, 9});
        // The pack counts from 1, so the braces fill slots 1 and 2. The world has been filled up
        // to its last free slot, so ALL can put down the knife but not the second weapon.
        CurrentUser.Inventory = {{NewItem(application::CloseWeapon), NewItem(application::RangedWeapon)}};
        for (int times = 0; times < 3; ++times) DropObject();
        // The first call asks again after 19, but 5, an empty slot, ends it with [132]. The third
        // call names slot 2 and changes nothing, because the knife took the last place.
        EXPECT_EQ(Seen(), "[131]19\r\n[131]5\r\n[132][131]ALL\r\n[1505]KNIFE[1506][131]2\r\n");
        EXPECT_TRUE(CurrentUser.Inventory[1].empty());
        EXPECT_TRUE(CurrentUser.Inventory[2].Is(application::RangedWeapon));
    });
}

TEST_F(SquareTest, AmmunitionChargesTheBestPackFirst) {
    Visit("CELL\r\rCELL\rCELL\r\r", [] {
        Lay(application::Ammunition);  // of a kind without energy
        // The box of MaxLong rounds would overflow a plain sum of rounds times charge. The good
        // pack has to stop at 9999 instead.
        for (const int rounds : {10, MaxLong, 7}) {
            TItem& box = Lay(application::Ammunition);
            box.Var1 = 4;
            box.Var2 = rounds;
        }
        TakeObject();
        EXPECT_THAT(Seen(), HasSubstr("[2265][133]"));
        TItem& poor = CurrentUser.Inventory[1] = NewItem(application::EnergyPack);
        // The good pack is copied before Var1 of the poor one drops to 50, so it keeps the value
        // of a new pack. Both names refer to the slots in the pack, not to copies.
        TItem& good = CurrentUser.Inventory[2] = poor;
        poor.Var1 = 50;
        TakeObject();
        EXPECT_THAT(Seen(), HasSubstr("[2272][2269]\r\n[133]CELL\r\n[2267]\r\n"));
        EXPECT_EQ(good.Var2, 9999);
        // A round of this box is worth 4, and a pack with Var1 at 50 gets half of it, so the last
        // 7 rounds add 14 to the 50.
        EXPECT_EQ(poor.Var2, 50 + 7 * 2);
        EXPECT_THAT(ObjectsAt(PlayerPlace()), ElementsAre(1));
    });
}

TEST_F(SquareTest, HealingFinishesTheEmptiestKitFirst) {
    Visit([] {
        // The kits get 5, 0 and 1 doses in slots 1 to 3. The kit with 0 is passed over, so the one
        // with a single dose goes first: it is used up, its slot is emptied, and 5 doses remain.
        for (int slot = 0; const int doses : {5, 0, 1}) {
            CurrentUser.Inventory[++slot] = NewItem(application::Medical);
            CurrentUser.Inventory[slot].Uses = doses;
        }
        CurrentUser.HitPoints = 47;
        HealWithMedicalItems();
        EXPECT_EQ(Seen(), "[1286]1[1287]5[1288]");
        EXPECT_EQ(CurrentUser.HitPoints, 50);
        EXPECT_TRUE(CurrentUser.Inventory[3].empty());
        // The higher maximum leaves more to heal than the doses can cover, so this call uses all 5
        // and reports 0 left.
        CurrentUser.MaxHitPoints = 500;
        HealWithMedicalItems();
        EXPECT_EQ(Seen(), "[1286]5[1287]0[1288]");
    });
}

TEST_F(SquareTest, SeveralEntriesAreListedAndOneIsEnteredAtOnce) {
    Visit("-1\r3\r\r", [] {
        SquareActions();
        CurrentUser.X = 7;
        SquareActions();
        // The start square has nothing to enter and gives [230]. At X 7 the town is the single
        // entry, so it is entered without a list and without using up input.
        EXPECT_EQ(Seen(), "[230]{enter 19 0}");
        AddFortress(4, 2, PlayerPlace());
        AddPlayer(9, "BOB", PlayerPlace());
        SquareActions();
        const std::string list =
            "[1927] 1[1928]Town\r\n[1927] 2[1928][1934]FORT 4\r\n[1927] 3[1928][1935]Bob\r\n[1941]";
        EXPECT_EQ(Seen(), list + "-1\r\n[1942]" + list + "3\r\n\r\n{enter 3 9}");
        SquareActions();
        EXPECT_EQ(Seen(), list + "\r\n[1943]");
    });
}

TEST_F(SquareTest, OneWhomANodePlaysOrFightsOrWhoDiedSinceIsNotThere) {
    Visit("", [] {
        AddPlayer(9, "BOB", PlayerPlace());
        // While this lock is held, record 9 counts as in use elsewhere. The lock must be released
        // before the next call, or he would still be missing.
        std::optional<os::Lock> onLine = UserFile::TryHoldRecord(9);
        SquareActions();
        EXPECT_EQ(Seen(), "[230]");
        onLine.reset();
        SquareActions();
        EXPECT_EQ(Seen(), "{enter 3 9}");

        // Saving first puts player 9 into the stored world, which the other node then loads and
        // changes. The live table still has him alive, so SquareActions must look at the stored
        // positions to leave him out.
        LiveWorld.SaveAll();
        WorldImages otherNode = StoredWorld();
        otherNode.Positions[9].Alive = false;  // a fight of another node has killed him
        otherNode.Save({Image::Positions});
        SquareActions();
        EXPECT_EQ(Seen(), "[230]");
    });
}

}  // namespace
