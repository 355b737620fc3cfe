// The first phase of a fight, while the two sides are still apart.
#pragma once

#include "common/records/monster.h"

/// True when the player has chosen to fight, false when he has left.
bool RangeCombatLoop(TFighterRecord& player, TFighterRecord& opponent);
