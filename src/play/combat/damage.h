// The arithmetic of a fight: chances to hit, damage, the odds, and what a victory is worth.
// Chances are in percent.
#pragma once

#include "common/numbers.h"
#include "common/records/monster.h"

/// The chance to flee, scan or heal under the other's nose.
Real AttributeRatioPercent(const TUserRecord& attacker, const TUserRecord& defender);
Real CloseHitChance(const TFighterRecord& attacker, const TFighterRecord& defender);
/// Of the first, second or third shot of a burst.
Real RangedHitChance(const TUserRecord& attacker, const TUserRecord& defender, int shot);
/// A draw from 0 to 99 that may equal the chance, so that even a chance of 0 sometimes comes off.
bool RollAtMost(Real chance);

/// A draw from the item's damage, before strength and upgrades; never below 0.
int RandomInItemRange(const TItem& item);
/// One blow with the close weapon, or with bare hands.
int AttackDamage(const TUserRecord& user);
/// One shot; it does not depend on strength.
int ItemDamage(const TItem& item);
/// A blow as it lands: weaker with a broken or unloaded weapon, stronger when berserk.
int BlowDamage(const TFighterRecord& attacker);

/// Takes the damage from the hit points, down to 0.
void Wound(TUserRecord& user, std::int64_t damage);

// False for an empty slot, whatever its last item left in it.
bool HasWeaponBit(const TItem& weapon, int bit);
bool IsBroken(const TItem& weapon);
/// He has a ranged weapon and ammunition for it.
bool CanShoot(const TUserRecord& user);

/// The rounds that the attacker needs to beat the defender, estimated from sample blows.
Real FightStrength(const TFighterRecord& attacker, const TFighterRecord& defender);
/// The combat computer's figure: 11 for an even match, less when the player has the better of it.
Real CombatOdds(const TFighterRecord& player, const TFighterRecord& opponent);

/// The experience that the winner gains.
std::int64_t CombatGainValue(const TUserRecord& winner, const TUserRecord& loser, bool playerFight);
std::int64_t BribeAmount(const TUserRecord& player, const TUserRecord& opponent);
