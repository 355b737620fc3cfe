/*
 * Plays one round of close combat: the player may strike first, then the opponent, if it still has
 * hit points. A strike works out its damage and spends ammunition, then rolls to hit, and ends as
 * a miss or on shield, armour or body. Results go straight into the two fighter records and to the
 * screen as text.
 */
#include "play/combat/close_attacks.h"

#include "common/colors.h"
#include "common/random.h"
#include "door/output.h"
#include "gamedata/ammunition.h"
#include "gamedata/data_set.h"
#include "gamedata/items.h"
#include "play/combat/combat_modes.h"
#include "play/combat/damage.h"
#include "play/combat/narration.h"
#include "play/combat/protection.h"

namespace {

namespace text {
constexpr TextId WeaponBreaks{640};
}

struct Blow {
    std::int64_t Damage = 0;
    int BreakChance = 0;
};

// Gives a reference into the record, so spent ammunition and the broken bit stay with the fighter.
TItem& CloseWeapon(TFighterRecord& fighter) { return fighter.User.Equipment[equipment::CloseWeapon]; }

// Runs before the hit roll, so a miss costs ammunition too.
Blow Swing(TFighterRecord& attacker) {
    const Blow blow{.Damage = BlowDamage(attacker)};
    ConsumeAmmunition(attacker.User, CloseWeapon(attacker));
    return blow;
}

void AddDeathpulse(TFighterRecord& attacker, Blow& blow) {
    const int pulses = SetupRecord.BurstMin + Random(SetupRecord.BurstMax - SetupRecord.BurstMin + 1);
    // Ammunition is tested before each pulse, so the burst ends early when it runs out. Each pulse
    // adds damage and risk: with a BurstStep of 30 the chance goes 30, 60, 90, 100.
    for (int i = 0; i < pulses && HasAmmunitionFor(attacker.User, CloseWeapon(attacker)); ++i) {
        blow.Damage += AttackDamage(attacker.User);
        ConsumeAmmunition(attacker.User, CloseWeapon(attacker));
        blow.BreakChance = std::min(blow.BreakChance + SetupRecord.BurstStep, 100);
    }
}

void BreakWeapon(TFighterRecord& attacker, const TFighterRecord& defender) {
    NewLine();
    SetColor(color::Red);
    ExpandCombatText(text::WeaponBreaks, attacker, defender);
    CloseWeapon(attacker).Var3.Set(weapon_bit::Broken);
}

/// True when the blow got past shield and armour.
bool Land(TFighterRecord& attacker, TFighterRecord& defender, const Blow& blow, bool shieldRaised) {
    // Counts as a hit even when shield or armour then stops it. The shield is asked first, and
    // whichever stops the blow takes all its damage, leaving the hit points alone.
    ++attacker.User.Hits;
    if (ShieldBlocks(defender.User, shieldRaised)) {
        DamageShield(attacker, defender, blow.Damage);
        return false;
    }
    if (ArmourAbsorbs(defender.User)) {
        DamageArmour(attacker, defender, blow.Damage, true);
        return false;
    }
    ShowCombatText(narration::CloseHit, attacker, defender);
    Wound(defender.User, blow.Damage);
    return true;
}

void Miss(TFighterRecord& attacker, const TFighterRecord& defender) {
    ++attacker.User.Misses;
    ShowCombatText(narration::CloseMiss, attacker, defender);
}

void PlayerStrikes(TFighterRecord& player, TFighterRecord& opponent, bool deathpulse) {
    Blow blow = Swing(player);
    if (deathpulse) AddDeathpulse(player, blow);
    // The weapon can break only when the blow reaches the body, and without a deathpulse the
    // chance stays 0.
    if (!PlayerHitRoll(player, opponent)) {
        Miss(player, opponent);
    } else if (Land(player, opponent, blow, false) && Chance(blow.BreakChance)) {
        BreakWeapon(player, opponent);
    }
    NewLine();
}

// The opponent has no deathpulse, so its break chance stays 0 and the result of Land is not
// needed.
void OpponentStrikes(TFighterRecord& player, TFighterRecord& opponent, bool shieldRaised) {
    const Blow blow = Swing(opponent);
    if (RollAtMost(CloseHitChance(opponent, player))) {
        Land(opponent, player, blow, shieldRaised);
    } else {
        Miss(opponent, player);
    }
    NewLine();
}

}  // namespace

void CloseRound(TFighterRecord& player, TFighterRecord& opponent, Stance stance) {
    const bool attacks = stance == Stance::Attack || stance == Stance::Deathpulse;
    // When CombatTextST gives true, that fighter does not strike. It is not called for a player
    // whose stance is no attack, nor for an opponent without hit points.
    if (attacks && !CombatTextST(player, opponent)) {
        PlayerStrikes(player, opponent, stance == Stance::Deathpulse);
    }
    if (opponent.User.HitPoints > 0 && !CombatTextST(opponent, player)) {
        OpponentStrikes(player, opponent, stance == Stance::ShieldRaised);
    }
}
