// The terrain of the levels, with the changes that the game has made to it.
#pragma once

#include <cstdint>

#include "common/numbers.h"
#include "common/records/place.h"
#include "common/records/world.h"

/// An undefined level's record for any number that is no level.
const TLevelRecord& LevelRecord(std::int64_t level);
bool IsDefinedLevel(std::int64_t level);
/// 0 for a level that is not defined.
int LevelWidth(int level);
int LevelHeight(int level);
/// The place is a cell of a defined level.
bool IsOnMap(Place place);

/// The terrain number; 0 for a place that is not on a map.
int TerrainAt(Place place);
const TTerrainDef& TerrainDefAt(Place place);

/// The first override of a cell wins. One that finds the list full is ignored.
void AddTerrainOverride(Place place, int terrain);
void RemoveTerrainOverrides(int terrain);

/// Once every part of the Puritron is won, the setup's substitutions apply to the terrain.
inline bool AllQuestsDone = false;
void CheckAllQuestsDone();
void BuildTerrainTranslation();

/// What the player's danger modifiers make of the chance of an encounter, 0.1 to 3.9.
Real DangerItemFactor();
/// That chance on the player's square.
int SquareDangerPercent();
