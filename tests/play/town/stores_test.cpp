/*
 * Covers buying and selling in the stores, ammunition, fortress goods and the debt collector.
 * BuildStoreStock picks the goods whose definitions name the store and has to run before the list
 * is shown or bought from, so tests that change which goods a store carries do it first. The key
 * scripts mix refused, declined and accepted answers, and the cash at the end shows which of them
 * counted.
 */
#include "gamedata/data_set.h"
#include "gamedata/items.h"
#include "play/menu/menu.h"
#include "play/town/debt_collector.h"
#include "play/town/store.h"
#include "play/town/store_counters.h"
#include "play/town/store_stock.h"
#include "tests/play_support/play_test.h"

namespace {

using StoresTest = PlayTest;
using DebtCollectorTest = PlayTest;

TEST_F(StoresTest, ChargesTheTownsPriceWithTaxAndOnlyForAConfirmedChoice) {
    // Three entries are no valid choice, then item 2 is declined, bought, and left with q at the
    // question. The 63 that remain of 200 are one purchase at 137.
    Visit("-1\rx1\r99999999999\r2\rn\r2\ry\r2\rq\r", [] {
        MoveTo(CurrentUser, {InTown, 2, 0});
        CurrentUser.Level = 10;
        CurrentUser.Money = 200;
        BuildStoreStock(1);
        BuyFromStore(1);
        const std::string screen = Seen();
        EXPECT_PRED2(Contains, screen,
                     " 3 PISTOL                      137   5-10 Slugs\r\n");  // 125, and 12.5 tax rounds down
        for (const char* text : {"[100]", "[99]", "[97]"}) EXPECT_PRED2(Contains, screen, text);
        EXPECT_EQ(CurrentUser.Money, 63);
        EXPECT_EQ(GameRecord.TaxCollected, 10);
        EXPECT_TRUE(CurrentUser.Inventory[1].Is(application::CloseWeapon));
        EXPECT_TRUE(CurrentUser.Inventory[2].empty());
    });
}

TEST_F(StoresTest, AWeaponLineShowsTheWholeName) {
    Visit([] {
        MoveTo(CurrentUser, {InTown, 2, 0});
        BuildStoreStock(1);
        TDeviceDef& pistol = DefinitionTable[StoreStock[2]];
        pistol.Name = "TWIN BARREL PISTOL";
        pistol.MaxUse = 1000;
        pistol.Usable = true;
        ShowStoreStock(1);
        // The same town asks 125 here; the tax that made it 137 came with level 10 in the test
        // before.
        EXPECT_PRED2(Contains, Seen(), " 3 TWIN BARREL PISTOL/1000       125   5-10 Slugs\r\n");
    });
}

TEST_F(StoresTest, SellsNothingToAFullPack) {
    // The choice is refused for want of a free slot, and the last Enter leaves the store.
    Visit("1\r\r", [] {
        std::ranges::fill(CurrentUser.Inventory, NewItem(application::Food));
        BuildStoreStock(1);
        BuyFromStore(1);
        EXPECT_PRED2(Contains, Seen(), "[98]");
        EXPECT_EQ(CurrentUser.Money, 1000);
    });
}

TEST_F(StoresTest, ALongListTakesTwoColumnsAndStopsThere) {
    Visit([] {
        // Forty goods are more than the screen holds: two columns of 18 rows end at 36, so number
        // 37 must not show.
        for (int device = 1; device <= 40; ++device) DefinitionTable[device].Stores.Set(2);
        BuildStoreStock(2);
        ShowStoreStock(2);
        const std::string screen = Seen();
        EXPECT_PRED2(Contains, screen,
                     "18 GADGET 18                   100  36 GADGET 36                   100\r\n");
        EXPECT_FALSE(Contains(screen, "GADGET 37"));
    });
}

TEST_F(StoresTest, BuysBackAtItsPercentage) {
    // Slot 2 is empty, the first offer for slot 1 is declined and the second accepted. Half of 101
    // is 50.5, and he is paid 50.
    Visit("2\r1\rN1\rY\r", [] {
        DefinitionTable[5].Cost = 101;
        CurrentUser.Inventory[1] = NewItem(5);
        SellToStore(50);
        EXPECT_PRED2(Contains, Seen(), "[408]50[409][387]50[388]GADGET 5[389][391]");
        EXPECT_EQ(CurrentUser.Money, 1050);
        EXPECT_TRUE(CurrentUser.Inventory[1].empty());
    });
}

TEST_F(StoresTest, AnOfferReadsNoMoreThan25Characters) {
    // The 1 is the 26th character. If it were read, the zeros before it would make the line mean
    // slot 1 and bring up an offer.
    Visit(Repeat('0', 25) + "1\r\r", [] {
        CurrentUser.Inventory[1] = NewItem(5);
        SellToStore(50);
        EXPECT_FALSE(Contains(Seen(), "[408]"));
        EXPECT_FALSE(CurrentUser.Inventory[1].empty());
    });
}

TEST_F(StoresTest, NoQuantityOfRoundsWrapsToABargain) {
    // The first two are the counts at which 100 a round passes 32 and 64 bits.
    Visit("2\r1\r42949673\r1\r184467440737095517\r1\r-5\r1\rlots\r1\r10\r1\r\r ", [] {
        TItem& pack = CurrentUser.Inventory[1] = NewItem(application::EnergyPack);
        // A pack holds at most 9999 rounds, so 9 fit. Ten are refused, and the empty line at the
        // end buys the 9 for 900.
        pack.Var2 = 9990;
        BuyAmmunition();
        const std::string screen = Seen();
        for (const char* text :
             {"[922]", "[925]9[926]", "42949673\r\n[927]", "517\r\n[927]", "10\r\n[929]"}) {
            EXPECT_PRED2(Contains, screen, text);
        }
        EXPECT_EQ(pack.Var2, 9999);
        EXPECT_EQ(CurrentUser.Money, 100);
    });
}

TEST_F(StoresTest, EnterTakesTheMostRoundsEvenWhenThatIsNone) {
    // Enter stands for the largest possible number, here 0, and must neither charge him nor change
    // the pack.
    Visit("1\r\r ", [] {
        CurrentUser.Inventory[1] = NewItem(application::EnergyPack);
        CurrentUser.Inventory[1].Var2 = 9999;
        BuyAmmunition();
        EXPECT_PRED2(Contains, Seen(), "[925]0[926]\r\n[930][931]");
        EXPECT_EQ(CurrentUser.Money, 1000);
    });
}

TEST_F(StoresTest, AFortressTakesOneShieldStoreAndPermanentDevicesAskTwice) {
    Visit("1\rY\r1\r2\rY\rN\r2\rY\rY\r", [] {
        // Kept by reference, so the checks at the end see what the purchases installed.
        const auto& installed = AddFortress(3, 1, {1, 8, 8}).Storage;
        DefinitionTable[application::FortressShield].Stores.Set(8);
        DefinitionTable[application::FortressSpecial].Stores.Set(8);
        // The shield is bought with a single Y. The special device, with this bit set, takes two,
        // and an N to the second question leaves it unbought.
        DefinitionTable[application::FortressSpecial].Var3.Set(22);
        BuyForFortress(8, 3);
        BuyForFortress(8, 3);
        EXPECT_PRED2(Contains, Seen(), "[1012]1\r\n[1020]");
        EXPECT_TRUE(installed[1].Is(application::FortressShield));
        EXPECT_TRUE(installed[2].Is(application::FortressSpecial));
        EXPECT_EQ(CurrentUser.Money, 800);
    });
}

TEST_F(DebtCollectorTest, WarnsFirstAndThenTakesAllTheCash) {
    // The first call only warns and raises the count to 1. From a count of 2 the collector takes
    // all 500 for a debt of 100; the surplus stays on the rent account as 400, and the bank is not
    // touched.
    Visit("Y", [] {
        CurrentUser.Money = CurrentUser.BankAccount = 500;
        CurrentUser.AccumulatedRent = -100;
        EXPECT_TRUE(CheckDebtCollector());
        EXPECT_EQ(CurrentUser.DebtCollectorVisits, 1);
        CurrentUser.DebtCollectorVisits = 2;
        EXPECT_TRUE(CheckDebtCollector());
        EXPECT_PRED2(Contains, Seen(), "[2317]100[2318][2311]500[2313][2314][2315][2330]");
        EXPECT_EQ(CurrentUser.AccumulatedRent, 400);
        EXPECT_EQ(CurrentUser.BankAccount, 500);
        EXPECT_EQ(CurrentUser.DebtCollectorVisits, 0);
    });
}

TEST_F(DebtCollectorTest, TakesAccountsThenGoodsAndStopsAtARefusal) {
    // Four times Y gives up the purse, both accounts and the pistol, and N ends the first call.
    // The last two Y hand over the shield and the pack item, after which nothing is left to take.
    // Both calls return false because the debt is still open.
    Visit("YYYYNYY", [] {
        CurrentUser.Money = 1;
        CurrentUser.BankAccount = 20;
        CurrentUser.GameAccount = 300;
        CurrentUser.AccumulatedRent = -1000;
        CurrentUser.Equipment[equipment::RangedWeapon] = NewItem(application::RangedWeapon);
        CurrentUser.Equipment[equipment::AuxWeapon] = NewItem(application::Shield);
        CurrentUser.Inventory[4] = NewItem(5);
        // Puts the full accounts on the disk first; otherwise the zeros read back below would not
        // prove that the collector stored anything.
        SaveCurrentUser();
        EXPECT_FALSE(CollectDebt());
        EXPECT_TRUE(Seen().ends_with("[2322]PISTOL[2323][2324]65[2325][2314][2316][2319]"));
        EXPECT_EQ(CurrentUser.AccumulatedRent, -1000 + 321 + 65);
        // On the disk at once, so that no maintenance of another node pays interest on them meanwhile.
        EXPECT_EQ(LoadUserRecord(1).BankAccount + LoadUserRecord(1).GameAccount, 0);
        EXPECT_FALSE(CollectDebt());
        EXPECT_TRUE(Seen().ends_with("[2331][2332]"));
        // Cash and accounts bring 321 and three goods 65 each, so 484 of the 1000 remain owing.
        EXPECT_EQ(CurrentUser.AccumulatedRent, -1000 + 321 + 3 * 65);
    });
}

}  // namespace
