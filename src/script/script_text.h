// Joins scripts to the game's texts, its screen and its log.
#pragma once

#include <string>
#include <string_view>

/// A script's strings are the game texts from WorldData.FirstKethText on.
std::string ScriptGameString(int number);

/// "&" and a hexadecimal digit, in capitals, changes the colour.
void ScriptPrint(std::string_view text);
/// The same text for the log, which has no colours.
void ScriptLog(std::string_view text);
