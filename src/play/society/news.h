// Reading a player's own news and the common log.
#pragma once

#include <string>
#include <string_view>

/// The old news, then the pending news, which become old.
void ShowNews(int user);
void ShowLog();

/// Without its escape sequences; one that never ends takes the rest of the line along.
std::string StripAnsi(std::string_view line);
