/*
 * Plays the founding, abandoning, pricing and guarding of a keep through scripted visits: Visit
 * takes the keys that the prompts will read and runs the body as the player. The world exists
 * twice, in memory as FortressTable and CurrentUser and on disk, where StoredWorld and StoredUser
 * read it. A test plays another node by changing a copy from StoredWorld and saving its
 * fortresses, while the tables in memory still hold the old state. The game functions must then
 * notice the difference before they take money, hand over a keep or leave a guest inside. Keys are
 * used up in order, so a refusal that comes before a prompt leaves them for the next call.
 */
#include "play/fortress/building.h"

#include "play/fortress/settings.h"
#include "play/fortress/treasury.h"
#include "play/menu/menu.h"
#include "tests/play/fortress/fortress_test.h"

using BuildingTest = PlayTest;

TEST_F(BuildingTest, BuildsWithTheStartingDevices) {
    // The N turns down the first name, so the name is asked for again. The second is cut to 20
    // characters and the password to 8, both in capitals.
    Visit("Yoops\rNa name of twenty-five chars\rYopensesame\rY", [] {
        MoveTo(CurrentUser, KeepSquare);
        SetupRecord.BaseCost = 1000;
        // The first entry matches no device and is skipped without leaving a gap: the gun lands in
        // place 1 and the armour in place 2.
        SetupRecord.FortStartDevice = {{"no such thing", "gun", "armour/40"}};
        DefinitionTable[900] = Definition(application::FortressGun);
        DefinitionTable[900].Num = 900;
        BuildFortress();
    });
    const TFortressRecord built = StoredWorld().Fortresses[1];
    EXPECT_TRUE(built.Active);
    EXPECT_EQ(PlaceOf(built), KeepSquare);
    EXPECT_EQ(built.Owner, 1);
    EXPECT_EQ(built.Name.str(), "A NAME OF TWENTY-FIV");
    EXPECT_EQ(built.Password.str(), "OPENSESA");
    EXPECT_EQ(built.EnergyStock, 250);
    EXPECT_EQ(built.Storage[1].Device, 900);
    EXPECT_EQ(built.Storage[2].Device, application::Armour);
    EXPECT_TRUE(built.Storage[3].empty());
    EXPECT_EQ(StoredUser().Money, 0);
    EXPECT_THAT(FileText("LOG.DAT"), HasSubstr("    [727]"));
}

TEST_F(BuildingTest, RefusalsCostNothing) {
    Visit("Y", [] {
        // The comma runs the attempt first and then returns just what it printed, since Seen
        // starts afresh after each call.
        const auto attempt = [] { return BuildFortress(), Seen(); };
        AddKeep(1);
        EXPECT_EQ(attempt(), "[557]");
        MoveTo(CurrentUser, {1, 15, 15});
        // From here each change removes the reason for the refusal before it: the limit of one
        // keep, then the price of 250000 against 1000 in cash, until just a free place in the
        // table is lacking.
        SetupRecord.MaxBasesPerPlayer = 1;
        EXPECT_EQ(attempt(), "[1492]1[1493]");
        SetupRecord.MaxBasesPerPlayer = 2;
        EXPECT_EQ(attempt(), "[545]250000[546][547]");
        SetupRecord.BaseCost = 10;
        for (TFortressRecord& fortress : FortressTable) fortress.Active = true;
        EXPECT_THAT(attempt(), EndsWith("[549][551]"));
        EXPECT_EQ(CurrentUser.Money, 1000);
    });
}

TEST_F(BuildingTest, RespectsWhatAnotherNodeHasBuiltMeanwhile) {
    Visit([] {});
    Visit("Ya\rYb\rYYa\rYb\rY", [] {
        // The other node's keep goes to disk alone. FortressTable does not know of it, so the
        // builder gets through all the prompts and is refused when the stored fortresses are
        // looked at.
        WorldImages otherNode = StoredWorld();
        otherNode.Fortresses[1].Active = true;
        otherNode.Fortresses[1].Owner = Stranger;
        MoveTo(otherNode.Fortresses[1], KeepSquare);
        otherNode.Save({Image::Fortresses});

        SetupRecord.BaseCost = 400;
        MoveTo(CurrentUser, KeepSquare);
        BuildFortress();
        EXPECT_THAT(Seen(), EndsWith("[563][557]"));
        MoveTo(CurrentUser, {1, 15, 15});
        BuildFortress();
        EXPECT_EQ(CurrentUser.Money, 600);
        EXPECT_EQ(StoredWorld().Fortresses[1].Owner, Stranger);
        // Place 1 belongs to the other node's keep, so the second attempt must take the next one
        // and not overwrite it.
        EXPECT_EQ(StoredWorld().Fortresses[2].Owner, 1);
    });
    // Read after the visit has ended: its closing save must not take the 400 a second time, which
    // would leave 200.
    EXPECT_EQ(StoredUser().Money, 600) << "paid once";
}

TEST_F(BuildingTest, AbandoningLeavesNothingInsideForTheNextBuilder) {
    Visit("wrong\rword\rY", [] {
        TFortressRecord& keep = AddKeep(1);
        keep.Password = "WORD";
        AddPlayer(Stranger, "BRAM", InsideFortress(Keep));
        const int goods = CreateObjectAt(NewItem(application::Food), InsideFortress(Keep));
        MoveTo(CurrentUser, InsideFortress(Keep));
        int fortress = Keep;

        keep.Storage[1] = Special({special_bit::NoAbandon});
        // This refusal comes before the password prompt. If it read a key, "wrong" would be gone
        // and the later calls would get the wrong answers.
        EXPECT_FALSE(AbandonFortress(fortress));
        keep.Storage[1] = {};
        EXPECT_FALSE(AbandonFortress(fortress));
        EXPECT_THAT(Seen(), EndsWith("[2339]"));

        EXPECT_TRUE(AbandonFortress(fortress));
        // The number is passed by reference, so the caller's variable stops pointing at a keep
        // that no longer exists.
        EXPECT_EQ(fortress, FortressGone);
        // Comparing all the bytes, not chosen fields, shows that no device, price or password is
        // left for the next builder.
        EXPECT_EQ(BytesOf(keep), std::string(sizeof keep, '\0'));
        EXPECT_EQ(PlayerPlace(), KeepSquare);
        EXPECT_EQ(PlaceOf(LoadUserRecord(Stranger)), KeepSquare);
        EXPECT_TRUE(IsObjectAt(goods, KeepSquare));
    });
}

TEST_F(BuildingTest, AGuestOnLineInsideIsPutOutWhenTheKeepIsNoLongerTheOneHeEntered) {
    struct Case {
        const char* Change;
        std::function<void(TFortressRecord&)> Apply;
        bool PutOut;
    };
    // A new owner or a new password makes it another keep for the guest; a new name alone does
    // not.
    const Case cases[] = {
        {"abandoned", [](TFortressRecord& keep) { keep = {}; }, true},
        {"built anew",
         [](TFortressRecord& keep) {
             keep = {.Owner = 4, .Name = "NEW", .Active = true};
             MoveTo(keep, KeepSquare);
         },
         true},
        {"taken", [](TFortressRecord& keep) { keep.Owner = 4; }, true},
        {"locked anew", [](TFortressRecord& keep) { keep.Password = "OTHER"; }, true},
        {"renamed", [](TFortressRecord& keep) { keep.Name = "RENAMED"; }, false},
    };
    for (const Case& change : cases) {
        SCOPED_TRACE(change.Change);
        Visit([] { AddKeep(Stranger).Password = "WORD"; });
        Visit("Y", [&] {
            EXPECT_TRUE(EnterFortress(Keep));
            WorldImages otherNode = StoredWorld();
            change.Apply(otherNode.Fortresses[Keep]);
            otherNode.Save({Image::Fortresses});
        });
        EXPECT_EQ(PlaceOf(StoredUser()), change.PutOut ? KeepSquare : InsideFortress(Keep));
        // His place is stored twice, in his own record and in the table of positions, and the two
        // must agree.
        EXPECT_EQ(PlaceOf(StoredWorld().Positions[1]), PlaceOf(StoredUser()));

        // Nor can he take what the keep holds now, while he is still at its prompts.
        Visit([] { AddKeep(Stranger).Password = "WORD"; });
        Visit("Y50\r", [&] {
            EXPECT_TRUE(EnterFortress(Keep));
            CurrentFortress = Keep;
            WorldImages otherNode = StoredWorld();
            change.Apply(otherNode.Fortresses[Keep]);
            // The money is put in after the change, so that even an emptied or rebuilt keep holds
            // something he could take.
            otherNode.Fortresses[Keep].Treasury = 100;
            otherNode.Save({Image::Fortresses});
            // Cash carries over from one case to the next, so the gain is measured from here and
            // not from a fixed sum.
            const std::int64_t cash = CurrentUser.Money;
            WithdrawMoney(Keep);
            EXPECT_THAT(Seen(), EndsWith(change.PutOut ? "[585]" : "[701]"));
            EXPECT_EQ(StoredWorld().Fortresses[Keep].Treasury, change.PutOut ? 100 : 50);
            EXPECT_EQ(CurrentUser.Money, cash + (change.PutOut ? 0 : 50));
            EXPECT_EQ(CurrentFortress, change.PutOut ? FortressGone : Keep);
        });
    }
}

TEST_F(BuildingTest, AbandoningIsRefusedWhenTheKeepChangedHandsOrPasswordsMeanwhile) {
    for (const bool taken : {true, false}) {
        Visit("word\r", [=] {
            AddKeep(1).Password = "WORD";
            // The keep must be on disk before the other node reads it, or there would be nothing
            // there to change.
            LiveWorld.SaveAll();
            MoveTo(CurrentUser, InsideFortress(Keep));
            // The change falls between the accepted password and the final Y, so a check made at
            // the password prompt alone would come too early.
            Line().Then([=] {
                WorldImages otherNode = StoredWorld();
                TFortressRecord& stored = otherNode.Fortresses[Keep];
                // The two assignments have different types, and the casts to void let them share
                // one conditional expression.
                taken ? void(stored.Owner = Stranger) : void(stored.Password = "MINE");
                otherNode.Save({Image::Fortresses});
            });
            Line().Type("Y");
            int fortress = Keep;
            EXPECT_FALSE(AbandonFortress(fortress));
            EXPECT_THAT(Seen(), EndsWith(taken ? "[338]" : "[2339]"));
        });
        const TFortressRecord keep = StoredWorld().Fortresses[Keep];
        EXPECT_TRUE(keep.Active);
        EXPECT_EQ(keep.Owner, taken ? Stranger : 1);
    }
}

TEST_F(BuildingTest, PricesAreNeverNegativeAndOnlyTheOwnerChangesThePassword) {
    // The first two calls are refused without reading a key. Then 40 and -5 go to the toll, -7 to
    // the teleport price and N to the flag.
    Visit("40\r-5\r-7\rN", [] {
        TFortressRecord& keep = AddKeep(Stranger);
        SetFortressToll(Keep);
        ChangeFortressPassword(Keep);
        EXPECT_EQ(Seen(), "[2891][338]");
        keep.Storage[1] = Special({special_group::TollLevel.First});
        SetFortressToll(Keep);
        EXPECT_EQ(keep.Toll, 40);
        SetFortressToll(Keep);
        EXPECT_THAT(Seen(), HasSubstr("[2892][2894]40[2895]"));
        // A negative price is stored as 0; it neither keeps the old 40 nor becomes -5.
        EXPECT_EQ(keep.Toll, 0);
        keep.TeleportPrice = 9;
        SetFortressTeleportPrice(Keep);
        EXPECT_EQ(keep.TeleportPrice, 0);
        keep.FortressFlags = 0xF1;
        ToggleFortressFlag(Keep);
        // Turning the flag off clears the lowest bit alone and leaves the others as they were.
        EXPECT_EQ(keep.FortressFlags, 0xF0u);
    });
}

TEST_F(BuildingTest, WhatABuilderPaidIsKnownSoThatALaterFightAgainstHimCountsOnce) {
    Visit("Ya\rYb\rY", [] {
        SetupRecord.BaseCost = 400;
        MoveTo(CurrentUser, KeepSquare);
        BuildFortress();
        // A fight on another node takes 10 credits before his next step.
        UserFile::Open().Amend(1, [](TUserRecord& user) { user.Money -= 10; });
        // The file went from 600 to 590. Just that difference of 10 may be taken in, which works
        // only if the 600 left after paying is the sum it is measured against.
        TakeInChangesToCurrentUser();
        EXPECT_EQ(CurrentUser.Money, 1000 - 400 - 10);
    });
    EXPECT_EQ(StoredUser().Money, 1000 - 400 - 10);
}

TEST_F(BuildingTest, AnOwnerAsleepInHisKeepWhoAbandonsItIsOnItsSquareOnTheDiskAtOnce) {
    Visit("word\rY", [] {
        AddKeep(1).Password = "WORD";
        MoveTo(CurrentUser, InsideFortress(Keep));
        // Puts him inside on disk first, so that the check below shows a move written by
        // AbandonFortress itself, before the visit's closing save.
        SaveWithCurrentUser();
        int fortress = Keep;
        EXPECT_TRUE(AbandonFortress(fortress));
        EXPECT_EQ(PlaceOf(StoredUser()), KeepSquare);
    });
}

TEST_F(BuildingTest, AnOwnerWhoChangesHisKeepsPasswordStaysInside) {
    Visit("Ynew\rY100\r", [] {
        AddKeep(1).Treasury = 100;
        LiveWorld.SaveAll();
        ASSERT_TRUE(EnterFortress(Keep));
        CurrentFortress = Keep;
        ChangeFortressPassword(Keep);
        EXPECT_EQ(StoredWorld().Fortresses[Keep].Password, "NEW");
        // His own change must also renew what he is remembered to have entered with, or the new
        // password would look like a stranger's and put him out.
        EXPECT_FALSE(LeaveChangedFortress());
        WithdrawMoney(Keep);
        EXPECT_THAT(Seen(), EndsWith("[701]"));
        EXPECT_EQ(CurrentFortress, Keep);
        EXPECT_EQ(PlayerPlace(), InsideFortress(Keep));
    });
}
