/*
 * Turns a living character into a dead one, and cuts the ties between a user number and the game.
 * KillCharacter is the full path: it takes the victim off his team, hands out his possessions and
 * writes the log, while EmergencyWarpOrDie puts a script hook in front of it for the current
 * player. Teams, fortresses and traps refer to users by bare number, so other functions here clear
 * those references. After a removal, CompactTeam packs a team's Members at the front and recounts
 * them.
 */
#include "play/walk/death.h"

#include <algorithm>

#include "door/input.h"
#include "door/output.h"
#include "gamedata/data_set.h"
#include "gamedata/game_log.h"
#include "gamedata/items.h"
#include "gamedata/live_state.h"
#include "gamedata/objects.h"
#include "play/society/mail.h"
#include "script/hooks.h"
#include "storage/registry.h"

namespace {

namespace text {
constexpr TextId FortressTakes{1441}, FortressTakesEnd{1442};
constexpr TextId NewsFortressTook{2637}, NewsTakenFrom{2638}, NewsTakenEnd{2639};

constexpr TextId Died{726}, Starved{725}, KilledByTrap{751};
constexpr TextId KilledByMonster{724}, KilledInRaid{734}, KilledByGun{2847};
constexpr TextId KilledByPlayer{760}, AtCloseQuarters{761}, AtRange{762}, KilledByPartingShot{763};
constexpr TextId KilledByFortressClose{772}, KilledByFortressRanged{773}, KilledByFortressPartingShot{774};
}  // namespace text

void LogDeath(const TUserRecord& user, DeathReason reason, std::string_view detail) {
    const std::string victim = ProperCase(user.Alias), killer = ProperCase(detail);
    const auto killedBy = [&](TextId how) { LogEntry(victim, how, killer, ".\r\n"); };
    switch (reason) {
        using enum DeathReason;
        case Unknown: return LogEntry(victim, text::Died);
        case Monster: return killedBy(text::KilledByMonster);
        case Starvation: return LogEntry(victim, text::Starved);
        case FortressRaid: return killedBy(text::KilledInRaid);
        case Trap: return LogEntry(victim, text::KilledByTrap);
        case PlayerClose: return LogEntry(victim, text::KilledByPlayer, killer, text::AtCloseQuarters);
        case PlayerRanged: return LogEntry(victim, text::KilledByPlayer, killer, text::AtRange);
        case PlayerPartingShot: return killedBy(text::KilledByPartingShot);
        case FortressGun: return killedBy(text::KilledByGun);
        // The script's text is used as it is, without ProperCase, and has to form the rest of the
        // sentence after the victim's name.
        case Scripted: return LogEntry(victim, detail, "\r\n");
        case FortressClose: return killedBy(text::KilledByFortressClose);
        case FortressRanged: return killedBy(text::KilledByFortressRanged);
        case FortressPartingShot: return killedBy(text::KilledByFortressPartingShot);
    }
}

void DropMember(int team, int userNumber) {
    for (Byte& member : TeamTable[team].Members) {
        // Clears every match, so a number entered twice goes too; CompactTeam then closes the
        // gaps.
        if (member == userNumber) member = 0;
    }
    CompactTeam(team);
}

bool StoreItemInFortress(const TItem& item, int fortress) {
    return !item.empty() && CountStoredObjects(fortress) < SetupRecord.MaxItemsPerBase &&
           CreateObjectAt(item, InsideFortress(fortress)) != 0;
}

/// Items for which the fortress has no room stay with the dead; his cash is gone in any case.
void MovePossessionsToFortress(TUserRecord& user, int fortress) {
    int taken = 0;
    const auto offer = [&](TItem& item) {
        if (!StoreItemInFortress(item, fortress)) return;
        if (++taken == 1) NewLine();
        Print(text::FortressTakes, ItemName(item), text::FortressTakesEnd);
        AppendToPlayerNews(FortressTable[fortress].Owner, text::NewsFortressTook, ItemName(item),
                           text::NewsTakenFrom, ProperCase(user.Alias), text::NewsTakenEnd);
        // Cleared only after the messages, which still need its name, and cleared so that
        // DropAllPossessions does not put the same item down a second time.
        item = {};
    };
    // Worn things go first, then the pack, then cash, so the earlier ones get the room when it
    // runs short.
    for (const int slot : equipment::ListOrder) offer(user.Equipment[slot]);
    for (TItem& item : user.Inventory) offer(item);
    if (user.Money > 0) {
        TItem cash = MoneyObject(user.Money);
        // This empties just the local object, so Money has to be set to 0 separately.
        offer(cash);
        user.Money = 0;
    }
}

}  // namespace

void KillCharacter(int userNumber, TUserRecord& user, DeathReason reason, std::string_view text) {
    // A second call for the same death changes nothing, so it is logged and counted once.
    if (!user.Alive) return;
    LeaveTeam(userNumber, user);
    if (FortressTable.Has(FortressForDeadPossessions))
        MovePossessionsToFortress(user, FortressForDeadPossessions);
    // Runs after the fortress has taken its share. With a current player, things fall where he
    // stands, even if the dead character is another one.
    DropAllPossessions(user, CurrentUserNumber != 0 ? PlayerPlace() : PlaceOf(user));
    user.Alive = false;
    user.DeathsToday.AddClamped(1);
    user.Inventory = {};
    LogDeath(user, reason, text);
}

bool SavedByEmergencyWarp(TUserRecord& user) {
    if (!HookCheckEmWarp(user)) return false;
    user.HitPoints = 1;
    return true;
}

// True means that the player lives on.
bool EmergencyWarpOrDie(DeathReason reason, std::string_view text) {
    if (SavedByEmergencyWarp(CurrentUser)) {
        CountLoggedEventB();
        return true;
    }
    KillCharacter(CurrentUserNumber, CurrentUser, reason, text);
    return false;
}

void EndCharacter(int userNumber, TUserRecord& user) {
    LeaveTeam(userNumber, user);
    // A record that does not know its team, as an older build left one that died away.
    for (int team = 1; team <= MaxTeams; ++team) {
        const auto& members = TeamTable[team].Members;
        if (std::ranges::any_of(members, [&](Byte member) { return member == userNumber; }))
            DropMember(team, userNumber);
    }
    EndPrivateMailOf(userNumber, user.Alias);
}

void ForgetFormerHolder(int userNumber) {
    live_file::EraseFilesOf(userNumber);
    DeleteRegistrySection(KeyMacroSection(userNumber));
}

// Owner 0 stands for nobody; the fortresses and traps themselves stay. Var2 is cleared only in
// traps, because an energy pack keeps its rounds there.
void GiveUpHoldings(int userNumber) {
    for (TFortressRecord& fortress : FortressTable) {
        if (fortress.Active && fortress.Owner == userNumber) fortress.Owner = 0;
    }
    for (int slot = 1; slot <= HighestObjectSlot; ++slot) {
        TItem& object = ObjectTable[slot];
        if (object.Is(application::Trap) && TrapOwner(object) == userNumber) object.Var2 = 0;
    }
}

void LeaveTeam(int userNumber, TUserRecord& user) {
    const int team = user.Team;
    user.Team = 0;
    // A number outside the table, as for a user without a team, has no member list to change.
    if (TeamTable.Has(team)) DropMember(team, userNumber);
}

void CompactTeam(int team) {
    auto& members = TeamTable[team].Members;
    // Keeps the order of the members: 5, 0, 9, 0 becomes 5, 9, 0, 0 and the count 2.
    const Byte* end =
        std::stable_partition(members.begin(), members.end(), [](Byte user) { return user != 0; });
    TeamTable[team].MemberCount = end - members.begin();
}
