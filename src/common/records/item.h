// Items, and the device definitions that they are made from.
#pragma once

#include "common/fields.h"

/// Application codes: what kind of thing a device is.
namespace application {
constexpr int Medical = 1;
constexpr int CloseWeapon = 2;
constexpr int RangedWeapon = 3;
constexpr int Armour = 4;
constexpr int Ammunition = 8;
constexpr int MedicalLining = 9;
constexpr int Food = 11;
constexpr int Scanner = 12;
constexpr int DangerModifier = 13;
constexpr int UnwearableArmour = 15;
constexpr int Grenade = 16;
constexpr int WarpDevice = 19;
constexpr int FortressGenerator = 21;
constexpr int FortressShield = 23;
constexpr int FortressDefence = 24;
constexpr int FortressGun = 25;
constexpr int Laptop = 26;
constexpr int LaptopProgram = 27;
constexpr int MissionItem = 28;
constexpr int Consumable = 30;  // only scripts give it an effect
constexpr int Key = 31;
constexpr int EnergyPack = 32;
constexpr int Badge = 33;  // people speak freely to its bearer
constexpr int Trap = 34;
constexpr int FortressSpecial = 38;
constexpr int Smoke = 41;
constexpr int Shield = 47;
constexpr int KeyRing = 49;
constexpr int MoneyBag = 52;
}  // namespace application

/// The one shape of inventory, equipment, stock and shop slots, and of the objects in OBJECTS.DAT.
struct TItem {
    Word Device;      // 0: the slot is empty
    Long Var1, Var2;  // their meaning depends on the application
    BitSet<64> Var3;
    Byte X, Y, MapLevel;  // only of world objects
    Byte Application;
    Word Uses;

    bool empty() const { return Device == 0; }
    bool Is(int code) const { return !empty() && Application == code; }
};
static_assert(sizeof(TItem) == 24);

/// A record of DEVICES.BIN.
struct TDeviceDef {
    Word Num;
    Long Var1, Var2;
    BitSet<64> Var3;
    Reserved<3> Position;
    Byte Application;
    Word MaxUse;
    Word UsesLeft;
    Bool DecUses;
    ShortString<18> Name;
    BitSet<40> Stores;  // those that sell it
    Comp Cost;
    Bool Usable;
    ShortString<8> AnsiPic;
    Word EgaPic;

    /// A new item is a copy of the definition's first bytes.
    TItem NewItem() const { return RecordFrom<TItem>(BytesOf(*this)); }
};
static_assert(sizeof(TDeviceDef) == 71);

constexpr int MaxDevice = 1024;
constexpr int MaxObjects = 1500;

/// Device 0 stands in for every number without a definition.
using TDeviceTable = Slots<TDeviceDef, MaxDevice + 1, 0>;
using TObjectTable = Slots<TItem, MaxObjects>;
