/*
 * Checks the rules of the game world: terrain and places, danger, objects and traps, fortresses,
 * monsters, door codes and event rules. Map cells and monsters are set before Play, because
 * loading writes them into the data file; the tables are then filled directly within the body.
 * Many expectations are indices into those tables, so the order in which a test creates its
 * objects matters.
 */
#include <set>

#include "gamedata/data_set.h"
#include "gamedata/door_codes.h"
#include "gamedata/event_rules.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/laptop.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/monsters.h"
#include "gamedata/npc_fortresses.h"
#include "gamedata/objects.h"
#include "gamedata/places.h"
#include "gamedata/players.h"
#include "storage/text_file.h"
#include "tests/gamedata/small_world.h"

using testing::ElementsAre;

using World = SmallWorld;

TEST_F(World, AnOverrideWinsOverTheSubstitutionAndTheMap) {
    SetCell(60, 2, 6);
    Play([](FakeLine&) {
        const Place cell{1, 60, 2};
        // One step past each edge of the 60 x 40 map, then levels that are not loaded. All of them
        // read as terrain 0.
        for (const Place off : {Place{1, 61, 2}, {1, 1, 41}, {1, 0, 1}, {2, 1, 1}, {0, 1, 1}, {255, 1, 0}}) {
            EXPECT_EQ(TerrainAt(off), 0);
        }
        EXPECT_EQ(FindTerrain(6), cell);
        EXPECT_EQ(FindTerrain(7), std::nullopt);

        BuildTerrainTranslation();
        // The terrain is read before the slot is filled, so even the last round must still see 6.
        // Only when all slots are present does the check change the cell to 1.
        for (TPuritronSlot& slot : GameRecord.PuritronSlots) {
            EXPECT_EQ(TerrainAt(cell), 6);
            slot.Present = true;
            CheckAllQuestsDone();
        }
        EXPECT_EQ(TerrainAt(cell), 1);

        // The earliest override for a cell wins, so 46 hides the others. Removing 46 takes out
        // both of its entries, and 11, older than 12, comes to the front.
        for (const int terrain : {46, 11, 46, 12}) AddTerrainOverride(cell, terrain);
        EXPECT_EQ(TerrainAt(cell), 46);
        RemoveTerrainOverrides(46);
        EXPECT_EQ(TerrainAt(cell), 11);
        // Two overrides are left, and 70 more would make 72; the table stops at 64.
        for (int more = 0; more < 70; ++more) AddTerrainOverride(cell, 5);
        EXPECT_EQ(GameRecord.TerrainOverrideCount, 64);
    });
}

TEST_F(World, ARandomPlaceStaysOnTheMapAndAwayFromTheOrigin) {
    SetCell(21, 1, 2);
    SetCell(20, 1, 2);
    Play([](FakeLine&) {
        std::set<std::string> found;
        for (int draw = 0; draw < 200; ++draw) {
            found.insert(CoordinatesText(*FindPlaceInArea({1, 60, 1}, 1, false, 0)));
        }
        // Around the corner 60,1 only these cells are on the map and within distance 1. The
        // diagonal 59,2 is farther than 1 and must not turn up.
        EXPECT_THAT(found, ElementsAre("1,59,1", "1,60,1", "1,60,2"));

        WorldData.Levels[1].OriginX = WorldData.Levels[1].OriginY = 1;
        TerrainTable[2].TerrainFlags = 0x1;
        // Two cells have the wanted terrain. Seen from the origin at 1,1, cell 20,1 is 19 away and
        // refused, while 21,1 is 20 away and accepted.
        EXPECT_EQ(FindPlaceInArea({1, 19, 1}, 5, true, 0x1), (Place{1, 21, 1}));
        // Within distance 1 the only cell of that terrain is 20,1, too near the origin, so there
        // is no result.
        EXPECT_EQ(FindPlaceInArea({1, 19, 1}, 1, true, 0x1), std::nullopt);
    });
}

TEST_F(World, DangerFollowsTerrainLevelAndModifiersWithinBounds) {
    Play([](FakeLine&) {
        TerrainTable[1].Danger = 10;
        WorldData.Levels[1].MinDanger = 20;
        WorldData.Levels[1].DangerMult = 150;
        // The level's minimum of 20 replaces the terrain's 10 first, and 150 percent of it is 30.
        // Multiplying first would give 15, and then 20.
        EXPECT_EQ(SquareDangerPercent(), 30);
        // A modifier in every slot pushes the danger to its ends: with Var1 at 1 it falls no lower
        // than 3, with 2 it rises to 100.
        for (TItem& item : CurrentUser.Inventory)
            item = With(Define(1, "CLOAK", application::DangerModifier), 1);
        EXPECT_EQ(SquareDangerPercent(), 3);
        for (TItem& item : CurrentUser.Inventory) item.Var1 = 2;
        EXPECT_EQ(SquareDangerPercent(), 100);
        CurrentUser.MapLevel = InFortress;
        EXPECT_EQ(SquareDangerPercent(), 0);
    });
}

TEST_F(World, AnAnchorFallsBackToTheStartOfLevelOne) {
    Play([](FakeLine&) {
        CurrentUser.MapLevel = 16;
        WorldData.Levels[16].StartX = WorldData.Levels[16].StartY = 9;
        // Level 16 has a start, but it is not used, and level 1 has none yet, so no anchor is
        // found.
        EXPECT_FALSE(ResolveAnchorPoint(CurrentUser));
        WorldData.Levels[1].StartX = WorldData.Levels[1].StartY = 5;
        EXPECT_TRUE(ResolveAnchorPoint(CurrentUser));
        EXPECT_EQ(CurrentUser.AnchorLevel, 1);
        EXPECT_EQ(CurrentUser.AnchorX, 5);
    });
}

TEST_F(World, PlacesAndMomentsAreNamed) {
    Play([](FakeLine&) {
        EXPECT_EQ(DateTimeText(), "05 Mar 26  12:00:00");
        int text = 2873;
        // The order of these points is the order of the texts from 2873 on. The last one, the same
        // square, gets 2881.
        for (const auto& [x, y] :
             {std::pair{5, 9}, {5, 1}, {1, 5}, {9, 5}, {1, 9}, {9, 9}, {1, 1}, {9, 1}, {5, 5}}) {
            EXPECT_EQ(DirectionString({1, 5, 5}, {1, x, y}).Number, text++);
        }

        TItem& laptop = CurrentUser.Equipment[equipment::Laptop] = Define(1, "LAPTOP", application::Laptop);
        laptop.Var3.Set(laptop_feature::AutoNotes);
        TerrainTable[1].TerrainName = "Cave";
        TerrainTable[1].EnterCode = 1;
        // The same square is noted twice. Without a fortress the note names the terrain, and once
        // an active fortress stands there it names the fortress. Coordinates are padded to three
        // digits, as in 007.
        AutoNote({1, 7, 20});
        FortressTable[3].Active = true;
        FortressTable[3].Name = "SALT KEEP";
        MoveTo(FortressTable[3], {1, 7, 20});
        AutoNote({1, 7, 20});
        EXPECT_THAT(ReadLines("1.NTS"),
                    ElementsAre("C-1,007,020: AUT: Cave", "C-1,007,020: AUT: fortress: Salt Keep"));
    });
}

TEST_F(World, ADeathDropsAllAndAFullTableTakesNothingFromTheLiving) {
    Play([](FakeLine& caller) {
        MoneyObjectNumber = 9;
        Define(9, "CASH", application::MoneyBag);
        CurrentUser.Inventory[1] = Define(1, "ROPE", 0);
        CurrentUser.Equipment[equipment::CloseWeapon] = Define(2, "KNIFE", 0);
        CurrentUser.Equipment[equipment::AuxWeapon] = Define(3, "BUCKLER", 0);
        // More than a 32-bit Var1 can hold: the money object below gets MaxLong, and the player's
        // money still goes to 0.
        CurrentUser.Money = 3'000'000'000;
        // The possessions become objects in a fixed order: the auxiliary weapon, the close weapon,
        // the inventory, and the money last as object 4.
        DropAllPossessions(CurrentUser);
        ListObjectsAt({1, 10, 10});
        EXPECT_EQ(caller.Output(),
                  "[129][130]   1>BUCKLER          2>KNIFE            3>ROPE          \r\n   4>CASH          "
                  "\r\n\r\n");
        EXPECT_EQ(ObjectTable[4].Var1, MaxLong);
        EXPECT_EQ(CurrentUser.Money, 0);

        TItem rope = NewItem(1);
        // CreateObject returns 0 once the table is full, which ends the loop.
        while (CreateObject(rope) != 0) {
        }
        // A refused drop leaves the item with its holder, while DropItemHere below empties it even
        // though the table is full.
        EXPECT_FALSE(TryDropItemAt(rope, PlayerPlace()));
        EXPECT_FALSE(rope.empty());
        DropItemHere(rope);
        EXPECT_TRUE(rope.empty());
    });
}

TEST_F(World, TrapsBlockAndPlayersShowOnlyWhereTheyShould) {
    Play([](FakeLine&) {
        const Place square{1, 3, 4};
        CurrentUser.Team = 1;
        TeamTable[1].Members = {{1, 5}};
        const TItem trap = Define(1, "MINE", application::Trap);
        // Var2 holds the trap's owner. Traps of owner 0, of the player and of team member 5 do not
        // block, but the one of user 6 does, as object 4.
        for (const int owner : {0, 1, 5}) CreateObjectAt(With(trap, 0, owner), square);
        EXPECT_EQ(BlockingObjectAt(square), 0);
        CreateObjectAt(With(trap, 0, 6), square);
        EXPECT_EQ(BlockingObjectAt(square), 4);

        CurrentUserNumber = 9;
        PlayerPositionTable[9] = {3, 4, 1, true};
        // The last field is false, so user 12 is passed over although the position is the same.
        PlayerPositionTable[12] = {3, 4, 1, false};
        EXPECT_EQ(PlayerAt(square), 9);
        // Now 2, 4 and 9 share the square. The current user, 9, gives way to the others, and the
        // higher of those is returned.
        PlayerPositionTable[2] = PlayerPositionTable[4] = PlayerPositionTable[9];
        EXPECT_EQ(PlayerAt(square), 4);
    });
}

TEST_F(World, AFortressShowsWhatItsDevicesAllow) {
    Play([](FakeLine& caller) {
        const Place site{1, 3, 4};
        TerrainTable[1].TerrainFlags = terrain_flag::FortressSite;
        EXPECT_TRUE(CanBuildFortress(site));
        TFortressRecord& fortress = FortressTable[7];
        fortress.Active = true;
        MoveTo(fortress, site);
        EXPECT_FALSE(CanBuildFortress(site));
        EXPECT_FALSE(HasFortressSupply(7, true));
        EXPECT_EQ(caller.Output(), "[1323][1324][1325]");
        EXPECT_EQ(BestItemLevel(7, special_group::GunLevel), std::nullopt);

        // Both slots get the same item. Only slot 2 is changed afterwards, and the stock search
        // returns the one in slot 5.
        fortress.Storage[2] = fortress.Storage[5] = Define(1, "VEIL", application::FortressSpecial);
        fortress.Storage[2].Var3.Set(special_bit::Hidden);
        fortress.Storage[2].Var3.Set(special_bit::Level2);
        SetBitGroup(fortress.Storage[2], special_group::GunLevel, 4);
        EXPECT_EQ(FindStockItem(7, application::FortressSpecial), &fortress.Storage[5]);
        EXPECT_EQ(FortressSpecialLevel(7), 2);
        // The bit group holds 4 and the level read from it is 3. Before, with nothing in storage,
        // there was no level at all.
        EXPECT_EQ(BestItemLevel(7, special_group::GunLevel), 3);
        // The hidden fortress cannot be seen from the next square, but it is seen from its own.
        EXPECT_EQ(VisibleFortressAt(site, {1, 3, 5}), 0);
        EXPECT_EQ(VisibleFortressAt(site, site), 7);
    });
}

TEST_F(World, AMonsterBecomesAFighterWithItsPossessions) {
    Monsters.resize(5);
    // Monsters are numbered from 1, so index 4 is monster 5.
    TMonsterData& rat = Monsters[4];
    rat.Name = "SALT RAT";
    rat.HitPoints = 30;
    rat.Friendly = 100;
    rat.OrigMap = monster_class::QuestBoss;
    rat.OrigX = 2;
    rat.SlotDevice[7] = 1;
    // Numbers from FirstCustomDevice on point into the monster's own devices: one above it is
    // CustomDevice[2], whose device 77 ends up as the armour. Slot 7 fills the first inventory
    // slot.
    rat.SlotDevice[21] = FirstCustomDevice + 1;
    rat.CustomDevice[2].Device = 77;
    Play([](FakeLine&) {
        Define(1, "ROPE", 0);
        DataSetInfo.PlayerCombatPictures.Texts[sex::Female] = "HER";
        CurrentUser.Sex = sex::Female;
        // One monster alone has this class in OrigMap and 2 in OrigX, so the random choice has a
        // fixed result.
        EXPECT_EQ(RandomMonster(monster_class::QuestBoss, 2), 5);
        EXPECT_EQ(RandomMonster(monster_class::QuestBoss, 3), std::nullopt);

        LoadFighters(AttackerTemplate, 5);
        const TUserRecord& foe = OpponentFighter.User;
        EXPECT_EQ(foe.RealName, "!!!MONSTER5***");
        EXPECT_EQ(foe.MaxHitPoints, 30);
        EXPECT_EQ(foe.Inventory[1].Device, 1);
        EXPECT_EQ(foe.Equipment[equipment::Armour].Device, 77);
        EXPECT_TRUE(OpponentFighter.Monster.HasFlag(monster_flag::Friendly));
        EXPECT_EQ(PlayerFighter.Monster.CombatPic, "HER");
        EXPECT_EQ(CurrentUser.Alias, "DRIFTER");
    });
}

TEST_F(World, CollidingDoorCodesCountOnUntilNoneIsLeft) {
    // Five doors, but two presses of two colours give only four codes, so one door stays without.
    for (const int x : {2, 4, 6, 8, 10}) SetCell(x, 1, 2);
    Play([](FakeLine&) {
        TerrainTable[2].EnterCode = PylonEnterCode;
        TerrainTable[2].EVar = 2;
        TPylonType& pylon = WorldData.PylonTypes[2];
        pylon.NumPress = pylon.ColorCount = 2;
        pylon.ColorKey = {{'R', 'G'}};
        WorldData.PylonTypes[1].NumPress = 3;  // but no symbols to press
        CreateDoorCodes();
        std::vector<std::string> codes;
        for (const TDoorCode& code : DoorCodeTable) codes.push_back(code.Symbols);
        // With R as 0, G as 1 and the first symbol as the lowest digit, the codes are 2, 3, 0 and
        // 1: counting goes on from the first code and wraps round.
        EXPECT_THAT(codes, ElementsAre("RG", "GG", "RR", "GR"));
    });
}

TEST_F(World, ConditionsBelongToTheNextEventRule) {
    Play([](FakeLine&) {
        // Conditions gather until HEADER or CONVERT takes them, and the next rule starts without
        // any. The unknown DOSPECIAL adds nothing, and the closing IFQUEST has no rule after it
        // and is dropped.
        LoadItemGenerator({"TAG 4", "IFNLEVEL 3", "DOSPECIAL  loki", "DOSPECIAL OTHER", "HEADER 10/12",
                           "TAG 5", "CONVERT 7/8/13/14", "IFQUEST 2"});
        ASSERT_EQ(EventSectionTable.size(), 2);
        const TEventSection &header = EventSectionTable[0], &convert = EventSectionTable[1];
        EXPECT_THAT(header.Conditions, ElementsAre(TEventCondition{ConditionKind::IfNotLevel, 3},
                                                   TEventCondition{ConditionKind::DoLoki}));
        EXPECT_THAT((std::vector<int>{header.Tag, header.Texts.First, header.Texts.Last}),
                    ElementsAre(4, 10, 12));
        EXPECT_THAT(
            (std::vector<int>{convert.Tag, convert.OfferedDevice, convert.GivenDevice, convert.Texts.First}),
            ElementsAre(5, 7, 8, 13));
        EXPECT_TRUE(convert.Conditions.empty());
    });
}

TEST_F(World, AnNpcFortressIsBuiltOnceWhereThereIsRoom) {
    Play([](FakeLine& caller) {
        Define(3, "WINDMILL", application::FortressGenerator);
        // The unknown device in the first SPEC line uses up no storage slot, so the windmill goes
        // into slot 1. Reading stops at &&&end, which is why the last name is never reported.
        NpcFortressLines = {"NAME Depot",   "X 5",           "MEDFS 7",        "MONEY 5e9", "PASSWORD random",
                            "SPEC nothing", "SPEC windmill", "SALE8 WINDMILL", "PRICE8 90", "LISTHOLO",
                            "ENDBASE",      "NAME Other",    "&&&end",         "ENDBASE",   "NAME Unread"};
        // Fortress 9 is left as the only free place, so the first one is built there and the
        // second finds no room.
        for (TFortressRecord& fortress : FortressTable) fortress.Active = &fortress != &FortressTable[9];
        CreateNpcFortresses();
        EXPECT_EQ(caller.TakeOutput(), "[2387]Depot[2388][2387]Other[2389]");
        const TFortressRecord& depot = FortressTable[9];
        EXPECT_THAT(
            (std::vector<std::int64_t>{depot.Owner, depot.X, depot.MedicalStock, depot.MedicalForSale,
                                       depot.Treasury, depot.Storage[1].Device, depot.ShopItems[8].Device,
                                       depot.ShopPrices[8], depot.FortressFlags}),
            ElementsAre(255, 5, 0, 7, 5'000'000'000, 3, 3, 90, 1));
        EXPECT_THAT(depot.Password.str(), testing::MatchesRegex("[0-9A-F]{8}"));
        // A second run does not build or report Depot again; it only tries the one that had no
        // room.
        CreateNpcFortresses();
        EXPECT_EQ(caller.Output(), "[2387]Other[2389]");
    });
}
