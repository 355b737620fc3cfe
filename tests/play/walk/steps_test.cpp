// What a step on the map brings with it.
#include "play/walk/steps.h"

#include "gamedata/data_set.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_log.h"
#include "gamedata/items.h"
#include "gamedata/laptop.h"
#include "gamedata/objects.h"
#include "play/walk/encounters.h"
#include "play/walk/fortress_guns.h"
#include "play/walk/map_walk.h"
#include "play/walk/traps.h"
#include "tests/play/combat/arena.h"
#include "tests/play_support/play_test.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

namespace {

using StepTest = PlayTest;

// Steps east and west in turn, so an even number of steps ends on the starting square. Hunger and
// healing can add up over many steps without the player reaching new ground.
void Pace(int steps) {
    for (int step = 0; step < steps; ++step) TryStep(step % 2 == 0 ? 1 : -1, 0);
}

// Lays a trap for the given owner, with the given bits set in Var3, and returns the live table
// entry. Charges and the other values stay those of a new trap unless the test changes them.
TItem& LayTrap(Place place, int owner, std::initializer_list<int> bits = {}) {
    TItem& trap = ObjectTable[CreateObjectAt(NewItem(application::Trap), place)];
    trap.Var2 = owner;
    for (const int bit : bits) trap.Var3.Set(bit);
    return trap;
}

// Builds a fortress of user 2 with a gun in storage slot 1 and a special item in slot 2. The level
// is stored one higher than given: level 0 goes in as 1 and still gives a gun that fires at
// distance 0. A second call with the same number replaces the fortress, which the range test
// relies on.
TFortressRecord& AddArmedFortress(int number, Place place, BitGroup capability, int level) {
    TFortressRecord& fortress = AddFortress(number, 2, place);
    fortress.Storage = {{NewItem(application::FortressGun), NewItem(application::FortressSpecial)}};
    SetBitGroup(fortress.Storage[2], capability, level + 1);
    return fortress;
}

// Makes the player strong enough to win the fights in which the test needs the monster dead.
void GiveDeadlyGun() {
    CurrentUser.Dexterity = 500;
    CurrentUser.Equipment[equipment::RangedWeapon] = Weapon(application::RangedWeapon, 500);
}

TEST_F(StepTest, TheScriptsBarTheWayAndTheGridsEdgeNeedsNoScript) {
    Visit([] {
        TryStep(0, 1);
        TryStep(0, 1);
        EXPECT_EQ(Seen(), "{blocked}\r\n");
        EXPECT_EQ(PlayerPlace(), (Place{1, 5, 6}));
        MoveTo(CurrentUser, {1, 1, 1});
        TryStep(-1, 0);
        TryStep(0, -1);
        EXPECT_EQ(Seen(), "");
        // One of the four steps succeeded, and that one cost 1 hunger. Steps that are refused, by
        // a script or by the grid's edge, cost none.
        EXPECT_EQ(CurrentUser.Hunger, 1);
    });
}

TEST_F(StepTest, ALiningHealsByItsQuality) {
    Visit([] {
        TItem& lining = CurrentUser.Equipment[equipment::MedicalLining] = NewItem(application::MedicalLining);
        // Over 20 steps, quality 20 heals on half of them and quality 10 on a fifth. Quality 100
        // gives 20, one point a step, and zero or negative quality heals nothing. Starting from 1
        // hit point keeps the result below the maximum of 50, which would hide a difference.
        for (const auto& [quality, healed] : {std::pair{10, 4}, {20, 10}, {0, 0}, {-5, 0}, {100, 20}}) {
            lining.Var1 = quality;
            CurrentUser.HitPoints = 1;
            Pace(20);
            EXPECT_EQ(CurrentUser.HitPoints, 1 + healed) << quality;
        }
    });
}

TEST_F(StepTest, HungerGrowsToItsLimitAndStarvesUnlessAWarpSaves) {
    Visit([] {
        CurrentUser.Equipment[equipment::Laptop] = NewItem(application::Laptop);
        CurrentUser.Equipment[equipment::Laptop].Var3.Set(laptop_feature::AutoEating);
        Pace(10);
        // One step costs 1 hunger in the test of barred steps. With AutoEating set, ten steps cost
        // 8.
        EXPECT_EQ(CurrentUser.Hunger, 8);

        // Starting at 220 with 20 steps to go, hunger has to stop at 225. The steps beyond that
        // cost hit points, and the item in slot 1 saves him with 1 hit point left.
        CurrentUser.Hunger = 220;
        CurrentUser.HitPoints = 2;
        CurrentUser.Inventory[1] = NewItem(19);
        Pace(20);
        EXPECT_EQ(Seen(), "[806][806][956][957]");
        EXPECT_EQ(CurrentUser.Hunger, 225);
        EXPECT_EQ(CurrentUser.HitPoints, 1);

        // With the item gone, the same hunger kills him. Log and stored position are checked after
        // the visit has ended.
        CurrentUser.Inventory[1] = {};
        Line().Type("EWEWEWEWEW ");
        WalkWorldMap();
        EXPECT_THAT(Seen(), EndsWith("[956][957][323][324]\r\n[25]\r\n\r\n"));
    });
    EXPECT_THAT(FileText("LOG.DAT"), EndsWith("    [744]    Ada Lovelace[725]"));
    EXPECT_FALSE(StoredWorld().Positions[1].Alive);
}

TEST_F(StepTest, AGunReachesAsFarAsItsLevelButNeverFive) {
    Visit([] {
        // Each case gives level, distance and whether the gun fires. A gun of level 3 reaches
        // distance 3 but not 4. Level 6 reaches 4 but not 5, so the reach is cut off at 4 whatever
        // the level.
        const int cases[][3] = {{3, 3, 1}, {3, 4, 0}, {0, 0, 1}, {0, 1, 0}, {6, 4, 1}, {6, 5, 0}};
        for (const auto& [level, distance, fires] : cases) {
            AddArmedFortress(1, {1, 5 + distance, 5}, special_group::GunLevel, level);
            EXPECT_EQ(FortressGunsFire(), fires) << level << ' ' << distance;
        }
        // Three of the six cases fire at 7 points each, which leaves 29 of 50.
        EXPECT_EQ(CurrentUser.HitPoints, 50 - 3 * 7);
        EXPECT_THAT(Seen(), testing::StartsWith("[2866][2867][2868]GUN[2869][2875][2870][2871]7[2872]"));

        AddArmedFortress(1, {1, 6, 5}, special_group::GunLevel, 3);
        TItem& armour = CurrentUser.Equipment[equipment::Armour] = NewItem(application::Armour);
        // A shot of 7 is more than the 3 uses left in the armour. The uses must end at 0 and not
        // below.
        armour.Uses = 3;
        FortressGunsFire();
        EXPECT_THAT(Seen(), EndsWith("[2882]"));
        EXPECT_EQ(armour.Uses, 0);

        // The fortress stands at distance 1, so a MinProxDist of 1 for the level is enough to keep
        // its gun silent.
        WorldData.Levels[1].MinProxDist = 1;
        EXPECT_FALSE(FortressGunsFire());
        WorldData.Levels[1].MinProxDist = 0;

        // Nobody asks the dead for a toll.
        AddArmedFortress(2, {1, 6, 6}, special_group::TollLevel, 3);
        // He has exactly the 7 points one shot takes, and his armour is used up. Fortress 2 would
        // ask for its toll next, so the log must end with the line about fortress 1.
        CurrentUser.HitPoints = 7;
        FortressGunsFire();
        EXPECT_THAT(FileText("LOG.DAT"), EndsWith("[2847]Fort 1.\r\n"));
    });
}

// The x is no answer and is passed over. The first Y pays 600 and leaves 400, so the second Y
// cannot be honoured and the gun fires. The N makes it fire again: two shots of 7 take him from 50
// to 36. Against the fortress's owner it stays silent.
TEST_F(StepTest, ATollIsPaidOrElseTheGunFires) {
    Visit("xYYN", [] {
        TFortressRecord& fortress = AddArmedFortress(1, {1, 6, 5}, special_group::TollLevel, 2);
        fortress.Toll = 600;
        FortressGunsFire();
        EXPECT_EQ(Seen(), "[2883]600[2884][2885][2886][394][2888][2889][2890]");
        EXPECT_EQ(FileText("PNEWS.2"), "    [2812]FORT 1[2813]1,6,5[2814]Ada Lovelace[2815]600[2816]");
        FortressGunsFire();
        EXPECT_THAT(Seen(), HasSubstr("[2887][2868]"));
        FortressGunsFire();
        EXPECT_EQ(CurrentUser.HitPoints, 36);
        EXPECT_EQ(CurrentUser.Money, 400);
        EXPECT_EQ(fortress.Treasury, 600);
        fortress.Owner = 1;
        EXPECT_FALSE(FortressGunsFire());
    });
}

TEST_F(StepTest, ATrapBarsItsSquareUntilItsChargesAreSpent) {
    // N turns back before the trap, and each Y sets it off and uses up one of its two charges. The
    // fourth step asks nothing, as no input is left, and gets through.
    Visit("NYY", [] {
        AddPlayer(2, "BOB", {1, 20, 20});
        LayTrap({1, 6, 5}, 2, {trap_bit::SpoilsAmmunition});
        CurrentUser.Inventory = {{NewItem(application::Ammunition), NewItem(application::EnergyPack)}};
        TryStep(1, 0);
        EXPECT_THAT(Seen(), EndsWith("[2699]Bob[2701]2\r\n[2702][395]"));
        TryStep(1, 0);
        TryStep(1, 0);
        EXPECT_THAT(Seen(), EndsWith("[2289][2589][2590][2591][2592][2585][2586]"));
        EXPECT_EQ(CurrentUser.HitPoints, 40);
        EXPECT_TRUE(CurrentUser.Inventory[1].empty() && CurrentUser.Inventory[2].Var2 == 0);
        EXPECT_EQ(CurrentUser.X, 5);
        TryStep(1, 0);
        EXPECT_EQ(CurrentUser.X, 6);

        // A hidden trap gives no warning, so this step needs no answer either. It is the third
        // trap he has set off, which is the 3 in the log after the visit.
        LayTrap({1, 7, 5}, 2, {trap_bit::Hidden, trap_bit::SendsHome});
        TryStep(1, 0);
        EXPECT_EQ(CurrentUser.X, 5);
    });
    EXPECT_THAT(FileText("LOG.DAT"), EndsWith("Ada Lovelace[755]3[756]"));
}

TEST_F(StepTest, ARiskyLaptopCanCostATrapsVictimHisWarp) {
    Visit([] {
        LayTrap({1, 6, 5}, 2, {trap_bit::Hidden});
        CurrentUser.HitPoints = 1;
        CurrentUser.Inventory[1] = NewItem(19);
        TryStep(1, 0);
        EXPECT_TRUE(CurrentUser.Alive);
        // Before the second step the test changes just the laptop and TrapPercent. The first step,
        // with the same trap and the same item in his pack, left him alive.
        CurrentUser.Equipment[equipment::Laptop] = NewItem(application::Laptop);
        CurrentUser.Equipment[equipment::Laptop].Var3.Set(6);
        DataSetInfo.TrapPercent = -1;
        TryStep(1, 0);
        EXPECT_THAT(FileText("LOG.DAT"), EndsWith("    [770]    Ada Lovelace[751]"));
        EXPECT_FALSE(AnyObjectAt({1, 6, 5}));
    });
}

TEST_F(StepTest, AGuardKeepsItsTrapChargedUntilItIsKilled) {
    Visit([] {
        TItem& trap = LayTrap({1, 6, 5}, 2, {trap_bit::Hidden, trap_bit::SummonsGuard});
        trap.Var1 += 100'000'000;
        trap.Uses = 1;
        CurrentUser.Inventory[1] = NewItem(19);
        // This fight ends without the guard being killed, so the trap must not go off and must
        // keep its single charge.
        Line().Type("  W  ");
        TryStep(1, 0);
        EXPECT_THAT(Seen(), AllOf(HasSubstr("{sentry}"), Not(HasSubstr("[2585]"))));
        EXPECT_EQ(trap.Uses, 1);
    });
    // The trap of the first visit still lies there, with its one charge. Now the guard is killed,
    // so the trap goes off, and with its last charge spent it no longer bars the square.
    Visit("\rS", [] {
        GiveDeadlyGun();
        EXPECT_TRUE(TriggerTrapAt({1, 6, 5}));
        EXPECT_THAT(Seen(), HasSubstr("[2585]"));
        EXPECT_EQ(BlockingObjectAt({1, 6, 5}), 0);
    });
}

TEST_F(StepTest, AScavengerComesForWhatAWonFightLeaves) {
    const std::string seen = VisitUntilHalt("\rS", [] {
        GiveDeadlyGun();
        WorldData.Levels[2].ScavOdds = 100;
        MoveTo(CurrentUser, {2, 5, 5});
        // The weapon on the target square is what makes it fit for the vulture, which accepts a
        // square with something lying on it. The crab must come first, as the vulture follows a
        // fight already won.
        CreateObjectAt(NewItem(application::CloseWeapon), {2, 6, 5});
        TryStep(1, 0);
    });
    EXPECT_THAT(seen, testing::ContainsRegex("\\{crab\\}.*\\{vulture\\}"));
}

TEST_F(StepTest, AZoneAcceptsByPlaceTerrainAndFlags) {
    Visit([] {
        enum { Crab = 4, Eel, Worm, Vulture };
        const auto zonesAt = [](Place place, unsigned required = 0, unsigned forbidden = 0) {
            // The player is moved along with the place under test, so that both agree when the
            // zone is checked.
            MoveTo(CurrentUser, place);
            std::vector<int> zones;
            for (int zone = Crab; zone <= Vulture; ++zone) {
                if (CheckZoneAccepts(zone, place, required, forbidden)) zones.push_back(zone);
            }
            return zones;
        };
        using Zones = std::vector<int>;
        EXPECT_EQ(zonesAt({1, 5, 5}), Zones{});
        EXPECT_EQ(zonesAt({2, 1, 1}), Zones{Eel});
        for (const Place place : {Place{2, 6, 5}, {2, 9, 5}, {2, 5, 7}})
            EXPECT_EQ(zonesAt(place), Zones{Crab});
        for (const Place place : {Place{2, 7, 5}, {2, 8, 5}}) EXPECT_EQ(zonesAt(place), (Zones{Crab, Worm}));
        CreateObjectAt(NewItem(application::CloseWeapon), {2, 7, 5});
        EXPECT_EQ(zonesAt({2, 7, 5}, monster_flag::Scavenger), Zones{Vulture});
        // The vulture drops out when NoRandom is forbidden, although the object still lies there.
        // Without that condition it is accepted too, as the next result shows.
        EXPECT_EQ(zonesAt({2, 7, 5}, 0, monster_flag::NoRandom), (Zones{Crab, Worm}));
        MonsterIndex[Crab - 1].IfAlive = 2;
        EXPECT_EQ(zonesAt({2, 7, 5}), (Zones{Worm, Vulture}));
        EncounterZoneFilter = Worm;
        EXPECT_EQ(zonesAt({2, 7, 5}), Zones{Worm});
        MonsterIndex[Worm - 1].MonsterFlags |= monster_flag::IsReal;
        // The worm now stands for player 3. It can be met while his record is free, but not while
        // somebody holds the lock on it.
        MonsterIndex[Worm - 1].IsReal = 3;
        AddPlayer(3, "CAROL", {1, 9, 9});
        EXPECT_EQ(zonesAt({2, 7, 5}), Zones{Worm});
        {
            const std::optional<os::Lock> onLine = UserFile::TryHoldRecord(3);
            EXPECT_EQ(zonesAt({2, 7, 5}), Zones{}) << "the one the worm stands for is played or fought";
        }

        // A data set of templates alone has nobody to meet.
        MonsterIndex.resize(3);
        // Three entries remain, so zones 4 to 7 no longer exist. The search must cope with having
        // no zone to choose from.
        RandomEncounter(PlayerPlace(), 0, 0);
        EXPECT_EQ(Seen(), "");
    });
}

TEST_F(StepTest, ADangerousLevelIsCheckedOnceChargesRentAndSendsMonsters) {
    const std::string seen = VisitUntilHalt("?QNN", [] {
        MoveTo(CurrentUser, {2, 5, 5});
        CurrentUser.Experience = 500;
        WalkWorldMap();
    });
    // The last occurrence is at position 0, so the text opens the output and never appears again.
    // That is what shows the check is made once.
    EXPECT_EQ(seen.rfind("{raise}"), 0u);
    EXPECT_THAT(
        seen, AllOf(HasSubstr("[154]"), HasSubstr("[10][11][12]50[13][14][325][395]"), HasSubstr("{crab}")));
}

TEST_F(StepTest, AVisitInAFortressGoesOnOnlyOutsideIt) {
    // The player's place is stored as the inside of fortress 1, which itself stands at 1,9,9. The
    // first session ends inside. In the second he leaves and comes out on the fortress's own
    // square of the map.
    Visit([] { MoveTo(CurrentUser, InsideFortress(1)), AddFortress(1, 1, {1, 9, 9}); });
    EXPECT_THAT(Play("N Q"), AllOf(HasSubstr("[335][336][337]"), HasSubstr("{interior}Quit[326]")));
    EXPECT_THAT(Play("N OYQY"), HasSubstr("[119]1,9,9"));
}

}  // namespace
