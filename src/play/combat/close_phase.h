// The second phase of a fight, round by round at arm's length.
#pragma once

#include "common/records/monster.h"

/// True when it ended with the fall of a fighter, false when the player got away.
bool CloseCombatLoop(TFighterRecord& player, TFighterRecord& opponent);

/// The player's close and auxiliary weapons change places, unless the latter is a shield.
void SwapWeapons();
