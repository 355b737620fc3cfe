// The one way in which a character dies, and the last way around it.
#pragma once

#include <string_view>

#include "common/records/user.h"

/// It chooses the log entry; scripts give it by number. Where a killer is named, the text is his name.
enum class DeathReason {
    Unknown = 0,
    Monster = 1,
    Starvation = 2,
    FortressRaid = 3,
    Trap = 4,
    PlayerClose = 5,
    PlayerRanged = 6,
    PlayerPartingShot = 7,
    FortressGun = 8,
    Scripted = 9,  // the text is the rest of the entry
    FortressClose = 10,
    FortressRanged = 11,
    FortressPartingShot = 12,
};

/// Strips a living character of team and possessions and logs his death. The caller saves the record.
void KillCharacter(int userNumber, TUserRecord& user, DeathReason reason, std::string_view text = {});

/// For a character at 0 hit points: asks the data set's scripts for an emergency warp, and on yes leaves him
/// 1 hit point.
bool SavedByEmergencyWarp(TUserRecord& user);
/// For the current player at 0 hit points: a warp, which the log counts, or his death. True when he lives.
bool EmergencyWarpOrDie(DeathReason reason, std::string_view text = {});

/// As a character ends, however he ended (a death in a fight, days away, an editor): he leaves every team
/// that lists him, and the private letters to his alias are nobody's. The caller stores the record and the
/// teams.
void EndCharacter(int userNumber, TUserRecord& user);
/// As a record passes to another caller, who must find nothing of the one before: his news, his notebook and
/// his key macros go. A caller who starts anew in his own record keeps them.
void ForgetFormerHolder(int userNumber);

void LeaveTeam(int userNumber, TUserRecord& user);
/// As his record is freed: his fortresses stand without an owner, and so do his traps, for whoever takes them
/// over, not for the next character to get his number.
void GiveUpHoldings(int userNumber);
/// Closes the gaps among the members; a team without any is free again.
void CompactTeam(int team);
