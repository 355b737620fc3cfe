// The rules of the rankings: how characters and teams are scored, ordered and averaged.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/records/screen.h"
#include "common/records/user.h"

struct PlayerStanding {
    int User = 0;
    std::string Alias{};
    int Team = 0;
    std::int64_t NetWorth = 0, Level = 0, Attributes = 0, QuestScore = 0;
    std::int64_t Score = 0;  // up to 1000 for each of the four measures, as a share of the best
};

struct TeamStanding {
    int Team = 0;
    std::int64_t Score = 0;  // of its members together
};

/// Scores the players and returns them, the best first. Their user numbers must be 1 to MaxUsers.
std::vector<PlayerStanding> RankPlayers(std::span<const PlayerStanding> players);
/// The teams that have members, the best first.
std::vector<TeamStanding> RankTeams(const TTeamTable& teams, std::span<const PlayerStanding> ranked);
TRankRecord BuildRankRecord(std::span<const PlayerStanding> ranked, int currentUser);
