/*
 * Carries out the ways of leaving a fight and records them. Fleeing cannot fail here: both entry
 * points pass their own story and colour to Flee, which logs the flight, counts it and then lets
 * the opponent shoot or tells the story. Warping and bribing can fail, and neither is logged until
 * it has succeeded. All three go through LogEscape, which picks its texts by the kind of fight.
 */
#include "play/combat/escapes.h"

#include "door/output.h"
#include "gamedata/data_set.h"
#include "gamedata/game_log.h"
#include "gamedata/players.h"
#include "gamedata/prompts.h"
#include "gamedata/scene.h"
#include "play/combat/combat.h"
#include "play/combat/damage.h"
#include "play/combat/endings.h"
#include "play/combat/narration.h"
#include "play/combat/ranged_attacks.h"
#include "script/hooks.h"

namespace {

namespace text {
constexpr TextId PartingShot{464};
constexpr TextRange TakesNoBribes{2664, 2667}, BribeIs{2055, 2057}, PayIt{2058, 2059};
constexpr TextId Yes{2060}, No{2061};
constexpr TextRange BribeTaken{2062, 2065}, BribeTooDear{2066, 2067}, BribeWithheld{2068, 2070};
}  // namespace text

namespace news_text {
constexpr TextId Attacker{2822}, DefencesRepelled{2634};
}

/// The texts that follow the player's name in the log and in the news.
struct EscapeReport {
    TextId PlayerLog, PlayerNews, FortressLog, FortressNews;
};
constexpr EscapeReport Flight{{748}, {2824}, {730}, {2633}};
constexpr EscapeReport Warp{{749}, {2823}, {719}, {2631}};
constexpr EscapeReport Bribe{{747}, {2825}, {720}, {2632}};

// Only fights over a fortress or against a player's clone leave a trace; in other kinds the call
// does nothing. A clone with BriefLog gets neither log entry nor news, while the fortress case
// does not look at that flag.
void LogEscape(const EscapeReport& report, const TFighterRecord& opponent) {
    if (CombatKind == FightKind::Fortress) {
        LogEntry(PlayerName(), report.FortressLog);
        AppendToPlayerNews(OpponentsOwner(opponent), news_text::DefencesRepelled, PlayerName(),
                           report.FortressNews);
    } else if (CombatKind == FightKind::PlayerClone && !opponent.Monster.HasFlag(monster_flag::BriefLog)) {
        LogEntry(PlayerName(), report.PlayerLog);
        AppendToPlayerNews(OpponentsOwner(opponent), news_text::Attacker, PlayerName(), report.PlayerNews);
    }
}

/// False when he has nothing to shoot with.
bool OpponentPartingShot(TFighterRecord& player, TFighterRecord& opponent) {
    if (!CanShoot(opponent.User)) return false;
    Print(text::PartingShot);
    OpponentRangedAttack(player, opponent, false);
    return true;
}

// The log entry and the count come before the shot, so they stand whatever the shot does. The shot
// replaces the story: a player who has been fired at is not told it.
void Flee(TFighterRecord& player, TFighterRecord& opponent, TextRange story, int storyColor) {
    LogEscape(Flight, opponent);
    ++player.User.TimesFled;
    if (OpponentPartingShot(player, opponent)) return;
    SetColor(storyColor);
    ExpandCombatText(story, player, opponent);
}

}  // namespace

void EscapeFromRange(TFighterRecord& player, TFighterRecord& opponent) {
    Flee(player, opponent, opponent.Monster.FleeRanText, color::LightMagenta);
}

void EscapeFromClose(TFighterRecord& player, TFighterRecord& opponent) {
    Flee(player, opponent, opponent.Monster.FleeText, color::Magenta);
}

bool WarpOutOfFight(const TFighterRecord& opponent) {
    if (!HookWarpInCombat()) return false;
    LogEscape(Warp, opponent);
    return true;
}

bool NoDeal(const TextPiece& reason) {
    Print(reason);
    NewLineWaitForKey();
    return false;
}

bool OfferBribe(TFighterRecord& player, TFighterRecord& opponent) {
    const ScopedLocation scene(DataSetInfo.CombatLocation);
    if (opponent.Monster.HasFlag(monster_flag::NoSurrender)) return NoDeal(text::TakesNoBribes);

    const std::int64_t amount = BribeAmount(player.User, opponent.User);
    Print(text::BribeIs, amount, text::PayIt);
    if (!ConfirmKey(text::Yes, text::No)) return NoDeal(text::BribeWithheld);
    // The comparison is strict, so paying must leave something over: with 500 in hand a bribe of
    // 500 is refused and one of 499 goes through.
    if (player.User.Money <= amount) return NoDeal(text::BribeTooDear);

    Print(text::BribeTaken);
    player.User.Money -= amount;
    opponent.User.Money.AddClamped(amount);
    ++player.User.TimesSurrendered;
    LogEscape(Bribe, opponent);
    return true;
}
