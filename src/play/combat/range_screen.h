// The screen of the range phase: the player's options, and what he is up against.
#pragma once

#include "common/records/monster.h"

/// With pictures, the options that cannot be used are marked; an expert sees only the opponent.
void ShowRangeScreen(const TUserRecord& player, TFighterRecord& opponent, bool expert);

/// Also the answer to a player who hopes to part in peace.
constexpr TextId OpponentMeansToFight{233};
