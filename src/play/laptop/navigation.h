// The two places that a player may set: the target of his direction device, and the anchor of his warps.
#pragma once

#include <string_view>

void SetNavigationTarget();
/// Shows the anchor. "ANCHOR" moves it to the player, "ANCHORHOME" to the start of his level, and an empty
/// command explains the device.
void UseAnchorDevice(std::string_view command);
