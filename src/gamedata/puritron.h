// The nine parts of the Puritron, as far as the whole game has to know of them.
#pragma once

#include <string>

#include "common/records/game_state.h"
#include "common/records/user.h"

/// Written at the end of a game, and kept for the next.
constexpr std::string_view WinnersFile = "WINNERS.ZAR";

/// The part is present, and this character provided it. The record must carry its own UserNumber.
bool HasProvided(const TUserRecord& user, const TPuritronSlot& slot);
/// A character of this game provided the part: one of USERS.DAT, living or dead, or the record that the game
/// stored with the part when it was won, though he has since been removed.
bool HasProviderInGame(const TPuritronSlot& slot);
/// The provider's alias, or his stored real name when no living character has it.
std::string QuestWinnerName(int part);
/// Tells who holds a part that was won before, or else that the player has just found it.
void PrintQuestMessage(int part, bool wonBefore);
