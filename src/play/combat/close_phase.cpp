/*
 * Plays the close part of a fight as a loop: look for a fallen fighter, get a stance, let
 * CloseRound trade the blows, redraw the status. The stance comes from the menu or, during a
 * frenzy, is an attack without any question. A choice that yields no stance costs no round, and
 * the player is asked again unless the choice ended the phase. Both records are held by reference,
 * so the berserk flag and a spent smoke charge stay in them after the phase.
 */
#include "play/combat/close_phase.h"

#include <optional>

#include "common/random.h"
#include "door/caller.h"
#include "door/output.h"
#include "gamedata/ammunition.h"
#include "gamedata/game_texts.h"
#include "gamedata/inventory.h"
#include "gamedata/items.h"
#include "gamedata/laptop.h"
#include "gamedata/live_state.h"
#include "gamedata/prompts.h"
#include "play/combat/close_attacks.h"
#include "play/combat/damage.h"
#include "play/combat/endings.h"
#include "play/combat/escapes.h"
#include "play/combat/narration.h"
#include "play/combat/status.h"
#include "play/menu/menu.h"
#include "play/town/pack.h"
#include "play/town/statistics.h"
#include "script/hooks.h"

namespace {

namespace text {
constexpr TextId ClosingIn{255}, PromptWithoutHelp{256}, PromptWithHelp{257}, WeaponUnloaded{421};
constexpr TextRange GoingBerserk{2254, 2256};
constexpr TextId WeaponBroken{2275}, NoDeathpulse{2261};
constexpr TextId NoLaptop{2259}, NoScanProgram{2260}, ScanFailed{2258};
constexpr TextId Smoke{2276}, NoSmoke{2277}, FlightFailed{447};
constexpr TextId NoShield{2274}, ShieldSpent{2273}, HealingFailed{2257};
}  // namespace text

constexpr int CloseMenu = 27;

namespace action {
constexpr int NoMenu = 0;
constexpr int Berserk = 1520, Attack = 1521, ToggleHelp = 1522, SwapWeapons = 1523, Warp = 1524, Bribe = 1525;
constexpr int Deathpulse = 1526, Scan = 1527, Smoke = 1528, RaiseShield = 1529, Heal = 1530, Flee = 1531;
}  // namespace action

/// A frenzy ends after this many rounds without a wound, lest two who cannot hurt each other fight for ever.
constexpr int StalemateRounds = 200;

/// Takes a use from the smoke item that has the fewest.
bool UseSmokeItem(TUserRecord& user) {
    // Slot 0 means that no item was found, so the inventory must not be indexed with it.
    const int slot = FindFewestUses(user, application::Smoke, MaxLong, 1);
    if (slot != 0) UseOneCharge(user.Inventory[slot]);
    return slot != 0;
}

// Lives for a single call of CloseCombatLoop, so the help setting and the frenzy counter start
// afresh in each fight.
class ClosePhase {
public:
    ClosePhase(TFighterRecord& player, TFighterRecord& opponent) : player_(player), opponent_(opponent) {}

    bool Run() {
        Print(text::ClosingIn);
        ShowStatus();
        while (!left_) {
            // The player is looked at first: when both stand at 0, only his fall is settled.
            // WarpOrFall is true when he was saved, which is no end by a fall, hence the negation.
            if (player_.User.HitPoints == 0) return !WarpOrFall(player_, opponent_, FatalBlow::Close);
            if (opponent_.User.HitPoints == 0) {
                OpponentKilled(player_, opponent_, FatalBlow::Close);
                // Also true when a stored character was saved by his emergency warp; RunPhases
                // then sees CombatAborted and makes it false.
                return true;
            }
            // The condition asks whether there is a stance at all, not which one. Stance::Attack
            // has the value 0 but still starts a round.
            if (const Choice stance = frenzyLeft_ > 0 ? Stance::Attack : Perform(AskAction())) Fight(*stance);
        }
        return false;
    }

private:
    /// Nothing when the player's choice costs him no round.
    using Choice = std::optional<Stance>;

    void ShowStatus() const {
        ShowCombatStatusLine(player_, opponent_);
        UpdateCombatStatus(player_, opponent_, true);
    }

    void Fight(Stance stance) {
        const auto life = [&] { return player_.User.HitPoints + opponent_.User.HitPoints; };
        const int before = life();
        CloseRound(player_, opponent_, stance);
        ShowStatus();
        // A wound to either fighter starts the count again. With 30 and 20 hit points before the
        // round and 45 together after it, the counter goes back to 200; if the sum is still 50, it
        // drops by one, and at 0 the menu returns.
        if (frenzyLeft_ > 0) frenzyLeft_ = life() < before ? StalemateRounds : frenzyLeft_ - 1;
    }

    int AskAction() const {
        // Only a warning: the menu still offers the attack, and BlowDamage weakens a blow with an
        // unloaded weapon.
        if (!HasAmmunitionFor(player_.User, Worn(equipment::CloseWeapon))) Print(text::WeaponUnloaded);
        Print(helpShown_ ? text::PromptWithHelp : text::PromptWithoutHelp);
        return RunMenu(CloseMenu);
    }

    Choice Perform(int code) {
        switch (code) {
            case action::Berserk: return GoBerserk();
            case action::Attack: return Stance::Attack;
            case action::Deathpulse: return ChargeDeathpulse();
            case action::Scan: return Scan();
            case action::Smoke: return FleeInSmoke();
            case action::RaiseShield: return RaiseShield();
            case action::Heal: return Heal();
            case action::Flee: return Flee(GetsAChance());
            case action::ToggleHelp: ToggleHelp(); break;
            case action::SwapWeapons: ChangeWeaponInHand(); break;
            // When the warp or the bribe comes to nothing, left_ stays false and the player
            // chooses again without losing a round.
            case action::Warp: left_ = WarpOutOfFight(opponent_); break;
            case action::Bribe: left_ = OfferBribe(player_, opponent_); break;
            // NoMenu must end the phase, or a menu that keeps giving no action would be asked for
            // ever. A player who is no longer alive ends it too; other unlisted codes just lead
            // back to the prompt.
            default: left_ = code == action::NoMenu || !player_.User.Alive;
        }
        return {};
    }

    const TItem& Worn(int slot) const { return player_.User.Equipment[slot]; }
    Real AgilityPercent() const { return AttributeRatioPercent(player_.User, opponent_.User); }
    // With equal effective agility the chance is 50, and the draws 0 to 50 succeed, which is 51 in
    // 100.
    bool GetsAChance() const { return RollAtMost(AgilityPercent()); }

    static Choice Refuse(TextId reason) {
        Print(reason);
        return {};
    }

    void ToggleHelp() {
        WriteText("\r");
        if (Caller.AnsiEnabled) ClearToEol();
        helpShown_ = !helpShown_;
    }

    // Two things work together here: the flag in the record raises the results of CloseHitChance
    // and BlowDamage, and the counter makes Run skip the menu. This class never takes the flag
    // back, so it outlasts the counter.
    Choice GoBerserk() {
        Print(text::GoingBerserk);
        player_.Monster.MonsterFlags |= monster_flag::Berserk;
        frenzyLeft_ = StalemateRounds;
        Pause(500);
        return Stance::Attack;
    }

    Choice ChargeDeathpulse() const {
        const TItem& weapon = Worn(equipment::CloseWeapon);
        // Tested before the Deathpulse bit, so a broken weapon is refused as broken even if it has
        // that bit. Bare hands pass this test and are refused by the next.
        if (IsBroken(weapon)) return Refuse(text::WeaponBroken);
        if (!HasWeaponBit(weapon, weapon_bit::Deathpulse)) return Refuse(text::NoDeathpulse);
        return Stance::Deathpulse;
    }

    // Without the laptop or its program the scan is refused and costs nothing. Once tried, it
    // costs the round whether it succeeds or not.
    Choice Scan() const {
        if (Worn(equipment::Laptop).empty()) return Refuse(text::NoLaptop);
        if (!Worn(equipment::Laptop).Var3.Has(laptop_feature::CombatOdds)) return Refuse(text::NoScanProgram);
        if (GetsAChance()) {
            ShowStatistics(opponent_.User, "");
            NewLineWaitForKey();
        } else {
            Print(text::ScanFailed);
        }
        return Stance::Busy;
    }

    Choice RaiseShield() const {
        const TItem& shield = Worn(equipment::AuxWeapon);
        if (!shield.Is(application::Shield)) return Refuse(text::NoShield);
        if (shield.Uses == 0) return Refuse(text::ShieldSpent);
        return Stance::ShieldRaised;
    }

    Choice Heal() const {
        if (GetsAChance()) {
            HookHealInCombat();
        } else {
            Print(text::HealingFailed);
        }
        return Stance::Busy;
    }

    void ShowSmokeText() const {
        SetColor(color::LightRed);
        ExpandCombatText(text::Smoke, player_, opponent_);
    }

    // The charge is spent before the draw, so it is lost even when the flight fails. Drawing from
    // 50 instead of 100 doubles the chance: at 24 percent, 25 of 50 draws succeed, and from 49
    // percent on all of them do.
    Choice FleeInSmoke() {
        if (!UseSmokeItem(player_.User)) return Refuse(text::NoSmoke);
        ShowSmokeText();
        return Flee(Random(50) <= AgilityPercent());
    }

    Choice Flee(bool breaksAway) {
        if (!breaksAway) {
            Print(text::FlightFailed);
            return Stance::Busy;
        }
        EscapeFromClose(player_, opponent_);
        // Ends the loop, and the empty choice below keeps Run from fighting one more round after
        // the escape.
        left_ = true;
        return {};
    }

    TFighterRecord& player_;
    TFighterRecord& opponent_;
    bool helpShown_ = true;
    bool left_ = false;
    int frenzyLeft_ = 0;  // while above 0, rounds follow without a question
};

}  // namespace

bool CloseCombatLoop(TFighterRecord& player, TFighterRecord& opponent) {
    return ClosePhase(player, opponent).Run();
}
