// The whole run of a game program, from its command line to the ranking bulletins.
#pragma once

#include <string>
#include <vector>

/// Halt afterwards: it is the exit chain that saves the game.
void RunGame(const std::vector<std::string>& arguments);

enum class RunKind { Visit, MaintenanceOnly };

/// The first half of RunGame: opens the door, loads the world and runs the data set's main script.
RunKind StartGame(const std::vector<std::string>& arguments);
