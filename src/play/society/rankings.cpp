/*
 * Gathers the living characters, has them scored and ordered, and prints them page by page with
 * the teams below. ShowRankings refreshes the shared tables before GatherPlayers reads them, and
 * the one ranked list then feeds the printed lines, the team scores and the rank record, so that
 * all three agree. WriteRankingFiles runs the same listing without pauses while its captures are
 * open.
 */
#include "play/society/rankings.h"

#include "door/capture.h"
#include "door/display.h"
#include "gamedata/economy.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/npc_fortresses.h"
#include "gamedata/prompts.h"
#include "gamedata/screen_state.h"
#include "play/society/standings.h"
#include "storage/text_file.h"

namespace {

namespace text {
constexpr TextRange PlayersHeading{326, 327};
constexpr TextId TeamsHeading{2438}, TeamsRule{2439};
}  // namespace text

constexpr int PageLines = 24;
constexpr int AliasWidth = 20, WorthWidth = 17, FigureWidth = 7, TeamNameWidth = 32, TeamScoreWidth = 5;

// The blank at index 0 shifts the string so that team 1 gives '1' and team 10 gives 'A'. The test
// comes first because it keeps the index inside the string.
char TeamMark(int team) { return TeamTable.Has(team) ? " 123456789A"[team] : ' '; }

std::vector<PlayerStanding> GatherPlayers() {
    std::vector<PlayerStanding> players;
    for (int number = 1; number <= LastCallerRecord; ++number) {
        const bool isCurrent = number == CurrentUserNumber;
        // The position table spares loading the records of the dead. The current player skips this
        // test and is taken from memory, not from his stored record; the loaded record is tested
        // once more below.
        if (!isCurrent && !PlayerPositionTable[number].Alive) continue;
        const TUserRecord user = isCurrent ? CurrentUser : LoadUserRecord(number);
        if (!user.Alive || user.HasOption(option::Unranked)) continue;
        // Score stays 0 here; RankPlayers fills it in.
        players.push_back({.User = number,
                           .Alias = user.Alias.str(),
                           .Team = user.Team,
                           .NetWorth = NetWorth(number, user),
                           .Level = user.Level,
                           .Attributes = user.Strength + user.Dexterity + user.Agility + user.MaxHitPoints,
                           .QuestScore = QuestFlagScore(user)});
    }
    return players;
}

/// Prints the lines below the heading, page by page.
class Listing {
public:
    explicit Listing(bool pause) : pause_(pause) {}

    template <typename... Pieces>
    void Add(const Pieces&... pieces) {
        // The prompt comes before the line that brings the count to 24. Counting starts at 1, so
        // the first page takes 22 lines below the heading. The line after a prompt is not counted,
        // so later pages take 24.
        if (++lines_ == PageLines && pause_) {
            PressAnyKeyPrompt();
            lines_ = 0;
        }
        Print(pieces...);
    }

private:
    bool pause_;
    int lines_ = 1;
};

std::string PlayerLine(const PlayerStanding& player) {
    std::string line = FillRight(player.Alias, AliasWidth) + FormatThousands(player.NetWorth, WorthWidth);
    for (const std::int64_t figure : {player.Level, player.QuestScore, player.Attributes, player.Score}) {
        line += PadLeft(IntToStr(figure), FigureWidth);
    }
    return line;
}

std::string TeamLine(const TeamStanding& team) {
    return PadRight(ProperCase(TeamTable[team.Team].Name), TeamNameWidth) +
           PadLeft(IntToStr(team.Score), TeamScoreWidth);
}

void PrintStandings(std::span<const PlayerStanding> players, bool pause) {
    Listing listing(pause);
    const auto addLine = [&](int team, const std::string& line) {
        listing.Add(Ink{color::White}, TeamMark(team), ' ', line, LineEnd);
    };
    Print(text::PlayersHeading);
    for (const PlayerStanding& player : players) addLine(player.Team, PlayerLine(player));
    listing.Add(LineEnd);
    listing.Add(text::TeamsHeading);
    listing.Add(text::TeamsRule);
    // The players must have been scored already, since a team's score is the sum of theirs.
    for (const TeamStanding& team : RankTeams(TeamTable, players)) addLine(team.Team, TeamLine(team));
}

}  // namespace

void ShowRankings(bool pause) {
    LiveWorld.Refresh({Image::Positions, Image::Teams});
    const std::vector<PlayerStanding> players = RankPlayers(GatherPlayers());
    PrintStandings(players, pause);
    {
        // The block ends the lock before the last prompt, so that it is not held while waiting for
        // a key.
        const StatusLock lock;
        RankRecord = BuildRankRecord(players, CurrentUserNumber);
    }
    RefreshRankRecord();
    if (pause) PressAnyKeyPrompt();
}

void WriteRankingFiles(std::string_view plainName, std::string_view colourName) {
    if ((plainName.empty() && colourName.empty()) || LiveWorld.GameHasEnded()) return;
    // Both captures last until the function returns, so the closing SetColor still falls within
    // them.
    const Capture plain(CaptureKind::PlainCapture, plainName), coloured(CaptureKind::AnsiCapture, colourName);
    // The bulletin needs its first colour even when the screen has it already.
    CurrentColor = UnknownColor;
    ShowRankings(false);
    SetColor(color::LightGray);
}
