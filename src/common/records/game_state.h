// The world's shared state, as MDATA.DAT holds it.
#pragma once

#include "common/fields.h"

constexpr int PuritronPartCount = 9;
/// Once all parts are won, the game ends when that many of them carry their provider's vote.
constexpr int VotesToEndGame = 5;

/// Three counters with their sums, kept by the data set's scripts.
struct TStatisticsRecord {
    Long CountA, CountB, CountC;
    Comp TotalA, TotalB, TotalC;
    ShortString<25> LastName;  // who counted into CountA last
    Long DayTotalC, DayTotalB;
    Reserved<12> Spare;
};
static_assert(sizeof(TStatisticsRecord) == 82);

/// A map cell whose terrain the game has changed.
struct TTerrainOverride {
    Word X, Y, MapLevel;
    Byte Terrain;
};
static_assert(sizeof(TTerrainOverride) == 7);

/// One part of the Puritron, won in a boss quest.
struct TPuritronSlot {
    Bool Present;
    ShortString<25> Provider;  // the winner's real name
    Bool Reroll;               // his vote to end the game
    Byte ProviderNumber;       // his record of USERS.DAT; 0: only the name tells
    Reserved<23> Spare;
};
static_assert(sizeof(TPuritronSlot) == 52);

struct TMDataRecord {
    Slots<TStatisticsRecord, 12> Statistics;
    Comp TaxPoolExtra;
    Comp TaxCollected;  // since the last maintenance
    Word DayCountA, DayCountB;
    LongWord MaintenanceStamp;  // date and time, packed like a DOS file stamp
    Long TotalCountA, TotalCountB;
    Slots<TTerrainOverride, 64> TerrainOverrides;
    Word TerrainOverrideCount;
    Slots<TPuritronSlot, PuritronPartCount> PuritronSlots;
    Reserved<564> Spare;
};
static_assert(sizeof(TMDataRecord) == 2498);
