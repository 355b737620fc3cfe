// Monsters, the fighters made from them, and the texts that narrate their fights.
#pragma once

#include "common/fields.h"
#include "common/records/item.h"
#include "common/records/user.h"
#include "common/text_ids.h"

/// The bits of TEncounterZone::MonsterFlags.
namespace monster_flag {
constexpr unsigned Berserk = 0x1;  // set only during a fight
constexpr unsigned Except0 = 0x2;
constexpr unsigned NoSurrender = 0x4;
constexpr unsigned NoSell = 0x8;
constexpr unsigned Camped = 0x10;
constexpr unsigned IsReal = 0x20;
constexpr unsigned WaterOnly = 0x40;
constexpr unsigned LandWater = 0x80;
constexpr unsigned NoRandom = 0x100;
constexpr unsigned Friendly = 0x200;  // set only during a fight
constexpr unsigned Scavenger = 0x400;
constexpr unsigned Thief = 0x800;
constexpr unsigned Resurrect = 0x1000;
constexpr unsigned RegenInventory = 0x2000;
constexpr unsigned BriefLog = 0x4000;
constexpr unsigned NoSellWeapon = 0x8000;
constexpr unsigned NoDrop = 0x10000;
constexpr unsigned NoStun = 0x20000;
constexpr unsigned NoShock = 0x40000;
constexpr unsigned Fortress = 0x80000;  // set only during a fight
constexpr unsigned Avoid = 0x100000;
}  // namespace monster_flag

/// Where a monster is met; an entry of the monster index, and the first bytes of its data.
struct TEncounterZone {
    Byte MinDist, MaxDist;
    Byte OrigX, OrigY, OrigMap;
    Byte IfAlive;  // a user who must be alive; 0: none
    Byte IsReal;   // the user whom the monster stands for; 0: none
    LongWord MonsterFlags;
    Long DataOffset;
    Slots<Byte, 4> TerrainRestriction;

    bool HasFlag(unsigned flag) const { return MonsterFlags & flag; }
};
static_assert(sizeof(TEncounterZone) == 19);

/// The values of TItemRule::Kind.
namespace item_rule {
constexpr int NukeItem = 1, NukeAllBut = 2, FriendItem = 3;
}

struct TItemRule {
    Byte Kind;
    Word Device;
    Word Value;
};

/// The inventory, then the equipment in equipment::ListOrder.
constexpr int PossessionSlots = 24;
/// A SlotDevice from here on names one of the monster's custom devices.
constexpr int FirstCustomDevice = 0x8000;

struct TMonsterData : TEncounterZone {
    ShortString<25> Name;
    Byte Str, Dex, Agl;
    Byte Level;
    Word HitPoints;
    Long Experience;
    Long Money;
    Slots<Word, PossessionSlots> SlotDevice;
    Slots<Byte, PossessionSlots> SlotQuantity;  // percent chance of having it; 0: always
    Slots<Word, 3> Product;
    Byte Sex;
    Slots<TItem, 4> CustomDevice;
    Byte Friendly;  // percent
    Byte MonsterType;
    Word TalkTo;
    ShortString<8> CombatPic;
    TextRange DescText, FleeText, FleeRanText, KillHimText, FriendText;
    Slots<Byte, PossessionSlots> SlotDisint;  // percent chance of being destroyed with its owner
    Slots<TItemRule, 16> ItemRules;
    Byte ItemRuleCount;
    Byte StunRounds;  // only during a fight
    ShortString<15> FistName;
    Word FortressNumber;  // only during a fight
    Reserved<63> Spare;
};
static_assert(sizeof(TMonsterData) == 454);

/// A combatant: monsters, stored characters and fortress defences are all fought in this shape.
struct TFighterRecord {
    TMonsterData Monster;
    TUserRecord User;
};
static_assert(sizeof(TFighterRecord) == 1249);

struct TCombatInclude {
    ShortString<2> ClassCode;
    Byte AttackerKind, DefenderKind;
};

/// A group of narration lines, and the blows that it may tell of.
struct TCombatTextClass {
    Word IncludeCount;
    Slots<TCombatInclude, 10> Includes;
    Word FirstCombatText, LastCombatText;
};
static_assert(sizeof(TCombatTextClass) == 56);
