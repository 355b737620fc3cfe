/*
 * Pins down exact results for item names, values and use, and for experience, prices and net
 * worth. Nearly all tests run their body through Play, where they fill global tables and
 * CurrentUser by hand and then call the rule under test. Define enters a definition and returns an
 * item of it, and With gives such an item other numbers. Many rules read the definition as well as
 * the item, so several tests change DefinitionTable between two expectations, and their steps
 * depend on that order.
 */
#include "gamedata/items.h"

#include <set>

#include "common/random.h"
#include "gamedata/ammunition.h"
#include "gamedata/data_set.h"
#include "gamedata/economy.h"
#include "gamedata/inventory.h"
#include "gamedata/laptop.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "tests/gamedata/small_world.h"

using Items = SmallWorld;

// Medical items show their uses unless these are zero, while armour shows even a zero. Ammunition
// shows Var2 and ignores the uses, and a trap shows ARM when Var2 is not zero.
TEST_F(Items, NamesCarryTheSuffixOfTheirApplication) {
    Play([](FakeLine&) {
        const struct {
            int Application, Var2, Uses;
            std::string_view Name;
        } cases[] = {{application::Medical, 0, 7, "THING/7"}, {application::Medical, 0, 0, "THING"},
                     {application::Armour, 0, 0, "THING/0"},  {application::Ammunition, 50, 7, "THING/50"},
                     {application::Trap, 3, 7, "THING/ARM"},  {application::Trap, 0, 7, "THING"}};
        for (const auto& [application, var2, uses, name] : cases) {
            EXPECT_EQ(ItemName(With(Define(1, "THING", application), 0, var2, uses)), name);
        }
        const TItem kit = With(Define(1, "MEDKIT", application::Medical), 0, 0, 10);
        // The suffix has priority over the name: of 7 characters "/10" takes three, which leaves
        // "MEDK". In a width of 1 the suffix still comes out whole.
        EXPECT_EQ(FittedItemName(kit, 7), "MEDK/10");
        EXPECT_EQ(FittedItemName(kit, 1), "/10");

        Define(2, "MEDKIT", application::Medical);
        DefinitionTable[2].MaxUse = 25;
        // Both definitions have the same name, so the number after the slash must match MaxUse to
        // find the second. Without it the first wins. Case and outer spaces do not matter, and 0
        // means that nothing was found.
        EXPECT_EQ(FindObjectByName(" medkit/25 "), 2);
        EXPECT_EQ(FindObjectByName("medkit"), 1);
        EXPECT_EQ(FindObjectByName(" "), 0);
        // A number beyond the table leads to entry 0 and not to memory behind the table.
        EXPECT_EQ(&Definition(40000), &DefinitionTable[0]);
    });
}

TEST_F(Items, ValueCountsWearAndOnlyTheUpgradesThatWereBought) {
    Play([](FakeLine&) {
        TItem gun = Define(1, "GUN", application::RangedWeapon, 1000);
        DefinitionTable[1].Var3.Set(weapon_bit::Burst);
        gun.Var3.Set(weapon_bit::Burst);
        gun.Var3.Set(weapon_bit::Stunner);
        SetBitGroup(gun, weapon_level::Accurize, 2);
        // Burst adds nothing, as the definition already has it. The stunner adds 4000 and
        // accurizing by two levels 3000.
        EXPECT_EQ(ItemValue(gun), 1000 + 4000 + 3000);
        // The penalty of 3 outweighs the level of 2, so the accurizing is worth nothing, but it
        // does not lower the price.
        SetBitGroup(gun, weapon_level::AccurizePenalty, 3);
        EXPECT_EQ(AccurizePercent(gun), -10);
        EXPECT_EQ(ItemValue(gun), 1000 + 4000);

        TItem vest = With(Define(2, "VEST", application::Armour, 1000), 1 | 4 | 96, 0, 25);
        EXPECT_EQ(ItemValue(vest), 0) << "its definition has no uses";
        DefinitionTable[2].MaxUse = 100;
        // Price and upgrades are summed first and then scaled by wear, here 25 of 100 uses. The
        // earlier zero shows that a MaxUse of zero must not be divided by.
        EXPECT_EQ(ItemValue(vest), (1000 + 503'000 + 1'005'000) / 4);
        vest.Application = application::UnwearableArmour;
        // Armour that cannot be worn counts at its plain price, without wear or upgrades, yet
        // ArmourValue still reads its attributes.
        EXPECT_EQ(ItemValue(vest), 1000);
        EXPECT_EQ(ArmourValue(vest, Attribute::Strength), 20);
        EXPECT_EQ(ArmourValue(vest, Attribute::Dexterity), 0);
        EXPECT_EQ(ArmourValue(vest, Attribute::Agility), 30);

        const TItem rounds = With(Define(3, "ROUNDS", application::Ammunition, 90), 1, 10);
        DefinitionTable[3].Var2 = 30;
        // Ten rounds of a pack of thirty are worth a third of its price of 90. A money bag adds
        // its contents to its price: 5 + 70.
        EXPECT_EQ(ItemValue(rounds), 30);
        EXPECT_EQ(ItemValue(With(Define(4, "BAG", application::MoneyBag, 5), 70)), 75);
    });
}

TEST_F(Items, UnusableThingsSortAfterUsableOnesAndEmptySlotsLast) {
    Play([](FakeLine&) {
        const TItem usable = With(Define(900, "GUN", application::RangedWeapon), 5'010'020, 1, 2);
        const TItem unusable = Define(1, "ROCK", 0);
        DefinitionTable[1].Usable = false;
        EXPECT_EQ(InventorySortKey(usable), 9000 + 66 + 2 + 5'010'020 + 1);
        // The usable gun has the higher definition number and large fields, which brings its key
        // to 5,019,089. The unusable rock must still come after it.
        EXPECT_LT(InventorySortKey(usable), InventorySortKey(unusable));
        EXPECT_LT(InventorySortKey(unusable), InventorySortKey({}));
    });
}

TEST_F(Items, AShotTakesOwnRoundsThenAPackThenAnyRounds) {
    Play([](FakeLine&) {
        constexpr int Kind = 6, HalfRateKind = 4;  // rates 4 and 2
        // The kind of ammunition that a gun takes is the millions part of its first number.
        TItem gun = With(Define(1, "GUN", application::RangedWeapon), Kind * 1'000'000);
        const TItem rounds = Define(2, "ROUNDS", application::Ammunition);
        auto& carried = CurrentUser.Inventory;
        carried[1] = With(rounds, HalfRateKind, 3);
        carried[2] = With(Define(3, "PACK", application::EnergyPack), 200, 4);
        carried[3] = With(rounds, Kind, 2);
        carried[4] = With(rounds, Kind, 1);
        carried[5] = With(carried[2], 0, 500);  // a pack without efficiency

        // Slots 3 and 4 both hold the gun's own kind, and the stack of one is used up before the
        // stack of two.
        ConsumeAmmunition(CurrentUser, gun);
        EXPECT_TRUE(carried[4].empty());
        EXPECT_EQ(carried[3].Var2, 2);
        // Two shots empty slot 3, and the third takes 2 from the pack in slot 2. The 2 left there
        // are not enough to count as ammunition, nor are the 500 in the pack without efficiency.
        for (int shot = 0; shot < 3; ++shot) ConsumeAmmunition(CurrentUser, gun);
        EXPECT_EQ(carried[2].Var2, 2);
        EXPECT_FALSE(HasAmmunitionFor(CurrentUser, gun));

        gun.Var3.Set(weapon_bit::UniAmmo);
        EXPECT_TRUE(HasAmmunitionFor(CurrentUser, gun));
        // Rounds at half the gun's rate are used two to a shot, so 3 become 1, which is too few
        // for another.
        ConsumeAmmunition(CurrentUser, gun);
        EXPECT_EQ(carried[1].Var2, 1);
        EXPECT_FALSE(HasAmmunitionFor(CurrentUser, gun));
        EXPECT_TRUE(HasAmmunitionFor(CurrentUser, With(gun, 10'020)));

        // Any rounds are known by the low words of their kind and count.
        carried[1] = With(rounds, 0x10000 + HalfRateKind, 0x10002);
        ConsumeAmmunition(CurrentUser, gun);
        EXPECT_EQ(carried[1].Var2, 0x10000);
        EXPECT_FALSE(HasAmmunitionFor(CurrentUser, gun));
    });
}

TEST_F(Items, ARandomPossessionIsAnySlotWithTheAuxiliaryWeaponBeforeTheLining) {
    Play([](FakeLine&) {
        constexpr int Worn[] = {equipment::CloseWeapon, equipment::RangedWeapon, equipment::Armour,
                                equipment::Laptop,      equipment::AuxWeapon,    equipment::MedicalLining};
        // Every possession gets its expected position as its Device, so the item drawn tells which
        // slot it came from.
        for (int slot = 1; slot <= InventorySize; ++slot) CurrentUser.Inventory[slot].Device = slot;
        for (int k = 0; k < 6; ++k) CurrentUser.Equipment[Worn[k]].Device = InventorySize + k + 1;
        std::set<int> drawn;
        for (int seed = 1; seed <= 200; ++seed) {
            // Seeding twice with the same number lets the test predict the draw. This holds as
            // long as RandomPossession makes its draw with a single Random(PossessionSlots) first.
            // The 200 seeds must reach every slot.
            SeedRandom(seed);
            const int slot = Random(PossessionSlots) + 1;
            SeedRandom(seed);
            EXPECT_EQ(RandomPossession(CurrentUser)->Device, slot);
            drawn.insert(slot);
        }
        EXPECT_EQ(std::ssize(drawn), PossessionSlots);
    });
}

TEST_F(Items, TheLaptopEatsTheSmallestRationFirst) {
    Play([](FakeLine& caller) {
        const TItem food = Define(1, "RATIONS", application::Food);
        CurrentUser.Inventory[1] = With(food, 0, 0, 5);
        CurrentUser.Inventory[2] = With(food, 0, 0, 1);
        CurrentUser.Hunger = 100;
        // A reference to the equipped item, so that the feature set below reaches the user's own
        // laptop. Without that feature the first call leaves the hunger as it was.
        TItem& laptop = CurrentUser.Equipment[equipment::Laptop] = Define(2, "LAPTOP", application::Laptop);
        UseUpCharges();
        EXPECT_EQ(CurrentUser.Hunger, 100);
        laptop.Var3.Set(laptop_feature::AutoEating);
        UseUpCharges();
        UseUpCharges();
        EXPECT_EQ(CurrentUser.Hunger, 10);
        EXPECT_TRUE(CurrentUser.Inventory[2].empty());
        EXPECT_EQ(caller.Output(), "[1345]2[1346]4[1335]");
    });
}

TEST(Experience, GrowsByAPercentageAndThenByEqualSteps) {
    TMiscSetup setup;
    // Experience doubles from level 2 on: 1250 at level 2 is 160,000 seven levels later. Level 10
    // has 320,000, and level 11 adds the same step of 160,000 again instead of doubling.
    const std::pair<int, std::int64_t> curve[] = {{1, 0}, {2, 1250}, {3, 2500}, {9, 160'000}, {11, 480'000}};
    for (const auto& [level, experience] : curve) EXPECT_EQ(ExperienceForLevel(setup, level), experience);
    // With no repeat level the doubling goes on, to 1250 * 512 at level 11. Very high levels stop
    // at the largest 64-bit number instead of overflowing.
    setup.ExperLevelRepeat = 0;
    EXPECT_EQ(ExperienceForLevel(setup, 11), 640'000);
    EXPECT_EQ(ExperienceForLevel(setup, 65535), INT64_MAX);
}

using Economy = SmallWorld;

TEST_F(Economy, APriceTakesTheTownsFactorThenTaxAndDiscount) {
    Play([](FakeLine& caller) {
        EXPECT_EQ(AdjustedPrice(100), 100);
        MoveTo(CurrentUser, {InTown, 4, 0});
        EXPECT_EQ(AdjustedPrice(100), 375);

        SetupRecord.TaxPercent1 = 5;
        SetupRecord.TeamDiscountPercent = 20;
        CurrentUser.Level = 10;
        CurrentUser.Team = 2;
        TeamTable[2].Members[1] = 1;
        // A team of one member gets no discount, which would have made this 8. The tax of 0.5
        // rounds to 0.
        EXPECT_EQ(ApplyPriceAdjustments(10), 10);
        TeamTable[2].Members[2] = 7;
        // The tax on 30 is 1.5, which rounds to 2. The discount is then taken from 32: 20 percent
        // is 6.4, rounded to 6, which leaves 26.
        EXPECT_EQ(ApplyPriceAdjustments(30), 26);
        ShowPriceSurcharge();
        EXPECT_EQ(caller.Output(), "[2369]5[2370][1438]20[1439][1440]");

        CurrentUser.Level = 20;
        RecordSale(1000);
        // A negative sale does not take back the tax of the sale before it.
        RecordSale(-1000);
        EXPECT_EQ(GameRecord.TaxCollected, 250);
    });
}

TEST_F(Economy, NetWorthAddsUpEverythingOwned) {
    Play([](FakeLine&) {
        CurrentUser.Loan = 1500;
        // Debts greater than the possessions give zero, not a negative worth.
        EXPECT_EQ(NetWorth(1, CurrentUser), 0);
        const TItem gem = Define(1, "GEM", 0, 7);
        CurrentUser.Money = 5'000'000'000;
        CurrentUser.Inventory[3] = CurrentUser.Equipment[2] = FortressTable[4].Storage[9] = gem;
        FortressTable[4].Active = true;
        FortressTable[4].Owner = FortressTable[5].Owner = 1;
        FortressTable[4].Treasury = 30;
        CreateObjectAt(gem, InsideFortress(4));
        CreateObjectAt(gem, {1, 4, 1});
        // Four gems count: carried, equipped, in storage and lying inside the fortress. The one at
        // {1, 4, 1} does not. The treasury gives the 30, and fortress 5 adds nothing because it is
        // owned but not active.
        EXPECT_EQ(NetWorth(1, CurrentUser), 5'000'000'000 - 500 + 4 * 7 + 250'030);
        CurrentUser.Money = CurrentUser.BankAccount = INT64_MAX;
        // Money and bank account together would overflow, so the sum must stop at the limit.
        EXPECT_EQ(NetWorth(1, CurrentUser), INT64_MAX);
    });
}

TEST_F(Economy, RentAndQuestPointsFollowTheDataSet) {
    Play([](FakeLine&) {
        WorldData.Levels[1].RentLevels = {{{5, 10}, {8, 3}, {0, 90}}};
        CurrentUser.Experience = 1000;
        CurrentUser.Level = 4;
        EXPECT_EQ(LevelExperienceShare(CurrentUser), 0);
        CurrentUser.Level = 8;
        // Level 8 gets the 10 percent of the entry for level 5, not the 3 of its own entry. Level
        // 4 is below both and gets nothing, in spite of the last entry's 90.
        EXPECT_EQ(LevelExperienceShare(CurrentUser), 100);

        SetupRecord.QuestCount = 500;
        QuestTable[1] = {100, 0x1, 7};
        QuestTable[2] = {0, 0x2, 9};
        CurrentUser.QuestFlags = 0x3;
        GameRecord.PuritronSlots[1].Present = true;
        GameRecord.PuritronSlots[1].Provider = GameRecord.PuritronSlots[2].Provider = "ANN SMITH";
        // The second quest's 9 is not in the sum although its flag is set, as its first field is
        // zero.
        EXPECT_EQ(QuestFlagScore(CurrentUser), 107);
    });
}
