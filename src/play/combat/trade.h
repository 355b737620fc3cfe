// Buying one of the opponent's possessions instead of fighting him for it.
#pragma once

#include "common/records/monster.h"

bool OpponentHasGoods(TFighterRecord& opponent);
/// True when the player bought something, which ends the fight.
bool TradeWithOpponent(TUserRecord& player, TFighterRecord& opponent);
