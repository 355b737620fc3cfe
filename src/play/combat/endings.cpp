/*
 * Settles a fight once a fighter is out of hit points: OpponentKilled for the opponent, WarpOrFall
 * for the player. The player and a stored character may still be saved by an emergency warp, which
 * is tried before anything is awarded. Otherwise the winner is rewarded, the death is told, and
 * CombatKind decides which log and news entries follow. CombatKind and, for a stored character,
 * CombatOpponentUser must therefore be set before the fight. Cash is copied to the winner first
 * and cleared from the loser later, so the order of these steps matters.
 */
#include "play/combat/endings.h"

#include <utility>

#include "common/random.h"
#include "door/output.h"
#include "gamedata/data_set.h"
#include "gamedata/game_log.h"
#include "gamedata/inventory.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "gamedata/players.h"
#include "play/combat/combat.h"
#include "play/combat/damage.h"
#include "play/combat/narration.h"
#include "play/walk/death.h"

namespace {

namespace text {
constexpr TextId GoodsTaken{586}, GoodsOf{587}, GoodsEnd{588};
constexpr TextId PlayerBeaten{339}, Gained{304}, GainedAndMoney{305}, GainedEnd{306};
constexpr TextId LosersItem{397}, ItemDestroyed{398};
}  // namespace text

namespace log_text {
constexpr TextId WarpedAwayFrom{750}, KilledBy{759}, EntryEnd{771};
constexpr TextId ShieldsBeatenDown{733}, ShieldsShotDown{732};
}  // namespace log_text

namespace news_text {
constexpr TextId Attacker{2822}, KilledYou{2829}, YouWarpedAway{2830};
constexpr TextId AttackerDied{2826}, AndMoney{2827}, AttackerDiedEnd{2828};
constexpr TextId ShieldsBeatenDown{2640}, ShieldsShotDown{2641}, DefencesRepelled{2634};
}  // namespace news_text

/// How the player's death is told, for each FatalBlow.
struct DeathReport {
    DeathReason ByPlayer, ByFortress;
    TextId ToFortressOwner;
};
// PlayerKilled indexes this table with the value of FatalBlow, so the rows must keep the order of
// that enum.
constexpr DeathReport DeathReports[] = {
    {DeathReason::PlayerClose, DeathReason::FortressClose, TextId{2630}},
    {DeathReason::PlayerRanged, DeathReason::FortressRanged, TextId{2629}},
    {DeathReason::PlayerPartingShot, DeathReason::FortressPartingShot, TextId{2928}},
};

/// Less than a quarter of it is left.
bool IsWornOut(const TItem& item) {
    const TDeviceDef& definition = Definition(item);
    // Ammunition is measured by Var2, armour and shields by their uses; other items never count as
    // worn out. With a maximum of 40 uses, 10 left are still enough (40 < 40 fails), while 9 are
    // too few. The wide type keeps the product from overflowing.
    if (item.Is(application::Ammunition)) return std::int64_t{4} * item.Var2 < definition.Var2;
    return (item.Is(application::Armour) || item.Is(application::Shield)) &&
           4 * item.Uses < definition.MaxUse;
}

// An empty slot is ruled out before the draw and before its definition is looked up. A worn-out
// item is lost even when the slot's own chance spares it.
bool ItemLostWithLoser(const TFighterRecord& loser, int slot, const TItem& item) {
    return !item.empty() && (Chance(loser.Monster.SlotDisint[slot]) || IsWornOut(item));
}

void DestroyLoserItems(TFighterRecord& loser) {
    const std::string name = (IsCreature(loser) ? "The " : "") + ProperCase(loser.User.Alias);
    bool first = true;
    for (int i = 0; i < PossessionSlots; ++i) {
        // With 10 inventory slots out of 20, i = 0 gives slot 11, i = 9 gives slot 20, and i = 10
        // wraps round to slot 1.
        const int slot = (InventorySize + i) % PossessionSlots + 1;  // the equipment first
        TItem& item = Possession(loser.User, slot);
        if (!ItemLostWithLoser(loser, slot, item)) continue;
        // Sets the list off with an empty line, but only once and only if something is lost.
        if (std::exchange(first, false)) NewLine();
        Print(Ink{color::LightCyan}, name, text::LosersItem, ItemName(item), text::ItemDestroyed);
        // Emptied after its name has been printed, and before AwardVictory drops the rest, so a
        // destroyed item is not left lying about.
        item = {};
    }
}

void TakeGoods(TUserRecord& winner, TUserRecord& loser) {
    bool any = false;
    for (int kind = 1; kind <= loser.ProfileFigures.Count; ++kind) {
        // Reads the amount and clears it in one step, so the goods cannot stay with the loser as
        // well.
        const std::int64_t amount = std::exchange(loser.ProfileFigures[kind], 0);
        if (amount == 0) continue;
        Print(text::GoodsTaken, amount, text::GoodsOf, ProperCase(DataSetInfo.GoodsNames[kind]),
              text::GoodsEnd);
        winner.ProfileFigures[kind].AddClamped(amount);
        any = true;
    }
    if (any) NewLine();
}

/// Gives the winner his experience and as much as the loser has in cash. Returns the experience.
std::int64_t Reward(TUserRecord& winner, const TUserRecord& loser) {
    const std::int64_t gain = CombatGainValue(winner, loser, CombatKind == FightKind::PlayerClone);
    winner.Experience.AddClamped(gain);
    // The loser's cash stays in his record, because both callers still have to report the sum.
    winner.Money.AddClamped(loser.Money);
    return gain;
}

void TellDeath(const TFighterRecord& winner, const TFighterRecord& loser) {
    SetColor(color::Magenta);
    ExpandCombatText(loser.Monster.KillHimText, winner, loser);
}

// Goods and cash change hands in any case; only the items depend on the NoDrop flag, which is why
// it is tested so late.
void AwardVictory(TFighterRecord& winner, TFighterRecord& loser) {
    ++winner.User.Kills;
    loser.User.Alive = false;
    TellDeath(winner, loser);
    NewLine();
    TakeGoods(winner.User, loser.User);

    if (CombatKind == FightKind::PlayerClone) Print(text::PlayerBeaten);
    const std::int64_t gain = Reward(winner.User, loser.User);
    Print(text::Gained, gain, text::GainedAndMoney, loser.User.Money, text::GainedEnd);
    // Not before the line above has been printed, or it would tell the winner that he gained 0.
    loser.User.Money = 0;

    if (loser.Monster.HasFlag(monster_flag::NoDrop)) return;
    // Must come before the drop, so that only what survives is left behind.
    DestroyLoserItems(loser);
    DropAllPossessions(loser.User);
}

void StoredCharacterKilled(TFighterRecord& player, TFighterRecord& opponent) {
    const std::string name = ProperCase(opponent.User.Alias);
    if (SavedByEmergencyWarp(opponent.User)) {
        LogEntry(name, log_text::WarpedAwayFrom, PlayerName(), log_text::EntryEnd);
        AppendToPlayerNews(CombatOpponentUser, news_text::YouWarpedAway);
        // He stays alive and nothing is awarded. The flag is what tells RunPhases that this fight
        // had no real end, since OpponentKilled returns nothing.
        CombatAborted = true;
        return;
    }
    AwardVictory(player, opponent);
    LogEntry(name, log_text::KilledBy, PlayerName(), log_text::EntryEnd);
    AppendToPlayerNews(CombatOpponentUser, news_text::Attacker, PlayerName(), news_text::KilledYou);
}

// The reward is worked out first, from the experience and cash that the player still has. The news
// to a stored opponent quotes both, so the cash is cleared only after that entry, and
// KillCharacter comes last.
void PlayerKilled(TFighterRecord& player, TFighterRecord& opponent, FatalBlow how) {
    const DeathReport& report = DeathReports[static_cast<int>(how)];
    const std::int64_t gain = Reward(opponent.User, player.User);
    DeathReason reason = DeathReason::Monster;
    if (CombatKind == FightKind::PlayerClone) {
        reason = report.ByPlayer;
        PlayerNewsEntry(CombatOpponentUser, news_text::Attacker, PlayerName(), news_text::AttackerDied, gain,
                        news_text::AndMoney, player.User.Money, news_text::AttackerDiedEnd);
        // Only a stored character keeps what he wins, so only then is the cash not left behind as well.
        player.User.Money = 0;
    } else if (CombatKind == FightKind::Fortress) {
        reason = report.ByFortress;
        AppendToPlayerNews(OpponentsOwner(opponent), news_text::DefencesRepelled, PlayerName(),
                           report.ToFortressOwner);
    }
    TellDeath(opponent, player);
    KillCharacter(CurrentUserNumber, player.User, reason, opponent.User.Alias);
}

}  // namespace

// A stored character goes his own way because he may warp out. For a monster the award is all; for
// a fortress the log and its owner's news follow.
void OpponentKilled(TFighterRecord& player, TFighterRecord& opponent, FatalBlow how) {
    if (CombatKind == FightKind::PlayerClone) return StoredCharacterKilled(player, opponent);
    AwardVictory(player, opponent);
    if (CombatKind != FightKind::Fortress) return;
    // Any other fatal blow, a parting shot included, is reported as shot down.
    const bool close = how == FatalBlow::Close;
    LogEntry(PlayerName(), close ? log_text::ShieldsBeatenDown : log_text::ShieldsShotDown);
    AppendToPlayerNews(OpponentsOwner(opponent), news_text::Attacker, PlayerName(),
                       close ? news_text::ShieldsBeatenDown : news_text::ShieldsShotDown);
}

// True means that the player was saved and lives, false that his death has been fully dealt with.
// Callers must not read true as a fall.
bool WarpOrFall(TFighterRecord& player, TFighterRecord& opponent, FatalBlow how) {
    if (SavedByEmergencyWarp(player.User)) {
        CountLoggedEventB();
        return true;
    }
    PlayerKilled(player, opponent, how);
    return false;
}

// Gives a user number: the stored character himself, or the owner of the fortress. It is 0 for a
// monster and for a fortress number that the table does not have, which is tested before the table
// is indexed.
int OpponentsOwner(const TFighterRecord& opponent) {
    if (CombatKind == FightKind::PlayerClone) return CombatOpponentUser;
    const int fortress = opponent.Monster.FortressNumber;
    return CombatKind == FightKind::Fortress && FortressTable.Has(fortress)
               ? FortressTable[fortress].Owner.get()
               : 0;
}
