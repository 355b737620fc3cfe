// One round of close combat: the player's blow, then his opponent's.
#pragma once

#include "common/records/monster.h"

/// What the player does with his half of a round.
enum class Stance {
    Attack,
    Deathpulse,    // many blows in one, at the risk of the weapon
    Busy,          // with something else, so that the opponent strikes for free
    ShieldRaised,  // the same, but his shield blocks four times as often
};

void CloseRound(TFighterRecord& player, TFighterRecord& opponent, Stance stance);
