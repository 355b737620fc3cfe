// What a player can do with another whom he finds on his square.
#pragma once

void ShowOtherProfile(int userNumber);
/// Attacks him. False when the level allows no fights between players.
bool SectorRestrictedAction(int userNumber);
