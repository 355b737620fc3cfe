// The terrain scanner: what lies within twenty squares of the player, how far and in which direction.
#pragma once

#include "common/records/item.h"

double DistanceBetween(int x1, int y1, int x2, int y2);
/// In degrees from square 2 to square 1; north is 0 and east 90.
double BearingTo(int x1, int y1, int x2, int y2);

void RunTerrainScanner(const TItem& scanner);
