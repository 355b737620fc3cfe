// What comes between a hit and its victim, and the stun that keeps a fighter from striking at all.
#pragma once

#include <cstdint>

#include "common/records/monster.h"

// Each draws whether the item takes the hit. If it does, it wears by the damage and the result is true.
bool ShieldBlocks(TUserRecord& defender, std::int64_t damage, bool raised);
bool ArmourAbsorbs(TUserRecord& defender, std::int64_t damage);

/// After a ranged hit.
void ApplyStunner(const TFighterRecord& attacker, TFighterRecord& defender);
/// True when the attacker loses this attack, which uses up a round of his stun.
bool LosesAttackToStun(TFighterRecord& attacker, const TFighterRecord& defender);
