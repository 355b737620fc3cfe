// What COMPILE shows: its introduction, a status screen on a terminal or plain progress lines without one,
// and the messages with which it stops.
#pragma once

#include <string_view>

namespace compiler {

void ShowIntro();
/// Asks whether to compile; nobody to answer means no.
bool AskToProceed();

void OpenStatusScreen();
void ShowProgress(std::string_view text);
/// "Loading <what> from <file>... "
void ShowLoading(std::string_view what, std::string_view fileName);
/// Each name overwrites the one before it.
void ShowMonsterName(std::string_view name);
void RefreshStatus(int lastTextNumber, int duplicateCount, int nilCount);

// Both stops end with exit code 1. `where` is the file, and the line if there is one, for standard error.
// A message may have several lines.

/// Shows the message alone in the cleared window.
[[noreturn]] void FatalStop(std::string_view message, std::string_view where);
/// Shows the message below the progress lines.
[[noreturn]] void StopBelowProgress(std::string_view message, std::string_view where);

}  // namespace compiler
