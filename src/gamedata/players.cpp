/*
 * Answers who a player is, where he stands and who his allies are, from the tables of the live
 * state. Everything here works out its answer anew on each call and stores none of it; only
 * UpdateGraphicsMode writes, to the caller's ANSI flag.
 */
#include "gamedata/players.h"

#include "door/caller.h"
#include "gamedata/live_state.h"
#include "gamedata/run_state.h"

std::string PlayerName() { return ProperCase(CurrentUser.Alias); }

std::string UserName(int user) {
    const TUserRecord record = PlayerPositionTable.Has(user) ? LoadUserRecord(user) : TUserRecord{};
    return record.Alive ? ProperCase(record.Alias) : "Unknown";
}

int PlayerAt(Place place) {
    int found = 0;
    // Counting down makes the first other player met the highest one, while the current player is
    // only remembered. With 2, 5 and 7 on the square and 7 current, the answer is 5; with 7 alone
    // it is 7.
    for (int user = MaxUsers; user >= 1; --user) {
        const TPlayerPosition& entry = PlayerPositionTable[user];
        if (!entry.Alive || PlaceOf(entry) != place) continue;
        if (user != CurrentUserNumber) return user;
        found = user;
    }
    return found;
}

bool OtherPlayerAt(Place place) {
    const int user = PlayerAt(place);
    return user != 0 && user != CurrentUserNumber;
}

const TTeamRecord* TeamOf(const TUserRecord& user) {
    return TeamTable.Has(user.Team) ? &TeamTable[user.Team] : nullptr;
}

bool AreAllied(const TUserRecord& user, int userNumber, int other) {
    if (other == 0 || other == userNumber) return true;
    const TTeamRecord* team = TeamOf(user);
    return team && std::ranges::any_of(team->Members, [&](int member) { return member == other; });
}

bool IsPlayersAlly(int other) { return AreAllied(CurrentUser, CurrentUserNumber, other); }

void UpdateGraphicsMode() { Caller.AnsiEnabled = CurrentUser.ForcedAnsi || StartupAnsiMode; }
