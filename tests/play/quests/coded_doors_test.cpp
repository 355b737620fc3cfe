// Keys, coded doors, and the advice given at them.
#include "play/quests/coded_doors.h"

#include "gamedata/door_codes.h"
#include "gamedata/places.h"
#include "gamedata/scene.h"
#include "play/quests/equipment_advice.h"
#include "tests/play/combat/arena.h"

using namespace testing;

namespace {

constexpr Place Here{1, 9, 9}, There{2, 3, 4};

class CodedDoors : public PlayTest {
protected:
    /// Type 1 takes two presses of R or G.
    static TPylonType& BuildDoors() {
        MoveTo(CurrentUser, Here);
        DoorCodeTable = {{7, "RR", DoorKind::Teleport, Here},
                         {8, "RG", DoorKind::Teleport, {1, 1, 1}},
                         {7, "RG", DoorKind::Teleport, There},
                         {7, "GR", DoorKind::Quest},
                         {7, "GG", DoorKind::Boss}};
        TPylonType& pylon = WorldData.PylonTypes[1] = {};
        pylon.Tag = 7;
        pylon.ColorCount = pylon.NumPress = 2;
        pylon.ColorText = {{1, 2}};
        pylon.ColorKey = {{'R', 'G'}};
        pylon.BogusText = {10, 10};
        pylon.NoKeyText = {11, 11};
        return pylon;
    }

    static std::string Enter(std::string_view keys) {
        Line().Type(keys);
        EnterSpecialLocation(1);
        EXPECT_TRUE(Line().ScriptDone());
        return Seen();
    }
};

TEST_F(CodedDoors, TheCodeChoosesWhatLiesBehind) {
    Visit([] {
        BuildDoors().YesNoPromptText = 12;
        EXPECT_THAT(Enter("Rq"), EndsWith("[1698]2[1699][]1], []2], [1700][1697]"));
        Enter("RGN");
        EXPECT_EQ(PlayerPlace(), Here);
        Enter("rxgY");
        EXPECT_EQ(PlayerPlace(), There);
        EXPECT_THAT(Enter("GRY\r"), AllOf(HasSubstr("[1707]"), HasSubstr("tag=200")));
        Arm(CurrentUser, 10);
        EXPECT_THAT(Enter("GGY\rAA "), HasSubstr("{found 2}"));
        EXPECT_EQ(PlayerPlace(), WorldStart());
        DoorCodeTable.pop_back();
        EXPECT_THAT(Enter("GGY"), EndsWith("[10]"));
        for (const int noType : {0, 49}) EnterSpecialLocation(noType);
    });
}

TEST_F(CodedDoors, ADoorWithoutColoursLeadsAnywhereButHere) {
    Visit([] {
        BuildDoors().ColorCount = 0;
        DoorCodeTable.resize(3);
        for (int trip = 1; trip <= 10; ++trip) {
            Enter("");
            EXPECT_EQ(PlayerPlace(), trip % 2 == 1 ? There : Here);
        }
    });
}

TEST_F(CodedDoors, EveryWayOutPlaysWhatPlayedBeforeOrNothing) {
    Visit([] {
        TPylonType& pylon = BuildDoors();
        pylon.PylonMusic = "DOORS";
        pylon.YesNoPromptText = 12;
        for (const char* before : {"", "WALTZ"}) {
            SetMusicModule(before);
            for (const char* keys : {"Rq", "RGN", "RRY"}) {
                Enter(keys);
                EXPECT_EQ(MusicModuleName, before) << keys;
            }
            pylon.KeyDevice = application::Key;
            EXPECT_EQ(Enter(""), "[11]");
            EXPECT_EQ(MusicModuleName, before);
            pylon.KeyDevice = 0;
        }
    });
}

TEST_F(CodedDoors, ALooseKeyIsUsedUpBeforeTheOneOnTheRing) {
    Visit([] {
        TPylonType& pylon = BuildDoors();
        pylon.KeyDevice = application::Key;
        pylon.PylonFlags = pylon_flag::KeyMunch;
        KeyDevices = {100, application::Key};
        TItem& ring = CurrentUser.Inventory[1] = NewItem(application::KeyRing);
        ring.Var3.SetMask(0b11);
        CurrentUser.Inventory[2] = NewItem(application::Key);

        Enter("Q");
        EXPECT_TRUE(CurrentUser.Inventory[2].empty());
        EXPECT_TRUE(HasKey(application::Key, false));
        Enter("Q");
        EXPECT_EQ(ring.Var3.Mask(), 0b01u);
        EXPECT_EQ(Enter(""), "[11]");
    });
}

TEST_F(CodedDoors, BeginnersAreToldWhatTheirGearLacks) {
    Visit([] {
        using namespace application;
        CurrentUser.Inventory[1] = NewItem(CloseWeapon);
        CurrentUser.Inventory[2] = NewItem(RangedWeapon);
        (CurrentUser.Inventory[3] = NewItem(Shield)).Uses = 0;
        CurrentUser.Equipment[equipment::RangedWeapon] = NewItem(RangedWeapon);
        (CurrentUser.Equipment[equipment::Armour] = NewItem(Armour)).Uses = 1;
        DefinitionTable[Ammunition].Stores.Set(4);
        DefinitionTable[Ammunition].Name = "Iron slug";
        SuggestEquipment();
        EXPECT_EQ(Seen(),
                  "[2703][2704][2708][2705][2706][2707]"
                  "[2714][2715] PISTOL[2716][2717][2718]n Iron slug[2719][2720][2721]ARMOUR[2722]");
    });
}

}  // namespace
