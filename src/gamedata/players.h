// Who is who among the players: names, allies, and who stands where.
#pragma once

#include <string>

#include "common/records/place.h"
#include "common/records/user.h"

/// The current player's alias as screens and the log show it.
std::string PlayerName();
/// The stored alias in proper case; "Unknown" unless the number is a living character's.
std::string UserName(int user);

/// The living player with the highest number on the square, the current one last; 0 when there is none.
int PlayerAt(Place place);
bool OtherPlayerAt(Place place);

/// Null without a team.
const TTeamRecord* TeamOf(const TUserRecord& user);
/// The other is nobody (0), the user himself or a team mate.
bool AreAllied(const TUserRecord& user, int userNumber, int other);
bool IsPlayersAlly(int other);

/// Turns ANSI on for a player who asks for it, and otherwise goes back to StartupAnsiMode.
void UpdateGraphicsMode();
