/*
 * Decides whether shield or armour takes a hit, wears them down, and keeps the count of stun
 * rounds. ShieldBlocks and ArmourAbsorbs change nothing in the defender; the Damage functions
 * apply the wear without checking that the item is there, so they belong after a draw that
 * succeeded.
 */
#include "play/combat/protection.h"

#include "common/random.h"
#include "gamedata/data_set.h"
#include "gamedata/items.h"
#include "play/combat/damage.h"
#include "play/combat/narration.h"

namespace {

constexpr int RaisedShieldFactor = 4;

int BurnerLevel(const TFighterRecord& attacker) {
    return UpgradeLevel(attacker.User.Equipment[equipment::CloseWeapon]);
}

// Starts from the number of thresholds and loses a round for each that the draw reaches, so they
// must ascend. With thresholds 40, 70, 90 and 97 a draw of 75 gives 2 rounds, 10 gives 4 and 98
// none.
int DrawStunRounds() {
    const int draw = Random(100);
    int rounds = SetupRecord.StunThreshold.Count;
    for (const Word threshold : SetupRecord.StunThreshold) {
        if (draw < threshold) break;
        --rounds;
    }
    return rounds;
}

}  // namespace

bool ShieldBlocks(const TUserRecord& defender, bool raised) {
    const TItem& shield = defender.Equipment[equipment::AuxWeapon];
    const int chance = static_cast<std::uint16_t>(shield.Var2) * (raised ? RaisedShieldFactor : 1);
    return shield.Is(application::Shield) && shield.Uses > 0 && Chance(chance);
}

bool ArmourAbsorbs(const TUserRecord& defender) {
    const TItem& armour = defender.Equipment[equipment::Armour];
    return !armour.empty() && armour.Uses > 0 && Chance(armour.Var2);
}

void DamageShield(const TFighterRecord& attacker, TFighterRecord& defender, std::int64_t damage) {
    defender.User.Equipment[equipment::AuxWeapon].Uses.AddClamped(-damage * BurnerLevel(attacker));
    ShowCombatText(narration::CloseOnShield, attacker, defender);
}

void DamageArmour(const TFighterRecord& attacker, TFighterRecord& defender, std::int64_t damage, bool close) {
    // A ranged hit ignores the burner: at level 3, 30 points of damage wear off 90 in close combat
    // but 30 at range.
    defender.User.Equipment[equipment::Armour].Uses.AddClamped(-damage * (close ? BurnerLevel(attacker) : 1));
    ShowCombatText(close ? narration::CloseOnArmour : narration::RangedOnArmour, attacker, defender);
}

void ApplyStunner(const TFighterRecord& attacker, TFighterRecord& defender) {
    if (!HasWeaponBit(attacker.User.Equipment[equipment::RangedWeapon], weapon_bit::Stunner)) return;
    if (defender.Monster.HasFlag(monster_flag::NoStun)) return;
    Byte& rounds = defender.Monster.StunRounds;
    // The full draw is for a fighter not yet stunned; a stunned one gains at most one round per
    // hit, clamped so that the byte cannot wrap to 0.
    if (rounds == 0) {
        rounds = DrawStunRounds();
    } else if (Chance(SetupRecord.StunExtendChance)) {
        rounds.AddClamped(1);
    }
}

bool CombatTextST(TFighterRecord& attacker, const TFighterRecord& defender) {
    if (attacker.Monster.StunRounds == 0) return false;
    --attacker.Monster.StunRounds;
    ShowCombatText(narration::Stunned, attacker, defender);
    return true;
}
