// The ranking list of characters and teams, on the screen and as bulletins for the board.
#pragma once

#include <string_view>

/// Also fills the rank record. With pause it waits for a key after every page and at the end.
void ShowRankings(bool pause);
/// Shows the list and replaces the files with it; an empty name leaves that file out.
void WriteRankingFiles(std::string_view plainName, std::string_view colourName);
