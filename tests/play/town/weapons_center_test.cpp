/*
 * Checks each upgrade on sale for weapons, armour and scanners by the messages, the price paid and
 * the bits set in the item. Refusals are tested as closely as sales, because an offer that is
 * turned down must leave both purse and item alone.
 */
#include "play/town/weapons_center.h"

#include "gamedata/data_set.h"
#include "tests/play_support/play_test.h"

namespace {

using WeaponsCenterTest = PlayTest;

// The two accessors look the slot up at each call, so the table of cases can name a weapon that
// Arm puts there later.
TItem& Close() { return CurrentUser.Equipment[equipment::CloseWeapon]; }
TItem& Ranged() { return CurrentUser.Equipment[equipment::RangedWeapon]; }

void Arm() {
    Close() = NewItem(application::CloseWeapon);
    Ranged() = NewItem(application::RangedWeapon);
}

TEST_F(WeaponsCenterTest, EachOfferIsSoldOnceAtItsPrice) {
    // One row per offer: Done is the text after the sale, Again the text when the same upgrade is
    // asked for a second time.
    struct Case {
        void (*Offer)();
        std::string WeaponKey, Accept;
        int Price;
        TItem& (*Weapon)();
        std::uint64_t Bits;
        std::string Done, Again;
    };
    const Case cases[] = {
        {[] { BuyWeaponUpgrade(2); }, "S", "Y", 300, Close, 2, "[2922]", "[2234]"},
        {[] { BuyUpgradeTierB(3); }, "l", "Y", 500, Ranged, 3 << 3, "[2957]", "[2235]"},
        {BuyUpgrade256, "L", "Y", 300, Ranged, 1 << 8, "[2970]", "[2958]"},
        {BuyUpgrade64, "", "Y", 400, Ranged, 1 << 6, "[3005]", "[2996]"},
        {BuyUpgrade128, "", "Y", 500, Ranged, 1 << 7, "[2910]", "[2901]"},
        {BuyUpgrade512, "", "Y", 400, Ranged, 1 << 9, "[3120]", "[3111]"},
        {BuyUpgradeFlagL, "", "Y", 400, Ranged, 1 << 10 | 3 << 11, "[3131]", "[3111]"},
        {BuyUpgradeFlagsS, "", "Y", 500, Close, 1 << 21, "[3158]", "[3146]"},
        {RaiseUpgradeLevel, "", "4", 225, Close, 3 << 17, "[3142][3143][3144][3145]", "[3133]"},
    };
    for (const Case& offer : cases) {
        SCOPED_TRACE(offer.Done);
        // The second round has a weapon key but no accept key, since an upgrade already present is
        // refused before the price is put to him.
        Visit(offer.WeaponKey + offer.Accept + " " + offer.WeaponKey + " ", [&] {
            Arm();
            SetupRecord.AmmoRate[2] = 1;
            CurrentUser.Money = 1000;
            offer.Offer();
            EXPECT_PRED2(Contains, Seen(), offer.Done + "\r\n[25]");
            offer.Offer();
            EXPECT_PRED2(Contains, Seen(), offer.Again + "\r\n[25]");
            EXPECT_EQ(CurrentUser.Money, 1000 - offer.Price);
            // The whole mask is compared, so an upgrade that set a further bit would fail too.
            EXPECT_EQ(offer.Weapon().Var3.Mask(), offer.Bits);
        });
    }
}

TEST_F(WeaponsCenterTest, RefusalsCostNothing) {
    // The spaces answer the pauses after a refusal. The N that declines the price has no pause of
    // its own.
    Visit(" N S Y X", [] {
        BuyUpgrade64();
        EXPECT_EQ(Seen(), "[2760]\r\n[2758]\r\n[25]\r\n");
        Arm();
        BuyUpgrade64();
        EXPECT_TRUE(Seen().ends_with("400[3001][3002][395]"));
        Ranged().Var3.Set(weapon_bit::NoStunner);
        BuyUpgrade64();
        EXPECT_PRED2(Contains, Seen(), "[2231]");
        BuyUpgrade256();
        EXPECT_PRED2(Contains, Seen(), "[2231]");
        // The price has to appear as 4294967296 and be refused to a purse of 1000; wrapped to 0,
        // the upgrade would be given away.
        DefinitionTable[application::RangedWeapon].Cost = 1 << 30;  // four times that is 0 in 32 bits
        BuyUpgrade512();
        EXPECT_PRED2(Contains, Seen(), "4294967296[3116][3117][394][2761]");
        EXPECT_EQ(CurrentUser.Money, 1000);
        EXPECT_FALSE(Ranged().Var3.Has(weapon_bit::Shockwave));
        RaiseUpgradeLevel();
        EXPECT_TRUE(Seen().ends_with("[3141][3142]"));
    });
}

TEST_F(WeaponsCenterTest, ArmourTakesOneLevelOfEachKind) {
    Visit(" 2  1 ", [] {
        TItem& armour = CurrentUser.Equipment[equipment::Armour] = NewItem(application::Armour);
        // One more than the second level costs. The 1 left at the end shows that neither the
        // repeated Dexterity order nor the Agility order was charged.
        CurrentUser.Money = 500301;
        UpgradeArmour(Attribute::Dexterity);
        EXPECT_PRED2(Contains, Seen(), "[3055]");
        // Without this mark the first order was turned away, although he had the money.
        armour.Var1 = ArmourUpgradable;
        UpgradeArmour(Attribute::Dexterity);
        UpgradeArmour(Attribute::Dexterity);
        EXPECT_PRED2(Contains, Seen(), "250100[3051]500300[3052]1000500[3053][3064]");
        UpgradeArmour(Attribute::Agility);
        EXPECT_PRED2(Contains, Seen(), "[3057][3061]");
        EXPECT_EQ(armour.Var1, 1 + 16);
        EXPECT_EQ(CurrentUser.Money, 1);
    });
}

TEST_F(WeaponsCenterTest, SellsTheSpecialWeaponAndTunesAScanner) {
    // Slot 1 is empty and slot 17 holds the new weapon, so both are refused. Slot 18 is declined
    // once and then tuned, and the second call finds it already done.
    Visit("Y 1\r17\r18\rN18\rY 18\rQ\r", [] {
        CurrentUser.Inventory[18] = NewItem(application::Scanner);
        for (const int device : {2, 3}) DefinitionTable[device].Stores.Set(32);
        BuySpecialWeapon();
        // The weapon goes into the highest free slot, 17, because the scanner holds 18.
        EXPECT_EQ(CurrentUser.Inventory[17].Device, 3);
        ServiceType12Item();
        ServiceType12Item();
        const std::string screen = Seen();
        for (const char* text : {"[3037]", "[3038]", "[3044]", "[3045]"})
            EXPECT_PRED2(Contains, screen, text);
        EXPECT_EQ(CurrentUser.Inventory[18].Var1, 1);
        EXPECT_EQ(CurrentUser.Money, 800);
    });
}

}  // namespace
