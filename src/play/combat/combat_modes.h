// How the player's close attacks are decided: by chance, by finding a letter, or by stopping a counter.
#pragma once

#include "common/records/monster.h"

/// In the player's combat mode; one that the game does not know counts as statistical.
bool PlayerHitRoll(const TFighterRecord& player, const TFighterRecord& opponent);

bool AlphaKeyHit();
bool ReflexHit();
