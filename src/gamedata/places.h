// Finding places in the world, measuring between them, and naming a place or a moment.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/records/place.h"
#include "common/records/user.h"
#include "common/text_ids.h"

/// These ignore the levels.
std::int64_t SquaredDistance(Place a, Place b);
/// The game text that names the compass direction.
TextId DirectionString(Place from, Place to);
/// The square of a level from which its distances count.
Place LevelOrigin(int level);
/// In whole squares.
int DistanceFromOrigin(Place place);

/// The last cell of the whole world with that terrain; numbers outside 1 to 10 count as 1.
std::optional<Place> FindTerrain(int terrain);
/// A random cell within the radius. With keepAway it lies at least 20 from the level's origin, and the low
/// byte of its terrain's flags has every bit of the mask.
std::optional<Place> FindPlaceInArea(Place centre, int radius, bool keepAway, int mask);

Place WorldStart();
void SetStartPosition(TUserRecord& user);
/// Only levels 1 to 15 can have one.
std::optional<Place> LevelStartPoint(int level);
/// Gives a character without an anchor the start of his level, or of level 1; false when neither has one.
bool ResolveAnchorPoint(TUserRecord& user);

/// "C-3,007,120: "
std::string LocationText(Place place);
/// "3,7,120"
std::string CoordinatesText(Place place);
/// "05 Mar 26  07:04:09"
std::string DateTimeText();
