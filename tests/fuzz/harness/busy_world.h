// The bundled world some weeks into a game, and calls to it whose every circumstance comes from an input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/harness/target.h"

/// The characters and the fortresses have the numbers from 1 to this. The usual caller is user 1.
constexpr int BusyPlayers = 6;
constexpr int BusyObjects = 60, BusyLetters = 6;

/// Without the bitmap libraries, which only a window shows.
void CopyBundledWorld();
/// The same with players, fortresses, teams, clones, mail and objects.
void LayOutBusyWorld();
bool IsLiveFile(std::string_view name);

/// Puts a fake clock and a caller with these keys in place for the rest of the process.
void Connect(std::string_view keys, int daysLater = 0);

/// The first bytes of a call's input choose who calls, what he owns and where he begins; the rest are his
/// keys.
constexpr int CircumstanceSize = 8;
void PlayCall(Input input);

/// An input for PlayCall with that many keys and answers of the kinds that the game asks for.
std::string RandomCall(int words);
std::vector<std::string> CallerWords();
