// The daily maintenance: the one pass in which the world moves on without its players.
#pragma once

#include "common/records/game_state.h"

/// The Puritron is whole, characters of this game brought back its parts, and enough of them have voted to
/// end the game.
bool GameIsWon(const TMDataRecord& game);

/// Runs while nobody is logged on, and reports into MREPORT.TXT. When the game has been won it does not
/// return.
void RunMaintenance();
