/*
 * Lets hostile fortresses near the player fire on him or demand a toll. FortressGunsFire walks the
 * fortress table and sends each armed one in reach to RefuseFortressToll or PayFortressToll. Both
 * can end in ForceFortressPassage, where the shot meets the armour or the player and may kill him.
 */
#include "play/walk/fortress_guns.h"

#include "common/random.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_log.h"
#include "gamedata/level_maps.h"
#include "gamedata/live_state.h"
#include "gamedata/places.h"
#include "gamedata/players.h"
#include "gamedata/prompts.h"
#include "gamedata/screen_state.h"
#include "play/combat/damage.h"
#include "play/walk/death.h"

namespace {

namespace text {
constexpr TextRange GunWakes{2866, 2867};
constexpr TextId GunIs{2868}, GunFires{2869}, GunFiresEnd{2870};
constexpr TextId ArmourHolds{2882}, HitFor{2871}, HitForEnd{2872};
constexpr TextId TollIs{2883}, AskPay{2886}, CannotPay{2887};
constexpr TextRange TollIsEnd{2884, 2885}, Paid{2888, 2890};
constexpr TextId NewsFiredAt{2817}, NewsFiredAtEnd{2818};
constexpr TextId NewsTollFrom{2814}, NewsTollOf{2815}, NewsTollEnd{2816};
}  // namespace text

/// Whatever its devices, no fortress reaches this far.
constexpr int OutOfReach = 5;

// The armour takes a hit whole or not at all; the damage then comes off its uses instead of the
// player's hit points.
bool ArmourTakes(int damage) {
    TItem& armour = CurrentUser.Equipment[equipment::Armour];
    if (armour.empty() || Random(100) > armour.Var2 || armour.Uses == 0) return false;
    armour.Uses.AddClamped(-damage);
    return true;
}

// Expects a fortress with a gun in stock, which IsArmedAgainstPlayer has checked for both ways
// that lead here.
void ForceFortressPassage(int number) {
    const TFortressRecord& fortress = FortressTable[number];
    const TItem gun = GetStockItem(number, application::FortressGun);
    PlayerNewsEntry(fortress.Owner, PlayerNewsFortress(number), text::NewsFiredAt, PlayerName(),
                    text::NewsFiredAtEnd);
    Print(text::GunIs, ItemName(gun), text::GunFires, DirectionString(PlaceOf(fortress), PlayerPlace()),
          text::GunFiresEnd);
    const int damage = ItemDamage(gun);
    if (ArmourTakes(damage)) {
        Print(text::ArmourHolds);
    } else {
        Wound(CurrentUser, damage);
        Print(text::HitFor, damage, text::HitForEnd);
        if (CurrentUser.HitPoints == 0) EmergencyWarpOrDie(DeathReason::FortressGun, fortress.Name);
    }
    RefreshPictelScreen();
}

void RefuseFortressToll(int number) {
    Print(text::GunWakes);
    ForceFortressPassage(number);
}

void PayFortressToll(int number) {
    const TFortressRecord& fortress = FortressTable[number];
    // A negative toll counts as 0, or paying it would add to the player's cash and drain the
    // treasury.
    const std::int64_t toll = std::max<std::int64_t>(fortress.Toll, 0);
    Print(text::TollIs, toll, text::TollIsEnd);
    if (!AskYesNoStrict(text::AskPay)) return ForceFortressPassage(number);
    // Paid on the disk, with his record: a fight on another node may have taken his cash meanwhile.
    bool paid = false;
    // Test and payment belong in the same step. With 30 in cash and a toll of 50, neither sum
    // changes, paid stays false and the gun fires.
    SaveWithCurrentUser([&] {
        paid = CurrentUser.Money >= toll;
        if (!paid) return;
        CurrentUser.Money -= toll;
        FortressTable[number].Treasury.AddClamped(toll);
    });
    if (!paid) {
        Print(text::CannotPay);
        return ForceFortressPassage(number);
    }
    Print(text::Paid);
    PlayerNewsEntry(fortress.Owner, PlayerNewsFortress(number), text::NewsTollFrom, PlayerName(),
                    text::NewsTollOf, toll, text::NewsTollEnd);
}

bool IsNearOrigin(Place place) {
    const Place origin = LevelOrigin(place.Level);
    // An X of 0 marks a level without an origin. MinProxDist is compared with the squared distance
    // as it stands: at 25, a square 4 steps away is near and one 5 steps away is not.
    return origin.X != 0 && SquaredDistance(place, origin) < LevelRecord(place.Level).MinProxDist;
}

bool Reaches(int number, BitGroup capability) {
    const TFortressRecord& fortress = FortressTable[number];
    const std::int64_t squaredDistance = SquaredDistance(PlaceOf(fortress), PlayerPlace());
    // Other levels and far squares drop out before the stock is searched for a device.
    if (fortress.MapLevel != CurrentUser.MapLevel || squaredDistance >= OutOfReach * OutOfReach) return false;
    const std::optional<int> reach = BestItemLevel(number, capability);
    // The device's level is its radius: level 2 covers a square 2 steps straight on (4), but not
    // one 2 across and 1 down (5). Without a device there is no reach.
    return reach && squaredDistance <= *reach * *reach;
}

bool IsArmedAgainstPlayer(int number) {
    return FortressTable[number].Active && !IsPlayersAlly(FortressTable[number].Owner) &&
           FindStockItem(number, application::FortressGun);
}

}  // namespace

bool FortressGunsFire() {
    if (IsNearOrigin(PlayerPlace())) return false;
    bool acted = false;
    for (int number = 1; number <= MaxFortresses && CurrentUser.Alive; ++number) {
        if (!IsArmedAgainstPlayer(number)) continue;
        // The gun is asked about first, so a fortress with both devices in reach fires without
        // offering the toll, and acts once.
        if (Reaches(number, special_group::GunLevel)) {
            RefuseFortressToll(number);
            acted = true;
        } else if (Reaches(number, special_group::TollLevel)) {
            PayFortressToll(number);
            acted = true;
        }
    }
    return acted;
}
