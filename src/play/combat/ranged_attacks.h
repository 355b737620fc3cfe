// Shots and grenades.
#pragma once

#include "common/records/monster.h"

/// The first inventory slot with a grenade that has uses; 0 when there is none.
int FindGrenade(const TUserRecord& user);
/// A grenade never takes the last hit point.
void LaunchGrenade(TFighterRecord& attacker, TFighterRecord& defender, int slot);

// Each fires the ranged weapon with all its upgrades, and ends the fight when that fells the other.
void PlayerRangedAttack(TFighterRecord& player, TFighterRecord& opponent);
/// Without a heading it is the parting shot at a player who flees. False when an emergency warp saved him.
bool OpponentRangedAttack(TFighterRecord& player, TFighterRecord& opponent, bool withHeading);
