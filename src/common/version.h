// The game's version, as callers and their terminals are told it.
#pragma once

#include <string_view>

constexpr std::string_view GameVersion = "5.01";
