// Chooses the tile with which a graphical display joins a map cell to its neighbours.
#pragma once

#include <functional>

#include "common/records/world.h"

/// Call it once the terrain table is loaded; later calls do nothing.
void BuildTileBlendSets();

struct CellTile {
    int Picture = 0;
    int Variant = 0;  // 0: the terrain has only one tile
};

CellTile CellPicture(Place cell, const std::function<int(Place)>& terrainOf);
