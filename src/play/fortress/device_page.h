// What each device that is installed in a fortress does, in words.
#pragma once

/// In a fight the shields are shown as the opponent has them. A number that is no fortress shows nothing.
void ShowFortressDevices(int fortress, bool inFight);
