/*
 * Gives scripts a set of numbered builtins for the objects, players, fortresses, terrain and
 * monsters of the game world. Table pairs each number with a function, and WorldBuiltins hands
 * that table out. The searches for objects, players and fortresses share NextAfter, so a script
 * walks through the matches on a square by passing in the last number it got until it gets 0.
 * NextTerrain walks in the same way, but keeps its place in three byte variables of the script.
 */
#include <cmath>

#include "engine/builtins/tables.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/monsters.h"
#include "gamedata/objects.h"
#include "gamedata/places.h"

namespace {

/// The first number up to the last that follows `after` and matches, or 0. A negative number, or one from
/// 32767 on, starts the search anew.
int NextAfter(int after, int last, const auto& matches) {
    // With matches at 2 and 5 and a last of 5, `after` 0 gives 2, 2 gives 5, and 5 gives 0 because
    // the loop starts past the end. Passing that 0 back in begins again at 1.
    for (int n = after < 0 || after >= INT16_MAX ? 1 : after + 1; n <= last; ++n) {
        if (matches(n)) return n;
    }
    return 0;
}

int NextObject(int after, Place square) {
    return NextAfter(after, HighestObjectSlot, [&](int slot) { return IsObjectAt(slot, square); });
}

int NextPlayer(int after, Place square) {
    return NextAfter(after, MaxUsers, [&](int user) {
        return PlayerPositionTable[user].Alive && PlaceOf(PlayerPositionTable[user]) == square;
    });
}

int NextFortress(int after, Place square) {
    return NextAfter(after, MaxFortresses, [&](int fortress) {
        return FortressTable[fortress].Active && PlaceOf(FortressTable[fortress]) == square;
    });
}

template <bool Remove>
void CopyObject(int slot, ScriptAddress copy) {
    // With a nil address or an empty slot the script's record stays as it was, and nothing is
    // removed either.
    if (copy == ScriptAddress::Nil || !ObjectExists(slot)) return;
    ScriptRecord<TItem>(copy) = ObjectTable[slot];
    if (Remove) RemoveObject(slot);
}

/// A square in three byte variables of a script.
struct SquareVariables {
    Byte &MapLevel, &X, &Y;
};

void LocateTerrain(int terrain, Byte& level, Byte& x, Byte& y) {
    SquareVariables variables{level, x, y};
    // When the terrain is not found the script's variables keep their values, unlike in
    // NextTerrain.
    if (const auto found = FindTerrain(terrain)) MoveTo(variables, *found);
}

/// Level by level, row by row.
std::optional<Place> TerrainAfter(Place after, int terrain) {
    // Starts one square past the given one. On a level 5 wide, {2, 5, 3} becomes x 6, so the
    // innermost loop ends at once and the search goes on at x 1 of row 4.
    Place at{std::max(after.Level, 1), after.X + 1, after.Y};
    for (; at.Level <= LevelCount; at = {at.Level + 1, 1, 1}) {
        for (; at.Y <= LevelHeight(at.Level); at = {at.Level, 1, at.Y + 1}) {
            for (; at.X <= LevelWidth(at.Level); ++at.X) {
                if (IsOnMap(at) && TerrainAt(at) == terrain) return at;
            }
        }
    }
    return {};
}

bool NextTerrain(Byte& level, Byte& x, Byte& y, int terrain) {
    SquareVariables variables{level, x, y};
    const auto found = TerrainAfter(PlaceOf(variables), terrain);
    // A failed search overwrites the script's square too, so the script must go by the result and
    // not by the variables.
    MoveTo(variables, found.value_or(Place{}));
    return found.has_value();
}

void GetLevelSize(int level, Long& width, Long& height) {
    width = LevelWidth(level);
    height = LevelHeight(level);
}

void StayInTown(int town) {
    // The town's number goes where X otherwise stands.
    MoveTo(CurrentUser, {InTown, town, 0});
    MapWalkDone = true;
}

bool DrawMonster(int monsterClass, int subclass, Word& monster) {
    int drawn = monster;
    const bool found = RandomMonster(monsterClass, subclass, drawn).has_value();
    monster = drawn;
    return found;
}

std::uint16_t SquaredDistanceOf(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    return SquaredDistance({0, x1, y1}, {0, x2, y2});
}

constexpr Builtin Table[] = {
    {136, [](Place square, const TItem& item) { return CreateObjectAt(item, square); }},
    {137, Plain<CopyObject<false>>},
    {138, Plain<CopyObject<true>>},
    {129, Plain<DropItemHere>},
    {139, Plain<NextObject>},
    {140, Plain<NextPlayer>},
    {141, Plain<NextFortress>},

    {151, Plain<TerrainAt>},
    {196, Plain<GetLevelSize>},
    {112, Plain<LocateTerrain>},
    {187, Plain<NextTerrain>},
    {205, Plain<SetStartPosition>},
    {189, Plain<ResolveAnchorPoint>},
    {177, Plain<StayInTown>},
    {127, Plain<SquaredDistanceOf>},
    {128, [](int n) { return Round(std::sqrt(std::max(n, 0))); }},

    {125, Plain<DrawMonster>},
    {126, Plain<LoadFighters>},
    {214, [](std::uint16_t zone) { EncounterZoneFilter = zone; }},
};

}  // namespace

BuiltinTable WorldBuiltins() { return Table; }
