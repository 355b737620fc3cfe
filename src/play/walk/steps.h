// A step on the map and all that it brings: healing, hunger, fortress guns and monsters.
#pragma once

void ResetStepCounter();
/// Moves the player by one square, unless the edge, the scripts or a trap keep him from it.
void TryStep(int dx, int dy);
