// The second phase of a fight, round by round at arm's length.
#pragma once

#include "common/records/monster.h"

/// True when it ended with the fall of a fighter, false when the player got away.
bool CloseCombatLoop(TFighterRecord& player, TFighterRecord& opponent);
