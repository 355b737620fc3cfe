// The map in a frame that stays on the screen, of which each turn redraws only what has changed. Below the
// frame stand the report on the square and then the messages of the last action.
#pragma once

#include "common/records/place.h"

/// The player sees the screen-state records, and so needs no map in characters.
bool MapIsDrawnInPictures();
bool UsesGraphicView();

void DrawGraphicMapView(Place centre);

/// Puts the cursor at the frame's prompt, while a frame is on the screen.
void GoToMapPrompt();
/// Wipes that prompt and moves on to where messages go; without a frame, ends the line.
void LeaveMapPrompt();
