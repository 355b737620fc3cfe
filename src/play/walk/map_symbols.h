// The signs and figures that the map views and map displays have in common.
#pragma once

#include <string>

#include "common/records/place.h"

struct MapSymbol {
    std::string Text;
    int Color;

    bool operator==(const MapSymbol&) const = default;
};

/// The colour itself only for a player who likes his map coloured.
int MapColor(int color);

/// Two characters.
MapSymbol TerrainSymbol(Place square);
/// The same, or the sign of a fortress that the viewer can see.
MapSymbol GroundSymbol(Place square, Place viewer);
/// One character for another player or else for objects, always in its colour; empty for neither.
MapSymbol OccupantMark(Place square);

// Of the current player.
std::string HitPointsText();
std::string AttributesText();
/// The distance from the level's origin, and the ring of the map in which that lies.
std::string DistanceText(Place square);
