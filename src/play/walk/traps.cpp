/*
 * Sets off traps, both for a player about to step onto one and for one who reaches for it. Both
 * entry points lead to InspectGroundObject, which wounds the player, spoils ammunition, and then
 * handles either his defeat or the guard and the way back. The trap is copied from ObjectTable at
 * the start, since the table can change during these steps. A charge is spent last, unless the
 * guard prevails.
 */
#include "play/walk/traps.h"

#include "common/random.h"
#include "door/output.h"
#include "gamedata/data_set.h"
#include "gamedata/game_log.h"
#include "gamedata/items.h"
#include "gamedata/laptop.h"
#include "gamedata/live_state.h"
#include "gamedata/monsters.h"
#include "gamedata/objects.h"
#include "gamedata/places.h"
#include "gamedata/players.h"
#include "gamedata/prompts.h"
#include "gamedata/screen_state.h"
#include "play/combat/combat.h"
#include "play/combat/damage.h"
#include "play/walk/death.h"

namespace {

namespace text {
constexpr TextRange TrapAhead{2694, 2697};
constexpr TextId KindIs{2698}, OwnerIs{2699}, NoOwner{2700}, ChargesAre{2701}, AskGoOn{2702};
constexpr TextRange GoesOff{2285, 2289}, AmmunitionSpoilt{2589, 2592}, SentHome{2594, 2598};
constexpr TextRange ThrownBack{2585, 2586}, LaptopBetrays{2745, 2746};
constexpr TextId NotYours{2587}, AskTouch{2588};
constexpr TextId LogLaptopBetrayed{770};
}  // namespace text

bool AgreesToBrave(const TItem& trap) {
    const int owner = TrapOwner(trap);
    Print(text::TrapAhead, text::KindIs, ItemName(trap), text::OwnerIs);
    // Has guards the table lookup; an owner who is dead is shown as no owner.
    if (PlayerPositionTable.Has(owner) && PlayerPositionTable[owner].Alive) {
        Print(UserName(owner));
    } else {
        Print(text::NoOwner);
    }
    PrintLine(text::ChargesAre, trap.Uses);
    return AskYesNo(text::AskGoOn);
}

void SpoilAmmunition() {
    Print(text::AmmunitionSpoilt);
    for (TItem& item : CurrentUser.Inventory) {
        // Ammunition is removed from its slot, while an energy pack stays and loses only its Var2.
        if (item.Is(application::Ammunition)) item = {};
        if (item.Is(application::EnergyPack)) item.Var2 = 0;
    }
}

void Succumb() {
    // With this laptop feature a higher TrapPercent makes the betrayal rarer. Without the feature
    // no random number is drawn and the player gets the emergency warp or dies.
    if (HasLaptopFeature(CurrentUser, laptop_feature::JamsWarp) && Random(100) > DataSetInfo.TrapPercent) {
        Print(text::LaptopBetrays);
        LogEntry(text::LogLaptopBetrayed);
        KillCharacter(CurrentUserNumber, CurrentUser, DeathReason::Trap);
    } else {
        EmergencyWarpOrDie(DeathReason::Trap);
    }
}

/// Fights the trap's guard, if it has one, and tells whether that is still standing.
bool GuardPrevails(const TItem& trap) {
    const int subclass = UnpackItemStats(trap.Var1).Top;
    if (!trap.Var3.Has(trap_bit::SummonsGuard) || subclass <= 0) return false;
    const std::optional<int> guard = RandomMonster(monster_class::TrapGuard, subclass);
    // No guard of this subclass counts as no guard at all: the player is repelled and the charge
    // is spent.
    if (!guard) return false;
    NewLine();
    LoadFighters(AttackerTemplate, *guard);
    FightMonster();
    // FightMonster leaves its outcome in the shared OpponentFighter, so this has to be read before
    // another fight is loaded.
    return OpponentFighter.User.HitPoints > 0;
}

// Being thrown back is only a message, because the step has not been made yet. SetStartPosition,
// by contrast, really changes the player's place.
void RepelPlayer(const TItem& trap, bool walked) {
    if (trap.Var3.Has(trap_bit::SendsHome)) {
        Print(text::SentHome);
        SetStartPosition(CurrentUser);
    } else if (walked) {
        Print(text::ThrownBack);
    }
}

void SpendCharge(int slot) {
    const TItem trap = ObjectTable[slot];
    // A guard may have made off with it.
    if (!trap.Is(application::Trap)) return;
    // Spent on the disk: a caller on another node may have set it off, or taken it, meanwhile.
    SaveWithCurrentUser([&] {
        // The trap is looked up again by its content, as its slot may differ by now; 0 means that
        // it is gone. A trap with 3 uses stays with 2, one with a single use is removed.
        const int now = FindSameObjectAt(PlaceOf(trap), trap);
        if (now == 0) return;
        ObjectTable[now].Uses.AddClamped(-1);
        if (ObjectTable[now].Uses == 0) RemoveObject(now);
    });
}

void InspectGroundObject(int slot, bool walked) {
    const TItem trap = ObjectTable[slot];
    // A hidden trap goes off without a question. Declining a visible one costs nothing, and no
    // charge is spent.
    if (!trap.Var3.Has(trap_bit::Hidden) && !AgreesToBrave(trap)) return;
    Wound(CurrentUser, RandomItemValue(trap));
    Print(text::GoesOff);
    if (trap.Var3.Has(trap_bit::SpoilsAmmunition)) SpoilAmmunition();
    RefreshPictelScreen();
    CountLoggedEventA();
    if (CurrentUser.HitPoints == 0) {
        Succumb();
    } else {
        if (GuardPrevails(trap)) return;
        RepelPlayer(trap, walked);
    }
    SpendCharge(slot);
}

}  // namespace

bool TriggerTrapAt(Place place) {
    const int slot = BlockingObjectAt(place);
    if (slot != 0) InspectGroundObject(slot, true);
    // True even if the player declined or the trap was just used up, so TryStep never moves him
    // onto the square in the same step.
    return slot != 0;
}

void WarnAndTrigger(int slot) {
    Print(text::NotYours);
    if (AskYesNo(text::AskTouch)) InspectGroundObject(slot, false);
}
