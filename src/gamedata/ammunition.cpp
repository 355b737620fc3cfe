/*
 * Finds and spends what a weapon fires. Its sources are tried in a fixed order: rounds of its own
 * kind, then an energy pack, then other rounds through uni-ammo. HasAmmunitionFor and
 * ConsumeAmmunition share the same finders in the same order, so a shot that the first allows is
 * one that the second can pay for. AmmoRate, the energy in one round, is the common measure that
 * lets packs and foreign rounds stand in.
 */
#include "gamedata/ammunition.h"

#include "gamedata/data_set.h"
#include "gamedata/items.h"

namespace {

// Kind 0 stands for a weapon that needs no ammunition, and for no weapon at all.
int KindOf(const TItem& weapon) { return weapon.empty() ? 0 : UnpackItemStats(weapon.Var1).Kind; }

/// Of the matching items, the first with the least in it; 0 when none matches.
int FindEmptiest(const TUserRecord& user, const auto& matches) {
    // Slots count from 1, which leaves 0 free for "none". On a tie the lower slot stays, as the
    // comparison is strict.
    int found = 0;
    for (int slot = 1; slot <= InventorySize; ++slot) {
        const TItem& item = user.Inventory[slot];
        if (matches(item) && (found == 0 || item.Var2 < user.Inventory[found].Var2)) found = slot;
    }
    return found;
}

int FindRounds(const TUserRecord& user, int kind) {
    return FindEmptiest(user, [&](const TItem& item) {
        return item.Is(application::Ammunition) && item.Var1 == kind && item.Var2 != 0;
    });
}

int FindPack(const TUserRecord& user, int kind) {
    return FindEmptiest(
        user, [&](const TItem& item) { return item.Is(application::EnergyPack) && PackCanFire(item, kind); });
}

// Using up the last round clears the whole item, so no stack of 0 rounds stays in the slot: 5 less
// 3 leaves 2, but 3 less 3 leaves an empty slot.
void TakeRounds(TItem& rounds, int count) {
    if (rounds.Var2 > count) {
        rounds.Var2 -= count;
    } else {
        rounds = {};
    }
}

}  // namespace

int AmmoRate(std::int64_t kind) {
    return SetupRecord.AmmoRate.Has(kind) && kind <= SetupRecord.AmmoKinds ? SetupRecord.AmmoRate[kind].get()
                                                                           : 0;
}

bool AmmoKindEnabled(const TItem& rounds) { return AmmoRate(rounds.Var1) != 0; }

// The lower the efficiency, the dearer the shot: at 30 energy a round, a pack of 50 percent pays
// 30 * 1 * 100 / 50 = 60.
std::int64_t PackShotCost(int kind, int shots, const TItem& pack) {
    return Round(SafeDivide(Real(AmmoRate(kind)) * shots * 100, pack.Var1));
}

bool PackCanFire(const TItem& pack, int kind) {
    // The cost must be below the charge, not equal to it, so a shot never empties a pack: a cost
    // of 60 needs a charge of 61.
    return AmmoRate(kind) != 0 && pack.Var1 > 0 && PackShotCost(kind, 1, pack) < pack.Var2;
}

// Takes the first slot that can pay for a whole shot by itself; stacks are not added together.
std::optional<UniAmmoSource> FindUniAmmoSource(const TUserRecord& user, const TItem& weapon) {
    const int rate = AmmoRate(KindOf(weapon));
    if (rate == 0 || !weapon.Var3.Has(weapon_bit::UniAmmo)) return {};
    for (int slot = 1; slot <= InventorySize; ++slot) {
        const TItem& item = user.Inventory[slot];
        // Kind and rounds are taken from the low words.
        const int kind = item.Var1 & 0xFFFF, rounds = item.Var2 & 0xFFFF;
        // A rate of 0 must be passed over here, because the next step divides by it.
        if (!item.Is(application::Ammunition) || AmmoRate(kind) == 0) continue;
        // Rounded up, and the surplus energy is lost: a weapon of rate 50 fed with rounds of rate
        // 20 takes 3, not 2.5.
        const int needed = RoundUp(Real(rate) / AmmoRate(kind));
        if (rounds >= needed) return UniAmmoSource{slot, needed};
    }
    return {};
}

bool HasAmmunitionFor(const TUserRecord& user, const TItem& weapon) {
    const int kind = KindOf(weapon);
    return kind == 0 || FindRounds(user, kind) || FindPack(user, kind) || FindUniAmmoSource(user, weapon);
}

// Does nothing when no source is found and doesn't report it, so ask HasAmmunitionFor first.
void ConsumeAmmunition(TUserRecord& user, const TItem& weapon) {
    const int kind = KindOf(weapon);
    if (kind == 0) return;
    if (const int slot = FindRounds(user, kind)) {
        TakeRounds(user.Inventory[slot], 1);
    } else if (const int pack = FindPack(user, kind)) {
        user.Inventory[pack].Var2 -= PackShotCost(kind, 1, user.Inventory[pack]);
    } else if (const auto source = FindUniAmmoSource(user, weapon)) {
        TakeRounds(user.Inventory[source->Slot], source->Rounds);
    }
}
