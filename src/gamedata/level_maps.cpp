/*
 * Answers what terrain a square has and how dangerous it is for the current player. A lookup tries
 * the overrides in GameRecord first, then the level's stored map, whose terrain goes through the
 * translation table once AllQuestsDone is set. BuildTerrainTranslation must therefore run before
 * that flag takes effect, and CheckAllQuestsDone again whenever the Puritron slots change.
 */
#include "gamedata/level_maps.h"

#include <memory>

#include "gamedata/data_set.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"

namespace {

/// Each is read when it is first needed.
Slots<std::unique_ptr<TMapFile>, LevelCount> LevelMaps;
Slots<Byte, TTerrainTable::Count, 0> TerrainTranslation;

const TMapFile& LoadLevelMap(int level) {
    auto& map = LevelMaps[level];
    if (!map) map = std::make_unique<TMapFile>(GameDef().ReadCells(LevelRecord(level)));
    return *map;
}

std::span<TTerrainOverride> OverridesInUse() {
    auto& overrides = GameRecord.TerrainOverrides;
    // The count comes from a record and is capped here, so that the span cannot reach past the
    // table.
    return {overrides.begin(), std::min<std::size_t>(GameRecord.TerrainOverrideCount, overrides.Count)};
}

}  // namespace

const TLevelRecord& LevelRecord(std::int64_t level) {
    static constexpr TLevelRecord Undefined{};
    return WorldData.Levels.Has(level) ? WorldData.Levels[level] : Undefined;
}

bool IsDefinedLevel(std::int64_t level) { return LevelRecord(level).Defined; }

int LevelWidth(int level) { return IsDefinedLevel(level) ? LevelRecord(level).XSize.get() : 0; }

int LevelHeight(int level) { return IsDefinedLevel(level) ? LevelRecord(level).YSize.get() : 0; }

bool IsOnMap(Place place) {
    // An undefined level has width and height 0, so no coordinate passes. TerrainAt relies on this
    // before it lets the level index LevelMaps.
    return place.X >= 1 && place.X <= LevelWidth(place.Level) && place.Y >= 1 &&
           place.Y <= LevelHeight(place.Level);
}

int TerrainAt(Place place) {
    if (!IsOnMap(place)) return 0;
    for (const TTerrainOverride& change : OverridesInUse()) {
        // An override is returned as it stands, without the substitutions.
        if (PlaceOf(change) == place) return change.Terrain;
    }
    const Byte terrain = LoadLevelMap(place.Level)[place.X][place.Y];
    return AllQuestsDone ? TerrainTranslation[terrain] : terrain;
}

const TTerrainDef& TerrainDefAt(Place place) { return TerrainTable[TerrainAt(place)]; }

void AddTerrainOverride(Place place, int terrain) {
    if (GameRecord.TerrainOverrideCount >= GameRecord.TerrainOverrides.Count) return;
    // The slots count from 1, so the count is raised before it is used as the index.
    TTerrainOverride& change = GameRecord.TerrainOverrides[++GameRecord.TerrainOverrideCount];
    MoveTo(change, place);
    change.Terrain = terrain;
}

void RemoveTerrainOverrides(int terrain) {
    const auto overrides = OverridesInUse();
    // The remaining overrides keep their order, on which it depends which one of a cell wins.
    const auto end = std::remove_if(overrides.begin(), overrides.end(),
                                    [&](auto& change) { return change.Terrain == terrain; });
    GameRecord.TerrainOverrideCount = end - overrides.begin();
}

void CheckAllQuestsDone() {
    AllQuestsDone =
        std::ranges::all_of(GameRecord.PuritronSlots, [](auto& slot) -> bool { return slot.Present; });
}

void BuildTerrainTranslation() {
    for (int terrain = 1; terrain < TerrainTranslation.Count; ++terrain) {
        Byte substitute = terrain;
        for (int pair = 1; pair <= SetupRecord.SubstFrom.Count; ++pair) {
            // Later pairs see the result of earlier ones: 5 to 7 and then 7 to 9 turns 5 into 9,
            // while the reverse order stops at 7. A target of 0 leaves the pair without effect.
            if (substitute == SetupRecord.SubstFrom[pair] && SetupRecord.SubstTo[pair] != 0) {
                substitute = SetupRecord.SubstTo[pair];
            }
        }
        TerrainTranslation[terrain] = substitute;
    }
}

Real DangerItemFactor() {
    Real factor = 1;
    for (const TItem& item : CurrentUser.Inventory) {
        if (!item.Is(application::DangerModifier)) continue;
        const Real share = Real(DangerModifierPercent(item)) / 100;
        // Shares multiply: two lowering items of 50 percent leave 0.25, and one of each kind
        // leaves 0.75.
        if (item.Var1 == LowersDanger) factor *= 1 - share;
        if (item.Var1 == RaisesDanger) factor *= 1 + share;
    }
    return std::clamp(factor, 0.1L, 3.9L);
}

int SquareDangerPercent() {
    if (!IsWilderness(CurrentUser.MapLevel)) return 0;
    const TLevelRecord& level = LevelRecord(CurrentUser.MapLevel);
    const int danger = std::max<int>(TerrainDefAt(PlayerPlace()).Danger, level.MinDanger);
    // Danger 10, a factor of 1.5 and a DangerMult of 200 give 30.
    return std::min<std::int64_t>(PercentOf(danger * DangerItemFactor(), level.DangerMult), 100);
}
