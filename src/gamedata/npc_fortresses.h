// The fortresses that belong to the data set and not to a player.
#pragma once

#include <string>
#include <vector>

constexpr int NpcOwner = 255;
/// The owner's record is the world's: no caller is given it, and it is not ranked among them.
constexpr int LastCallerRecord = NpcOwner - 1;

/// The lines between "&&&NPCFORT" and "&&&END".
inline std::vector<std::string> NpcFortressLines;

/// Builds those whose name no fortress has, and reports each.
void CreateNpcFortresses();
