// What the player sees of the map at each turn, in whichever form suits his terminal.
#pragma once

#include "common/records/place.h"

void DrawMapView(Place centre);
