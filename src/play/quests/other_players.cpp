/*
 * Shows another player's profile from his stored record, or starts a fight with him unless the
 * flags of the current level forbid it.
 */
#include "play/quests/other_players.h"

#include "gamedata/game_texts.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/profile.h"
#include "play/combat/combat.h"

namespace {

namespace text {
constexpr TextId NoFightsHere{15};
}

}  // namespace

void ShowOtherProfile(int userNumber) { ShowCharacterProfile(LoadUserRecord(userNumber)); }

bool SectorRestrictedAction(int userNumber) {
    if (LevelRecord(CurrentUser.MapLevel).LevelFlags & level_flag::NoPvp) {
        Print(text::NoFightsHere);
        return false;
    }
    FightPlayerClone(userNumber);
    // Tells that the fight took place, not who won it.
    return true;
}
