// What the sysop asked of this run of the game, and how far the run has come.
#pragma once

#include <cstdint>
#include <string>

inline bool AutoMaintenance = true;  // the first caller of a day sets off the maintenance
inline bool NodeLockRequested = false;
inline bool RemoteDiagnostics = false;
inline int DailyTimeLimit = 1440;  // minutes for each character
inline std::string AnsiRankingFile = "ZARRANK.ANS";
inline std::string PlainRankingFile = "ZARRANK.ASC";

/// Everything is loaded. While it is set, every stop saves the game.
inline bool GameStarted = false;
/// Whether the board said that the caller has ANSI.
inline bool StartupAnsiMode = false;
inline std::int32_t StartupFreeMemory = 0;
/// The minutes that the character had played today before this visit.
inline int PlayTimeAtLogOn = 0;
