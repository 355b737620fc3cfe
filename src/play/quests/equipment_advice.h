// Advice for a beginner who is about to walk into danger.
#pragma once

/// Points out gear that is carried but not worn, weapons without ammunition and worn-out protection.
void SuggestEquipment();
