// The common log and each player's personal news. Both take the pieces that Print takes, and each call is one
// append, so a whole entry given in one call is never split by another node. The log has no colours.
#pragma once

#include <string>
#include <string_view>

#include "gamedata/game_texts.h"

constexpr std::string_view EntryIndent = "    ";

void AppendPiecesToLog(TextPieces pieces);
/// Does nothing for a number that is no user's.
void AppendPiecesToNews(int player, TextPieces pieces);

// Events of one kind in a row are counted, and logged as one line.
void CountLoggedEventA();  // the player set off a trap
void CountLoggedEventB();  // an emergency warp saved him
void FlushLogCounters();

template <typename... Pieces>
void AppendToLog(const Pieces&... pieces) {
    AppendPiecesToLog({TextPiece(pieces)...});
}

template <typename... Pieces>
void LogLine(const Pieces&... pieces) {
    AppendToLog(pieces..., "\r\n");
}

/// Begins an entry: the pending counts, the indent, then the pieces. Its last game text carries the line end.
template <typename... Pieces>
void LogEntry(const Pieces&... pieces) {
    FlushLogCounters();
    AppendToLog(EntryIndent, pieces...);
}

template <typename... Pieces>
void AppendToPlayerNews(int player, const Pieces&... pieces) {
    AppendPiecesToNews(player, {TextPiece(pieces)...});
}

template <typename... Pieces>
void PlayerNewsLine(int player, const Pieces&... pieces) {
    AppendToPlayerNews(player, pieces..., "\r\n");
}

/// The indent, then the pieces.
template <typename... Pieces>
void PlayerNewsEntry(int player, const Pieces&... pieces) {
    AppendToPlayerNews(player, EntryIndent, pieces...);
}

/// The piece by which the news name a fortress and its square. It ends no line.
std::string PlayerNewsFortress(int fortress);
