/*
 * Checks the small chores around a character: ordering the pack, putting equipment on and off, the
 * statistics screen with its item commands, and the preferences. Most checks look at the current
 * user or the screen during the visit. The preferences are read from the stored record afterwards,
 * because they have to outlast it.
 */
#include "gamedata/data_set.h"
#include "gamedata/items.h"
#include "gamedata/objects.h"
#include "play/town/pack.h"
#include "play/town/preferences.h"
#include "play/town/statistics.h"
#include "tests/play_support/play_test.h"

namespace {

using HousekeepingTest = PlayTest;

// Four slots are enough to see the three items and the first gap behind them.
std::vector<int> FirstFourDevices() {
    const auto& pack = CurrentUser.Inventory;
    return {pack[1].Device, pack[2].Device, pack[3].Device, pack[4].Device};
}

TEST_F(HousekeepingTest, PacksSortsAndSwapsSlots) {
    // Slot 19 lies past the 18 of the pack, so the first swap changes nothing; the second
    // exchanges slots 1 and 4, though slot 4 is empty.
    Visit("1\r19\r1\r4\r", [] {
        CurrentUser.Inventory[3] = NewItem(5);
        CurrentUser.Inventory[4] = NewItem(11);
        CurrentUser.Inventory[18] = NewItem(1);
        // Packing closes the gaps and keeps the order 5, 11, 1. Sorting gives 1, 11, 5, so it does
        // not go by device number.
        PackInventory();
        EXPECT_EQ(FirstFourDevices(), (std::vector{5, 11, 1, 0}));
        EXPECT_TRUE(CurrentUser.Inventory[18].empty());
        SortInventory();
        EXPECT_EQ(FirstFourDevices(), (std::vector{1, 11, 5, 0}));
        SwapInventorySlots();
        SwapInventorySlots();
        EXPECT_EQ(FirstFourDevices(), (std::vector{0, 11, 5, 1}));
    });
}

TEST_F(HousekeepingTest, EquipsOnlyWhatFitsAndTakesOffOnlyWithRoom) {
    // A number picks a pack slot, 0 takes the worn item off and Enter leaves the prompt. The
    // fourth and fifth calls need that Enter, because they ask again after the 0.
    Visit("1\r2\r2\r0\r\r0\r\r", [] {
        std::ranges::fill(CurrentUser.Inventory, NewItem(application::Shield));
        CurrentUser.Inventory[1] = NewItem(application::UnwearableArmour);
        // A reference to the slot, so each later check sees what is worn at that moment.
        const TItem& offHand = CurrentUser.Equipment[equipment::AuxWeapon];
        EquipItem(EquipmentKind::Armour);
        EquipItem(EquipmentKind::CloseWeapon);
        EquipItem(EquipmentKind::AuxWeapon);
        // Putting on the shield emptied slot 2. The food fills it again, so the 0 that follows
        // finds no room and the shield stays on.
        CurrentUser.Inventory[2] = NewItem(application::Food);
        EquipItem(EquipmentKind::AuxWeapon);
        EXPECT_EQ(Seen(), "[198]1\r\n[445][198]2\r\n[199][198]2\r\n[198]0\r\n[212][198]\r\n");
        EXPECT_TRUE(offHand.Is(application::Shield));
        CurrentUser.Inventory[2] = {};
        EquipItem(EquipmentKind::AuxWeapon);
        EXPECT_TRUE(offHand.empty());
        EXPECT_TRUE(CurrentUser.Inventory[2].Is(application::Shield));
    });
}

TEST_F(HousekeepingTest, StatisticsShowTheWeaponsAndTheRecord) {
    Visit("   ", [] {
        // The level bits are set through a reference to the worn weapon. They show in the damage
        // line: 4-8 points become 10.40-20.80, a factor of 2.6.
        TItem& knife = CurrentUser.Equipment[equipment::CloseWeapon] = NewItem(application::CloseWeapon);
        SetBitGroup(knife, weapon_level::Intensify, 3);
        SetBitGroup(knife, weapon_level::Burner, 2);
        CurrentUser.Strength = 84;
        // 3 kills in 8 fights are 37.5%, printed as 38%.
        CurrentUser.CombatCount = 8;
        CurrentUser.Kills = 3;
        CurrentUser.KilledByMonster = 4;
        // Every zone is put on map 2 before the crab's goes back to map 1, so whatever the screen
        // tells about zones on map 1 can come from this one alone.
        for (TEncounterZone& zone : MonsterIndex) zone.OrigMap = 2;
        TEncounterZone& crab = MonsterIndex[3];
        crab.OrigMap = 1;
        crab.OrigX = WorldData.Levels[1].OriginX + 12;
        crab.OrigY = WorldData.Levels[1].OriginY + 16;
        crab.MinDist = 5;
        crab.MaxDist = 15;
        ShowStatistics(CurrentUser, "");
        const std::string screen = Seen();
        for (const char* part : {"[970]n/a", "[1115]3[2987]", "[978]4-8 pts", "[967]2.00",
                                 "[979]10.40-20.80 pts", "[969]20.00", "[971]38%", "[974]0%", "[976]1250",
                                 "[982][984]", "[983]Crab", "[965]2[966]100%", "[965]2[966]75%"}) {
            EXPECT_PRED2(Contains, screen, part);
        }
    });
}

TEST_F(HousekeepingTest, ItemCommandsReachOnlyWhatIsAtHand) {
    Visit([] {
        CurrentUser.Inventory[2] = NewItem(application::Armour);
        // The commands take object numbers, which are known only once the objects exist. One lies
        // where the player stands and the other elsewhere, and asking for the distant one gets the
        // same refusal as the impossible number -1.
        const std::string here = IntToStr(CreateObjectAt(NewItem(application::Shield), PlayerPlace()));
        const std::string away = IntToStr(CreateObjectAt(NewItem(application::CloseWeapon), {1, 9, 9}));
        TItem& gun = CurrentUser.Equipment[equipment::RangedWeapon] = NewItem(application::RangedWeapon);
        gun.Var3.Set(weapon_bit::UniAmmo);
        SetupRecord.AmmoRate[2] = 5;
        const std::pair<std::string, std::string> cases[] = {
            {"INV 2", "[2984]ARMOUR/40 (#2)"},
            {"INVALL", "[2984]"},
            {"INV 19", "[2927]19[2928]"},
            {"ITEM " + here, "[987]SHIELD/20"},
            {"ITEMALL", "[987]"},
            {"ITEM " + away, "[2929]" + away},
            {"ITEM -1", "[2929]-1"},
            {"UNIAMMO", "Graviton energy     [2933]3"},
            {"WHAT", "[2937]"},
        };
        for (const auto& [command, answer] : cases) {
            ShowStatistics(CurrentUser, command);
            EXPECT_PRED2(Contains, Seen(), answer);
        }
    });
}

TEST_F(HousekeepingTest, PreferencesAreSavedWithTheCharacter) {
    Visit("132Y4Y5N7Y8YQY3Y2Q", [] {
        // SmallFortress is the one flag set at the start and is missing from the stored flags,
        // while two others were added. Both directions of a change are therefore covered.
        CurrentUser.OptionFlags = option::SmallFortress;
        CurrentUser.ColouredMap = CurrentUser.ExpertMode = SetupRecord.AlphaCombat = false;
        PreferencesMenu();
        EXPECT_PRED2(Contains, Seen(),
                     "[467][5][468][470][469][471][448][471][449][470][450][471][451][462][452][471]");
        ToggleUserOption();
        ChooseCombatMode();
        EXPECT_PRED2(Contains, Seen(), "[1591][1603]");
    });
    // Read after the visit has ended, so a choice that stayed in memory would fail here.
    const TUserRecord user = StoredUser();
    EXPECT_EQ(user.MapView, map_view::FiveByFive);
    EXPECT_EQ(user.OptionFlags, option::PlainProfile | option::InventoryByRows);
    EXPECT_TRUE(user.ExpertMode);
    EXPECT_EQ(user.CombatMode, combat_mode::Reflex);
}

}  // namespace
