// Traps on the ground, which hurt, rob or send away whoever is no ally of their owner.
#pragma once

#include "common/records/place.h"

/// The bits of a trap's Var3.
namespace trap_bit {
constexpr int KeepsOwner = 0;  // when a fortress lays it; without this bit it is everybody's enemy
constexpr int SpoilsAmmunition = 1, SendsHome = 2, SummonsGuard = 3, Hidden = 4;
}  // namespace trap_bit

/// For a player about to step there. True when a trap is in his way, whether or not he braved it.
bool TriggerTrapAt(Place place);
/// For a player who reaches for another's trap.
void WarnAndTrigger(int slot);
