/*
 * Spends medical doses one at a time until the player is at full health or FindFewestUses finds no
 * further item, then reports the doses used and left.
 */
#include "play/walk/healing.h"

#include "common/random.h"
#include "gamedata/game_texts.h"
#include "gamedata/inventory.h"
#include "gamedata/live_state.h"

namespace {

namespace text {
constexpr TextId DosesUsed{1286}, DosesLeft{1287}, DosesLeftEnd{1288};
}

constexpr int TooManyDoses = 32767;
constexpr int LeastHealed = 3, HealedSpread = 10;

}  // namespace

void HealWithMedicalItems() {
    int doses = 0;
    while (CurrentUser.HitPoints < CurrentUser.MaxHitPoints) {
        const int slot = FindFewestUses(CurrentUser, application::Medical, TooManyDoses, 1);
        if (slot == 0) break;
        UseOneCharge(CurrentUser.Inventory[slot]);
        // Each dose heals 3 to 12 points, cut off at the maximum: at 45 of 50, a roll of 9 gives
        // 57 and so 50.
        const int healed = CurrentUser.HitPoints + LeastHealed + Random(HealedSpread);
        CurrentUser.HitPoints = std::min<int>(healed, CurrentUser.MaxHitPoints);
        ++doses;
    }
    Print(text::DosesUsed, doses, text::DosesLeft, TotalUses(CurrentUser, application::Medical),
          text::DosesLeftEnd);
}
