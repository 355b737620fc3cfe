/*
 * Plays out a raid on a fortress, from the first news to its owner up to the capture or the
 * raider's fall. The steps share CurrentUser, whose hit points decide how far he gets, and
 * OpponentFighter, which holds the enemy of the current fight. A false from PassShields or
 * PassRobots ends the raid on the spot, because the fight has settled everything. A raider struck
 * down outside a fight passes through the remaining steps without fighting and is dealt with in
 * Fall. What a step changes in the fortress is stored before the next one begins.
 */
#include "play/fortress/raid.h"

#include "common/random.h"
#include "gamedata/data_set.h"
#include "gamedata/fortress_stock.h"
#include "gamedata/game_log.h"
#include "gamedata/live_state.h"
#include "gamedata/monsters.h"
#include "gamedata/players.h"
#include "gamedata/prompts.h"
#include "gamedata/scene.h"
#include "play/combat/combat.h"
#include "play/combat/damage.h"
#include "play/fortress/building.h"
#include "play/fortress/self_destruct.h"
#include "play/walk/death.h"

namespace {

namespace text {
constexpr TextId OwnFortress{1327}, AlliedFortress{2431}, NoRaidsLeft{2442}, RaidsLeft{2443}, AskRaid{2444};
constexpr TextId DefenceFires{1320}, DefenceHits{1321}, DefenceMisses{1322};
constexpr TextRange NoDefence{1328, 1329}, ShieldsEmpty{1443, 1444}, NoShields{1330, 1331};
constexpr TextRange RobotsWake{1332, 1334};
constexpr TextId Taken{1303}, ChangedHands{3181}, GivenUp{3182};
}  // namespace text

namespace log_text {
constexpr TextId Raided{728}, RaidedOwner{729}, PassedShields{731}, Took{718};
constexpr TextId Destroyed{2848}, DestroyedEnd{2849}, FledFrom{2850}, FledFromEnd{2851};
}  // namespace log_text

namespace news_text {
constexpr TextId RaidedBy{2839}, Raider{2822}, End{2816};
constexpr TextId ShieldsEmpty{2642}, NoShields{2643};
constexpr TextId Robot{2644}, RobotKilled{2645}, Destroyed{2840};
constexpr TextId Lost{2635}, LostEnd{2636}, SawOff{2634}, WhoWarped{2841}, WhoDied{2842};
}  // namespace news_text

/// Against that agility or less, the defence weapon never misses.
constexpr int SureHitAgility = 20;
constexpr int FighterSubclass = 1;

bool RaiderStands() { return CurrentUser.HitPoints > 0; }

// One object serves one raid. It works on the live record through a reference, so fields may
// change between steps, while owner_ keeps the owner from the start for TakeOver to compare with.
class Raid {
public:
    explicit Raid(int fortress)
        : number_(fortress), fortress_(FortressTable[fortress]), owner_(fortress_.Owner) {}

    void Run() {
        TellOwner(PlayerNewsFortress(number_), news_text::RaidedBy, PlayerName(), news_text::End);
        const ScopedLocation walls(DataSetInfo.RaidLocation);
        // Must come before PassShields, which goes by the charge, and before SelfDestruct, which
        // has only the energy that the shields left over.
        RechargeShields();
        LogEntry(PlayerName(), log_text::Raided, ProperCase(fortress_.Name), log_text::RaidedOwner,
                 ProperCase(FortressOwnerAlias(number_)), "\r\n");
        FireDefenceWeapon();
        // A fight that the raider loses or leaves has seen to his fate, and to the news of it.
        if (!PassShields() || !PassRobots()) return;
        // The hit points are tested here because the defence weapon may have felled him, and both
        // steps above let a fallen raider through.
        if (RaiderStands() && FindSpecialStockSlot(number_, special_bit::SelfDestruct)) SelfDestruct(number_);
        // Tested anew, since the self-destruct may have taken his last hit points.
        RaiderStands() ? TakeOver() : Fall();
    }

private:
    // The news goes to whoever owns the fortress at that moment, not to owner_.
    void TellOwner(const auto&... pieces) const { AppendToPlayerNews(fortress_.Owner, pieces...); }

    /// A shield store keeps its charge in Var1 and its capacity in Var2. The charge is drawn from the energy
    /// stock as the disk has it, which the owner may have drawn on meanwhile.
    void RechargeShields() {
        SaveWithCurrentUser([this] {
            TItem* const shields = FindStockItem(number_, application::FortressShield);
            if (!shields) return;
            // Worked out in 64 bits so that the difference cannot overflow.
            const std::int64_t missing = std::int64_t{shields->Var2} - shields->Var1;
            // With a capacity of 500, a charge of 200 and 250 energy in stock, 300 are missing and
            // 250 are drawn: the charge becomes 450 and the stock 0. A charge above the capacity
            // makes the difference negative, and then nothing is drawn.
            const std::int64_t drawn =
                std::max<std::int64_t>(std::min<std::int64_t>(missing, fortress_.EnergyStock), 0);
            shields->Var1 += drawn;
            fortress_.EnergyStock -= drawn;
        });
    }

    void FireDefenceWeapon() const {
        const TItem* const weapon = FindStockItem(number_, application::FortressDefence);
        if (!weapon) return Print(text::NoDefence);
        NewLine();
        PrintLine(text::DefenceFires);
        // The chance to be hit falls as agility rises. At 40, the rolls 0 to 49 stay below 2000
        // and hit, which is half of them; at 20 even a roll of 99 gives only 1980.
        const bool hits =
            Random(100) * EffectiveAttribute(CurrentUser, Attribute::Agility) < 100 * SureHitAgility;
        Print(hits ? text::DefenceHits : text::DefenceMisses);
        if (hits) Wound(CurrentUser, ItemDamage(*weapon));
    }

    bool PassShields() {
        TItem* const shields = FindStockItem(number_, application::FortressShield);
        // A raider already without hit points returns true without a fight, so that Run carries on
        // to Fall.
        if (shields && shields->Var1 > 0) return !RaiderStands() || FightShields(*shields);
        Print(shields ? text::ShieldsEmpty : text::NoShields);
        LogEntry(PlayerName(), log_text::PassedShields);
        TellOwner(news_text::Raider, PlayerName(), shields ? news_text::ShieldsEmpty : news_text::NoShields);
        return true;
    }

    bool FightShields(const TItem& shields) {
        const auto fighter = RandomMonster(monster_class::FortressFighter, FighterSubclass);
        // Without a suitable monster there is nobody to fight, and the shields are passed as they
        // are.
        if (!fighter) return true;
        // The fighters are loaded first, because Arm adds to the figures of the loaded opponent.
        LoadFighters(AttackerTemplate, *fighter);
        TUserRecord& defences = OpponentFighter.User;
        Arm(defences, shields.Var1);
        NewLine();
        FightFortress(number_);
        // What the fight left of the defences is stored at once.
        SaveWithCurrentUser([&] {
            PutStockItem(number_, application::Shield, defences.Equipment[equipment::AuxWeapon]);
            // The hit points left to the defences become the new charge: shields that began at 300
            // and were beaten down to 120 are stored with 120. The item is read again inside the
            // save, so that only its charge is replaced.
            PutStockItem(number_, application::FortressShield, [&] {
                TItem charged = GetStockItem(number_, application::FortressShield);
                charged.Var1 = defences.HitPoints;
                return charged;
            }());
        });
        // Anything above 0 means that the raider fell or left the fight, and Run stops there.
        return defences.HitPoints == 0;
    }

    void Arm(TUserRecord& defences, int charge) const {
        defences.Alias = "Fortress " + fortress_.Name.str();
        defences.Dexterity.AddClamped(FighterBonusStep * BestValue(special_group::FighterDexterity));
        defences.Agility.AddClamped(FighterBonusStep * BestValue(special_group::FighterAgility));
        // The shield charge serves as the fighter's hit points, both as its maximum and as its
        // present value.
        defences.MaxHitPoints.SetClamped(charge);
        defences.HitPoints = defences.MaxHitPoints;
        defences.Equipment[equipment::AuxWeapon] = GetStockItem(number_, application::Shield);
        TItem& gun = defences.Equipment[equipment::CloseWeapon] =
            GetStockItem(number_, application::FortressGun);
        // The gun keeps its own burner level when that is higher than the best upgrade in store.
        SetBitGroup(gun, weapon_level::Burner,
                    std::max(BitGroupValue(gun, weapon_level::Burner), BestValue(special_group::GunUpgrade)));
    }

    // Devices do not add up: two with the values 2 and 3 give 3, and a store without such a device
    // gives 0.
    int BestValue(BitGroup group) const {
        int best = 0;
        for (const TItem& device : fortress_.Storage) {
            if (device.Is(application::FortressSpecial)) best = std::max(best, BitGroupValue(device, group));
        }
        return best;
    }

    static bool HasRobot(const TItem& device) {
        return device.Is(application::FortressSpecial) &&
               BitGroupValue(device, special_group::RobotGuard) != 0;
    }

    bool PassRobots() {
        if (!RaiderStands() || std::ranges::none_of(fortress_.Storage, HasRobot)) return true;
        Print(text::RobotsWake);
        NewLineWaitForKey();
        ClearScreen();
        for (int fights = 0; TItem & device : fortress_.Storage) {
            // The hit points are tested before each robot, so no further fight starts once he is
            // down.
            if (!HasRobot(device) || !RaiderStands()) continue;
            if (++fights > 1) NewLine();
            if (!FightRobot(device)) return false;
        }
        return true;
    }

    // False means that the robot still stands, so the raid is over. True lets the raider go on to
    // the next device, and is also the answer when no monster matches the robot's value.
    bool FightRobot(TItem& device) {
        const auto robot =
            RandomMonster(monster_class::RobotGuard, BitGroupValue(device, special_group::RobotGuard));
        if (!robot) return true;
        LoadFighters(AttackerTemplate, *robot);
        const std::string name = ProperCase(OpponentFighter.User.Alias);
        const FortressKeepsSpoils spoils(number_);
        FightMonster();

        if (OpponentFighter.User.HitPoints > 0) {
            // A raider who got away is only entered in the log; one who was killed is only
            // reported to the owner.
            if (RaiderStands()) {
                LogEntry(PlayerName(), log_text::FledFrom, name, log_text::FledFromEnd);
            } else {
                TellOwner(news_text::Robot, name, news_text::RobotKilled, PlayerName(), news_text::End);
            }
            return false;
        }
        LogEntry(PlayerName(), log_text::Destroyed, name, log_text::DestroyedEnd);
        TellOwner(news_text::Raider, PlayerName(), news_text::Destroyed, name, news_text::End);
        SaveWithCurrentUser([&] {
            if (!HasRobot(device)) return;  // taken out meanwhile
            // A beaten robot must not wake again in the next raid. If this leaves Var3 empty, the
            // whole item is cleared from its slot; otherwise it stays for its other bits.
            SetBitGroup(device, special_group::RobotGuard, 0);
            if (device.Var3.empty()) device = {};
        });
        return true;
    }

    /// At once, so that nobody abandons it or sleeps in it meanwhile as its owner's guest.
    void TakeOver() {
        bool taken = false;
        std::vector<os::Patch> sleepers;
        // The first function changes the ownership and fills the list of sleepers, which the
        // second hands over.
        LiveWorld.Claim(
            Image::Fortresses,
            [&] {
                // Abandoned, or taken by another, while he fought his way in.
                if (!fortress_.Active || fortress_.Owner != owner_) return;
                LogEntry(PlayerName(), log_text::Took);
                // Told before the owner changes below, as TellOwner would otherwise write to the
                // raider himself.
                TellOwner(news_text::Lost, PlayerName(), news_text::LostEnd);
                sleepers = TurnOutSleepers(number_);
                fortress_.Owner = CurrentUserNumber;
                taken = true;
            },
            [&] { return sleepers; });
        // A fortress that is still active has another owner by now; one that is not has been
        // abandoned.
        if (!taken) return Print(fortress_.Active ? text::ChangedHands : text::GivenUp);
        Print(text::Taken);
        SetFortressPassword(number_);
    }

    void Fall() const {
        // The warp is tried first, and a raider whom it saves is not killed.
        if (SavedByEmergencyWarp(CurrentUser)) {
            TellOwner(news_text::SawOff, PlayerName(), news_text::WhoWarped);
            return CountLoggedEventB();
        }
        TellOwner(news_text::SawOff, PlayerName(), news_text::WhoDied);
        const FortressKeepsSpoils spoils(number_);
        KillCharacter(CurrentUserNumber, CurrentUser, DeathReason::FortressRaid, fortress_.Name);
    }

    int number_;
    TFortressRecord& fortress_;
    int owner_;  // whose keep he attacked
};

}  // namespace

bool AttackFortress(int fortress) {
    const int owner = FortressTable[fortress].Owner;
    const int raidsLeft = SetupRecord.MaxFortAttacksPerDay - CurrentUser.FortressAttacksToday;
    // The player himself passes this test too, so the message has to tell his own fortress from an
    // ally's.
    if (IsPlayersAlly(owner)) {
        Print(owner == CurrentUserNumber ? text::OwnFortress : text::AlliedFortress);
        return false;
    }
    if (raidsLeft <= 0) {
        Print(text::NoRaidsLeft);
        return false;
    }
    Print(text::RaidsLeft, raidsLeft);
    if (!AskYesNo(text::AskRaid)) return false;
    // Counted before the raid begins, so it is used up however it ends. With a limit of 3 and 2
    // raids made, he is told of 1 left and has none afterwards.
    ++CurrentUser.FortressAttacksToday;
    FortressRaid(fortress);
    return true;
}

// Neither asks nor counts, and does not look at who owns the fortress; AttackFortress does that
// first.
void FortressRaid(int fortress) { Raid(fortress).Run(); }
