// How the two fighters stand, for the screen and for displays with gauges.
#pragma once

#include "common/records/monster.h"

void ShowCombatStatusLine(const TFighterRecord& player, const TFighterRecord& opponent);
void UpdateCombatStatus(const TFighterRecord& player, const TFighterRecord& opponent, bool inCombat);
