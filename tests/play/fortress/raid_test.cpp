/*
 * Plays raids on fortresses from the gate to the change of owner, with scripted keys for the
 * raider's answers and checks on the live tables, the stored world and the owner's news file. Most
 * tests place a stranger's keep, fill its storage with the defences in question and call
 * FortressRaid; the first goes through the gate menu in two visits by two players. Storage counts
 * from 1, so the first item of a braced list is Storage[1]. Checks made after a visit read what
 * was saved, and numbers in square brackets are the texts shown.
 */
#include "play/fortress/raid.h"

#include "play/fortress/building.h"
#include "play/menu/menu.h"
#include "play/society/news.h"
#include "play/walk/fortress_guns.h"
#include "tests/play/fortress/fortress_test.h"

namespace {

using RaidTest = PlayTest;
using testing::ContainsRegex;

constexpr int GateMenu = 17;

/// He never misses, and one blow is enough.
void MakeChampion() {
    // The scripts count on this strength: each fight is given one "\rAA", and a second round would
    // eat the keys meant for the next prompt.
    CurrentUser.Strength = CurrentUser.Dexterity = CurrentUser.Agility = 20000;
    CurrentUser.HitPoints = CurrentUser.MaxHitPoints = 20000;
    CurrentUser.Equipment[equipment::CloseWeapon] = NewItem(application::CloseWeapon);
}

TEST_F(RaidTest, AFortressIsBuiltStockedPaidAndLost) {
    Visit(
        "Ykeep\rYword\rY"
        "IK1\rP1\r120\rT30\rSY",
        [] {
            MoveTo(CurrentUser, KeepSquare);
            CurrentUser.Money = 250000;
            CurrentUser.Inventory[1] = NewItem(application::Food);
            BuildFortress();
            FortressTable[1].Storage[3] = Special({special_group::TollLevel.First + 1});
            CurrentFortress = 1;
            RunMenu(GateMenu);
        });
    // The builder ends his visit inside, so the second visit can show what happens to an owner who
    // is there when his fortress falls.
    EXPECT_EQ(PlaceOf(StoredUser()), InsideFortress(1));

    visitor.Name = "BRAM STONE";
    Visit(
        "Y"
        "Iguess\r"
        "B1\rY\r"
        "RY"
        "\rAA",
        [] {
            MoveTo(CurrentUser, KeepSquare);
            MakeChampion();
            EXPECT_TRUE(FortressGunsFire());
            // Taken at once, before he has chosen a password: nobody may abandon it meanwhile.
            Line().Then([] { EXPECT_EQ(StoredWorld().Fortresses[1].Owner, 2); }).Type("mine\rY");
            CurrentFortress = 1;
            RunMenu(GateMenu);
            // And so is his password, so that the old one opens the gate to nobody while he stays.
            EXPECT_EQ(StoredWorld().Fortresses[1].Password.str(), "MINE");
        });
    const TFortressRecord taken = StoredWorld().Fortresses[1];
    EXPECT_EQ(taken.Owner, 2);
    EXPECT_EQ(taken.Password.str(), "MINE");
    // Bram pays the toll of 30 and 120 for the rations, which makes 150 here and leaves him 1000 -
    // 150 = 850. The money stays in the treasury when the fortress changes hands.
    EXPECT_EQ(taken.Treasury, 150);
    EXPECT_EQ(taken.Storage[2].Var1, 0);
    EXPECT_EQ(StoredUser(2).Money, 850);
    EXPECT_TRUE(StoredUser(2).Inventory[1].Is(application::Food));
    // The former owner is moved out to the square of the fortress. His user record and his entry
    // in Positions are stored apart, so both have to be changed.
    EXPECT_EQ(PlaceOf(StoredUser(1)), KeepSquare);
    EXPECT_EQ(PlaceOf(StoredWorld().Positions[1]), KeepSquare);

    // Back as the first player, he reads of the toll and then of the loss. The dots in the pattern
    // stand for the square brackets around the text numbers.
    visitor.Name = "ADA LOVELACE";
    EXPECT_THAT(Visit("  ", [] { ShowNews(1); }),
                ContainsRegex("2814.Bram Stone.2815.30.*2839.Bram Stone.*2640.*2635.Bram Stone.2636"));
}

TEST_F(RaidTest, ANegativeTollFromAFileMintsNoMoney) {
    Visit("Y", [] {
        TFortressRecord& keep = AddKeep(Stranger);
        keep.Storage = {{NewItem(application::FortressGun), Special({})}};
        // Storage[2] is the Special({}) of the line above, which becomes the device that carries
        // the toll.
        SetBitGroup(keep.Storage[2], special_group::TollLevel, 1);
        keep.Toll = -500;
        EXPECT_TRUE(FortressGunsFire());
        // Taking -500 from his money as it stands would leave him 1500 and put the treasury at
        // -500.
        EXPECT_EQ(CurrentUser.Money, 1000);
        EXPECT_EQ(keep.Treasury, 0);
    });
}

TEST_F(RaidTest, AlliesAndTheDailyLimitAreRespected) {
    Visit("N", [] {
        TFortressRecord& keep = AddKeep(1);
        EXPECT_FALSE(AttackFortress(Keep));
        keep.Owner = 0;
        EXPECT_FALSE(AttackFortress(Keep));
        keep.Owner = Stranger;
        CurrentUser.FortressAttacksToday = 15;
        EXPECT_FALSE(AttackFortress(Keep));
        CurrentUser.FortressAttacksToday = 14;
        EXPECT_FALSE(AttackFortress(Keep));
        // His own keep, an ownerless one and a used-up daily limit are each refused without a
        // question. At 14 attacks he is told that 15 - 14 = 1 is left, and the N in the script
        // answers the question that follows.
        EXPECT_THAT(Seen(), testing::StartsWith("[1327][2431][2442][2443]1[2444]"));
        // Declining costs nothing: the attack is not counted until he agrees.
        EXPECT_EQ(CurrentUser.FortressAttacksToday, 14);
    });
}

TEST_F(RaidTest, ShieldsDrawOnTheStockAndKeepTheirChargeWhenTheRaiderLeaves) {
    Visit("\rW", [] {
        TFortressRecord& keep = AddKeep(Stranger);
        keep.EnergyStock = 20;
        keep.Storage = {{NewItem(application::FortressShield), NewItem(application::FortressGun),
                         Special({33, 38, 42}), Special({37, 41})}};
        keep.Storage[1].Var1 = 10;
        // The W of the script leaves the fight by means of this device.
        CurrentUser.Inventory[1] = NewItem(application::WarpDevice);
        FortressRaid(Keep);
        EXPECT_EQ(keep.Owner, Stranger);
        EXPECT_EQ(keep.EnergyStock, 0);
        // The shield starts with 10 and draws the whole stock of 20, which makes 30. That charge
        // goes back into the device although the raid was broken off, so the energy is not lost
        // with the fight.
        EXPECT_EQ(keep.Storage[1].Var1, 30);

        // The defences fight as an ordinary opponent, so the special devices must show up as his
        // agility, his dexterity and the upgrade of his weapon.
        const TUserRecord& defences = OpponentFighter.User;
        EXPECT_EQ(defences.Alias.str(), "Fortress OLD KEEP");
        EXPECT_EQ(defences.Agility, 20);
        EXPECT_EQ(defences.Dexterity, 30);
        EXPECT_EQ(UpgradeLevel(defences.Equipment[equipment::CloseWeapon]), 3);
    });
}

TEST_F(RaidTest, ARaiderWhoseTargetChangedHandsWhileHeFoughtHearsWhyHeTakesNothing) {
    constexpr int NewOwner = 4;
    for (const bool givenUp : {false, true}) {
        Visit([=] {
            TFortressRecord& keep = AddKeep(Stranger);
            keep.Storage[1] = NewItem(application::FortressShield);
            keep.Storage[1].Var1 = keep.Storage[1].Var2 = 10;
            // The other node loads its copy from the disk, so the keep and its shield must be
            // stored before the fight.
            LiveWorld.SaveAll();
            MakeChampion();
            // As the shields' fight begins.
            Line().Then([=] {
                WorldImages otherNode = StoredWorld();
                TFortressRecord& stored = otherNode.Fortresses[Keep];
                // The two assignments have different types, and the casts to void let them share
                // one conditional expression. An emptied record has owner 0, which is the value
                // checked after the visit.
                givenUp ? void(stored = {}) : void(stored.Owner = NewOwner);
                otherNode.Save({Image::Fortresses});
            });
            Line().Type("\rAA");
            FortressRaid(Keep);
            // The stored owner must be compared again after the victory. Going by the record in
            // memory alone would hand the raider a fortress that is no longer the stranger's.
            EXPECT_THAT(Seen(),
                        testing::AllOf(HasSubstr(givenUp ? "[3182]" : "[3181]"), Not(HasSubstr("[1303]"))));
        });
        EXPECT_EQ(StoredWorld().Fortresses[Keep].Owner, givenUp ? 0 : NewOwner);
    }
}

TEST_F(RaidTest, ADestroyedRobotLeavesOnlyTheRestOfItsDevice) {
    Visit(
        " \rAA"
        "\rAA"
        "\rY",
        [] {
            TFortressRecord& keep = AddKeep(Stranger);
            keep.Storage = {
                {Special({29}), Special({29, special_bit::Hidden}), Special({32})}};  // no robot is kind 8
            MakeChampion();
            FortressRaid(Keep);
            EXPECT_EQ(keep.Owner, 1);
            // The robot was all that this device held, so the slot becomes empty. The next one
            // keeps its Hidden bit, and so the slot stays in use.
            EXPECT_TRUE(keep.Storage[1].empty());
            EXPECT_EQ(keep.Storage[2].Var3.Mask(), 1u << special_bit::Hidden);
            EXPECT_EQ(FortressForDeadPossessions, 0);
        });
    // The news goes to player 2, who owned the keep when the raid began, and names each of the two
    // robots that were beaten.
    EXPECT_THAT(FileText("PNEWS.2"), ContainsRegex("2643.*2840.Watchdog.*2840.Watchdog.*2635"));
}

TEST_F(RaidTest, TheDefenceWeaponCannotMissASlowRaider) {
    Visit([] {
        TFortressRecord& keep = AddKeep(Stranger);
        keep.Storage[1] = NewItem(application::FortressDefence);
        CurrentUser.Agility = 0;
        // So few hit points let the first shot kill him, and the script needs no keys.
        CurrentUser.HitPoints = 6;
        CurrentUser.Inventory[1] = NewItem(application::Key);
        FortressRaid(Keep);
        EXPECT_FALSE(CurrentUser.Alive);
        EXPECT_EQ(keep.Owner, Stranger);
        EXPECT_EQ(CountStoredObjects(Keep), 2);  // his key and his cash
    });
    EXPECT_THAT(FileText("PNEWS.2"), HasSubstr("[2634]Ada Lovelace[2842]"));
}

TEST_F(RaidTest, TheSelfDestructSpendsTheStockOnTheRaider) {
    Visit(
        " "
        " \rY"
        " \rY",
        [] {
            TFortressRecord& keep = AddKeep(Stranger);
            keep.Storage[1] = Special({special_bit::SelfDestruct});
            const auto raid = [&](int forDamage, int forItems) {
                // A raid that succeeds makes the raider the owner, so owner and stock are set
                // again before each call.
                keep.Owner = Stranger;
                keep.EnergyStock = 6000;
                SetupRecord.RobberyFigureA = forDamage;
                SetupRecord.RobberyFigureB = forItems;
                FortressRaid(Keep);
                return Seen();
            };
            std::ranges::fill(CurrentUser.Inventory, NewItem(application::WarpDevice));

            // The second figure is the energy spent for each item: 6000 / 3000 = 2 pockets are
            // emptied. The warp devices that remain save him from the damage with 1 hit point.
            EXPECT_THAT(raid(100, 3000), HasSubstr("[1361]50[1362]"));
            EXPECT_EQ(std::ranges::count_if(CurrentUser.Inventory, &TItem::empty), 2);
            EXPECT_EQ(CurrentUser.HitPoints, 1);  // warped away
            EXPECT_EQ(keep.Owner, Stranger);
            EXPECT_EQ(keep.EnergyStock, 0);

            // With both figures at zero there is no rate to divide the stock by, so nothing is
            // spent and the 6000 remain.
            EXPECT_THAT(raid(0, 0), HasSubstr("[1353]"));
            EXPECT_EQ(keep.EnergyStock, 6000);

            // At one energy an item the stock would pay for 6000, far more than he carries, so the
            // loss stops at empty pockets. No damage is done, and he lives to take the keep.
            raid(0, 1);
            EXPECT_TRUE(std::ranges::all_of(CurrentUser.Inventory, &TItem::empty));
            EXPECT_EQ(keep.Owner, 1);
        });
}

}  // namespace
