// What comes between a hit and its victim, and the stun that keeps a fighter from striking at all.
#pragma once

#include <cstdint>

#include "common/records/monster.h"

// Each draws whether the item takes the hit.
bool ShieldBlocks(const TUserRecord& defender, bool raised);
bool ArmourAbsorbs(const TUserRecord& defender);

// Each wears the item down by the damage and tells of it. A close weapon's burner multiplies the wear.
void DamageShield(const TFighterRecord& attacker, TFighterRecord& defender, std::int64_t damage);
void DamageArmour(const TFighterRecord& attacker, TFighterRecord& defender, std::int64_t damage, bool close);

/// After a ranged hit.
void ApplyStunner(const TFighterRecord& attacker, TFighterRecord& defender);
/// Tells that the attacker is stunned, and uses up a round of it. True when that costs him this attack.
bool CombatTextST(TFighterRecord& attacker, const TFighterRecord& defender);
