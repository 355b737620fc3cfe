// What an opponent does to the player's belongings before the fight begins.
#pragma once

#include "common/records/monster.h"

// Whether there is anything to draw a scavenger, or a thief.
bool FindsGroundLoot(const TFighterRecord& thief);
bool FindsInventoryLoot(const TUserRecord& victim, const TFighterRecord& thief);

/// An item that the opponent's rules name as a token of friendship makes him friendly.
void PrepareOpponent(const TUserRecord& player, TFighterRecord& opponent);
/// A thief trades his cheapest item for a better one from the ground or from the player's pack.
void LetThiefSteal(TUserRecord& player, TFighterRecord& opponent);
/// The player drops whatever the opponent's rules do not let him bring.
void DropForbiddenItems(TUserRecord& player, const TFighterRecord& opponent);
