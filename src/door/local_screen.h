// The node's own screen, which the caller never sees.
#pragma once

#include <string_view>

/// Through the ANSI emulation.
void LocalWrite(std::string_view bytes);

void LocalTextColor(int color);
void LocalTextBackground(int color);
/// Brings back the colours last set here, after somebody has drawn on the console itself.
void RestoreLocalColors();

/// One line about why the program is going to stop; also on standard error when nobody sees a screen, or when
/// the exit code tells the fault.
void ShowFatalLine(std::string_view text);
/// The same with an empty line after it, for a data set that cannot be loaded.
void LocalWriteLine(std::string_view text);
/// Gives the sysop time to read; a local key ends it, and is not read.
void PauseThirtySeconds();
/// Rings, shows the error, pauses and stops.
[[noreturn]] void FatalDoorError(std::string_view text);
