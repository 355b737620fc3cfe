// How hungry a character is, in the five degrees that every display shows.
#pragma once

#include <algorithm>

#include "common/records/user.h"
#include "gamedata/laptop.h"

/// 0 to 4.
inline int HungerLevel(const TUserRecord& user) { return std::min(user.Hunger / HungerPerPortion, 4); }
