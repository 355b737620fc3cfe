// Where a weapon's shots come from: rounds of its own kind, an energy pack, or with uni-ammo any rounds.
// Rounds keep their kind in Var1 and their number in Var2; a pack its efficiency in percent and its charge.
#pragma once

#include <cstdint>
#include <optional>

#include "common/records/user.h"

/// The energy in one round; 0 for a kind that the data set does not use.
int AmmoRate(std::int64_t kind);
/// Of an item of rounds.
bool AmmoKindEnabled(const TItem& rounds);

std::int64_t PackShotCost(int kind, int shots, const TItem& pack);
/// A pack without a positive efficiency never can.
bool PackCanFire(const TItem& pack, int kind);

struct UniAmmoSource {
    int Slot, Rounds;  // those that one shot takes
};
std::optional<UniAmmoSource> FindUniAmmoSource(const TUserRecord& user, const TItem& weapon);

bool HasAmmunitionFor(const TUserRecord& user, const TItem& weapon);
/// Pays for one shot.
void ConsumeAmmunition(TUserRecord& user, const TItem& weapon);
