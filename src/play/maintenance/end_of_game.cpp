// The end of a game: its winners go into the hall of fame, and its files are erased.
#include <map>

#include "common/exit_chain.h"
#include "gamedata/economy.h"
#include "gamedata/game_texts.h"
#include "gamedata/live_state.h"
#include "gamedata/puritron.h"
#include "gamedata/run_state.h"
#include "platform/os/files.h"
#include "play/maintenance/maintenance.h"
#include "play/maintenance/steps.h"
#include "play/society/rankings.h"
#include "storage/reset_list.h"
#include "storage/text_file.h"

namespace {

namespace text {
constexpr TextId CheckingForTheEnd{503};
constexpr TextRange WinnersHeading{2486, 2491};
constexpr TextId Parts{2492}, Level{2493}, Worth{2494};
constexpr TextId FinalRankings{2495};
}  // namespace text

constexpr int AliasWidth = 35;

/// 0 when the provider's character is dead or gone.
int FindSlotWinner(const TPuritronSlot& slot) {
    for (int user = MaxUsers; user >= 1; --user) {
        if (PlayerPositionTable[user].Alive && HasProvided(LoadUserRecord(user), slot)) return user;
    }
    return 0;
}

std::string WinnerLines() {
    std::map<int, int> partsByUser;
    for (const TPuritronSlot& slot : GameRecord.PuritronSlots) {
        if (const int user = FindSlotWinner(slot)) ++partsByUser[user];
    }
    std::string lines;
    for (int parts = PuritronPartCount; parts >= 1; --parts) {
        for (const auto& [number, provided] : partsByUser) {
            if (provided != parts) continue;
            const TUserRecord user = LoadUserRecord(number);
            lines += FormatPieces({PadRight(ProperCase(user.Alias), AliasWidth), text::Parts, parts,
                                   text::Level, user.Level, text::Worth, NetWorth(number, user), LineEnd},
                                  Colors::Dropped);
        }
    }
    return lines;
}

std::string FinalRankings() {
    constexpr std::string_view File = "TEMPRANK.TXT";
    WriteRankingFiles(File, "");
    std::string rankings = JoinLines(ReadLinesIfPresent(File));
    os::EraseFile(File);
    return rankings;
}

[[noreturn]] void EndOfGame() {
    const std::string block =
        FormatPieces({LineEnd, text::WinnersHeading, WinnerLines(), text::FinalRankings, FinalRankings()},
                     Colors::Dropped);
    os::ReplaceFile(WinnersFile, os::ReadFileIfPresent(WinnersFile).value_or("") + block);
    // From here on no stop, not even one for a file that cannot be erased, may write the old world back.
    GameStarted = false;
    CloseLiveFiles();
    DeleteGameFiles();
    Halt();
}

}  // namespace

bool GameIsWon(const TMDataRecord& game) {
    const auto hasVoted = [](const TPuritronSlot& slot) { return slot.Reroll; };
    // Asked last, since it reads the characters: parts that nobody of this game brought back end nothing.
    return std::ranges::all_of(game.PuritronSlots, &TPuritronSlot::Present) &&
           std::ranges::count_if(game.PuritronSlots, hasVoted) >= VotesToEndGame &&
           std::ranges::all_of(game.PuritronSlots, HasProviderInGame);
}

void EndOfGameTest() {
    Print(text::CheckingForTheEnd);
    if (GameIsWon(GameRecord)) EndOfGame();
}
