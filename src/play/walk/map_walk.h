// The caller's visit: the map, its menu, and what each of its keys sets off.
#pragma once

/// Returns when the player quits, dies, or stays the night in a fortress.
void WalkWorldMap();
