// Chooses the monsters that a player meets on the map.
#pragma once

#include "common/records/place.h"

/// `required` and `forbidden` are sets of monster_flag.
bool CheckZoneAccepts(int number, Place place, unsigned required, unsigned forbidden);
/// Fights a monster whose zone accepts the place, if one is found, and then any scavengers.
void RandomEncounter(Place place, unsigned required, unsigned forbidden);
