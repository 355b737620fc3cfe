// Player characters, their clones, their positions and their teams.
#pragma once

#include "common/fields.h"
#include "common/records/item.h"
#include "common/strings.h"

constexpr int MaxUsers = 255;
constexpr int InventorySize = 18;
constexpr int MaxTeams = 10;

/// The slots of TUserRecord::Equipment.
namespace equipment {
constexpr int CloseWeapon = 1, RangedWeapon = 2, AuxWeapon = 3, Armour = 4, MedicalLining = 5, Laptop = 6;
/// The order in which monsters, screens and scripts count them, as slots 19 to 24 behind the inventory.
constexpr Slots<int, 6> ListOrder{{CloseWeapon, RangedWeapon, Armour, Laptop, MedicalLining, AuxWeapon}};
}  // namespace equipment

/// The bits of TUserRecord::OptionFlags.
namespace option {
constexpr int PlainProfile = 0x0001;
constexpr int NoStoreColors = 0x0002;
constexpr int NeverDeleted = 0x0004;
constexpr int NoTaxShare = 0x0008;
constexpr int Unranked = 0x0010;
constexpr int PictelQuick = 0x0020;
constexpr int InventoryByRows = 0x0040;
constexpr int SmallFortress = 0x0080;
constexpr int Diagnostics = 0x0100;
}  // namespace option

namespace map_view {
constexpr int Text = 0, FiveByFive = 1, ThreeByThree = 2;
}

namespace combat_mode {
constexpr int Statistical = 1, AlphaKey = 2, Reflex = 3;
}

namespace sex {
constexpr int Male = 0, Female = 1, Other = 2;
}

/// The real name, in any letter case, of a record that holds no character.
constexpr std::string_view FreeUserName = "NIL USER";

/// A player character; record n of USERS.DAT is user n. Scripts address its fields by offset.
struct TUserRecord {
    ShortString<35> RealName;  // as the board knows the caller
    ShortString<25> Alias;
    Slots<TItem, InventorySize> Inventory;
    Slots<TItem, 6> Equipment;
    Word HitPoints, MaxHitPoints;
    Reserved<4> Spare1;
    Word Strength, Dexterity, Agility;
    Word Level;
    Comp Experience;
    Comp Money;
    Comp BankAccount;
    Bool Alive;
    Byte X, Y, MapLevel;
    Word Hunger;
    Bool ExpertMode;
    Long CombatCount, TimesFled, TimesSurrendered, Kills, Hits, Misses;
    Word LastMessageRead;
    Byte MapView;
    Bool ColouredMap;
    Bool ForcedAnsi;
    Byte UserNumber;
    Bool ChargeUseOff;
    Slots<Comp, 3> ProfileFigures;  // written only by scripts
    Bool DeliveryMissionTaken;
    Bool MissionItemHandedIn;
    Bool BonusGranted;
    Long AccumulatedRent;      // below 0 the debt collector comes
    Word DebtCollectorVisits;  // 1: warned, 2 and more: collecting
    Reserved<1> Spare2;
    Byte FighterTemplate;  // the monster that stands for him in a fight; 0: the default
    Word MinutesToday;
    Byte Sex;
    Word OptionFlags;
    LongWord QuestFlags;
    Long ObjectsDestroyed;  // since the last maintenance
    Long GameAccount;
    Byte AgeDays;
    Byte DeathsToday;
    Long Loan;
    Word DaysAway;
    Byte Team;  // 0: none
    Byte FortressAttacksToday;
    Byte CombatMode;
    Byte AnchorX, AnchorY, AnchorLevel;
    Reserved<1> Spare3;
    Byte LastPlayerKilled;
    Word LastMonsterKilled;
    Byte KilledByPlayer;
    Word KilledByMonster;
    Reserved<6> Spare4;

    bool IsFree() const { return EqualsIgnoringCase(RealName, FreeUserName); }
    /// Only just claimed for a caller, or left before the scripts had made him.
    bool IsUnborn() const { return !Alive && MaxHitPoints == 0 && Level == 0; }
    bool HasOption(int bit) const { return OptionFlags & bit; }
};
static_assert(sizeof(TUserRecord) == 795);

/// The stored copy of a character; record n of CLONES.DAT belongs to user n.
struct TCloneRecord {
    ShortString<35> RealName;
    ShortString<25> Alias;
    Word HitPoints;
    Word Strength, Dexterity, Agility;
    Word Level;
    Comp Experience;
    Bool Alive;
    Reserved<10> Spare;
};
static_assert(sizeof(TCloneRecord) == 91);

/// An entry of USERIDX.DAT, which tells who stands where without reading USERS.DAT.
struct TPlayerPosition {
    Byte X, Y, MapLevel;
    Bool Alive;
};
using TPlayerPositionTable = Slots<TPlayerPosition, MaxUsers>;
static_assert(sizeof(TPlayerPositionTable) == 1020);

/// A band of up to five allied players; a record of TEAMS.DAT.
struct TTeamRecord {
    Slots<Byte, 5> Members;  // user numbers, the founder first
    Byte MemberCount;        // 0: the slot is free
    ShortString<30> Name;
    ShortString<8> Password;
};
static_assert(sizeof(TTeamRecord) == 46);
using TTeamTable = Slots<TTeamRecord, MaxTeams>;
