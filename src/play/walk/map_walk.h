// The caller's visit: the map, its menu, and what each of its keys sets off.
#pragma once

/// Ends the walk at its next turn.
inline bool MapWalkDone = false;

/// Returns when the player quits, dies, or stays the night in a fortress.
void WalkWorldMap();
