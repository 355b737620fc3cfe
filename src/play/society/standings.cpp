/*
 * Scores each player against the best value in each of four measures, orders players and teams by
 * score, and condenses the result into a rank record. RankPlayers has to come first: RankTeams
 * adds up the scores it has filled in, and BuildRankRecord takes the place in its list as the
 * rank.
 */
#include "play/society/standings.h"

#include <cmath>

#include "common/numbers.h"

namespace {

using Players = std::span<const PlayerStanding>;
using Measure = std::int64_t PlayerStanding::*;

constexpr Measure Measures[] = {&PlayerStanding::NetWorth, &PlayerStanding::Level,
                                &PlayerStanding::Attributes, &PlayerStanding::QuestScore};
constexpr int PointsPerMeasure = 1000;

/// A quicksort of our own, so that equal scores come out in the same order with every standard library.
template <typename Standing>
void SortAscending(std::vector<Standing>& table, int low, int high) {
    // An empty table arrives with high at -1 and ends here too.
    if (low >= high) return;
    const std::int64_t pivot = table[(low + high) / 2].Score;
    int left = low, right = high;
    // Both scans stop at a score equal to the pivot, so neither leaves the range. Equal entries
    // may be swapped, so any change to these steps can change the order of ties.
    while (left <= right) {
        while (table[left].Score < pivot) ++left;
        while (pivot < table[right].Score) --right;
        if (left <= right) std::swap(table[left++], table[right--]);
    }
    SortAscending(table, low, right);
    SortAscending(table, left, high);
}

template <typename Standing>
void SortBestFirst(std::vector<Standing>& table) {
    SortAscending(table, 0, std::ssize(table) - 1);
    // This also turns round the order in which equal scores came out of the sort.
    std::ranges::reverse(table);
}

PlayerStanding BestOf(Players players) {
    // The best values may come from different players. They start at 0, so a measure in which
    // nobody is above 0 keeps a best of 0, and ScoreAgainst has to divide with care.
    PlayerStanding best;
    for (const PlayerStanding& player : players) {
        for (const Measure measure : Measures) best.*measure = std::max(best.*measure, player.*measure);
    }
    return best;
}

// Half the best net worth, the best level, a quarter of the best attributes and no quest score
// give 0.5 + 1 + 0.25 + 0 = 1.75 shares, a score of 1750. A negative net worth lowers the score.
std::int64_t ScoreAgainst(const PlayerStanding& best, const PlayerStanding& player) {
    Real shares = 0;
    for (const Measure measure : Measures) shares += SafeDivide(player.*measure, best.*measure);
    return Round(PointsPerMeasure * shares);
}

PlayerStanding AverageOf(Players players) {
    const auto mean = [&](Measure measure) {
        Real sum = 0;
        for (const PlayerStanding& player : players) sum += player.*measure;
        return SafeDivide(sum, players.size());
    };
    // Only money rounds its halves to even.
    return {.NetWorth = Round(mean(&PlayerStanding::NetWorth)),
            .Level = std::llround(mean(&PlayerStanding::Level)),
            .Attributes = std::llround(mean(&PlayerStanding::Attributes)),
            .QuestScore = std::llround(mean(&PlayerStanding::QuestScore)),
            .Score = std::llround(mean(&PlayerStanding::Score))};
}

TRankEntry EntryOf(const PlayerStanding& player, bool isCurrent) {
    return {ProperCase(player.Alias), isCurrent,         player.NetWorth, player.Level,
            player.Attributes,        player.QuestScore, player.Score};
}

}  // namespace

std::vector<PlayerStanding> RankPlayers(Players players) {
    const PlayerStanding best = BestOf(players);
    // Everyone starts from the place of his user number, which settles the ties.
    std::vector<PlayerStanding> table(MaxUsers);
    for (PlayerStanding player : players) {
        player.Score = ScoreAgainst(best, player);
        // User 1 goes to index 0. A number outside the table throws, and a second entry for the
        // same user replaces the first.
        table.at(player.User - 1) = player;
    }
    SortBestFirst(table);
    // The unused places were sorted along with the rest and are known by their user number 0.
    std::erase_if(table, [](const PlayerStanding& entry) { return entry.User == 0; });
    return table;
}

std::vector<TeamStanding> RankTeams(const TTeamTable& teams, Players ranked) {
    std::vector<TeamStanding> table;
    for (int team = 1; team <= MaxTeams; ++team) {
        if (teams[team].MemberCount == 0) continue;
        TeamStanding& standing = table.emplace_back(TeamStanding{team});
        // Only ranked players count, so a team whose members are all unranked stays in the list
        // with 0.
        for (const PlayerStanding& player : ranked) {
            if (player.Team == team) standing.Score += player.Score;
        }
    }
    SortBestFirst(table);
    return table;
}

TRankRecord BuildRankRecord(Players ranked, int currentUser) {
    TRankRecord record;
    record.Averages = EntryOf(AverageOf(ranked), false);
    int rank = 0;
    for (const PlayerStanding& player : ranked) {
        // Behind the leaders only the current player is stored, in Own. HighestRank ends as the
        // last rank stored: with ten leaders and thirty players it would be 17 if he is
        // seventeenth, and 10 if he is among the leaders.
        const bool leads = record.Leaders.Has(++rank), isCurrent = player.User == currentUser;
        if (!leads && !isCurrent) continue;
        (leads ? record.Leaders[rank] : record.Own) = EntryOf(player, isCurrent);
        record.HighestRank = rank;
    }
    return record;
}
