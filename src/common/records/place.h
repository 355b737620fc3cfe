// A position in the world, as every record stores it.
#pragma once

constexpr int LevelCount = 16;
constexpr int MaxMapSize = 125;

// Map levels that are no wilderness; X is then the number of the town or fortress.
constexpr int InTown = 0;
constexpr int InFortress = 255;

constexpr bool IsWilderness(int level) { return level >= 1 && level <= LevelCount; }

struct Place {
    int Level = 0, X = 0, Y = 0;

    bool operator==(const Place&) const = default;
};

/// The square exists on a level of the largest size.
constexpr bool IsWithinGrid(Place place) {
    return place.X >= 1 && place.X <= MaxMapSize && place.Y >= 1 && place.Y <= MaxMapSize;
}

/// Of any record with the fields MapLevel, X and Y.
constexpr Place PlaceOf(const auto& record) { return {record.MapLevel, record.X, record.Y}; }

constexpr void MoveTo(auto& record, Place place) {
    record.MapLevel = place.Level;
    record.X = place.X;
    record.Y = place.Y;
}
