// Joins scripts to the game's texts, its screen and its log.
#pragma once

#include <string>
#include <string_view>

/// A script's strings are the game texts from WorldData.FirstKethText on.
std::string ScriptGameString(int number);

/// "&" and a hexadecimal digit, in capitals, changes the colour.
void ScriptPrint(std::string_view text);
/// The built-in that writes its described arguments to the log, as one line without colours.
void LogArgumentLine();
