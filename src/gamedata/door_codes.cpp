/*
 * Gives coded doors their symbols, worked out from coordinates instead of drawn at random.
 * CreateDoorCodes empties the shared table, scans the maps in a fixed order and then adds the
 * quest and boss doors. The order matters: a door whose code is taken moves on to the next free
 * one, so another order could change the codes.
 */
#include "gamedata/door_codes.h"

#include "gamedata/data_set.h"
#include "gamedata/level_maps.h"

namespace {

constexpr int MaxDoorCodes = 50, MaxAttempts = 249;
constexpr int QuestDoorPylon = 1;

// The kind of door plays no part: a teleport and a quest door with the same tag can't share a
// code.
bool IsTaken(const TDoorCode& code) {
    return std::ranges::any_of(DoorCodeTable, [&](const TDoorCode& other) {
        return other.Tag == code.Tag && other.Symbols == code.Symbols;
    });
}

/// Like an odometer whose fastest wheel is the first.
void CountOn(std::string& symbols, std::string_view keys) {
    // With the keys "ABC", "CA" becomes "AB": C wraps to A and carries, then A moves on to B.
    for (char& symbol : symbols) {
        // The search is from the back so that a key listed twice doesn't stall the count. With
        // "AAB", a search from the front would step from A to the second A for ever.
        const std::size_t next = keys.rfind(symbol) + 1;
        symbol = keys[next % keys.size()];
        if (next < keys.size()) return;
    }
}

}  // namespace

// Adds nothing when the table is full, the pylon type is unknown or it has no presses or keys.
void AddDoorCode(DoorKind kind, int pylonType, Place square) {
    if (std::ssize(DoorCodeTable) == MaxDoorCodes || !WorldData.PylonTypes.Has(pylonType)) return;
    const TPylonType& pylon = WorldData.PylonTypes[pylonType];
    const std::string_view keys(pylon.ColorKey.begin(),
                                std::min<int>(pylon.ColorCount, pylon.ColorKey.Count));
    if (pylon.NumPress == 0 || keys.empty()) return;

    TDoorCode code{.Tag = pylon.Tag, .Kind = kind, .Square = square};
    const int x = square.X, y = square.Y;
    // For x 3, y 5 the seeds are 3, 5, 8, 11 and 13. With the keys "RGBY" and three presses that
    // gives "YGR".
    for (const int seed : {x, y, x + y, y + 2 * x, x + 2 * y}) {
        if (code.Symbols.size() < pylon.NumPress) code.Symbols += keys[seed % keys.size()];
    }
    for (int attempt = 0; attempt < MaxAttempts && IsTaken(code); ++attempt) CountOn(code.Symbols, keys);
    // A door stays without a code if the tries run out, as when one press on two keys must serve a
    // third door of the same tag.
    if (!IsTaken(code)) DoorCodeTable.push_back(code);
}

void CreateDoorCodes() {
    DoorCodeTable.clear();
    for (int level = 1; level <= LevelCount; ++level) {
        for (int x = 1; x <= LevelWidth(level); ++x) {
            for (int y = 1; y <= LevelHeight(level); ++y) {
                const TTerrainDef& terrain = TerrainDefAt({level, x, y});
                if (terrain.EnterCode == PylonEnterCode)
                    AddDoorCode(DoorKind::Teleport, terrain.EVar, {level, x, y});
            }
        }
    }
    // These squares serve as seeds for the symbols, not as places on the map.
    AddDoorCode(DoorKind::Quest, QuestDoorPylon, {1, 2, 3});
    AddDoorCode(DoorKind::Boss, QuestDoorPylon, {4, 5, 6});
}
