// Treating wounds on the road.
#pragma once

/// Uses doses, from the emptiest medical item first, until the player is well or has none left.
void HealWithMedicalItems();
