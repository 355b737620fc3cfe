// What the player sees, as the data of PICTEL packets and as the input of PLAYWIN's panels.
#pragma once

#include "common/fields.h"
#include "common/records/monster.h"

/// The map window is this many cells a side, with the player in the middle.
constexpr int ScanSize = 9;
constexpr int ScanCentre = 5;

/// One byte for each cell of the map window: plane[column][row].
using TScanPlane = Slots<Slots<Byte, ScanSize>, ScanSize>;

/// The bits of a cell in TScanRecord::CellFlags.
namespace cell_flag {
constexpr int Fortress = 0x01, Player = 0x02, Objects = 0x04;
constexpr int VariantShift = 3;  // the bits from here up are the tile variant
}  // namespace cell_flag

/// The bits of the Flags of TScanRecord and TStatusRecord.
namespace scan_flag {
constexpr int FullScan = 0x01;  // without it only the inner 5 x 5 cells are filled
constexpr int Built = 0x04;
constexpr int CarriesApplication36 = 0x08;
constexpr int SmallFortress = 0x10;
}  // namespace scan_flag

/// The values of DangerModifierState: what the carried danger modifiers add up to.
namespace danger_modifier {
constexpr int None = 1, Balanced = 2, Negative = 3, Positive = 4;
}

/// All zero for an empty slot. A first byte of 1 to 23 means the name of that slot, one above
/// PictureNameBase one of ItemPictureNames; otherwise the characters, followed by zero bytes.
using TPackedName = Slots<Byte, 19>;
constexpr int PictureNameBase = 128;

/// The player's inventory, then his equipment in equipment::ListOrder.
struct TItemLists {
    static constexpr int None = 0xFFFF;  // the picture of an empty slot, and a count that is not shown

    Slots<Byte, PossessionSlots> PictureHigh, PictureLow;
    Slots<Byte, PossessionSlots> CountHigh, CountLow;
    Slots<TPackedName, PossessionSlots> Names;

    int Picture(int slot) const { return PictureHigh[slot] << 8 | PictureLow[slot]; }
    int Count(int slot) const { return CountHigh[slot] << 8 | CountLow[slot]; }
};
static_assert(sizeof(TItemLists) == 552);

struct TTimeStamp {
    Word Hour, Minute, Second, Hundredths;
};

/// The full screen: the map around the player, his state and his possessions.
struct TScanRecord {
    TScanPlane Pictures;
    Byte MapLevel, X, Y;
    Byte Distance;  // from the level's origin
    Byte Danger;    // percent
    Word HitPoints;
    Long Experience, Money;
    Byte HungerLevel;  // 0 to 4
    TItemLists Items;
    Byte Flags;
    Byte DangerModifierState;
    Byte MinutesLeft;
    TScanPlane CellFlags;
    ShortString<16> TerrainName;
    ShortString<8> LocationName;
    TTimeStamp ChangedAt;
    LongWord QuestFlags;
    Long BankAccount, GameAccount, Loan;
    Reserved<32> Spare;
};
static_assert(sizeof(TScanRecord) == 815);

/// The same without the map.
struct TStatusRecord {
    Word HitPoints;
    Long Experience, Money;
    Byte HungerLevel;
    TItemLists Items;
    Byte Flags;
    Byte DangerModifierState;
    Byte MinutesLeft;
    ShortString<8> LocationName;
    TTimeStamp ChangedAt;
    LongWord QuestFlags;
    Long BankAccount, GameAccount, Loan;
    Reserved<32> Spare;
};
static_assert(sizeof(TStatusRecord) == 631);

/// What seldom changes: the host, the data set and the character's constants.
struct THostInfoRecord {
    Word Format;
    ShortString<5> HostVersion;
    ShortString<35> RealName, Alias, SysopName, BbsName;
    Reserved<37> Spare1;
    Word MaxHitPoints;
    Word Strength, Dexterity, Agility;  // with what his items add
    Byte Level;
    Reserved<1> Spare2;
    ShortString<45> DatasetName, DatasetAuthor;
    Long Level2Experience;
    Byte ExperienceMult, ExperLevelRepeat, BonusPointsPerLevel;
    Word ArmourUses;  // of new armour of the kind that he wears
    Reserved<30> Spare3;
};
static_assert(sizeof(THostInfoRecord) == 330);

struct TCombatRecord {
    ShortString<8> OpponentPicture, PlayerPicture;
    Word PlayerLoss, OpponentLoss;  // hit points, since the previous update
    Word OpponentHitPoints, PlayerHitPoints;
    TItemLists Items;
    Word OpponentMaxHitPoints, PlayerMaxHitPoints;
    Bool InCombat;
    Reserved<27> Spare;
};
static_assert(sizeof(TCombatRecord) == 610);

struct TRankEntry {
    ShortString<14> Alias;
    Bool IsCurrentPlayer;
    Comp NetWorth;
    Word Level;
    Long Attributes;  // the three, and the maximum of hit points
    Word QuestScore, OverallScore;
};
static_assert(sizeof(TRankEntry) == 34);

struct TRankRecord {
    Byte HighestRank;
    TRankEntry Own;  // only when the current player is not among the leaders
    TRankEntry Averages;
    Slots<TRankEntry, 12> Leaders;
};
static_assert(sizeof(TRankRecord) == 477);

/// A whole level in 125 x 125 cells of two bits each.
struct TOverviewMapRecord {
    Word Scale;  // cells to the side of a map square
    Word PreviousLevel;
    Slots<Slots<Byte, 125>, 32, 0> Strips;  // each four columns wide, the leftmost in the low bits

    int Cell(int column, int row) const { return Strips[(column - 1) / 4][row] >> Shift(column) & 3; }
    /// The cell must still be 0.
    void SetCell(int column, int row, int value) {
        Strips[(column - 1) / 4][row] |= (value & 3) << Shift(column);
    }

private:
    static int Shift(int column) { return (column - 1) % 4 * 2; }
};
static_assert(sizeof(TOverviewMapRecord) == 4004);
