// What can be entered or approached on the player's square: a place, a fortress, other players.
#pragma once

/// Lets the player choose when there are several, and leaves the rest to the data set's scripts.
void SquareActions();
