/*
 * Works out the figures of a fight: chances to hit, damage, the odds and the worth of a victory.
 * The chances set an attribute of the attacker against the defender's agility; none is capped at
 * 100 here, and RollAtMost turns one into success or failure. Damage is a random draw from the
 * weapon's range, multiplied by the factors that apply. Wound is the only function here that
 * changes a fighter's record.
 */
#include "play/combat/damage.h"

#include "common/random.h"
#include "gamedata/ammunition.h"
#include "gamedata/items.h"

namespace {

constexpr Real BerserkFactor = 1.1L;
constexpr Real CrippledFactor = 0.35L;  // of a broken weapon, and of one without ammunition

/// 50 when the attacker's attribute equals the defender's agility.
Real PercentAgainstAgility(const TUserRecord& attacker, Attribute attribute, const TUserRecord& defender) {
    // An attribute of 30 against an agility of 20 gives 50 * 30 / 20 = 75.
    return SafeDivide(50.0L * EffectiveAttribute(attacker, attribute),
                      EffectiveAttribute(defender, Attribute::Agility));
}

// The samples are random draws, so estimates built on this differ a little from call to call.
Real MeanOf(auto sample) {
    constexpr int Samples = 100;
    Real sum = 0;
    for (int i = 0; i < Samples; ++i) sum += sample();
    return sum / Samples;
}

/// The damage that armour or a shield can be expected to take off its wearer.
std::int64_t Protection(const TItem& item) { return PercentOf(item.Uses, item.Var2); }

}  // namespace

Real AttributeRatioPercent(const TUserRecord& attacker, const TUserRecord& defender) {
    return defender.Agility == 0 ? 100 : PercentAgainstAgility(attacker, Attribute::Agility, defender);
}

Real CloseHitChance(const TFighterRecord& attacker, const TFighterRecord& defender) {
    // Against an agility of 0 the weapon's accuracy is left out, but the berserk factor below
    // still applies.
    const Real chance = defender.User.Agility == 0
                            ? 100
                            : PercentAgainstAgility(attacker.User, Attribute::Dexterity, defender.User) *
                                  AccurizeFactor(attacker.User.Equipment[equipment::CloseWeapon]);
    return attacker.Monster.HasFlag(monster_flag::Berserk) ? chance * BerserkFactor : chance;
}

Real RangedHitChance(const TUserRecord& attacker, const TUserRecord& defender, int shot) {
    if (defender.Agility == 0) return 100;
    // A chance of 75 on the first shot falls to 60 on the second and 45 on the third.
    const Real recoil = shot == 2 ? 0.8L : shot == 3 ? 0.6L : 1;
    return PercentAgainstAgility(attacker, Attribute::Dexterity, defender) * recoil *
           AccurizeFactor(attacker.Equipment[equipment::RangedWeapon]);
}

bool RollAtMost(Real chance) { return Random(100) <= chance; }

int RandomInItemRange(const TItem& item) { return std::max(0, RandomItemValue(item)); }

int AttackDamage(const TUserRecord& user) {
    const TItem& weapon = user.Equipment[equipment::CloseWeapon];
    // Random(2) gives 0 or 1, so with an attribute factor of 1 bare hands do 1 or 2 points.
    if (weapon.empty()) return Round(Random(2) * AttributeFactor(user)) + 1;
    return Round(RandomInItemRange(weapon) * AttributeFactor(user) * IntensifyFactor(weapon));
}

int ItemDamage(const TItem& item) { return Round(RandomInItemRange(item) * IntensifyFactor(item)); }

// The factors add up, with rounding after each: 100 points become 35 with a broken weapon, 12 if
// it also lacks ammunition, and 13 if the attacker is berserk as well.
int BlowDamage(const TFighterRecord& attacker) {
    const TItem& weapon = attacker.User.Equipment[equipment::CloseWeapon];
    int damage = AttackDamage(attacker.User);
    if (IsBroken(weapon)) damage = Round(damage * CrippledFactor);
    if (!HasAmmunitionFor(attacker.User, weapon)) damage = Round(damage * CrippledFactor);
    if (attacker.Monster.HasFlag(monster_flag::Berserk)) damage = Round(damage * BerserkFactor);
    return damage;
}

void Wound(TUserRecord& user, std::int64_t damage) { user.HitPoints.AddClamped(-damage); }

bool IsBroken(const TItem& weapon) { return HasWeaponBit(weapon, weapon_bit::Broken); }

bool HasWeaponBit(const TItem& weapon, int bit) { return !weapon.empty() && weapon.Var3.Has(bit); }

bool CanShoot(const TUserRecord& user) {
    const TItem& weapon = user.Equipment[equipment::RangedWeapon];
    return !weapon.empty() && HasAmmunitionFor(user, weapon);
}

Real FightStrength(const TFighterRecord& attacker, const TFighterRecord& defender) {
    const TUserRecord &user = attacker.User, &target = defender.User;

    Real close = MeanOf([&] { return AttackDamage(user); }) * CloseHitChance(attacker, defender) / 100;
    if (!HasAmmunitionFor(user, user.Equipment[equipment::CloseWeapon])) close *= CrippledFactor;

    Real ranged = 0;
    if (CanShoot(user)) {
        ranged = MeanOf([&] { return ItemDamage(user.Equipment[equipment::RangedWeapon]); }) *
                 RangedHitChance(user, target, 1) / 100;
    }

    Real life = target.HitPoints;
    const TItem &armour = target.Equipment[equipment::Armour],
                &shield = target.Equipment[equipment::AuxWeapon];
    if (!armour.empty()) life += Protection(armour);
    if (shield.Is(application::Shield)) life += Protection(shield);

    // One expected shot is taken off the life first, then the rest is shared out among close
    // blows: life 60, shot 10 and blow 9 give 50 / 10 = 5 rounds. A lower result thus means a
    // stronger attacker. The lower bound of 1 keeps the result above 0, since CombatOdds divides
    // by it.
    return std::max<Real>(life - ranged, 1) / (close + 1);
}

Real CombatOdds(const TFighterRecord& player, const TFighterRecord& opponent) {
    const Real roundsToWin = FightStrength(player, opponent);
    // A player who needs 5 rounds against an opponent who needs 10 gets 10 * 5 / 10 + 1 = 6.
    return 10 * roundsToWin / FightStrength(opponent, player) + 1;
}

std::int64_t CombatGainValue(const TUserRecord& winner, const TUserRecord& loser, bool playerFight) {
    Real gain = loser.Experience;
    // A loser with 1000 points is worth 100 + 600 = 700 to a winner with 400, but only 100 to a
    // winner with 2000.
    if (playerFight) gain = Round(gain / 10) + std::max<Real>(0, gain - winner.Experience);
    return Round(std::max<Real>(gain, 0));
}

std::int64_t BribeAmount(const TUserRecord& player, const TUserRecord& opponent) {
    return PercentOf(std::max<std::int64_t>(player.Money, opponent.Money), 50);
}
