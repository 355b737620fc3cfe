// Fortresses, as BASES.DAT holds them.
#pragma once

#include "common/fields.h"
#include "common/records/item.h"

constexpr int MaxFortresses = 75;
constexpr int ProductionLineCount = 3;

/// The bits of TFortressRecord::FortressFlags.
namespace fortress_flag {
constexpr unsigned HolostoreListing = 0x1;
}

/// The goods stored in a fortress are not part of its record: they are world objects that lie in it.
struct TFortressRecord {
    Byte X, Y, MapLevel;
    Byte Owner;
    ShortString<20> Name;
    ShortString<8> Password;
    Bool Active;
    Slots<Long, ProductionLineCount> LinePool;
    Slots<Long, ProductionLineCount> LineBudget;  // paid from the pool
    Slots<Word, ProductionLineCount> LineRate;
    Slots<Word, ProductionLineCount> LineTreasuryRate;
    Slots<Long, ProductionLineCount> LineTreasuryBudget;  // paid from the treasury
    Long MedicalStock;
    Long MedicalForSale;
    Word MedicalUnitPrice;
    Long EnergyForSale;
    Word EnergyUnitPrice;
    Comp EnergyStock;
    Comp Treasury;
    Long TeleportPrice;
    Slots<TItem, 10> Storage;  // the installed devices
    Slots<TItem, 8> ShopItems;
    Slots<Long, 8> ShopPrices;
    Bool UnionListing;
    Long Toll;
    LongWord FortressFlags;
    Reserved<8> Spare;
};
static_assert(sizeof(TFortressRecord) == 600);

using TFortressTable = Slots<TFortressRecord, MaxFortresses>;
