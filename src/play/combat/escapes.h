// The ways out of a fight that both phases offer: running, warping and paying.
#pragma once

#include "common/records/monster.h"
#include "gamedata/game_texts.h"

// The flight itself, once it is certain. An opponent who can shoot still gets a parting shot.
void EscapeFromRange(TFighterRecord& player, TFighterRecord& opponent);
void EscapeFromClose(TFighterRecord& player, TFighterRecord& opponent);

// True when the player has left the fight.
bool WarpOutOfFight(const TFighterRecord& opponent);
bool OfferBribe(TFighterRecord& player, TFighterRecord& opponent);

/// Tells why the player's offer came to nothing, waits until he has read it, and is false.
bool NoDeal(const TextPiece& reason);
