#include "play/combat/protection.h"

#include "common/random.h"
#include "gamedata/data_set.h"
#include "gamedata/items.h"
#include "play/combat/damage.h"
#include "play/combat/narration.h"

namespace {

bool TakesHit(TItem& item, int chance, std::int64_t damage) {
    if (item.Uses == 0 || !Chance(chance)) return false;
    item.Uses.AddClamped(-damage);
    return true;
}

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

bool ShieldBlocks(TUserRecord& defender, std::int64_t damage, bool raised) {
    TItem& shield = defender.Equipment[equipment::AuxWeapon];
    const int chance = static_cast<std::uint16_t>(shield.Var2) * (raised ? 4 : 1);
    return shield.Is(application::Shield) && TakesHit(shield, chance, damage);
}

bool ArmourAbsorbs(TUserRecord& defender, std::int64_t damage) {
    TItem& armour = defender.Equipment[equipment::Armour];
    return !armour.empty() && TakesHit(armour, armour.Var2, damage);
}

void ApplyStunner(const TFighterRecord& attacker, TFighterRecord& defender) {
    if (!HasWeaponBit(attacker.User.Equipment[equipment::RangedWeapon], weapon_bit::Stunner)) return;
    if (defender.Monster.HasFlag(monster_flag::NoStun)) return;
    Byte& rounds = defender.Monster.StunRounds;
    if (rounds == 0) {
        rounds = DrawStunRounds();
    } else if (Chance(SetupRecord.StunExtendChance)) {
        rounds.AddClamped(1);
    }
}

bool LosesAttackToStun(TFighterRecord& attacker, const TFighterRecord& defender) {
    if (attacker.Monster.StunRounds == 0) return false;
    --attacker.Monster.StunRounds;
    ShowCombatText(narration::Stunned, attacker, defender);
    return true;
}
