#include "gamedata/game_log.h"

#include <utility>

#include "gamedata/live_state.h"
#include "gamedata/monsters.h"
#include "gamedata/npc_fortresses.h"
#include "gamedata/places.h"
#include "gamedata/players.h"
#include "platform/os/files.h"
#include "storage/game_lock.h"

namespace {

namespace text {
constexpr TextId OneTrap{754}, BeforeTrapCount{755}, AfterTrapCount{756};
constexpr TextId OneWarp{744}, BeforeWarpCount{757}, AfterWarpCount{758};
constexpr TextId BeforeFortressName{2812}, BeforeFortressSquare{2813};
}  // namespace text

int PendingTraps = 0, PendingWarps = 0;

/// Under the lock, since other nodes trim the log and move the news.
void Append(std::string_view file, const std::string& content) {
    if (content.empty()) return;
    const GameFilesLock lock;
    if (!LiveWorld.GameHasEnded()) os::AppendToFile(file, content, os::Privacy::Private);
}

void FlushTraps() {
    const int count = std::exchange(PendingTraps, 0);
    if (count == 1) AppendToLog(EntryIndent, PlayerName(), text::OneTrap);
    if (count > 1) AppendToLog(EntryIndent, PlayerName(), text::BeforeTrapCount, count, text::AfterTrapCount);
}

void FlushWarps() {
    const int count = std::exchange(PendingWarps, 0);
    if (count == 1) AppendToLog(EntryIndent, text::OneWarp);
    if (count > 1) AppendToLog(EntryIndent, text::BeforeWarpCount, count, text::AfterWarpCount);
}

/// The owner of the world's fortresses, and a monster that stands for a character, have records that no
/// caller plays: their news would grow every day, and nobody would read it.
bool HasNewsReader(int player) {
    return PlayerPositionTable.Has(player) && player <= LastCallerRecord &&
           (player < FirstLinkedUser || !IsLinkedMonsterName(LoadUserRecord(player).RealName));
}

}  // namespace

void AppendPiecesToLog(TextPieces pieces) { Append(live_file::Log, FormatPieces(pieces, Colors::Dropped)); }

void AppendPiecesToNews(int player, TextPieces pieces) {
    if (!HasNewsReader(player)) return;
    Append(live_file::PendingNews(player), FormatPieces(pieces, Colors::Kept));
}

void CountLoggedEventA() {
    FlushWarps();
    ++PendingTraps;
}

void CountLoggedEventB() {
    FlushTraps();
    ++PendingWarps;
}

void FlushLogCounters() {
    FlushTraps();
    FlushWarps();
}

std::string PlayerNewsFortress(int fortress) {
    if (!FortressTable.Has(fortress)) return {};
    const TFortressRecord& record = FortressTable[fortress];
    return FormatPieces(
        {text::BeforeFortressName, record.Name, text::BeforeFortressSquare, CoordinatesText(PlaceOf(record))},
        Colors::Kept);
}
