// Fortresses as teleport stations: jumps to other stations, through the pylons, or to a square of level 1.
#pragma once

/// The number becomes FortressGone when the player has left by it.
void TeleportNetwork(int& fortress);
