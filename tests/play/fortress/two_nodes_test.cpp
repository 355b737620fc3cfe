// What a caller on another node takes, or changes, in a keep while this caller answers a prompt there: each
// feature takes only what the disk still holds, and what it takes is on the disk at once.
#include "gamedata/inventory.h"
#include "play/fortress/depots.h"
#include "play/fortress/production_lines.h"
#include "play/fortress/shop.h"
#include "play/fortress/storeroom.h"
#include "play/fortress/supplies.h"
#include "play/fortress/treasury.h"
#include "play/walk/ground_objects.h"
#include "tests/play/fortress/fortress_test.h"

namespace {

// Counts in whatever images it is given, so the result speaks of the disk only when the caller
// passes StoredWorld(). Empty slots are skipped, because a removed object may leave its slot in
// the table.
int StoredInKeep(const WorldImages& world) {
    return static_cast<int>(std::ranges::count_if(world.Objects.Table, [](const TItem& object) {
        return !object.empty() && PlaceOf(object) == InsideFortress(Keep);
    }));
}

/// The guest is inside, at a prompt of the keep's menus.
void EnterAsGuest() {
    ASSERT_TRUE(EnterFortress(Keep));
    // The cases call a feature directly and not through a menu, so the fortress he is in has to be
    // set by hand.
    CurrentFortress = Keep;
}

// One race at a prompt. Setup makes the keep, Act runs the feature, and OtherNode changes the disk
// between the keys of Before and those of After. Expect then looks at both sides, the keep and the
// caller, so that nothing is lost and nothing is doubled.
struct Case {
    const char* What;
    std::function<void()> Setup;  // the keep as the disk has it, before he acts
    std::function<void()> Act;
    // Empty when the other node is to act before his first key.
    std::string Before;  // what he types before the other node acts
    std::function<void(WorldImages&)> OtherNode;
    std::string After;
    // Compared with the end of the output only. Whatever the feature prints before it is free to
    // vary, but nothing may follow it.
    const char* Ending;  // of what he is sent
    // Gets what was read back from the disk after Act, not the live tables, which could look right
    // without having been saved.
    std::function<void(const WorldImages&, const TUserRecord&)> Expect;
};

// Replaces the whole record, so owner, name, stocks and treasury all go at once.
void Abandon(WorldImages& world) { world.Fortresses[Keep] = {}; }

const Case Cases[] = {
    {"a guest stores into a keep that its owner abandons meanwhile",
     [] {
         AddKeep(Stranger);
         CurrentUser.Inventory[1] = NewItem(application::Food);
     },
     [] {
         EnterAsGuest();
         StoreInventoryItem(Keep);
     },
     "Y", Abandon, "1\r", "[585]",
     [](const WorldImages& world, const TUserRecord& user) {
         EXPECT_EQ(StoredInKeep(world), 0);
         // The food must still be in his slot: a refused store may neither lose the object nor
         // leave a copy in the keep.
         EXPECT_TRUE(user.Inventory[1].Is(application::Food));
     }},
    {"a guest stores into a keep that another builds anew on its square meanwhile",
     [] {
         AddKeep(Stranger);
         CurrentUser.Inventory[1] = NewItem(application::Food);
     },
     [] {
         EnterAsGuest();
         StoreInventoryItem(Keep);
     },
     "Y",
     [](WorldImages& world) {
         // The new keep has the same number, is active and stands on the same square. A check of
         // the place or of Active alone would let the food through, so the feature has to notice
         // that this is no longer the keep he entered.
         world.Fortresses[Keep] = {.Owner = 4, .Name = "KEEPB", .Active = true};
         MoveTo(world.Fortresses[Keep], KeepSquare);
     },
     "1\r", "[585]",
     [](const WorldImages& world, const TUserRecord& user) {
         EXPECT_EQ(StoredInKeep(world), 0);
         EXPECT_TRUE(user.Inventory[1].Is(application::Food));
     }},
    {"a guest deposits into a keep that its owner abandons meanwhile", [] { AddKeep(Stranger); },
     [] {
         EnterAsGuest();
         DepositMoney(Keep);
     },
     "Y", Abandon, "1000\r", "[585]",
     [](const WorldImages& world, const TUserRecord& user) {
         // No Setup sets his money, so 1000 is what he starts with. He offers all of it, and a
         // deposit that went through would leave him 0.
         EXPECT_EQ(user.Money, 1000);
         EXPECT_EQ(world.Fortresses[Keep].Treasury, 0);
     }},
    {"the owner draws from a depot that a guest has drawn on meanwhile",
     [] {
         // A full load is 25 rounds of 2 energy, which is 50. The stock of 120 covers that when he
         // chooses, but the 20 left on the disk when he answers does not.
         AddKeep(1).EnergyStock = 120;
         DefinitionTable[application::Ammunition].Stores.Set(28);
         DefinitionTable[application::Ammunition].Var1 = 4;  // 25 rounds of 2 energy
     },
     [] { EnergyDepot(Keep); }, "1\r", [](WorldImages& world) { world.Fortresses[Keep].EnergyStock = 20; },
     "Y", "[2022]",
     [](const WorldImages& world, const TUserRecord& user) {
         // The 20 stay untouched: the draw is refused as a whole, not cut down to the 10 rounds
         // that 20 energy would give.
         EXPECT_EQ(world.Fortresses[Keep].EnergyStock, 20);
         EXPECT_EQ(FindApplication(user, application::Ammunition), 0);
     }},
    {"a visitor buys energy at a unit price that the owner raised meanwhile",
     [] {
         TFortressRecord& keep = AddKeep(Stranger);
         // A load of 50 energy costs 150 at a unit price of 3 and 450 at 9. The 60 on sale and his
         // money of 1000 cover either, so the changed price alone holds the sale up. The ending
         // shows 450, and his q then declines it.
         keep.EnergyForSale = 60;
         keep.EnergyUnitPrice = 3;
         DefinitionTable[application::Ammunition].Stores.Set(28);
         DefinitionTable[application::Ammunition].Var1 = 4;  // 25 rounds of 2 energy
     },
     [] { TakeEnergyProduction(Keep); }, "1\r",
     [](WorldImages& world) { world.Fortresses[Keep].EnergyUnitPrice = 9; }, "Yq\r", "450\r\n\r\n[2020]q\r\n",
     [](const WorldImages& world, const TUserRecord& user) {
         EXPECT_EQ(world.Fortresses[Keep].EnergyForSale, 60);
         EXPECT_EQ(world.Fortresses[Keep].Treasury, 0);
         EXPECT_EQ(user.Money, 1000);
         EXPECT_EQ(FindApplication(user, application::Ammunition), 0);
     }},
    {"the last dose goes to another caller while he answers",
     [] {
         AddKeep(1).MedicalStock = 1;
         CurrentUser.HitPoints = 45;
     },
     [] { BuyHealing(Keep); }, "", [](WorldImages& world) { world.Fortresses[Keep].MedicalStock = 0; }, "Y",
     "[1172]",
     [](const WorldImages& world, const TUserRecord& user) {
         // The stock must end at 0 and not at -1, and his hit points must stay at 45, as no dose
         // was left to heal him.
         EXPECT_EQ(world.Fortresses[Keep].MedicalStock, 0);
         EXPECT_EQ(user.HitPoints, 45);
     }},
    {"an object goes on sale that another took while he named its price",
     [] {
         AddKeep(1);
         // This is the first object of the world and so gets number 1, the one that the other node
         // removes.
         CreateObjectAt(NewItem(application::Food), InsideFortress(Keep));
     },
     [] { PutObjectOnSale(Keep); }, "1\r", [](WorldImages& world) { world.Objects.Remove(1); }, "5\r",
     "[631]",
     [](const WorldImages& world, const TUserRecord&) {
         EXPECT_EQ(StoredInKeep(world), 0);
         // The shop has eight places, so eight empty ones mean that no copy of the vanished object
         // went on sale.
         EXPECT_EQ(std::ranges::count_if(world.Fortresses[Keep].ShopItems, &TItem::empty), 8);
     }},
    {"an item comes off sale that a buyer at the gate had meanwhile",
     [] {
         TFortressRecord& keep = AddKeep(1);
         keep.ShopItems[1] = NewItem(application::Medical);
         keep.ShopPrices[1] = 10;
     },
     [] { RemoveFromShop(Keep); }, "", [](WorldImages& world) { world.Fortresses[Keep].ShopItems[1] = {}; },
     "1\r", "[1479]",
     [](const WorldImages& world, const TUserRecord&) {
         // An item taken off sale would turn up in the keep. Here it would be a second copy of
         // what the buyer already has.
         EXPECT_EQ(StoredInKeep(world), 0);
         EXPECT_TRUE(world.Fortresses[Keep].ShopItems[1].empty());
     }},
    {"the owner sells back a device that another sold meanwhile",
     [] { AddKeep(1).Storage[2] = NewItem(application::FortressGun); }, [] { SellStoredItem(Keep); }, "2\r",
     [](WorldImages& world) { world.Fortresses[Keep].Storage[2] = {}; }, "Y\r", "[2769][2768]\r\n",
     [](const WorldImages&, const TUserRecord& user) { EXPECT_EQ(user.Money, 1000); }},
    {"the owner sets aside a treasury that a guest emptied meanwhile", [] { AddKeep(1).Treasury = 9999; },
     [] { SetLineTreasuryBudget(1, Keep); }, "4\r",
     [](WorldImages& world) { world.Fortresses[Keep].Treasury = 0; }, "9999\r", "[1100]",
     [](const WorldImages& world, const TUserRecord&) {
         // The budget of 9999 comes to nothing because the disk holds no treasury to set aside,
         // while the rate of 4 from the prompt before is kept.
         EXPECT_EQ(world.Fortresses[Keep].LineTreasuryBudget[1], 0);
         EXPECT_EQ(world.Fortresses[Keep].LineTreasuryRate[1], 4);
     }},
    {"a buyer answers yes to a price that the owner raised meanwhile",
     [] {
         TFortressRecord& keep = AddKeep(Stranger);
         keep.ShopItems[1] = NewItem(application::Medical);
         // His 1000 would pay the old price of 10 and the new one of 500, so it is not want of
         // money that stops the sale.
         keep.ShopPrices[1] = 10;
     },
     [] { BuyFromFortressShop(Keep); }, "1\r",
     [](WorldImages& world) { world.Fortresses[Keep].ShopPrices[1] = 500; }, "y\r", "[1483]",
     [](const WorldImages& world, const TUserRecord& user) {
         EXPECT_EQ(user.Money, 1000);
         EXPECT_TRUE(world.Fortresses[Keep].ShopItems[1].Is(application::Medical));
         EXPECT_EQ(world.Fortresses[Keep].Treasury, 0);
     }},
    {"a guest at the take prompt of a keep that changes hands meanwhile",
     [] {
         AddKeep(Stranger);
         CreateObjectAt(NewItem(application::Food), InsideFortress(Keep));
     },
     [] {
         EnterAsGuest();
         TakeStoredObject(Keep);
     },
     "Y", [](WorldImages& world) { world.Fortresses[Keep].Owner = 4; }, "1\r", "[585]",
     [](const WorldImages& world, const TUserRecord& user) {
         EXPECT_EQ(StoredInKeep(world), 1);
         EXPECT_EQ(FindApplication(user, application::Food), 0);
     }},
    {"the janitor is not paid for an object that another took meanwhile",
     [] {
         SetupRecord.JanitorAvailable = true;
         // The object lies on the player's own square. ObjectsDestroyed must stay 0 because the
         // daily maintenance pays the janitor by that count.
         CreateObjectAt(NewItem(application::Food), PlayerPlace());
     },
     [] { DestroyObject(); }, "", [](WorldImages& world) { world.Objects.Remove(1); }, "1\r", "[134]",
     [](const WorldImages&, const TUserRecord& user) { EXPECT_EQ(user.ObjectsDestroyed, 0); }},
};

using StoringTest = PlayTest;

// TEST_P needs a fixture that carries the parameter, so this suite has a class of its own, where
// an alias of PlayTest is enough for a plain TEST_F.
class TwoNodes : public PlayTest, public testing::WithParamInterface<Case> {};

}  // namespace

TEST_P(TwoNodes, AFeatureTakesOnlyWhatTheDiskStillHolds) {
    const Case& c = GetParam();
    SCOPED_TRACE(c.What);
    Visit([&] {
        c.Setup();
        // The other node starts from the disk. Without this save it would not find the keep that
        // Setup made in memory.
        LiveWorld.SaveAll();
        Line().Type(c.Before).Then([&] {
            // A separate set of images: the change reaches the disk but not LiveWorld, so this
            // caller goes on with tables that are out of date. That is the state each feature has
            // to cope with.
            WorldImages otherNode = StoredWorld();
            c.OtherNode(otherNode);
            otherNode.SaveAll();
        });
        // All keys are lined up before Act, since Act reads them as it runs and does not return
        // until it is done with its prompts.
        Line().Type(c.After);
        c.Act();
        EXPECT_THAT(Seen(), EndsWith(c.Ending));
        // On the disk at once, as it ends.
        c.Expect(StoredWorld(), StoredUser());
    });
}

INSTANTIATE_TEST_SUITE_P(WhileHeAnswers, TwoNodes, testing::ValuesIn(Cases));

TEST_F(StoringTest, WhatHeStoresIsOnTheDiskAtOnce) {
    Visit("1\r", [] {
        AddKeep(1);
        CurrentUser.Inventory[1] = NewItem(application::Food);
        StoreInventoryItem(Keep);
        // Both checks stand inside the visit, right after the feature returns, so a save made on
        // leaving the game could not make them pass.
        EXPECT_EQ(StoredInKeep(StoredWorld()), 1);
        EXPECT_TRUE(StoredUser().Inventory[1].empty());
    });
}
