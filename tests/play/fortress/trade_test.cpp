// The storeroom, the treasury, the shop, the stocks and the offers.
#include "play/fortress/depots.h"
#include "play/fortress/production_lines.h"
#include "play/fortress/shop.h"
#include "play/fortress/storeroom.h"
#include "play/fortress/supplies.h"
#include "play/fortress/treasury.h"
#include "tests/play/fortress/fortress_test.h"

using TradeTest = PlayTest;

TEST_F(TradeTest, TheStoreroomHoldsItsLimitAndOnlyItsOwnGoods) {
    Visit("99\r1\r1\r?\r2\r", [] {
        AddKeep(1);
        SetupRecord.MaxItemsPerBase = 1;
        CreateObjectAt(NewItem(application::Key), InsideFortress(Keep + 1));
        CurrentUser.Inventory[1] = NewItem(application::Food);
        StoreInventoryItem(Keep);
        EXPECT_TRUE(CurrentUser.Inventory[1].empty());
        StoreInventoryItem(Keep);
        // The limit of one is reached, and this call refuses before it asks for an item, so it
        // uses no key of the script.
        EXPECT_THAT(Seen(), EndsWith("[1494]1[1495]"));
        TakeStoredObject(Keep);
        // Numbers count through the whole object table, not through one storeroom. Object 1 is the
        // key in the neighbouring fortress, so his rations are object 2.
        EXPECT_THAT(Seen(), EndsWith("[631]"));
        TakeStoredObject(Keep);
        EXPECT_THAT(Seen(), HasSubstr("[627]   2>RATIONS/5     \r\n"));
        EXPECT_TRUE(CurrentUser.Inventory[1].Is(application::Food));
        EXPECT_EQ(CountStoredObjects(Keep), 0);
    });
}

TEST_F(TradeTest, OnlyAStoredObjectWithAPictureEndsTheViewing) {
    visitor.Ansi = true;
    Visit("\rX\r1\r2\r3\r4\r", [] {
        using namespace application;
        AddKeep(1);
        // Both laptops share this definition, so the one lying outside has a picture too and is
        // refused for its place alone.
        DefinitionTable[Laptop].AnsiPic = "BANK";
        DefinitionTable[Scanner].AnsiPic = "NOWHERE";
        CreateObjectAt(NewItem(Laptop), KeepSquare);
        for (const int device : {Food, Scanner, Laptop})
            CreateObjectAt(NewItem(device), InsideFortress(Keep));
        // One call takes the whole script. A blank, a letter, an object that lies elsewhere, one
        // without a picture and one whose picture cannot be found each bring the question back,
        // and object 4 ends it.
        ViewStoredObjectPicture(Keep);
        EXPECT_THAT(Seen(), AllOf(HasSubstr("[300]\r\n[303]\r\n[300]X\r\n[303]\r\n[300]1\r\n[631]"),
                                  testing::ContainsRegex(R"(\[631\].*\[303\].*\[303\].*bank picture)")));
    });
}

TEST_F(TradeTest, AShelfShowsTheWholeOfALongName) {
    Visit([] {
        DefinitionTable[application::Ammunition].Name = "ARMOUR-PIERCING BB";
        (AddKeep(1).ShopItems[1] = NewItem(application::Ammunition)).Var2 = 2500;
        ListFortressShop(Keep);
        EXPECT_THAT(Seen(), HasSubstr("ARMOUR-PIERCING BB/2500 "));
    });
}

TEST_F(TradeTest, NothingIsLostToAFullObjectTable) {
    Visit("1\r2\r", [] {
        TFortressRecord& keep = AddKeep(1);
        while (CreateObjectAt(NewItem(application::Key), {1, 1, 1})) continue;
        // The table is full by now, so neither call can create an object. The item must therefore
        // be cleared from the pocket or the shelf after its new object exists, or it would vanish.
        CurrentUser.Inventory[1] = keep.ShopItems[2] = NewItem(application::Food);
        keep.ShopPrices[2] = 7;
        StoreInventoryItem(Keep);
        RemoveFromShop(Keep);
        EXPECT_FALSE(CurrentUser.Inventory[1].empty());
        EXPECT_FALSE(keep.ShopItems[2].empty());
        EXPECT_EQ(keep.ShopPrices[2], 7);
        EXPECT_THAT(Seen(), Not(HasSubstr("[1480]")));
    });
}

TEST_F(TradeTest, TheTreasuryMovesWholeAmountsThatAreThere) {
    Visit("0.4\r-3\r1001\r1e99\r2.5\r3\r1\r", [] {
        const TFortressRecord& keep = AddKeep(1);
        // Refused are 0.4, which holds no whole unit, a negative amount, 1001 out of 1000, and a
        // number too large for the field.
        for (int refused = 0; refused < 4; ++refused) DepositMoney(Keep);
        EXPECT_EQ(keep.Treasury, 0);
        // 2.5 counts as 2. Withdrawing 3 from it is refused, and withdrawing 1 leaves 1 in the
        // treasury and 999 in his pocket.
        DepositMoney(Keep);
        WithdrawMoney(Keep);
        EXPECT_THAT(Seen(), EndsWith("[698]"));
        WithdrawMoney(Keep);
        EXPECT_EQ(keep.Treasury, 1);
        EXPECT_EQ(CurrentUser.Money, 999);
    });
}

TEST_F(TradeTest, WhatAnotherCallerBoughtOrWithdrewWhileHeAnsweredIsGone) {
    Visit([] {
        TFortressRecord& keep = AddKeep(Stranger);
        keep.ShopItems[1] = NewItem(application::Medical);
        keep.ShopPrices[1] = 10;
        keep.Treasury = 100;
        CreateObjectAt(NewItem(application::Food), InsideFortress(Keep));
    });
    const auto onAnotherNode = [](const std::function<void(TFortressRecord&)>& change) {
        // The returned function runs later, when the script reaches it, so it must hold its own
        // copy of the change. A reference would outlive the argument it was made from.
        return [=] {
            WorldImages otherNode = StoredWorld();
            change(otherNode.Fortresses[Keep]);
            otherNode.Save({Image::Fortresses});
        };
    };
    Visit([&] {
        // Each change strikes between two answers: the shelf is emptied after he chose it, the
        // treasury drops to 20 before he asks for 50, and the stored object goes before he names
        // it. Each call must look at the disk again before it gives him something.
        Line().Type("1\r").Then(onAnotherNode([](TFortressRecord& keep) { keep.ShopItems[1] = {}; }));
        Line().Type("y\r").Then(onAnotherNode([](TFortressRecord& keep) { keep.Treasury -= 80; }));
        Line().Type("50\r").Then([] {
            WorldImages otherNode = StoredWorld();
            otherNode.Objects.Remove(1);
            otherNode.Save({Image::Objects});
        });
        Line().Type("1\r");
        BuyFromFortressShop(Keep);
        EXPECT_THAT(Seen(), EndsWith("[1483]"));
        WithdrawMoney(Keep);
        EXPECT_THAT(Seen(), EndsWith("[698]"));
        TakeStoredObject(Keep);
        EXPECT_THAT(Seen(), EndsWith("[631]"));
        EXPECT_TRUE(CurrentUser.Inventory[2].empty());
        EXPECT_TRUE(CurrentUser.Inventory[1].empty());
        EXPECT_EQ(CurrentUser.Money, 1000);
    });
    EXPECT_EQ(StoredWorld().Fortresses[Keep].Treasury, 20);

    // What he gets is on the disk before the next caller can look.
    Visit("1\ry\r20\r", [] {
        FortressTable[Keep].ShopItems[1] = NewItem(application::Medical);
        FortressTable[Keep].ShopPrices[1] = 10;
        LiveWorld.SaveAll();
        BuyFromFortressShop(Keep);
        WithdrawMoney(Keep);
        // These checks run inside the visit, so they do not lean on the save at its end. Buying
        // costs 10 and brings the treasury to 30, and the 20 withdrawn leave 10 there and 1010
        // with him.
        EXPECT_TRUE(StoredUser().Inventory[1].Is(application::Medical));
        EXPECT_EQ(StoredUser().Money, 1010);
        EXPECT_EQ(StoredWorld().Fortresses[Keep].Treasury, 10);
    });
}

TEST_F(TradeTest, TheShopSellsForItsPriceAndNeverPaysTheBuyer) {
    Visit("1\r0\r1\r1001\r1\ry\r1\ry\r2\ry\r", [] {
        TFortressRecord& keep = AddKeep(Stranger);
        CreateObjectAt(NewItem(application::Food), InsideFortress(Keep));
        PutObjectOnSale(Keep);
        // A price of zero is refused, and the object stays in the storeroom for the second try.
        EXPECT_THAT(Seen(), EndsWith("[1473]"));
        PutObjectOnSale(Keep);
        EXPECT_EQ(CountStoredObjects(Keep), 0);
        BuyFromFortressShop(Keep);
        EXPECT_THAT(Seen(), EndsWith("[1487]"));

        // He was one short of the price of 1001, and now he has exactly that.
        ++CurrentUser.Money;
        keep.ShopItems[2] = NewItem(application::Key);
        keep.ShopPrices[2] = -500;
        BuyFromFortressShop(Keep);
        BuyFromFortressShop(Keep);
        EXPECT_EQ(ShopItemCount(Keep), 0);
        EXPECT_TRUE(CurrentUser.Inventory[1].Is(application::Food));
        // The key is handed over, but its price of -500 counts as nothing, so he gains no money
        // and the treasury does not shrink.
        EXPECT_EQ(CurrentUser.Money, 0);
        EXPECT_EQ(keep.Treasury, 1001);
    });
}

TEST_F(TradeTest, StocksTakeWhatFitsThemAndNeverWrap) {
    Visit("1\r2\r3\r4\rq\r2\r3\r\rYY", [] {
        TFortressRecord& keep = AddKeep(1);
        auto& pack = CurrentUser.Inventory;
        pack[1] = pack[2] = NewItem(application::Ammunition);
        pack[1].Var1 = 9;  // 30 energy a round
        // The largest count of rounds, so that their energy cannot fit into a long. The LL in the
        // check below keeps the expected product from overflowing as well.
        pack[1].Var2 = MaxLong;
        pack[3] = NewItem(application::Medical);
        DepositEnergy(Keep);
        EXPECT_THAT(Seen(), testing::ContainsRegex("1057.*2336.*1058.*1059"));
        EXPECT_EQ(keep.EnergyStock, 30LL * MaxLong);

        keep.MedicalStock = MaxLong - 1;
        DepositMedicalSupplies(Keep);
        // There was room for one more, and the sum stops at the top instead of turning negative.
        EXPECT_EQ(keep.MedicalStock, MaxLong);
        // The second pack of ammunition is refused by both stocks and must stay with him.
        EXPECT_FALSE(pack[2].empty());
        EXPECT_TRUE(pack[3].empty());

        keep.MedicalStock = 2;
        CurrentUser.HitPoints = 45;
        BuyHealing(Keep);
        EXPECT_THAT(Seen(), EndsWith("[1172]"));
        EXPECT_EQ(CurrentUser.HitPoints, 50);
    });
}

TEST_F(TradeTest, OnlyDevicesThatAreNotPermanentAreBoughtBack) {
    Visit("1\r3\r2\rN2\rY", [] {
        TFortressRecord& keep = AddKeep(1);
        keep.Storage[1] = Special({special_bit::Permanent});
        keep.Storage[2] = NewItem(application::FortressGun);
        // One call runs through the script: the permanent device and the empty slot 3 are refused,
        // the gun is kept on N and sold on the second try. It brings 65.
        SellStoredItem(Keep);
        EXPECT_THAT(Seen(), testing::ContainsRegex("2002.*2769"));
        EXPECT_FALSE(keep.Storage[1].empty());
        EXPECT_TRUE(keep.Storage[2].empty());
        EXPECT_EQ(CurrentUser.Money, 1065);
    });
}

TEST_F(TradeTest, DepotsAndSalesDrawOnTheirOwnFigures) {
    Visit(
        "1\rY1\rY"
        "1\rY "
        "1\rYq\r",
        [] {
            TFortressRecord& keep = AddKeep(1);
            DefinitionTable[application::Medical].Stores.Set(29);
            DefinitionTable[application::Ammunition].Stores.Set(28);
            // Each lot costs 25 * 2 = 50 energy. Two lots take the stock from 120 to 20, and the
            // depot then ends by itself because a third does not fit.
            DefinitionTable[application::Ammunition].Var1 = 4;  // 25 rounds of 2 energy
            keep.EnergyStock = 120;
            EnergyDepot(Keep);
            EXPECT_THAT(Seen(), testing::AllOf(HasSubstr(" 1 SLUGS/25                 50[1129]"),
                                               EndsWith("[2027][2022]")));
            EXPECT_EQ(keep.EnergyStock, 20);
            // The owner draws on his own depot without paying.
            EXPECT_EQ(CurrentUser.Money, 1000);

            keep.EnergyForSale = 60;
            keep.EnergyUnitPrice = 3;
            TakeEnergyProduction(Keep);
            EXPECT_THAT(Seen(), HasSubstr("[2028][2008]"));
            // Goods for sale are kept apart from the stock: 50 of the 60 go, and the stock stays
            // at 20. He pays 50 * 3 = 150, even as the owner, and the treasury receives it.
            EXPECT_EQ(keep.EnergyForSale, 10);
            EXPECT_EQ(keep.EnergyStock, 20);
            EXPECT_EQ(keep.Treasury, 150);
            EXPECT_EQ(CurrentUser.Money, 850);
            EXPECT_TRUE(CurrentUser.Inventory[3].Is(application::Ammunition));

            keep.MedicalForSale = 10;
            keep.MedicalUnitPrice = 65535;
            TakeMedicalProduction(Keep);
            // Ten at 65535 come to 655350, so the sum must be worked out in more than 16 bits. Cut
            // short, it could look like a price he can pay.
            EXPECT_THAT(Seen(), testing::ContainsRegex("655350.*1127"));
            EXPECT_EQ(keep.MedicalForSale, 10);
        });
}

TEST_F(TradeTest, AnOfferGoesBackToItsStockBeforeItIsSetAnew) {
    Visit(
        "31\r30\r70000\r"
        "5\r-1\r"
        "4\r101\r4\r90\r",
        [] {
            TFortressRecord& keep = AddKeep(1);
            keep.LinePool[2] = 10;
            keep.LineBudget[2] = 20;
            SetLineBudget(2, Keep);
            EXPECT_THAT(Seen(), EndsWith("[1100]"));
            // The old offer of 20 joins the 10 in the pool before the question, so 30 is the most
            // he can offer. The refused 31 leaves all 30 in the pool and nothing on offer.
            EXPECT_EQ(keep.LinePool[2], 30);
            SetLineBudget(2, Keep);
            EXPECT_EQ(keep.LinePool[2], 0);

            keep.EnergyStock = 8;
            SetEnergyLineBudget(Keep);
            EXPECT_EQ(keep.EnergyStock, 3);
            // A price below zero is raised to 0, just as the 70000 above is cut to 65535.
            EXPECT_EQ(keep.EnergyUnitPrice, 0);

            keep.LineTreasuryBudget[1] = 100;
            // Here the rate is asked before the amount. The old 100 goes back to the treasury
            // first, so 101 is too much, and 90 then leaves 10.
            SetLineTreasuryBudget(1, Keep);
            EXPECT_EQ(keep.Treasury, 100);
            SetLineTreasuryBudget(1, Keep);
            EXPECT_EQ(keep.Treasury, 10);

            Seen();
            keep.LineTreasuryBudget[3] = 50;  // without a rate
            DataSetInfo.GoodsNames = {{"salt", "glass", "scrap"}};
            ProductionStatus(Keep);
            // The second figure is what the money buys: 90 / 4 = 22 of the salt. The scrap is left
            // out, as there is no rate to divide its 50 by.
            EXPECT_EQ(Seen(),
                      "[1131][1132]30[1133]glass[1134]65535[1135][1136][1137]22[1133]salt[1134]4[1135]");
        });
}
