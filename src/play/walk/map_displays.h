// The maps that scripts and devices show as screens of text.
#pragma once

#include "common/records/item.h"
#include "common/records/place.h"

/// Of size x size squares, with players, fortresses and objects.
void DrawMapBox(Place centre, int size);
/// The terrain around the square that is packed into the item's first value.
void ShowLocatorMap(const TItem& item);
/// A part of level 1 in half blocks, with rulers and one square marked.
void DrawOverviewMap(int left, int top, int markerX, int markerY);
