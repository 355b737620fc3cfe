/*
 * Reports the state of both fighters in two ways: as a coloured line of text, and as figures in
 * the shared CombatRecord. That record also remembers the hit points of the last update, from
 * which the next one works out the losses.
 */
#include "play/combat/status.h"

#include "gamedata/game_texts.h"
#include "gamedata/screen_state.h"

namespace {

namespace text {
constexpr TextId StatusOpen{258}, StatusClose{259}, Stunned{340};
}

void ShowCondition(const TFighterRecord& fighter) {
    const TUserRecord& user = fighter.User;
    Print(ProperCase(user.Alias), ": ", Ink{color::White}, user.HitPoints, '/', user.MaxHitPoints);
    if (fighter.Monster.StunRounds > 0) Print(text::Stunned);
}

// A dead fighter shows 0, whatever his record still holds.
int ShownHitPoints(const TUserRecord& user) { return user.Alive ? user.HitPoints.get() : 0; }

}  // namespace

void ShowCombatStatusLine(const TFighterRecord& player, const TFighterRecord& opponent) {
    Print(text::StatusOpen);
    ShowCondition(player);
    Print(Ink{color::Cyan}, "; ");
    ShowCondition(opponent);
    Print(text::StatusClose);
}

void UpdateCombatStatus(const TFighterRecord& player, const TFighterRecord& opponent, bool inCombat) {
    TCombatRecord& record = CombatRecord;
    record.PlayerPicture = player.Monster.CombatPic;
    // The loss must be taken before the next line overwrites the old figure: 50 stored and 38 now
    // gives 12.
    record.PlayerLoss = record.PlayerHitPoints - player.User.HitPoints;
    record.PlayerHitPoints = ShownHitPoints(player.User);
    record.PlayerMaxHitPoints = player.User.MaxHitPoints;
    record.OpponentPicture = opponent.Monster.CombatPic;
    record.OpponentLoss = record.OpponentHitPoints - opponent.User.HitPoints;
    record.OpponentHitPoints = ShownHitPoints(opponent.User);
    record.OpponentMaxHitPoints = opponent.User.MaxHitPoints;
    record.InCombat = inCombat;
    RefreshCombatRecord();
}
