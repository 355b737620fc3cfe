/*
 * Decides whether a game record read as raw bytes can be believed. HoldsSoundValues goes through
 * the statistics, the slots, the terrain changes, the totals and the maintenance stamp, and the
 * first unsound value settles the answer. AllSound picks the IsSound overload that fits the type
 * of the entries.
 */
#include "engine/game_record_check.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <span>

#include "engine/maintenance_date.h"

namespace {

std::uint8_t FirstByteOf(const Record auto& field) {
    return static_cast<std::uint8_t>(BytesOf(field).front());
}

/// Every writer stores 1 for true.
bool IsFlag(const Bool& flag) { return FirstByteOf(flag) <= 1; }

template <std::size_t Capacity>
bool FitsItsField(const ShortString<Capacity>& name) {
    // The first byte of a short string is its length: with a capacity of 20, a 20 passes and a 21
    // is refused.
    return FirstByteOf(name) <= Capacity;
}

bool NoneNegative(std::initializer_list<std::int64_t> figures) {
    return std::ranges::none_of(figures, [](std::int64_t figure) { return figure < 0; });
}

/// Only the first sum is made of amounts of either sign.
bool IsSound(const TStatisticsRecord& counts) {
    return FitsItsField(counts.LastName) &&
           NoneNegative({counts.CountA, counts.CountB, counts.CountC, counts.TotalB, counts.TotalC,
                         counts.DayTotalB, counts.DayTotalC});
}

/// The place is a character's, whose coordinates are bytes.
bool IsSound(const TTerrainOverride& change) {
    constexpr int Highest = std::numeric_limits<std::uint8_t>::max();
    // 255 still passes, 256 does not.
    return change.X <= Highest && change.Y <= Highest && change.MapLevel <= Highest;
}

bool IsSound(const TPuritronSlot& slot) {
    return IsFlag(slot.Present) && IsFlag(slot.Reroll) && FitsItsField(slot.Provider);
}

bool AllSound(const auto& entries) {
    return std::ranges::all_of(entries, [](const auto& entry) { return IsSound(entry); });
}

bool HasSoundOverrides(const TMDataRecord& game) {
    // Must come before the span is made, which would otherwise reach past the end of the array.
    // Entries beyond the count are not looked at, so old bytes there do not matter.
    if (game.TerrainOverrideCount > game.TerrainOverrides.Count) return false;
    return AllSound(std::span(game.TerrainOverrides.begin(), game.TerrainOverrideCount.get()));
}

}  // namespace

bool HoldsSoundValues(const TMDataRecord& game) {
    return AllSound(game.Statistics) && AllSound(game.PuritronSlots) && HasSoundOverrides(game) &&
           NoneNegative({game.TaxPoolExtra, game.TaxCollected, game.TotalCountA, game.TotalCountB}) &&
           IsMaintenanceStamp(game.MaintenanceStamp);
}
