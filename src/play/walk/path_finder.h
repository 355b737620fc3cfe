// The laptop's direction device, and the search for the shortest walk behind it.
#pragma once

#include <functional>
#include <vector>

#include "common/records/place.h"

/// Where the device leads; there is no target while any part is 0.
inline Place NavigationTarget;

struct PathSearch {
    bool OutOfRange = false;
    std::vector<Place> Path;  // from the start to the target; empty when there is none
};

/// Searches the start's level.
PathSearch FindPathDistances(Place from, Place to, const std::function<bool(Place)>& passable);
/// Asks the data set's scripts what is passable, once for each terrain.
PathSearch FindPathDistances(Place from, Place to);

/// Names the direction of the next step, or tells why there is none and drops the target.
void ShowDirectionDevice();
