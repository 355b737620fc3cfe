/*
 * Runs the phase before close combat as a loop: AskAction draws the screen and reads a menu
 * choice, Perform carries it out, and the loop goes on while the result is Undecided. Refusals and
 * failed escapes therefore bring the player back to the menu, whereas firing, throwing a grenade
 * or closing in commits him to the fight. Left does not tell whether he survived, so callers must
 * look at Alive.
 */
#include "play/combat/range_phase.h"

#include "door/output.h"
#include "gamedata/game_texts.h"
#include "gamedata/laptop.h"
#include "gamedata/prompts.h"
#include "gamedata/screen_state.h"
#include "play/combat/damage.h"
#include "play/combat/escapes.h"
#include "play/combat/narration.h"
#include "play/combat/range_screen.h"
#include "play/combat/ranged_attacks.h"
#include "play/combat/trade.h"
#include "play/menu/menu.h"
#include "play/quests/conversation.h"

namespace {

namespace text {
constexpr TextId OddsAre{406}, OddsEnd{407};
constexpr TextId NoRangedWeapon{399}, NoAmmunition{400};
constexpr TextId NoGrenade{634}, GrenadeThrown{635};
constexpr TextId WillNotTalk{1449};
}  // namespace text

constexpr int RangeMenu = 24;

namespace action {
constexpr int NoMenu = 0;
constexpr int Part = 1501, Warp = 1502, CloseIn = 1503, Shoot = 1504, Bribe = 1505;
constexpr int Grenade = 1506, Flee = 1507, Talk = 1508, Trade = 1509, FullScreen = 1510;
}  // namespace action

enum class Result { Undecided, Fight, Left };

Result LeftIf(bool left) { return left ? Result::Left : Result::Undecided; }

Result PartPeacefully(const TFighterRecord& player, const TFighterRecord& opponent) {
    if (!opponent.Monster.HasFlag(monster_flag::Friendly)) {
        Print(OpponentMeansToFight);
        NewLineWaitForKey();
        return Result::Undecided;
    }
    SetColor(color::Magenta);
    ExpandCombatText(opponent.Monster.FriendText, player, opponent);
    return Result::Left;
}

// Trying to shoot without a weapon or ammunition costs nothing; a shot that is fired ends the
// phase.
Result Shoot(TFighterRecord& player, TFighterRecord& opponent) {
    if (!CanShoot(player.User)) {
        Print(player.User.Equipment[equipment::RangedWeapon].empty() ? text::NoRangedWeapon
                                                                     : text::NoAmmunition);
        return Result::Undecided;
    }
    PlayerRangedAttack(player, opponent);
    return Result::Fight;
}

Result ThrowGrenadeAction(TFighterRecord& player, TFighterRecord& opponent) {
    const int slot = FindGrenade(player.User);
    if (slot == 0) {
        Print(text::NoGrenade);
        NewLineWaitForKey();
        return Result::Undecided;
    }
    Print(text::GrenadeThrown);
    LaunchGrenade(player, opponent, slot);
    return Result::Fight;
}

// Making the opponent Friendly is what opens the way to PartPeacefully, which turns the player
// down as long as the flag is missing.
void OfferTalk(TMonsterData& opponent) {
    if (opponent.TalkTo == 0) {
        Print(text::WillNotTalk);
    } else if (TalkToPerson(opponent.TalkTo)) {
        opponent.MonsterFlags |= monster_flag::Friendly;
    }
    NewLineWaitForKey();
}

Result Perform(int code, TFighterRecord& player, TFighterRecord& opponent) {
    switch (code) {
        // Without a menu there is nothing to choose, and staying Undecided could loop for ever.
        case action::NoMenu: return Result::Left;
        case action::Part: return PartPeacefully(player, opponent);
        case action::Warp: return LeftIf(WarpOutOfFight(opponent));
        case action::CloseIn: return Result::Fight;
        case action::Shoot: return Shoot(player, opponent);
        case action::Bribe: return LeftIf(OfferBribe(player, opponent));
        case action::Grenade: return ThrowGrenadeAction(player, opponent);
        case action::Flee: EscapeFromRange(player, opponent); return Result::Left;
        case action::Talk: OfferTalk(opponent.Monster); return Result::Undecided;
        case action::Trade: return LeftIf(TradeWithOpponent(player.User, opponent));
        // FullScreen comes here and merely causes a redraw. Any other unlisted code ends the phase
        // if the player is dead by then.
        default: return LeftIf(!player.User.Alive);
    }
}

int AskAction(const TFighterRecord& player, TFighterRecord& opponent, bool expert) {
    // Messages such as the one for missing ammunition do not wait for a key themselves; without
    // this wait the cleared screen would swallow them.
    if (UnreadOutput) NewLineWaitForKey();
    ClearScreen();
    ShowRangeScreen(player.User, opponent, expert);
    NewLine();
    if (HasLaptopFeature(player.User, laptop_feature::CombatOdds)) {
        Print(text::OddsAre, Round(CombatOdds(player, opponent)), text::OddsEnd);
    }
    return RunMenu(RangeMenu);
}

}  // namespace

bool RangeCombatLoop(TFighterRecord& player, TFighterRecord& opponent) {
    // Counted before any choice, so parting in peace or fleeing counts as a combat for both sides
    // too.
    ++player.User.CombatCount;
    ++opponent.User.CombatCount;
    Result result = Result::Undecided;
    for (int code = 0; result == Result::Undecided;) {
        // The previous code is kept for this test: an expert who asks for the full screen gets it
        // once, and after his next choice the expert view is back.
        code = AskAction(player, opponent, player.User.ExpertMode && code != action::FullScreen);
        result = Perform(code, player, opponent);
    }
    RefreshPictelScreen();
    return result == Result::Fight;
}
