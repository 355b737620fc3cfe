// The fall of either fighter: gains, loot, and what the log and the news say of it.
#pragma once

#include "common/records/monster.h"

enum class FatalBlow { Close, Ranged, PartingShot };

/// A stored character may still warp away, which aborts the fight.
void OpponentKilled(TFighterRecord& player, TFighterRecord& opponent, FatalBlow how);
/// For a player at 0 hit points. True when his emergency warp saves him; otherwise he is killed.
bool WarpOrFall(TFighterRecord& player, TFighterRecord& opponent, FatalBlow how);

/// The player whose news tell of this fight: the stored character or the fortress's owner; else 0.
int OpponentsOwner(const TFighterRecord& opponent);
