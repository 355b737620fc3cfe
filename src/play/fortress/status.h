// The page that shows a fortress's figures and its devices.
#pragma once

/// In a fight the shields are shown as the opponent has them. A number that is no fortress shows nothing.
void ShowFortressStatus(int fortress, bool inFight);
