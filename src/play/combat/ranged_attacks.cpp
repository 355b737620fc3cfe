/*
 * Plays out a ranged attack for either side of a fight. RangedAttack does the work for both: a
 * launched grenade first, then one try at knocking a possession away, then the shots. It reports
 * just whether the defender is out of hit points, and its two callers decide what follows from
 * that. The fighters' records are changed in place, so each step sees what the one before it left.
 */
#include "play/combat/ranged_attacks.h"

#include "common/colors.h"
#include "common/random.h"
#include "door/output.h"
#include "gamedata/ammunition.h"
#include "gamedata/data_set.h"
#include "gamedata/inventory.h"
#include "gamedata/items.h"
#include "gamedata/objects.h"
#include "play/combat/damage.h"
#include "play/combat/endings.h"
#include "play/combat/narration.h"
#include "play/combat/protection.h"

namespace {

namespace text {
constexpr TextId PersonsShockwave{636}, CreaturesShockwave{638};
}

const TItem& RangedWeapon(const TFighterRecord& fighter) {
    return fighter.User.Equipment[equipment::RangedWeapon];
}

void ShockwaveKnockOut(const TFighterRecord& attacker, TFighterRecord& defender) {
    if (!HasWeaponBit(RangedWeapon(attacker), weapon_bit::Shockwave)) return;
    if (defender.Monster.HasFlag(monster_flag::NoShock) || !Chance(SetupRecord.CombatChance)) return;
    TItem* item = RandomPossession(defender.User);
    if (!item) return;
    NewLine();
    // The name is noted before the text is expanded and before the item itself is handed to
    // DropItemHere.
    ItemsInFight.KnockedAway = ItemName(*item);
    SetColor(color::Red);
    ExpandCombatText(IsPerson(attacker) ? text::PersonsShockwave : text::CreaturesShockwave, attacker,
                     defender);
    DropItemHere(*item);
}

void FireShot(TFighterRecord& attacker, TFighterRecord& defender, int shot) {
    // With a chance of 70, a roll of 69 hits and a roll of 70 misses.
    if (Random(100) >= RangedHitChance(attacker.User, defender.User, shot)) {
        ShowCombatText(narration::RangedMiss, attacker, defender);
    } else if (const int damage = ItemDamage(RangedWeapon(attacker)); ArmourAbsorbs(defender.User)) {
        DamageArmour(attacker, defender, damage, false);
    } else {
        ShowCombatText(narration::RangedHit, attacker, defender);
        ApplyStunner(attacker, defender);
        Wound(defender.User, damage);
    }
    // A miss costs ammunition as well.
    ConsumeAmmunition(attacker.User, RangedWeapon(attacker));
}

/// True when it leaves the defender without hit points.
bool RangedAttack(TFighterRecord& attacker, TFighterRecord& defender, bool withHeading) {
    if (CombatTextST(attacker, defender)) return false;
    const TItem& weapon = RangedWeapon(attacker);
    const int shots = HasWeaponBit(weapon, weapon_bit::Burst) ? 3 : 1;
    if (withHeading)
        ShowCombatText(shots == 1 ? narration::OneShot : narration::ThreeShots, attacker, defender);

    const int grenade = FindGrenade(attacker.User);
    // Slot 0 stands for no grenade, and LaunchGrenade does not check for it.
    if (HasWeaponBit(weapon, weapon_bit::Launcher) && grenade != 0) {
        NewLine();
        LaunchGrenade(attacker, defender, grenade);
    }
    ShockwaveKnockOut(attacker, defender);

    // CanShoot is asked again before each shot because FireShot uses up ammunition: a burst with
    // enough left for two shots ends after the second.
    for (int shot = 1; shot <= shots && defender.User.HitPoints > 0 && CanShoot(attacker.User); ++shot) {
        if (withHeading || shot > 1) NewLine();
        FireShot(attacker, defender, shot);
    }
    return defender.User.HitPoints == 0;
}

}  // namespace

int FindGrenade(const TUserRecord& user) { return FindWithUses(user, application::Grenade); }

void LaunchGrenade(TFighterRecord& attacker, TFighterRecord& defender, int slot) {
    TItem& grenade = attacker.User.Inventory[slot];
    // At 12 hit points a roll of 30 is cut to 11. At 1 the limit is 0, and the inner max keeps it
    // from going below that.
    Wound(defender.User, std::min(RandomInItemRange(grenade), std::max(defender.User.HitPoints - 1, 0)));
    UseOneCharge(grenade);
    ShowCombatText(narration::GrenadeHit, attacker, defender);
}

void PlayerRangedAttack(TFighterRecord& player, TFighterRecord& opponent) {
    if (!RangedAttack(player, opponent, true)) return;
    NewLine();
    OpponentKilled(player, opponent, FatalBlow::Ranged);
}

bool OpponentRangedAttack(TFighterRecord& player, TFighterRecord& opponent, bool withHeading) {
    NewLine();
    if (!RangedAttack(opponent, player, withHeading)) return true;
    // Reached when the player has no hit points left; a true result from WarpOrFall becomes the
    // false that reports a rescue.
    return !WarpOrFall(player, opponent, withHeading ? FatalBlow::Ranged : FatalBlow::PartingShot);
}
